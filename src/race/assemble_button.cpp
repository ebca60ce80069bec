#include "race/assemble_button.h"

#include <algorithm>
#include <numeric>
#include <string>

#include "platform/runtime/game_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"

namespace vantrel {

AssembleButton::AssembleButton(Setup setup)
    : _fireDelay(setup._fireDelay),
      _onFireObstaclesWithCountEvent(&setup.onFireObstaclesWithCount),
      _OnBuletOver_SO_Void(&setup.onBuletOver),
      _maxElementsToFire(setup._maxElementsToFire),
      _currentButtonCanvas(setup.currentButtonCanvas),
      _wait(setup._fireDelay),
      counter_(setup.counter) {}

void AssembleButton::Start() {
  _wait = _fireDelay;
}

void AssembleButton::OnInit() {
  _turnOfGrabbedItem = 0;
  _elementsFired = 0;
  _grabbedItems.clear();
  ShowCount();
}

void AssembleButton::SetGrabbedItems(std::vector<GrabbedItem> grabbedItems) {
  _canFire = true;
  _grabbedItems = std::move(grabbedItems);
  ShowCount();
  if (IsEmpty()) {
    _OnBuletOver_SO_Void->Raise();
    ToggleButton(false);
  } else {
    ToggleButton(true);
  }
}

void AssembleButton::ToggleButton(bool state) {
  if (engine::CanvasGroup* group = _currentButtonCanvas.Get()) {
    group->interactable = state;
    group->SetAlpha(state ? 1.0f : 0.0f);
  }
}

bool AssembleButton::IsEmpty() const {
  return std::none_of(_grabbedItems.begin(), _grabbedItems.end(),
                      [](const GrabbedItem& item) { return item.Count > 0; });
}

int AssembleButton::RemainingCount() const {
  return std::accumulate(_grabbedItems.begin(), _grabbedItems.end(), 0,
                         [](int sum, const GrabbedItem& item) { return sum + item.Count; });
}

bool AssembleButton::isPressable() const {
  const engine::CanvasGroup* group = _currentButtonCanvas.Get();
  return group && group->interactable && group->alpha() > 0.0f && gameObject().activeInHierarchy();
}

void AssembleButton::NewButtonPress() {
  ToggleButton(false);
  StartRoutine(FireEnm());
}

void AssembleButton::Fire(GrabbedItem& entry, int count) {
  entry.Count -= count;
  ShowCount();
  _onFireObstaclesWithCountEvent->Raise(entry.Obstacle_SO, count);
}

engine::Routine AssembleButton::FireEnm() {
  while (_canFire && _turnOfGrabbedItem < _grabbedItems.size()) {
    GrabbedItem& entry = _grabbedItems[_turnOfGrabbedItem];
    if (entry.Count == 0) {
      ++_turnOfGrabbedItem;
      _elementsFired = 0;
    } else if (_elementsFired < _maxElementsToFire) {
      // A single shot; the entry keeps its turn while it holds more.
      ++_elementsFired;
      Fire(entry, 1);
      if (entry.Count > 0) {
        co_await engine::WaitForSeconds(_wait);
        continue;
      }
      ++_turnOfGrabbedItem;
      _elementsFired = 0;
    } else {
      // The entry has had its single shots: the rest goes in one.
      _elementsFired = 0;
      Fire(entry, entry.Count);
      ++_turnOfGrabbedItem;
    }
    if (IsEmpty()) {
      _canFire = false;
      _OnBuletOver_SO_Void->Raise();
    }
    co_await engine::WaitForSeconds(_wait);
  }
}

void AssembleButton::ShowCount() {
  engine::Text* counter = counter_.Get();
  if (!counter) return;
  const int left = RemainingCount();
  counter->gameObject().SetActive(left > 0);
  counter->SetText("x" + std::to_string(left));
}

}  // namespace vantrel
