#pragma once

#include <glm/glm.hpp>

#include "collect/level_field.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace vantrel {

class FieldLayout;
class HoleParent;
class Level;

// How the camera looks at the field: its follow offset, its pitch down from the horizon, its
// vertical field of view (degrees) and the screen's width over its height.
struct CameraView {
  glm::vec3 offset{0.0f};
  float pitch = 0.0f;
  float fieldOfView = 60.0f;
  float aspect = 1.0f;
};

// How much of the field the camera keeps on the screen.
struct FieldFrameTuning {
  // The near border is shown no higher than this share of the screen's height from its bottom,
  // so the field fills the lower screen, where the hole mostly is.
  float nearBorderHeight = 0.12f;
  // The far border is shown no lower than this share of the screen's height, so what lies beyond
  // the field takes only the top of the screen. On a field too short for both, the near border
  // holds and the scenery beyond the far one shows more.
  float farBorderHeight = 0.75f;
  // How far past a side border the screen may reach, at the depth of the followed point.
  float sideReach = 1.5f;
  // From how many objects left on the field markers at the screen's edge point to those out of
  // view (EdgeMarkers).
  int edgeMarkersFrom = 5;
};

// The area of the x-z plane the camera's followed point stays in, for a field and a view: the near
// border no higher than nearBorderHeight, the far border no lower than farBorderHeight (unless
// the field is too short for both), the sides no further than sideReach past the screen's edges.
// Across a field narrower than the view the minimum lies above the maximum: the camera centres.
struct FollowArea {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};
FollowArea FieldFollowArea(const LevelField& field, const CameraView& view,
                           const FieldFrameTuning& tuning);

// The camera never draws back so far that an object on the field is drawn smaller than this many
// pixels on a 540 x 960 screen (at the depth of the followed point).
inline constexpr float kSmallestObjectPixels = 12.0f;
inline constexpr float kReferenceScreenHeight = 960.0f;

// How far from the camera, along its view, an object of this size is drawn smallestPixels big on
// a screen referenceHeight pixels high, for a vertical field of view in degrees.
float DeepestFollow(float objectSize, float fieldOfView,
                    float smallestPixels = kSmallestObjectPixels,
                    float referenceHeight = kReferenceScreenHeight);

// The view's follow offset drawn in along itself, when needed, so that the followed point is no
// deeper than `deepest` (the offset is unchanged when it already is).
glm::vec3 LimitFollowDepth(const CameraView& view, float deepest);

// On the camera rig: keeps the collect field filling the screen. While the camera follows the
// hole, its followed point is kept inside the field's area and the camera close enough for the
// smallest object still on the field to be seen (the director's offsets otherwise apply as they
// are); once it follows anything else (the race) the camera is free.
class CameraFieldFrame : public engine::Component {
 public:
  CameraFieldFrame(engine::VirtualCamera& camera, FieldLayout& field, engine::Transform& hole,
                   FieldFrameTuning tuning);

 protected:
  // The hole's HoleParent, made after the frame on the hole's object, is there once the scene is
  // complete; a hole without one is a misassembled game.
  void Start() override;
  void LateUpdate() override;

 private:
  engine::VirtualCamera* camera_;
  FieldLayout* field_;
  engine::Transform* hole_;
  FieldFrameTuning tuning_;
  // The size of the smallest object still on the field, looked at again when the count of
  // swallowed objects changes (at most kLookAgainSeconds apart).
  float smallest_ = 0.0f;
  engine::Handle<Level> smallestOf_;        // a level instance, gone at the next level's set-up
  const HoleParent* holeParent_ = nullptr;  // on the hole, found at the start
  int smallestAt_ = -1;
  double lookedAt_ = -1e9;
  void LookForSmallest();
};

}  // namespace vantrel
