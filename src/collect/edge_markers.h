#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "core/screen_edge.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class RectTransform;
class Transform;
class VirtualCamera;
}  // namespace engine

namespace vantrel {

class HoleParent;
class Obstacle;

// While the collect phase runs and only a few objects are left on the field, a marker at the
// screen's edge points to each of them that the screen does not show.
class EdgeMarkers : public engine::Component {
 public:
  struct Setup {
    engine::VirtualCamera& camera;
    HoleParent& hole;
    std::vector<engine::RectTransform*> markers;  // one per object shown at most, on a canvas;
                                                  // none null
    int fewLeft;                                  // markers show from this many objects left
  };
  explicit EdgeMarkers(Setup setup);

  // The objects the markers point to now (for tests).
  int shownCount() const;

 protected:
  void LateUpdate() override;

 private:
  void HideAll();
  void Gather();

  engine::VirtualCamera* camera_;
  HoleParent* hole_;
  std::vector<engine::RectTransform*> markers_;
  int fewLeft_;
  int gatheredAt_ = -1;                         // the count of objects left when the list was made
  std::vector<engine::Handle<Obstacle>> left_;  // objects the destructive surface may destroy
};

}  // namespace vantrel
