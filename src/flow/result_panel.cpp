/*
 * Shows the outcome of a settled level from one source, the game manager's payout: the money, the
 * place and the rank panel's input are all read through Payout(). No amount is worked out here.
 */
#include "flow/result_panel.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/object_helpers.h"
#include "flow/game_manager.h"
#include "flow/managers.h"
#include "meta/coin_manager.h"
#include "meta/rank_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/text.h"

namespace vantrel {

ResultPanel::ResultPanel(engine::Text& coinTxt, engine::Transform& coinStartPos)
    : coinTxt_(&coinTxt), coinStartPos_(&coinStartPos) {}

void ResultPanel::Open() {
  ObjectHelpers::Show(gameObject());
  GiveCalculatedMoney();
  if (RankManager* ranks = RankManager::instance(runtime())) ranks->OpenRankPanel(Payout());
}

void ResultPanel::Close() {
  ObjectHelpers::Hide(gameObject());
}

// The static empty payout outlives the call, so the returned reference stays valid even without a
// game manager.
const LevelPayout& ResultPanel::Payout() {
  static const LevelPayout kNothing;
  const GameManager* game = Managers::gameManager(runtime());
  return game ? game->payout() : kNothing;
}

int ResultPanel::PlayerPlace() {
  return Payout().place;
}

void ResultPanel::GiveCalculatedMoney() {
  const int money = Payout().levelMoney;
  if (CoinManager* coins = Managers::coinManager(runtime())) {
    coins->ShowPaidWithBurst(money, *coinStartPos_);
  }
  // The text and the trace follow even without a coin manager; only the burst needs one.
  coinTxt_->SetText(std::to_string(money));
  runtime().Trace({{"ev", "level_money"}, {"coins", money}});
}

}  // namespace vantrel
