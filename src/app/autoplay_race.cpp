/*
 * Plays the race part of a level for the bot by turning game state into injected taps or calls to
 * a supplied press callback. Each step first tries the fire button, then the gauge. For the gauge
 * it draws one plan when the shift number changes, and later steps compare the needle or the clock
 * with that plan. The random draws come from a generator seeded once from the settings, and a
 * reset does not rewind it, so the plans of one level depend on how many draws came before.
 */
#include "app/autoplay_race.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/autoplay_view.h"
#include "core/helper.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "race/acceleration_system.h"
#include "race/assemble_button.h"

namespace app {

namespace {

// A tap that did not take is tried again after this many frames.
constexpr std::int64_t kRetapFireFrames = 30;

// A draw from the normal distribution (Box-Muller) on the bot's own generator.
float Gaussian(engine::Random& random, float mean, float sigma) {
  // The floor keeps the logarithm finite when the draw is 0, and limits a result to about 5.3
  // sigma from the mean.
  const float u = std::max(vantrel::Helper::RandomFloat(random, 0.0f, 1.0f), 1e-6f);
  const float v = vantrel::Helper::RandomFloat(random, 0.0f, 1.0f);
  return mean + sigma * std::sqrt(-2.0f * std::log(u)) * std::cos(6.2831853f * v);
}

}  // namespace

RacePlayer::RacePlayer(engine::Runtime& runtime, BotSettings settings, std::function<void()> press)
    : runtime_(&runtime), settings_(settings), press_(std::move(press)), random_(settings.seed) {}

void RacePlayer::Reset() {
  // Starting at the full wait lets the first step press at once.
  framesSinceTap_ = kRetapFireFrames;
  // No plan belongs to shift -1, so the first readable gear gets a fresh one.
  plannedShift_ = -1;
  tapped_ = false;
}

void RacePlayer::Step() {
  ++framesSinceTap_;
  // A failed try leaves the counter past the limit, so the button is tried every frame until it
  // can be pressed; only a press starts the 30-frame wait.
  if (framesSinceTap_ >= kRetapFireFrames && TapFireButton()) framesSinceTap_ = 0;
  PlayGauge();
}

bool RacePlayer::TapFireButton() {
  engine::Input* input = runtime_->GetService<engine::Input>();
  if (!input) return false;
  for (vantrel::AssembleButton* fire :
       runtime_->scene().FindObjectsOfType<vantrel::AssembleButton>()) {
    if (!fire->isPressable()) continue;
    if (const engine::Button* button = fire->gameObject().GetComponent<engine::Button>()) {
      if (press_) {
        press_();
      } else {
        input->InjectTap(ScreenPointOf(*button));
      }
      return true;
    }
  }
  return false;
}

RacePlayer::TapPlan RacePlayer::Plan(const vantrel::AccelerationSystem& gauge) {
  const vantrel::AccelerationSystem::Tuning& tuning = gauge.tuning();
  const float orange = tuning.zones.orangeZoneEndVal;
  const float green = tuning.zones.greenZoneEndVal;
  const float skill = std::clamp(settings_.skill, 0.0f, 1.0f);
  TapPlan plan;
  if (vantrel::Helper::RandomFloat(random_, 0.0f, 1.0f) < skill) {
    // Aiming at the middle of "Perfect!", the less skilled the wider.
    const float middle = 0.5f * (orange + green);
    const float half = 0.5f * (green - orange);
    // At skill 0.8 about four gears in five come here, with a sigma of 0.65 of the half-width; at
    // skill 1 it is 0.35, and the clamp below cuts off the tails.
    float target = Gaussian(random_, middle, half * (0.35f + 1.5f * (1.0f - skill)));
    if (skill >= 1.0f) target = std::clamp(target, orange + 0.1f * half, green - 0.1f * half);
    plan.atValue = target;
  } else {
    // Any moment of the climb and its overshoot, or (past them) no tap at all.
    const double gear = tuning.timeToReachAutoGear + 7.0 * tuning.vibrateTime;
    plan.atSecond = vantrel::Helper::RandomFloat(random_, 0.0f, static_cast<float>(1.25 * gear));
  }
  return plan;
}

void RacePlayer::PlayGauge() {
  if (!gauge_) gauge_.Reset(runtime_->scene().FindObjectOfType<vantrel::AccelerationSystem>());
  const vantrel::AccelerationSystem* gauge = gauge_.Get();
  if (!gauge || !gauge->readsTaps()) return;
  if (gauge->shift() != plannedShift_) {
    plannedShift_ = gauge->shift();
    // Timed plans count from the first frame this gear is seen reading taps.
    climbStart_ = runtime_->time().time;
    plan_ = Plan(*gauge);
    tapped_ = false;
  }
  // A player follows the hint when it shows: it asks for the tap, and the game waits for it.
  if (gauge->isTapHintShowing()) {
    TapGauge(*gauge);
    return;
  }
  if (tapped_) return;
  // Just one of the two is set in a plan. The needle is sampled once a step, so the tap can land
  // slightly past the planned value.
  const bool due = (plan_.atValue && gauge->value() >= *plan_.atValue) ||
                   (plan_.atSecond && runtime_->time().time - climbStart_ >= *plan_.atSecond);
  if (due) {
    TapGauge(*gauge);
    tapped_ = true;
  }
}

void RacePlayer::TapGauge(const vantrel::AccelerationSystem& gauge) {
  // The callback needs no screen position, so it works without a meter to aim at.
  if (press_) {
    press_();
    return;
  }
  engine::Input* input = runtime_->GetService<engine::Input>();
  const engine::GameObject* meter = gauge.acceleratorMeter();
  const auto* rect = meter ? meter->GetComponent<engine::RectTransform>() : nullptr;
  if (!input || !rect) return;
  input->InjectTap(rect->screenCenter());
}

}  // namespace app
