/*
 * Takes the player's car from its roll to the start point, through the race, to its rank.
 * StartRace seeds the path and position that Update measures from; Update feeds the path's speed
 * to the shift lead, which Boost adds to, and places the car. Once rank_ is above 0, Update still
 * reports the ground speed but leaves the path alone, and boosts are ignored. The engine sound has
 * to be set before Start, which uses it.
 */
#include "race/player_car.h"

#include <algorithm>

#include "core/level_progress.h"
#include "core/level_result.h"
#include "feedback/game_audio.h"
#include "platform/audio/engine_sound.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"

namespace vantrel {

using engine::tween::Ease;

PlayerCar::PlayerCar(Setup setup)
    : Car(setup.tweens, setup.modelParent),
      audio_(&setup.audio),
      shiftLead_(std::move(setup.shifts)),
      windParticles_(&setup.windParticles),
      onReachEndPoint_(&setup.onReachEndPoint),
      partsFallingCurve_(std::move(setup.partsFallingCurve)) {}

void PlayerCar::Start() {
  StopSound();
  engineSound_->SetPitchMultiplier(1.0f);
}

void PlayerCar::MoveToStartPoint(float startZPpos, float time,
                                 std::function<void()> actionOnComplete) {
  carModel_->StartTyreRotation();
  carModel_->ChangeParticleZSpeedTo(-3.0f);
  engine::tween::MoveZ(*tweens_, transform(), startZPpos, time)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, action = std::move(actionOnComplete)] {
        carModel_->ChangeParticleZSpeedTo(-0.5f);
        if (action) action();
      });
  StartSound();
  // The engine revs up as the car pulls away and settles as it arrives.
  engine::EngineSound* engine = engineSound_;
  const auto rpm = [engine](int value) { engine->SetCurrentRpm(static_cast<float>(value)); };
  // The two ramps share out the move's time, so the revs are back at 1000 as the car arrives: a
  // time of 2 s gives 1.2 s up and 0.8 s down.
  engine::tween::Sequence rev = tweens_->CreateSequence();
  rev.Append(tweens_->Virtual(1000, 4000, 0.6f * time, rpm))
      .Append(tweens_->Virtual(4000, 1000, 0.4f * time, rpm));
  rev.SetTarget(*engine);
}

void PlayerCar::StartRace(const engine::tween::EaseCurve& easeType, float newSpeed, float endPos,
                          int index) {
  windParticles_->Play();
  baseSpeed_ = newSpeed;
  Car::StartRace(easeType, newSpeed, endPos, index);
  racing_ = true;
  // Read after Car::StartRace, so that the first Update measures its step from the race's start
  // and not from an older position.
  lastPathZ_ = pathZ_;
  lastZ_ = transform().position().z;
}

void PlayerCar::Update() {
  const float dt = runtime().time().deltaTime;
  // A frame in which no time passed would divide by zero below; lastZ_ is left as it was, so the
  // next frame covers the whole move.
  if (!racing_ || dt <= 0.0f) return;
  const float z = transform().position().z;
  groundSpeed_ = (z - lastZ_) / dt;
  lastZ_ = z;
  if (reportSpeed) reportSpeed(groundSpeed_);
  if (rank_ > 0) return;
  // The path ends at the finish line; a car behind its path (stalled) drives on at the path's
  // last speed until it crosses.
  if (lastPathZ_ >= endZPos_) {
    // Say the end is 100 and the path goes 96, 99, 100 in steps of 0.1 s: the speed stays at the
    // 30 of the step to 99, and the next frame takes the path to 103.
    pathZ_ += pathSpeed_ * dt;
  } else if (pathZ_ < endZPos_) {
    pathSpeed_ = (pathZ_ - lastPathZ_) / dt;  // not from the path's last, shorter step
  }
  lastPathZ_ = pathZ_;
  // The lead grows before the race tween of this frame puts the car on its path.
  shiftLead_.Step(dt, pathSpeed_);
  PlaceOnTrack();
}

void PlayerCar::SetRank(int rank) {
  Car::SetRank(rank);
  windParticles_->Stop();
  // The result is given before the channel is raised, so its listeners run after it.
  LevelResult::Of(runtime())->Result(rank == 1);
  onReachEndPoint_->Raise(rank);
  StopSound();
}

void PlayerCar::Boost(float additionalSpeed) {
  if (!racing_ || rank_ > 0) return;
  shiftLead_.Add(additionalSpeed);
  // Worked out from baseSpeed_ each time, so earlier boosts are not counted twice.
  speed_ = baseSpeed_ + shiftLead_.addedSpeed();
}

void PlayerCar::SetRPM(float rpm) {
  engineSound_->SetCurrentRpm(rpm);
}

void PlayerCar::SetCarSpeed(float newSpeed) {
  engineSound_->SetCurrentCarSpeed(newSpeed);
}

void PlayerCar::OnChangeShift() {
  engineSound_->SetPitchMultiplier(engineSound_->pitchMultiplier() + 0.1f);
}

void PlayerCar::StartSound() {
  // The engine follows the game's sound switch like every other sound.
  engineSound_->SetEnabled(audio_->isAudioOn());
}

void PlayerCar::StopSound() {
  engineSound_->SetEnabled(false);
}

void PlayerCar::SetEngineSound(engine::EngineSound& engineSound) {
  engineSound_ = &engineSound;
}

void PlayerCar::TweenDissolveVal(float time, float totalCalValueOfFired) {
  const LevelProgress* levels = LevelProgress::Of(runtime());
  const float total = levels ? levels->TotalBaseScoreInLvl() : 0.0f;
  // 30 fired of a total of 120 gives 25 percent; a total of 0, or no LevelProgress, gives 0
  // without dividing.
  const float percentage =
      total > 0.0f ? 100.0f * std::clamp(totalCalValueOfFired / total, 0.0f, 1.0f) : 0.0f;
  carModel_->AnimatePart(time, percentage, percentages, partsFallingCurve_);
}

}  // namespace vantrel
