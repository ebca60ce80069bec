/*
 * Passes haptic requests on to the platform's service while the stored "Haptic" value is not 0.
 * The one-shot methods go through OneShot and the continuous ones ask Enabled directly, so both
 * meet the same check. Nothing is cached: a changed preference counts from the next request.
 */
#include "feedback/custom_haptic.h"

#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace vantrel {

CustomHaptic::CustomHaptic(engine::Runtime& runtime, engine::PreferenceStore& prefs,
                           engine::Haptics& haptics)
    : registeredOn_(&runtime), prefs_(&prefs), haptics_(&haptics) {
  runtime.SetService<GameHaptics>(this);
}

CustomHaptic::~CustomHaptic() {
  // Another component may have registered since; clearing the service without this check would
  // remove that one instead.
  if (registeredOn_->GetService<GameHaptics>() == this) {
    registeredOn_->SetService<GameHaptics>(nullptr);
  }
}

bool CustomHaptic::isAndroidPlayer() const {
  return haptics_->runsOnAndroid();
}

void CustomHaptic::Awake() {
  // Runs its body only once per set of preferences, so a choice the player makes later is not
  // overwritten at the next launch.
  if (prefs_->GetInt("FirstTimeHaptic", 0) != 0) return;
  prefs_->SetInt("FirstTimeHaptic", 1);
  if (isAndroidPlayer()) prefs_->SetInt("Haptic", 0);
}

engine::Haptics* CustomHaptic::Enabled() const {
  // A missing key counts as on, which is why Awake writes "Haptic" only for Android.
  return prefs_->GetInt("Haptic", 1) == 0 ? nullptr : haptics_;
}

void CustomHaptic::OneShot(engine::HapticKind kind) const {
  if (engine::Haptics* haptics = Enabled()) haptics->OneShot(kind);
}

void CustomHaptic::SelectionButton() {
  OneShot(engine::HapticKind::Selection);
}
void CustomHaptic::SuccessButton() {
  OneShot(engine::HapticKind::Success);
}
void CustomHaptic::WarningButton() {
  OneShot(engine::HapticKind::Warning);
}
void CustomHaptic::FailureButton() {
  OneShot(engine::HapticKind::Failure);
}
void CustomHaptic::RigidButton() {
  OneShot(engine::HapticKind::RigidImpact);
}
void CustomHaptic::SoftButton() {
  OneShot(engine::HapticKind::SoftImpact);
}
void CustomHaptic::LightButton() {
  OneShot(engine::HapticKind::LightImpact);
}
void CustomHaptic::MediumButton() {
  OneShot(engine::HapticKind::MediumImpact);
}
void CustomHaptic::HeavyButton() {
  OneShot(engine::HapticKind::HeavyImpact);
}

void CustomHaptic::ContinuousHaptic(float intensity, float sharpness, float time) {
  if (engine::Haptics* haptics = Enabled()) haptics->StartContinuous(intensity, sharpness, time);
}

void CustomHaptic::UpdateContinuousHaptic(float intensity, float sharpness) {
  if (engine::Haptics* haptics = Enabled()) haptics->UpdateContinuous(intensity, sharpness);
}

void CustomHaptic::StopContinuousHaptic() {
  if (engine::Haptics* haptics = Enabled()) haptics->StopContinuous();
}

}  // namespace vantrel
