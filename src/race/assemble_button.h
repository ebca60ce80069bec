#pragma once

#include <vector>

#include "core/channels/event_channel.h"
#include "data/grabbed_item.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace vantrel {

// The fire button. One press fires the whole fire list, entry by entry in list order: each entry
// fires up to _maxElementsToFire single objects, one per step, then whatever it still holds in
// one last shot carrying that count; each shot raises the fire channel with its kind and count.
// When nothing is left it raises the bullets-over channel.
class AssembleButton : public engine::Component {
 public:
  struct Setup {
    ObstacleAssetAndIntChannelAsset& onFireObstaclesWithCount;
    VoidEventChannelAsset& onBuletOver;
    engine::CanvasGroup& currentButtonCanvas;
    float _fireDelay = 0.01f;    // pause after each firing step, seconds
    int _maxElementsToFire = 0;  // single shots an entry gets before the rest goes in one
    // How many objects are still to fire, shown while the panel is open (optional).
    engine::Text* counter = nullptr;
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

  const std::vector<GrabbedItem>& grabbedItems() const { return _grabbedItems; }
  bool canFire() const { return _canFire; }
  // The objects still to fire.
  int RemainingCount() const;
  bool isPressable() const;

 protected:
  void Start() override;

 private:
  engine::Routine FireEnm();
  void Fire(GrabbedItem& entry, int count);
  void ShowCount();

  float _fireDelay;
  ObstacleAssetAndIntChannelAsset* _onFireObstaclesWithCountEvent;
  VoidEventChannelAsset* _OnBuletOver_SO_Void;
  std::vector<GrabbedItem> _grabbedItems;
  std::size_t _turnOfGrabbedItem = 0;
  int _elementsFired = 0;
  int _maxElementsToFire;
  engine::Handle<engine::CanvasGroup> _currentButtonCanvas;
  bool _canFire = false;
  // The pause after each step, fixed from _fireDelay before the first frame.
  float _wait;
  engine::Handle<engine::Text> counter_;
};

}  // namespace vantrel
