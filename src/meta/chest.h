#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>

#include "platform/runtime/component.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class GameAudio;
class BoosterInfoAsset;

// A card that rises out of an open chest: a picture and an amount.
class ChestCard : public engine::Component {
 public:
  // icon holds one child per picture the card can show, named after the picture.
  ChestCard(engine::GameObject& icon, engine::Text& counts) : icon_(&icon), counts_(&counts) {}

  // Shows the child picture of that name, and only it.
  void SetIcon(const std::string& sprite);
  void SetText(const std::string& count);

  std::string shownIcon() const;
  std::string shownText() const;

 private:
  engine::GameObject* icon_;
  engine::Text* counts_;
};

// How the chest's lid looks as it turns: the screen shows the chest from the front and a little
// above, so the closed lid is the strip of its top, and an opening lid rises over the chest,
// tallest when upright, then shows its inside as it falls back. The plate, pivoted on the
// hinge, is scaled and coloured to the lid's turn each frame.
class ChestLid : public engine::Component {
 public:
  ChestLid(engine::Transform& lid, engine::Image& plate, const glm::vec4& outside,
           const glm::vec4& inside);

  // The plate's height, as a share of the lid's depth, for a turn of the lid (degrees, negative
  // opening).
  static float VisibleHeight(float turnDegrees);

 protected:
  void LateUpdate() override;

 private:
  engine::Transform* lid_;
  engine::Image* plate_;
  glm::vec4 outside_;
  glm::vec4 inside_;
};

// The chest of a place 1 to 3: its lid opens with a bounce, then the coin card (and, when the
// result drew one, a booster card) rises out of it while the counter counts the place's coins
// up. The coins and the booster were saved when the level settled: the chest only shows them.
class Chest : public engine::Component {
 public:
  // Where a risen card settles, from the middle of the chest's opening (UI units): beside the
  // chest, a little above its opening, so that the cards never cover the ranking above it; and
  // its size then.
  static constexpr glm::vec2 kCardPlace{330.0f, 20.0f};
  static constexpr float kCardScale = 1.3f;

  struct Setup {
    engine::tween::TweenManager& tweens;
    GameAudio& audio;        // the opening's cue
    engine::Transform& lid;  // turns about its local x axis
    ChestCard& boosterCard;  // both cards on rect transforms
    ChestCard& coinCard;
    std::string coinSprite;              // the coin card's picture
    engine::GameObject* onOpenParticle;  // the burst behind the opening lid
  };

  explicit Chest(Setup setup);

  // Lid closed, cards at scale 0, burst stopped, chest shown.
  void Show();
  // Opens the lid over time seconds, then AnimateCards. boosterInfo may be null.
  void OpenLid(BoosterInfoAsset* boosterInfo, int rank, int reward, float time,
               std::function<void()> onCompleteTween);
  // Raises the cards of the booster (if any) and of the place's reward, and counts the reward
  // into the counter; onCompleteTween runs when the coin card has risen.
  void AnimateCards(int rank, BoosterInfoAsset* boosterInfo, int reward,
                    std::function<void()> onCompleteTween);

  ChestCard* coinCard() const { return coinCard_; }
  ChestCard* boosterCard() const { return boosterCard_; }
  engine::Transform* lid() const { return lid_; }

 private:
  void PlayParticle();
  void StopParticle();

  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  engine::Transform* lid_;
  ChestCard* boosterCard_;
  ChestCard* coinCard_;
  std::string coinSprite_;
  engine::GameObject* onOpenParticle_;
};

}  // namespace vantrel
