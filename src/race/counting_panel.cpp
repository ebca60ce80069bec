#include "race/counting_panel.h"

#include <string>

#include "core/camera_director.h"
#include "core/game_session.h"
#include "core/object_helpers.h"
#include "feedback/game_audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/label_pop.h"

namespace vantrel {

CountingPanel::CountingPanel(Setup setup)
    : tweens_(&setup.tweens),
      audio_(&setup.audio),
      countText_(&setup.countText),
      count_(setup.count),
      cam_(setup.cam),
      incInYPos_(setup.incInYPos),
      shakeCarsEvent_(&setup.shakeCars),
      onStartRaceEvent_(&setup.onStartRace) {}

void CountingPanel::Awake() {
  if (auto* rect = countText_->gameObject().GetComponent<engine::RectTransform>()) {
    initYPos_ = rect->anchoredPosition().y;
  }
}

void CountingPanel::OnInit() {
  tempCount_ = count_;
  ObjectHelpers::Hide(countText_->gameObject());
}

void CountingPanel::StartCounting(std::function<void()> actionOnCompleteCount) {
  ObjectHelpers::Show(countText_->gameObject());
  shakeCarsEvent_->Raise();
  StartRoutine(Counting(std::move(actionOnCompleteCount)));
}

void CountingPanel::ShowStep(const std::string& text) {
  engine::Text* label = countText_;
  label->SetText(text);
  if (auto* rect = label->gameObject().GetComponent<engine::RectTransform>()) {
    rect->SetAnchoredPosition({0.0f, initYPos_});
  }
  // No fade: a number half see-through is lost on the trees; the shrink takes it away.
  PopLabel(*tweens_, *label, incInYPos_, false);
}

engine::Routine CountingPanel::Counting(std::function<void()> actionOnCompleteCount) {
  while (true) {
    const int shown = tempCount_;
    ShowStep(std::to_string(shown));
    if (shown == 3) audio_->Count3();
    if (shown == 2) audio_->Count2();
    if (shown == 1) audio_->Count1();
    --tempCount_;
    if (shown > 0) {
      co_await engine::WaitForSeconds(0.8f);
      continue;
    }
    // The 0 is never seen: "GO!" takes its place in the same frame.
    ShowStep("GO!");
    // Tools split a run's trace into its phases: the race starts at "GO!".
    runtime().Trace(
        {{"ev", "phase"},
         {"name", "race_start"},
         {"detail", "level " + std::to_string(GameSession::Of(runtime()).lvlCount + 1)}});
    audio_->Go();
    co_await engine::WaitForSeconds(0.8f);
    // The cars move first, then the shake ends and the gauge starts.
    if (actionOnCompleteCount) actionOnCompleteCount();
    onStartRaceEvent_->Raise();
    ObjectHelpers::Hide(countText_->gameObject());
    co_return;
  }
}

}  // namespace vantrel
