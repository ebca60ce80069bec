#pragma once

#include <string>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/tween/ease_curve.h"

namespace engine {
class EngineSound;
class Material;
class MeshRenderer;
class ParticleSystem;
class Transform;
namespace tween {
class TweenAnimation;
class TweenManager;
}  // namespace tween
}  // namespace engine

namespace vantrel {

class GameAudio;

// The visible body of a race car: chassis, tyres, tyre smoke, the parts the player's car reveals
// as it is assembled, and its engine sound. The player's model drops its tyres and chassis in at
// spawn and then reveals a part each time the fired share passes that part's threshold; every
// model revs (shakes) during the countdown, spins its tyres while driving and tunes its smoke to
// the phase.
class CarModel : public engine::Component {
 public:
  // How far above its place a tyre or the chassis starts its drop, and a part its reveal.
  static constexpr float kDropHeight = 5.0f;
  static constexpr float kRevealHeight = 6.0f;
  // Stagger of the drops and of the reveals.
  static constexpr float kDropStagger = 0.1f;
  static constexpr float kRevealStagger = 0.07f;

  // The model's pieces, set where its template is built; each is part of the model's own
  // hierarchy and goes with it.
  struct Setup {
    engine::tween::TweenManager& tweens;
    GameAudio& audio;  // the landing's cue
    engine::MeshRenderer& chassis;
    std::vector<engine::Transform*> tyres{};                  // in drop order
    std::vector<engine::tween::TweenAnimation*> tyresAnim{};  // one spin per tyre
    std::vector<engine::ParticleSystem*> tyreSmoke{};
    std::vector<engine::Transform*> carParts{};           // in reveal order, each at local height 0
    std::vector<engine::MeshRenderer*> meshesToChange{};  // further renderers in the car's colour
    engine::EngineSound* engineSound = nullptr;           // required
    engine::ParticleSystem* landingDust = nullptr;        // required: the puff of each landing
    // The reveal threshold of each part, in percent, in reveal order (the model's own data).
    std::vector<float> partThresholds{};
  };

  // Throws std::logic_error naming what is missing when the engine sound, the landing dust or a
  // piece is null.
  explicit CarModel(Setup setup);

  // The chassis and every renderer of meshesToChange_ take mat (their first material).
  void SetMats(const std::shared_ptr<engine::Material>& mat);
  // Deactivates every revealable part.
  void HideAllParts();
  // Drops the tyres and then the chassis in from above; the chassis landing opens the fire
  // panel.
  void AnimatePartsOnSpawn();
  // Reveals, one after another, every next part whose threshold percentage has reached.
  void AnimatePart(float time, float percentage, const std::vector<float>& allPercentages,
                   const engine::tween::EaseCurve& curve);
  void StartTyreRotation();
  void StopTyres();
  // The z speed of every tyre smoke effect's velocity over lifetime.
  void ChangeParticleZSpeedTo(float zSpeed);
  // Response to the countdown's shake-cars channel: the revving shake.
  void ShakeCar();
  // Response to the start-race channel: the shake ends.
  void OnStartRace();

  int partNo() const { return partNo_; }
  // Parts revealed that have landed in their place; the others are still falling.
  int partsLanded() const { return partsLanded_; }
  bool isPartFalling() const { return partsLanded_ < partNo_; }
  int partCount() const { return static_cast<int>(carParts_.size()); }
  const std::vector<float>& partThresholds() const { return partThresholds_; }
  engine::EngineSound& engineSound() const { return *engineSound_; }
  const std::vector<engine::Transform*>& carParts() const { return carParts_; }
  const std::vector<engine::Transform*>& tyres() const { return tyres_; }
  engine::Transform& chassis() const;
  // The tween id of the revving shake.
  std::string vibrateId() const;

 private:
  void CheckPercentages(float time, float percentage, const std::vector<float>& allPercentages,
                        const engine::tween::EaseCurve& curve);
  void RevealPart(engine::Transform& part, float time, float delay,
                  const engine::tween::EaseCurve& curve);
  void PlayLandingSound();
  // The landing's pop (squash and dust) and its cue.
  void Land(engine::Transform& piece, const glm::vec3& restScale);

  engine::tween::TweenManager* tweens_;
  GameAudio* audio_;
  std::vector<engine::tween::TweenAnimation*> tyresAnim_;
  std::vector<engine::ParticleSystem*> tyreSmoke_;
  engine::MeshRenderer* chassis_;
  std::vector<engine::Transform*> tyres_;
  std::vector<engine::Transform*> carParts_;
  std::vector<engine::MeshRenderer*> meshesToChange_;
  int partNo_ = 0;
  int partsLanded_ = 0;
  engine::EngineSound* engineSound_;
  engine::ParticleSystem* landingDust_;
  std::vector<float> partThresholds_;
};

}  // namespace vantrel
