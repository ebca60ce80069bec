#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"
#include "platform/runtime/signal.h"

namespace engine {
class ParticleSystem;
class Text;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// What the player sees the moment the car crosses the line, in the second before the result
// panel opens: the place it took, big, popping up ("1st!" in gold on a win, "2nd", "3rd"... in
// white on a loss), and on a win confetti thrown up past the finish arch. The win and lose cues
// play with the result itself. The banner is gone by the time the panel opens.
class FinishCelebration : public engine::Component {
 public:
  struct Setup {
    engine::tween::TweenManager& tweens;
    IntEventChannelAsset& reachEndPoint;  // raised with the player's place
    engine::Text& banner;
    // Bursts of confetti, one colour each, thrown from where the confetti object stands.
    std::vector<engine::ParticleSystem*> confetti;
    engine::Transform& confettiOrigin;
  };

  // Throws std::logic_error when the channel has no event or a burst is missing.
  explicit FinishCelebration(Setup setup);

  // What the banner says for a place, and in what colour.
  static std::string BannerText(int place);
  static glm::vec4 BannerColour(int place);
  // How long the banner shows: the result panel opens a second after the finish.
  static constexpr float kShowTime = 1.0f;

  // The place last shown (0 before any finish).
  int shownPlace() const { return shownPlace_; }
  bool isBannerShowing() const;

 protected:
  void OnDestroy() override;

 private:
  void Show(int place);
  void ThrowConfetti();
  engine::Routine HideLater();

  engine::tween::TweenManager* tweens_;
  engine::Text* banner_;
  std::vector<engine::ParticleSystem*> confetti_;
  engine::Transform* confettiOrigin_;
  engine::Connection onReachEndPoint_;
  int shownPlace_ = 0;
};

}  // namespace vantrel
