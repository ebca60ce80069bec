#pragma once

#include <vector>

#include "core/channels/event_channel.h"
#include "data/grabbed_item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace vantrel {

// The fire button. One press fires the whole fire list, entry by entry in list order: each entry
// fires up to maxElementsToFire_ single objects, one per step, then whatever it still holds in
// one last shot carrying that count; each shot raises the fire channel with its kind and count.
// When nothing is left it raises the bullets-over channel.
class AssembleButton : public engine::Component {
 public:
  struct Setup {
    ObstacleAssetAndIntChannelAsset& onFireObstaclesWithCount;
    VoidEventChannelAsset& onBulletOver;
    engine::CanvasGroup& currentButtonCanvas;
    // How many objects are still to fire, shown while the panel is open.
    engine::Text& counter;
    float fireDelay = 0.01f;    // pause after each firing step, seconds
    int maxElementsToFire = 0;  // single shots an entry gets before the rest goes in one
  };

  explicit AssembleButton(Setup setup);

  // Every level starts at the first entry with nothing fired and nothing held.
  void OnInit();
  // Holds the fire list; with nothing in it the bullets-over channel is raised at once and the
  // button stays hidden, otherwise the button shows.
  void SetGrabbedItems(std::vector<GrabbedItem> grabbedItems);
  void ToggleButton(bool state);
  bool IsEmpty() const;
  // The press: the button hides and the firing routine starts.
  void NewButtonPress();

  const std::vector<GrabbedItem>& grabbedItems() const { return grabbedItems_; }
  bool canFire() const { return canFire_; }
  // The objects still to fire.
  int RemainingCount() const;
  bool isPressable() const;

 protected:
  void Start() override;

 private:
  engine::Routine FireEnm();
  void Fire(GrabbedItem& entry, int count);
  void ShowCount();

  float fireDelay_;
  ObstacleAssetAndIntChannelAsset* onFireObstaclesWithCountEvent_;
  VoidEventChannelAsset* onBulletOver_;
  std::vector<GrabbedItem> grabbedItems_;
  std::size_t turnOfGrabbedItem_ = 0;
  int elementsFired_ = 0;
  int maxElementsToFire_;
  engine::CanvasGroup* currentButtonCanvas_;
  bool canFire_ = false;
  // The pause after each step, fixed from fireDelay_ before the first frame.
  float wait_;
  engine::Text* counter_;
};

}  // namespace vantrel
