/*
 * Fires the collected objects step by step from a coroutine and keeps the button and the counter
 * in line with what is left. SetGrabbedItems fills the list and shows the button, a press hides it
 * and starts FireEnm, and each shot goes through Fire, which lowers the entry's count before it
 * raises the channel. OnInit has to run before a new list is set, because only it puts the turn
 * back to the first entry.
 */
#include "race/assemble_button.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace vantrel {

AssembleButton::AssembleButton(Setup setup)
    : fireDelay_(setup.fireDelay),
      onFireObstaclesWithCountEvent_(&setup.onFireObstaclesWithCount),
      onBulletOver_(&setup.onBulletOver),
      maxElementsToFire_(setup.maxElementsToFire),
      currentButtonCanvas_(&setup.currentButtonCanvas),
      wait_(setup.fireDelay),
      counter_(&setup.counter) {}

void AssembleButton::Start() {
  wait_ = fireDelay_;
}

void AssembleButton::OnInit() {
  turnOfGrabbedItem_ = 0;
  elementsFired_ = 0;
  grabbedItems_.clear();
  ShowCount();
}

void AssembleButton::SetGrabbedItems(std::vector<GrabbedItem> grabbedItems) {
  canFire_ = true;
  grabbedItems_ = std::move(grabbedItems);
  ShowCount();
  // A list whose entries all hold zero counts as empty too, so it raises the channel without a
  // press.
  if (IsEmpty()) {
    onBulletOver_->Raise();
    ToggleButton(false);
  } else {
    ToggleButton(true);
  }
}

void AssembleButton::ToggleButton(bool state) {
  currentButtonCanvas_->interactable = state;
  currentButtonCanvas_->SetAlpha(state ? 1.0f : 0.0f);
}

bool AssembleButton::IsEmpty() const {
  return std::none_of(grabbedItems_.begin(), grabbedItems_.end(),
                      [](const GrabbedItem& item) { return item.count > 0; });
}

int AssembleButton::RemainingCount() const {
  return std::accumulate(grabbedItems_.begin(), grabbedItems_.end(), 0,
                         [](int sum, const GrabbedItem& item) { return sum + item.count; });
}

bool AssembleButton::isPressable() const {
  const engine::CanvasGroup* group = currentButtonCanvas_;
  return group->interactable && group->alpha() > 0.0f && gameObject().activeInHierarchy();
}

void AssembleButton::NewButtonPress() {
  ToggleButton(false);
  StartRoutine(FireEnm());
}

void AssembleButton::Fire(GrabbedItem& entry, int count) {
  entry.count -= count;
  ShowCount();
  onFireObstaclesWithCountEvent_->Raise(entry.obstacleAsset, count);
}

// With a limit of 2, an entry of 5 fires 1, 1 and then 3; an entry of 2 fires 1 and 1 and never
// reaches the last branch.
engine::Routine AssembleButton::FireEnm() {
  // Clearing the list during a pause ends the routine here.
  while (canFire_ && turnOfGrabbedItem_ < grabbedItems_.size()) {
    GrabbedItem& entry = grabbedItems_[turnOfGrabbedItem_];
    if (entry.count == 0) {
      ++turnOfGrabbedItem_;
      elementsFired_ = 0;
    } else if (elementsFired_ < maxElementsToFire_) {
      // A single shot; the entry keeps its turn while it holds more.
      ++elementsFired_;
      Fire(entry, 1);
      if (entry.count > 0) {
        co_await engine::WaitForSeconds(wait_);
        continue;
      }
      ++turnOfGrabbedItem_;
      elementsFired_ = 0;
    } else {
      // The entry has had its single shots: the rest goes in one.
      elementsFired_ = 0;
      // The count is passed by value, so the channel gets the full rest although the entry is
      // already down to zero.
      Fire(entry, entry.count);
      ++turnOfGrabbedItem_;
    }
    if (IsEmpty()) {
      canFire_ = false;
      onBulletOver_->Raise();
    }
    co_await engine::WaitForSeconds(wait_);
  }
}

void AssembleButton::ShowCount() {
  const int left = RemainingCount();
  counter_->gameObject().SetActive(left > 0);
  counter_->SetText(fmt::format("x{}", left));
}

}  // namespace vantrel
