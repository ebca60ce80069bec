#pragma once

namespace vantrel {

// The game's haptic requests as the parts that make them see them: nine one-shot kinds and a
// continuous haptic, under the player's haptic switch. It is a service of the run: the game
// scene's CustomHaptic registers itself as it is made, and the scene builders hand it to every
// part that taps, at construction. NoHaptics stands in where none is built (unit tests, tools).
class GameHaptics {
 public:
  virtual ~GameHaptics() = default;

  virtual void SelectionButton() = 0;
  virtual void SuccessButton() = 0;
  virtual void WarningButton() = 0;
  virtual void FailureButton() = 0;
  virtual void RigidButton() = 0;
  virtual void SoftButton() = 0;
  virtual void LightButton() = 0;
  virtual void MediumButton() = 0;
  virtual void HeavyButton() = 0;
  virtual void ContinuousHaptic(float intensity, float sharpness, float time) = 0;
  virtual void UpdateContinuousHaptic(float intensity, float sharpness) = 0;
  virtual void StopContinuousHaptic() = 0;

 protected:
  GameHaptics() = default;
  GameHaptics(const GameHaptics&) = default;
  GameHaptics& operator=(const GameHaptics&) = default;
};

// No haptics at all: every request is dropped, as in a run without a haptic component.
class NoHaptics final : public GameHaptics {
 public:
  void SelectionButton() override {}
  void SuccessButton() override {}
  void WarningButton() override {}
  void FailureButton() override {}
  void RigidButton() override {}
  void SoftButton() override {}
  void LightButton() override {}
  void MediumButton() override {}
  void HeavyButton() override {}
  void ContinuousHaptic(float /*intensity*/, float /*sharpness*/, float /*time*/) override {}
  void UpdateContinuousHaptic(float /*intensity*/, float /*sharpness*/) override {}
  void StopContinuousHaptic() override {}
};

}  // namespace vantrel
