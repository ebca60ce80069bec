#include "meta/rank_element.h"

#include "platform/runtime/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace vantrel {

RankElement::RankElement(engine::Image& highlightBorderImage, engine::Image& bgImage,
                         engine::Text& nameTxt, engine::Transform& coinIcon)
    : highlightBorderImage_(highlightBorderImage),
      bgImage_(bgImage),
      nameTxt_(nameTxt),
      coinIcon_(coinIcon) {}

void RankElement::Initialize() {
  if (engine::Image* border = highlightBorderImage_.Get()) border->SetEnabled(false);
}

void RankElement::SetData(const std::string& name) {
  if (engine::Text* text = nameTxt_.Get()) text->SetText(name);
}

void RankElement::SetColor(const glm::vec4& normalColor) {
  if (engine::Image* bg = bgImage_.Get()) bg->SetColor(normalColor);
}

void RankElement::HighlightPlayerName(const glm::vec4& playerNameBgColor) {
  if (engine::Image* border = highlightBorderImage_.Get()) border->SetEnabled(true);
  SetColor(playerNameBgColor);
}

std::string RankElement::shownName() const {
  const engine::Text* text = nameTxt_.Get();
  return text ? text->text() : std::string();
}

bool RankElement::isHighlighted() const {
  const engine::Image* border = highlightBorderImage_.Get();
  return border && border->enabled();
}

}  // namespace vantrel
