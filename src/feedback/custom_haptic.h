#pragma once

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/services/haptics.h"

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

// The game's one door to the haptic motor: nine one-shot kinds and a continuous haptic, all
// behind the persisted "Haptic" switch, which is read again on every request. One per scene.
class CustomHaptic : public engine::Component {
 public:
  // The run's haptic door: found in its scene once and kept until it is destroyed (then looked
  // up again). None in a scene without one.
  static CustomHaptic* instance(engine::Runtime& runtime);

  // The switch lives in prefs; requests go to the platform's haptics.
  CustomHaptic(engine::PreferenceStore& prefs, engine::Haptics& haptics)
      : prefs_(&prefs), haptics_(&haptics) {}

  bool isAndroidPlayer() const;

  virtual void SelectionButton();
  virtual void SuccessButton();
  virtual void WarningButton();
  virtual void FailureButton();
  virtual void RigidButton();
  virtual void SoftButton();
  virtual void LightButton();
  virtual void MediumButton();
  virtual void HeavyButton();
  virtual void ContinuousHaptic(float intensity, float sharpness, float time);
  virtual void UpdateContinuousHaptic(float intensity, float sharpness);
  virtual void StopContinuousHaptic();

 protected:
  // The first launch sets "FirstTimeHaptic"; on Android it also turns haptics off.
  void Awake() override;

 private:
  // The haptics service when the switch is on, else nullptr.
  engine::Haptics* Enabled() const;
  void OneShot(engine::HapticKind kind) const;

  engine::PreferenceStore* prefs_;
  engine::Haptics* haptics_;
};

}  // namespace vantrel
