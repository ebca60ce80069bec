#pragma once

#include <memory>

#include "collect/level_field.h"
#include "platform/runtime/component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace vantrel {

// What the player sees around a level's field, laid out again for each field: a low kerb just
// outside the borders, so the field visibly ends where the hole stops, and beyond it a darker
// meadow to the horizon with a hedge of bushes and rows of tall trees, so the screen never shows
// a void. None of it takes part in the physics.
class FieldBackdrop : public engine::Component {
 public:
  FieldBackdrop();

  void Apply(const LevelField& field);

  // Where the kerb begins past each border: beyond what the opening of the biggest hole reaches.
  static constexpr float kKerbGap = 0.15f;
  static constexpr float kKerbWidth = 0.35f;

 protected:
  void Awake() override;

 private:
  std::shared_ptr<engine::Mesh> meadow_, kerb_, bushes_, trees_;
  std::shared_ptr<engine::Material> meadowMaterial_;
  bool laidOut_ = false;
  LevelField laid_;  // the field it was last laid out round
};

}  // namespace vantrel
