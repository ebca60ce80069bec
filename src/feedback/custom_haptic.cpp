#include "feedback/custom_haptic.h"

#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace VANTREL {

engine::Handle<CustomHaptic> CustomHaptic::_instance;

CustomHaptic* CustomHaptic::instance() {
  if (CustomHaptic* cached = _instance.Get()) return cached;
  engine::Runtime* runtime = engine::Runtime::Current();
  if (!runtime) return nullptr;
  _instance.Reset(runtime->scene().FindObjectOfType<CustomHaptic>());
  return _instance.Get();
}

bool CustomHaptic::isAndroidPlayer() const {
  const auto* haptics = runtime().GetService<engine::Haptics>();
  return haptics ? haptics->runsOnAndroid() : engine::RunsOnAndroid();
}

void CustomHaptic::Awake() {
  auto* prefs = runtime().GetService<engine::PreferenceStore>();
  if (!prefs || prefs->GetInt("FirstTimeHaptic", 0) != 0) return;
  prefs->SetInt("FirstTimeHaptic", 1);
  if (isAndroidPlayer()) prefs->SetInt("Haptic", 0);
}

engine::Haptics* CustomHaptic::Enabled() const {
  const auto* prefs = runtime().GetService<engine::PreferenceStore>();
  if (prefs && prefs->GetInt("Haptic", 1) == 0) return nullptr;
  return runtime().GetService<engine::Haptics>();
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

void CustomHaptic::ContinuousHaptic(float _intensity, float _sharpness, float _time) {
  if (engine::Haptics* haptics = Enabled()) haptics->StartContinuous(_intensity, _sharpness, _time);
}

void CustomHaptic::UpdateContinuousHaptic(float _intensity, float _sharpness) {
  if (engine::Haptics* haptics = Enabled()) haptics->UpdateContinuous(_intensity, _sharpness);
}

void CustomHaptic::StopContinuousHaptic() {
  if (engine::Haptics* haptics = Enabled()) haptics->StopContinuous();
}

}  // namespace VANTREL
