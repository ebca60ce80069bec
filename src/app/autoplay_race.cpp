#include "app/autoplay_race.h"

#include "app/autoplay_view.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/ui/button.h"
#include "race/assemble_button.h"

namespace app {

namespace {

// A tap that did not take is tried again after this many frames.
constexpr std::int64_t kRetapFireFrames = 30;

}  // namespace

void RacePlayer::Reset() {
  framesSinceTap_ = kRetapFireFrames;
}

void RacePlayer::Step() {
  ++framesSinceTap_;
  if (framesSinceTap_ >= kRetapFireFrames && TapFireButton()) framesSinceTap_ = 0;
}

bool RacePlayer::TapFireButton() {
  engine::Input* input = runtime_->GetService<engine::Input>();
  if (!input) return false;
  for (VANTREL::AssembleButton* fire :
       runtime_->scene().FindObjectsOfType<VANTREL::AssembleButton>()) {
    if (!fire->isPressable()) continue;
    if (const engine::Button* button = fire->gameObject().GetComponent<engine::Button>()) {
      input->InjectTap(ScreenPointOf(*button));
      return true;
    }
  }
  return false;
}

}  // namespace app
