/*
 * Varies what the shared result panel opens with: a lost race adds a header for the place, a bonus
 * level leaves the rank panel out.
 */
#include "flow/result_panels.h"

#include "core/object_helpers.h"
#include "meta/result_rules.h"
#include "platform/ui/text.h"

namespace vantrel {

LosePanel::LosePanel(engine::Text& coinTxt, engine::Transform& coinStartPos,
                     engine::Text& headerTxt)
    : ResultPanel(coinTxt, coinStartPos), headerTxt_(&headerTxt) {}

void LosePanel::Open() {
  ResultPanel::Open();
  OnPlayerCarReachEnd(PlayerPlace());
}

void LosePanel::OnPlayerCarReachEnd(int rank) {
  headerTxt_->SetText(PlaceHeader(rank));
}

void BonusPanel::Open() {
  // ResultPanel::Open is not called, since it would also open the rank panel.
  ObjectHelpers::Show(gameObject());
  GiveCalculatedMoney();
}

}  // namespace vantrel
