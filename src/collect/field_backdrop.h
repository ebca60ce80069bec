#pragma once

#include <memory>
#include <vector>

#include "collect/level_field.h"
#include "platform/render/bounds.h"
#include "platform/runtime/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace vantrel {

// What the player sees around a level's field, laid out again for each field: a low kerb just
// outside the borders, so the field visibly ends where the hole stops, and beyond it a darker
// meadow to the horizon with a hedge of bushes and rows of tall trees, so the screen never shows
// a void. None of it takes part in the physics. When the race's track is laid over the meadow,
// what stands on it goes with the field's look (the track and the cars come in that frame), so
// the road is clear from the camera to every car.
class FieldBackdrop : public engine::Component {
 public:
  FieldBackdrop();

  // Lays the backdrop round a field, everything standing.
  void Apply(const LevelField& field);
  // Takes away every bush, tree and piece of kerb that stands on an area of the ground (world
  // x-z, min to max); Apply stands them up again.
  void ClearArea(const glm::vec2& min, const glm::vec2& max);

  // The world boxes of what is drawn standing.
  std::vector<engine::Bounds> StandingBounds() const;

  // Where the kerb begins past each border: beyond what the opening of the biggest hole reaches.
  static constexpr float kKerbGap = 0.15f;
  static constexpr float kKerbWidth = 0.35f;

 protected:
  void Awake() override;

 private:
  enum class Kind { Kerb, Bush, Tree };
  struct Piece {
    Kind kind;
    glm::vec3 at;     // the shape's centre
    glm::vec3 scale;  // the unit shape's scale
  };

  void Build();

  std::shared_ptr<engine::Mesh> meadow_;
  std::shared_ptr<engine::Mesh> standing_[3];  // by Kind
  std::shared_ptr<engine::Material> meadowMaterial_;
  std::vector<Piece> pieces_;
  std::vector<bool> cleared_;  // per piece
  bool laidOut_ = false;
  bool anyCleared_ = false;
  LevelField laid_;  // the field it was last laid out round
};

}  // namespace vantrel
