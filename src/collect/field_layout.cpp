/*
 * Places the scene's field pieces for a given level field. Apply keeps a copy of the field, moves
 * the border markers to the middle of each side, then sizes three stacked boxes and the ground's
 * 2D outline from the same ground corners, so they stay aligned. The optional material and
 * backdrop follow last.
 */
#include "collect/field_layout.h"

#include "collect/field_backdrop.h"
#include "platform/render/material.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

namespace {

// A box whose top face is at height top, covering [min, max] of the plane plus pad on each side.
void LayBox(engine::BoxCollider& box, const glm::vec2& min, const glm::vec2& max, float top,
            float thickness, float pad) {
  const glm::vec2 size = max - min + glm::vec2(2.0f * pad);
  const glm::vec2 mid = 0.5f * (min + max);
  // The position is the box's centre, so the top face sits half a thickness above it: the score
  // trigger's top of -2.2 and thickness of 1.2 give a centre at -2.8.
  box.transform().SetPosition({mid.x, top - 0.5f * thickness, mid.y});
  box.SetCenter(glm::vec3(0.0f));
  box.SetSize({size.x, thickness, size.y});
}

}  // namespace

FieldLayout::FieldLayout(Parts parts)
    : left_(&parts.leftBorder),
      right_(&parts.rightBorder),
      up_(&parts.upBorder),
      down_(&parts.downBorder),
      flatGround_(&parts.flatGround),
      ground2D_(&parts.ground2DCollider),
      scoreTrigger_(&parts.scoreTrigger),
      destructiveSurface_(&parts.destructiveSurface),
      groundMaterial_(std::move(parts.groundMaterial)),
      backdrop_(parts.backdrop) {}

void FieldLayout::Apply(const LevelField& field) {
  field_ = field;
  left_->SetPosition({field.left, 0.0f, 0.5f * (field.down + field.up)});
  right_->SetPosition({field.right, 0.0f, 0.5f * (field.down + field.up)});
  down_->SetPosition({0.5f * (field.left + field.right), 0.0f, field.down});
  up_->SetPosition({0.5f * (field.left + field.right), 0.0f, field.up});
  const glm::vec2 min = field.groundMin();
  const glm::vec2 max = field.groundMax();
  LayBox(*flatGround_, min, max, 0.0f, 1.0f, 0.0f);
  LayBox(*scoreTrigger_, min, max, kScoreTriggerTop, 1.2f, 2.0f);
  // The padding grows with depth, 0, 2, then 4, so objects drifting sideways as they fall still
  // meet the lower boxes.
  LayBox(*destructiveSurface_, min, max, kDestructiveSurfaceTop, 1.0f, 4.0f);
  // The count is only raised, never cut back, so a hole already held in path 1 stays.
  if (ground2D_->pathCount() < 1) ground2D_->SetPathCount(1);
  ground2D_->SetPath(0, {{min.x, min.y}, {max.x, min.y}, {max.x, max.y}, {min.x, max.y}});
  if (groundMaterial_) groundMaterial_->SetColor(field.groundColor);
  if (backdrop_) backdrop_->Apply(field);
}

}  // namespace vantrel
