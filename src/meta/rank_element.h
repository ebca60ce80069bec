#pragma once

#include <glm/glm.hpp>
#include <string>

#include "platform/runtime/component.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

namespace vantrel {

// One row of the rank panel: a background, a border that marks the player's row, the name and
// the coin icon that the place's reward flies out of.
class RankElement : public engine::Component {
 public:
  RankElement(engine::Image& highlightBorderImage, engine::Image& bgImage, engine::Text& nameTxt,
              engine::Transform& coinIcon);

  // The border off.
  void Initialize();
  void SetData(const std::string& name);
  void SetColor(const glm::vec4& normalColor);
  // The border on and the player's background.
  void HighlightPlayerName(const glm::vec4& playerNameBgColor);

  engine::Transform* coinIcon() const { return coinIcon_; }
  std::string shownName() const;
  bool isHighlighted() const;

 private:
  engine::Image* highlightBorderImage_;
  engine::Image* bgImage_;
  engine::Text* nameTxt_;
  engine::Transform* coinIcon_;
};

}  // namespace vantrel
