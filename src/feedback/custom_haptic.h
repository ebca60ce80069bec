#pragma once

#include "feedback/game_haptics.h"
#include "platform/runtime/component.h"
#include "platform/services/haptics.h"

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

// The game's one door to the haptic motor: nine one-shot kinds and a continuous haptic, all
// behind the persisted "Haptic" switch, which is read again on every request. One per scene: it
// is the run's GameHaptics from when it is made until it is destroyed.
class CustomHaptic : public engine::Component, public GameHaptics {
 public:
  // Registers itself on runtime as the run's GameHaptics. The switch lives in prefs; requests go
  // to the platform's haptics.
  CustomHaptic(engine::Runtime& runtime, engine::PreferenceStore& prefs, engine::Haptics& haptics);
  ~CustomHaptic() override;
  CustomHaptic(const CustomHaptic&) = delete;
  CustomHaptic& operator=(const CustomHaptic&) = delete;

  bool isAndroidPlayer() const;

  void SelectionButton() override;
  void SuccessButton() override;
  void WarningButton() override;
  void FailureButton() override;
  void RigidButton() override;
  void SoftButton() override;
  void LightButton() override;
  void MediumButton() override;
  void HeavyButton() override;
  void ContinuousHaptic(float intensity, float sharpness, float time) override;
  void UpdateContinuousHaptic(float intensity, float sharpness) override;
  void StopContinuousHaptic() override;

 protected:
  // The first launch sets "FirstTimeHaptic"; on Android it also turns haptics off.
  void Awake() override;

 private:
  // The haptics service when the switch is on, else nullptr.
  engine::Haptics* Enabled() const;
  void OneShot(engine::HapticKind kind) const;

  engine::Runtime* registeredOn_;
  engine::PreferenceStore* prefs_;
  engine::Haptics* haptics_;
};

}  // namespace vantrel
