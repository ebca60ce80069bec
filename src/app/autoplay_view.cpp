#include "app/autoplay_view.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "data/obstacle_so.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace app {

namespace {

// Below this height an object has dropped through the opening: no longer a target.
constexpr float kFallenBelow = -0.1f;

// How wide a collider's footprint is at its widest, as it stands: what has to fit inside the
// opening.
float FootprintAcross(const engine::Collider& collider) {
  const engine::ColliderShape shape = collider.shape();
  const glm::vec3 s = glm::abs(collider.transform().lossyScale());
  const float round = std::max(s.x, s.z);
  switch (shape.kind) {
    case engine::ColliderShape::Kind::Box:
      return std::hypot(shape.size.x * s.x, shape.size.z * s.z);
    case engine::ColliderShape::Kind::Sphere:
      return 2.0f * shape.radius * std::max(round, s.y);
    case engine::ColliderShape::Kind::Capsule:
      if (shape.direction == 1) return 2.0f * shape.radius * round;
      return shape.height * (shape.direction == 0 ? s.x : s.z);  // lying down: end to end
    case engine::ColliderShape::Kind::ConvexHull:
    case engine::ColliderShape::Kind::Mesh: {
      // Upright round hulls (cylinders) are as wide as their box.
      const engine::Aabb box = collider.bounds();
      return std::max(box.max.x - box.min.x, box.max.z - box.min.z);
    }
  }
  return 0.0f;
}

}  // namespace

SeenHole ViewHole(engine::Runtime& runtime, const VANTREL::HoleParent& hole) {
  SeenHole seen;
  const glm::vec3 p = hole.transform().position();
  seen.position = {p.x, p.z};
  seen.scale = hole.transform().localScale().x;
  const float half = 0.5f * seen.scale;
  // The rim stays between the borders of the level's field.
  const auto layouts = runtime.scene().FindObjectsOfType<VANTREL::FieldLayout>();
  if (!layouts.empty()) {
    const VANTREL::LevelField& field = layouts.front()->field();
    seen.reachMin = {field.left + half, field.down + half};
    seen.reachMax = {field.right - half, field.up - half};
  }
  return seen;
}

std::vector<SeenObstacle> ViewObstacles(engine::Runtime& runtime) {
  std::vector<SeenObstacle> seen;
  for (VANTREL::Obstacle* obstacle : runtime.scene().FindObjectsOfType<VANTREL::Obstacle>()) {
    if (!obstacle->isActiveAndEnabled() || !obstacle->Obstacle_SO) continue;
    const glm::vec3 p = obstacle->transform().position();
    if (p.y < kFallenBelow) continue;
    const engine::Collider* collider =
        obstacle->gameObject().GetComponentInChildren<engine::Collider>();
    if (!collider) continue;
    seen.push_back({obstacle->gameObject().GetInstanceID(),
                    {p.x, p.z},
                    FootprintAcross(*collider),
                    obstacle->Obstacle_SO->Value});
  }
  // Scene order is creation order, which is already the same on every run; sorting by id keeps
  // it so even if the scene's bookkeeping changes.
  std::sort(seen.begin(), seen.end(),
            [](const SeenObstacle& a, const SeenObstacle& b) { return a.id < b.id; });
  return seen;
}

std::optional<glm::vec2> ScreenPointOf(engine::Runtime& runtime, const engine::GameObject& object) {
  const engine::Camera* camera = engine::Camera::main(runtime.scene());
  const engine::Screen* screen = runtime.GetService<engine::Screen>();
  if (!camera || !screen) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(object.transform().position(), *screen);
  if (p.z <= 0.0f) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

glm::vec2 ScreenPointOf(const engine::Button& button) {
  const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  if (!rect) return glm::vec2(0.0f);
  glm::vec2 sum{0.0f};
  for (const glm::vec2& corner : rect->screenCorners()) sum += corner;
  return 0.25f * sum;
}

}  // namespace app
