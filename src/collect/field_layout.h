#pragma once

#include <memory>

#include "collect/level_field.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/runtime/component.h"

namespace engine {
class Material;
}

namespace vantrel {

class FieldBackdrop;

// Carries a level template's field on the level's root, for the field layout to read.
class LevelFieldData : public engine::Component {
 public:
  explicit LevelFieldData(LevelField levelField) : field(levelField) {}
  LevelField field;
};

// The game scene's collect field: the four border markers, the flat ground, the ground's 2D
// outline (path 0 of the cut), the score trigger and the destructive surface below it. Each
// level lays them out from its own field.
class FieldLayout : public engine::Component {
 public:
  struct Parts {
    engine::Transform& leftBorder;
    engine::Transform& rightBorder;
    engine::Transform& upBorder;
    engine::Transform& downBorder;
    engine::BoxCollider& flatGround;
    engine::PolygonCollider2D& ground2DCollider;
    engine::BoxCollider& scoreTrigger;
    engine::BoxCollider& destructiveSurface;
    std::shared_ptr<engine::Material> groundMaterial;  // optional: takes the field's colour
    FieldBackdrop* backdrop = nullptr;                 // optional: laid out round the field
  };

  // Heights of the pieces below the ground (world y of their top faces).
  static constexpr float kScoreTriggerTop = -2.2f;
  static constexpr float kDestructiveSurfaceTop = -4.5f;

  explicit FieldLayout(Parts parts);

  void Apply(const LevelField& field);
  const LevelField& field() const { return field_; }
  FieldBackdrop* backdrop() const { return backdrop_; }

 private:
  // The field's pieces live as long as the scene.
  engine::Transform *left_, *right_, *up_, *down_;
  engine::BoxCollider* flatGround_;
  engine::PolygonCollider2D* ground2D_;
  engine::BoxCollider* scoreTrigger_;
  engine::BoxCollider* destructiveSurface_;
  std::shared_ptr<engine::Material> groundMaterial_;
  FieldBackdrop* backdrop_;  // optional; lives as long as the scene
  LevelField field_;
};

}  // namespace vantrel
