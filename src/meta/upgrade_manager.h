#pragma once

#include <array>
#include <glm/vec3.hpp>

#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class Canvas;
class PreferenceStore;
class Transform;
}  // namespace engine

namespace vantrel {

struct UpgradeAssets;
class UpgradeButton;

// Where the upgrade hint puts things (tuned data): the panel canvas's sort order while the hint
// is on and otherwise, and the hand's place next to the button it points at, in canvas units.
struct UpgradeHintPlacement {
  int newSortOrder = 1;
  int oldSortOrder = 1;
  glm::vec3 handOffset{0.0f};
};

// The upgrade data's owner in the game scene and the panel that sells upgrades before play: it
// reloads the size, time and power levels at every initialisation, resets them to level 0 after
// a won level, opens the panel (not on the first level or a bonus level) and points the hint's
// hand at the button to buy next on the first attempt at level numbers 1 and 2.
class UpgradeManager : public engine::Component {
 public:
  // The panel's parts, set where the scene is built; each is required.
  struct Panel {
    engine::Canvas* upgradeCanvas = nullptr;
    engine::Transform* blackImg = nullptr;  // the hint's dark overlay, with the hand in it
    engine::Transform* hand = nullptr;
    std::array<UpgradeButton*, 3> upgradeBtns{};  // time, size, power
  };

  // The assets (on prefs) must outlive the component.
  UpgradeManager(UpgradeAssets& upgrades, engine::PreferenceStore& prefs, Panel panel,
                 UpgradeHintPlacement hints);

  // Fifth step of the registry's initialisation: the three levels reload from the store (time,
  // size, power), the camera's end offset is recomputed, and the panel opens or closes.
  void Init();
  void OpenUpgradePanel();
  // The start object closes the panel when play starts.
  void CloseUpgradePanel();
  // Every upgrade button under the panel that is shown refreshes its texts and dimming.
  void ResetButtonsData();
  // Response to the coin channel: affordability follows the balance.
  void OnChangeCoins(int balance);
  float GetCurrentMultiplier() const;
  // After each result, once per level: a win resets the three levels to 0, a loss keeps them.
  void OnGameFinish(bool state);
  // After each purchase: the hint's hand moves on to the next button to buy.
  void CheckForTutorial();

  UpgradeAssets& upgrades() const { return *upgrades_; }
  bool isPanelOpen() const;
  UpgradeButton* upgradeButton(int index) const { return upgradeBtns_[index]; }

 private:
  void ResetUpgradeData();
  engine::Routine HandTutorial();
  int GetRequiredIndexForHandTutorial() const;
  void SetSortOrder(int order);
  void ResetButtonsPlace();

  UpgradeAssets* upgrades_;
  engine::PreferenceStore* prefs_;
  engine::Canvas* upgradeCanvas_;
  engine::Transform* blackImg_;
  engine::Transform* hand_;
  std::array<UpgradeButton*, 3> upgradeBtns_;
  int newSortOrder_;
  int oldSortOrder_;
  glm::vec3 handOffset_;
};

}  // namespace vantrel
