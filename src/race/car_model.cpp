/*
 * Animates a car made of separate pieces, from its assembly to the race. The spawn drops the tyres
 * and then the chassis, whose landing opens the fire panel; AnimatePart reveals the other parts in
 * list order as the percentage passes the thresholds, with partNo_ keeping the place between
 * calls. Dropped and revealed pieces finish in Land, which plays the pop and the sound. ShakeCar
 * starts an endless shake under an id by which OnStartRace ends it.
 */
#include "race/car_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/level_progress.h"
#include "feedback/game_audio.h"
#include "platform/audio/engine_sound.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"
#include "race/landing_pop.h"

namespace vantrel {

using engine::tween::Ease;

namespace {

// A model built without one of its pieces is a template built wrong.
template <class T>
std::vector<T*> RequiredPieces(std::vector<T*> pieces, const char* what) {
  // Only a null entry is refused; an empty list passes.
  if (std::ranges::find(pieces, nullptr) != pieces.end()) {
    throw std::logic_error(fmt::format("CarModel: one of its {} is missing", what));
  }
  return pieces;
}

// The first material of a renderer becomes mat; the others (glass, trim) keep theirs.
void Paint(engine::MeshRenderer& renderer, const std::shared_ptr<engine::Material>& mat) {
  // The list is changed as a copy and set back whole, so the replaced material itself stays as it
  // was for other renderers that share it.
  std::vector<std::shared_ptr<engine::Material>> materials = renderer.sharedMaterials();
  if (materials.empty()) {
    materials.push_back(mat);
  } else {
    materials[0] = mat;
  }
  renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace

CarModel::CarModel(Setup setup)
    : tweens_(&setup.tweens),
      audio_(&setup.audio),
      tyresAnim_(RequiredPieces(std::move(setup.tyresAnim), "tyre spins")),
      tyreSmoke_(RequiredPieces(std::move(setup.tyreSmoke), "tyre smokes")),
      chassis_(&setup.chassis),
      tyres_(RequiredPieces(std::move(setup.tyres), "tyres")),
      carParts_(RequiredPieces(std::move(setup.carParts), "parts")),
      meshesToChange_(RequiredPieces(std::move(setup.meshesToChange), "painted meshes")),
      engineSound_(setup.engineSound),
      landingDust_(setup.landingDust),
      partThresholds_(std::move(setup.partThresholds)) {
  // These two arrive as pointers and may be null, and Land dereferences the dust without a check.
  if (!engineSound_) throw std::logic_error("CarModel: its engine sound is missing");
  if (!landingDust_) throw std::logic_error("CarModel: its landing dust is missing");
}

engine::Transform& CarModel::chassis() const {
  return chassis_->transform();
}

// The instance id keeps the cars apart, so ending one model's shake leaves the others running.
std::string CarModel::vibrateId() const {
  return std::to_string(transform().GetInstanceID()) + "Vibrate";
}

void CarModel::SetMats(const std::shared_ptr<engine::Material>& mat) {
  Paint(*chassis_, mat);
  for (engine::MeshRenderer* renderer : meshesToChange_) Paint(*renderer, mat);
}

// partNo_ keeps its value, so hiding the parts does not restart the reveal.
void CarModel::HideAllParts() {
  for (engine::Transform* part : carParts_) part->gameObject().SetActive(false);
}

void CarModel::PlayLandingSound() {
  audio_->CarAssemble();
}

void CarModel::Land(engine::Transform& piece, const glm::vec3& restScale) {
  LandingPop::Play(*tweens_, piece, restScale, *landingDust_);
  PlayLandingSound();
}

void CarModel::AnimatePartsOnSpawn() {
  // Each drop starts kDropHeight above where the piece stands, applied at once.
  const auto drop = [this](engine::Transform& piece, float time, float delay) {
    // The height is read once as the end of the fall, so the piece must be at rest here: a second
    // call in mid-drop would take the height in the air as its place.
    const float y = piece.position().y;
    return engine::tween::MoveY(*tweens_, piece, y, time)
        .From(y + kDropHeight)
        .SetDelay(delay)
        .SetEase(Ease::InSine);
  };
  int k = 0;
  for (engine::Transform* tyre : tyres_) {
    ++k;
    // The rest scale is captured as the drop is set up, not on landing.
    drop(*tyre, 0.5f, static_cast<float>(k) * kDropStagger)
        .OnComplete([this, tyre, rest = tyre->localScale()] { Land(*tyre, rest); });
  }
  // With four tyres the delays are 1 to 4 staggers and the chassis waits 5. Its fall is also
  // longer, 0.7 against 0.5, so it lands after the last tyre.
  const float delay = static_cast<float>(tyres_.size() + 1) * kDropStagger;
  drop(chassis(), 0.7f, delay).OnComplete([this, rest = chassis().localScale()] {
    // The car stands on its wheels: the fire panel opens.
    if (LevelProgress* levels = LevelProgress::Of(runtime())) levels->OpenAttackingPanel();
    Land(chassis(), rest);
  });
}

void CarModel::AnimatePart(float time, float percentage, const std::vector<float>& allPercentages,
                           const engine::tween::EaseCurve& curve) {
  if (partNo_ < partCount()) CheckPercentages(time, percentage, allPercentages, curve);
}

// With thresholds 10, 20, 30, 40 and a percentage of 25, parts 0 and 1 show with delays of 0 and 1
// staggers. A later call with 40 shows parts 2 and 3 with delays of 2 and 3, counted from the
// list's start and not from the call.
void CarModel::CheckPercentages(float time, float percentage,
                                const std::vector<float>& allPercentages,
                                const engine::tween::EaseCurve& curve) {
  const int thresholds = static_cast<int>(allPercentages.size());
  while (partNo_ < partCount()) {
    int reached = -1;
    // In a rising list the first hit is partNo_ itself. In an unsorted one a lower threshold
    // further on also releases the next part, with that later place's delay.
    for (int i = partNo_; i < thresholds; ++i) {
      if (allPercentages[static_cast<std::size_t>(i)] <= percentage) {
        reached = i;
        break;
      }
    }
    // This also ends the loop when there are fewer thresholds than parts: the parts beyond the
    // list stay unrevealed.
    if (reached < 0) return;
    // The next part in order shows; the delay follows the threshold's own place, so parts
    // revealed together come one after another.
    RevealPart(*carParts_[static_cast<std::size_t>(partNo_)], time,
               static_cast<float>(reached) * kRevealStagger, curve);
    ++partNo_;
  }
}

void CarModel::RevealPart(engine::Transform& part, float time, float delay,
                          const engine::tween::EaseCurve& curve) {
  // The part's own height only sets where the fall starts; it ends at local 0. A part at 0.3
  // starts at 0.3 plus kRevealHeight and lands at 0.
  const float y = part.localPosition().y;
  // The move ends unseen with its target, the part, and the part goes with the model.
  engine::tween::LocalMoveY(*tweens_, part, 0.0f, time)
      .From(y + kRevealHeight)
      .SetDelay(delay)
      .SetEase(curve)
      .OnStart([object = &part.gameObject()] { object->SetActive(true); })
      .OnComplete([this, &part] {
        ++partsLanded_;
        // Scale 1 is the end value of the growth tween below, so the landing does not depend on
        // which of the two finishes first.
        Land(part, glm::vec3(1.0f));
      });
  // It grows into place as it falls: a pop rather than a piece appearing whole in the air.
  engine::tween::Scale(*tweens_, part, 1.0f, time)
      .From(0.35f)
      .SetDelay(delay)
      .SetEase(Ease::OutBack);
}

void CarModel::StartTyreRotation() {
  // Stopping first lets a repeated call start the spins from a zero angle.
  StopTyres();
  for (engine::tween::TweenAnimation* spin : tyresAnim_) spin->RecreateAndPlay();
  for (engine::ParticleSystem* smoke : tyreSmoke_) smoke->Play();
}

void CarModel::StopTyres() {
  for (engine::tween::TweenAnimation* spin : tyresAnim_) {
    // The spin is killed before the angle is cleared, or it would turn the tyre again.
    spin->Kill();
    spin->transform().SetLocalEulerAngles(glm::vec3(0.0f));
  }
  for (engine::ParticleSystem* smoke : tyreSmoke_) smoke->Stop();
}

void CarModel::ChangeParticleZSpeedTo(float zSpeed) {
  for (engine::ParticleSystem* smoke : tyreSmoke_) {
    smoke->velocityOverLifetime().enabled = true;
    smoke->velocityOverLifetime().z() = zSpeed;
  }
}

void CarModel::ShakeCar() {
  ChangeParticleZSpeedTo(-1.5f);
  // The tilt is set outright, not added, so repeated calls do not build it up.
  transform().SetLocalEulerAngles({0.0f, 0.0f, 0.4f});
  engine::tween::ShakeRotation(*tweens_, transform(), 0.2f, {0.4f, 0.0f, -0.4f}, 10, 90.0f, false,
                               engine::tween::ShakeRandomness::Harmonic)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetEase(Ease::InOutSine)
      .SetId(vibrateId());
}

void CarModel::OnStartRace() {
  // The kill comes before the reset, since a live shake would write its own angles over the
  // upright pose.
  tweens_->Kill(vibrateId());
  transform().SetLocalEulerAngles(glm::vec3(0.0f));
  ChangeParticleZSpeedTo(-5.0f);
}

}  // namespace vantrel
