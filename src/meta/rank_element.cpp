/*
 * Writes a row's name and colours straight into its UI parts and keeps no copy, so the getters
 * report what the row shows. Initialize goes before HighlightPlayerName, as it turns the border
 * off.
 */
#include "meta/rank_element.h"

#include "platform/runtime/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vantrel {

RankElement::RankElement(engine::Image& highlightBorderImage, engine::Image& bgImage,
                         engine::Text& nameTxt, engine::Transform& coinIcon)
    : highlightBorderImage_(&highlightBorderImage),
      bgImage_(&bgImage),
      nameTxt_(&nameTxt),
      coinIcon_(&coinIcon) {}

void RankElement::Initialize() {
  highlightBorderImage_->SetEnabled(false);
}

void RankElement::SetData(const std::string& name) {
  nameTxt_->SetText(name);
}

void RankElement::SetColor(const glm::vec4& normalColor) {
  bgImage_->SetColor(normalColor);
}

// The background is shared with SetColor: a later SetColor replaces the player's colour but leaves
// the border on.
void RankElement::HighlightPlayerName(const glm::vec4& playerNameBgColor) {
  highlightBorderImage_->SetEnabled(true);
  SetColor(playerNameBgColor);
}

std::string RankElement::shownName() const {
  return nameTxt_->text();
}

bool RankElement::isHighlighted() const {
  return highlightBorderImage_->enabled();
}

}  // namespace vantrel
