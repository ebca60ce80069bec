/*
 * Reads the live scene into the plain values that target choice works on, and finds the screen
 * points that taps need. World x and z become the field's x and y, and height serves only to tell
 * which objects have fallen. FindObstacles does the costly lookup of colliders and assets once;
 * ViewObstacles then goes through that list again for current positions and drops what is no
 * longer in play.
 */
#include "app/autoplay_view.h"

#include <algorithm>

#include "collect/collider_fit.h"
#include "collect/field_layout.h"
#include "collect/hole_parent.h"
#include "collect/obstacle.h"
#include "data/obstacle_asset.h"
#include "flow/game_manager.h"
#include "flow/managers.h"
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

}  // namespace

// Prefers the hole the game manager holds and searches the scene only when there is no manager or
// it has no hole; null when both fail.
vantrel::HoleParent* FindHole(engine::Runtime& runtime) {
  if (vantrel::GameManager* game = vantrel::Managers::gameManager(runtime)) {
    if (vantrel::HoleParent* hole = game->holeParent()) return hole;
  }
  const auto holes = runtime.scene().FindObjectsOfType<vantrel::HoleParent>();
  return holes.empty() ? nullptr : holes.front();
}

const vantrel::FieldLayout* FindField(engine::Runtime& runtime) {
  const auto layouts = runtime.scene().FindObjectsOfType<vantrel::FieldLayout>();
  return layouts.empty() ? nullptr : layouts.front();
}

SeenHole ViewHole(const vantrel::HoleParent& hole, const vantrel::FieldLayout* field) {
  SeenHole seen;
  const glm::vec3 p = hole.transform().position();
  seen.position = {p.x, p.z};
  seen.scale = hole.transform().localScale().x;
  // The scale is the hole's width, so half of it is the rim's radius. Borders at -5 and 5 with a
  // scale of 2 let the centre go from -4 to 4.
  const float half = 0.5f * seen.scale;
  // The rim stays between the borders of the level's field.
  if (field) {
    const vantrel::LevelField& f = field->field();
    seen.reachMin = {f.left + half, f.down + half};
    seen.reachMax = {f.right - half, f.up - half};
  }
  return seen;
}

std::vector<WatchedObstacle> FindObstacles(engine::Runtime& runtime) {
  std::vector<WatchedObstacle> all;
  for (vantrel::Obstacle* obstacle : runtime.scene().FindObjectsOfType<vantrel::Obstacle>()) {
    const engine::Collider* collider =
        obstacle->gameObject().GetComponentInChildren<engine::Collider>();
    // The collider gives the size needed and the asset the value; an object lacking either is left
    // out for the whole level, since later views start from this list.
    if (!collider || !obstacle->obstacleAsset) continue;
    all.push_back({engine::Handle<vantrel::Obstacle>(obstacle),
                   obstacle->gameObject().GetInstanceID(), vantrel::HoleScaleToSwallow(*collider),
                   obstacle->obstacleAsset->value});
  }
  // Creation order is already the same on every run; sorting by id keeps it so even if the
  // scene's bookkeeping changes.
  std::sort(all.begin(), all.end(),
            [](const WatchedObstacle& a, const WatchedObstacle& b) { return a.id < b.id; });
  return all;
}

std::vector<SeenObstacle> ViewObstacles(const std::vector<WatchedObstacle>& all) {
  std::vector<SeenObstacle> seen;
  for (const WatchedObstacle& watched : all) {
    const vantrel::Obstacle* obstacle = watched.obstacle.Get();
    // The list is kept while the level runs, so an entry's object may have gone or been switched
    // off since it was made.
    if (!obstacle || !obstacle->isActiveAndEnabled()) continue;
    const glm::vec3 p = obstacle->transform().position();
    // Resting objects may dip slightly: a height of -0.05 still counts, -0.2 does not.
    if (p.y < kFallenBelow) continue;
    seen.push_back({watched.id, {p.x, p.z}, watched.holeScaleNeeded, watched.value});
  }
  return seen;
}

std::optional<glm::vec2> ScreenPointOf(engine::Runtime& runtime, const engine::GameObject& object) {
  const engine::Camera* camera = engine::Camera::main(runtime.scene());
  const engine::Screen* screen = runtime.GetService<engine::Screen>();
  if (!camera || !screen) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(object.transform().position(), *screen);
  // A point behind the camera can still project to ordinary looking x and y, so the depth has to
  // be checked before they are used.
  if (p.z <= 0.0f) return std::nullopt;
  return glm::vec2(p.x, p.y);
}

glm::vec2 ScreenPointOf(const engine::Button& button) {
  const auto* rect = button.gameObject().GetComponent<engine::RectTransform>();
  // With no rect the result is the screen's origin, not an empty value as in the overload for
  // scene objects.
  return rect ? rect->screenCenter() : glm::vec2(0.0f);
}

}  // namespace app
