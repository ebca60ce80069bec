#include "platform/ui/follow_world_point.h"

#include <vector>

#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine {

FollowWorldPoint::FollowWorldPoint(Transform& target, const glm::vec3& offset, GameObject& shown)
    : target_(target), offset_(offset), shown_(shown) {}

void FollowWorldPoint::OnEnable() {
  Handle<FollowWorldPoint> self(this);
  hook_ = runtime().AddHook(Stage::Camera, [self] {
    if (FollowWorldPoint* f = self.Get()) f->AfterCamera();
  });
}

void FollowWorldPoint::OnDisable() {
  hook_.Remove();
}

void FollowWorldPoint::AfterCamera() {
  if (!isActiveAndEnabled() || isDestroying()) return;
  const Transform* target = target_.Get();
  const bool visible = target && target->gameObject().activeInHierarchy();
  if (GameObject* shown = shown_.Get(); shown && shown->activeSelf() != visible) {
    shown->SetActive(visible);
  }
  if (!visible) return;
  auto* rect = GetComponent<RectTransform>();
  const RectTransform* parent = rect ? rect->parentRect() : nullptr;
  const Camera* camera = Camera::main(scene());
  const Screen* screen = runtime().GetService<Screen>();
  if (!parent || !camera || !screen) return;
  const glm::vec3 p = camera->WorldToScreenPoint(target->position() + offset_, *screen);
  if (p.z <= 0.0f) return;  // behind the camera
  // The parents as they stand on this screen: the UI may not have been laid out yet this frame
  // (it is laid out when it is drawn).
  std::vector<RectTransform*> parents;
  for (RectTransform* r = rect->parentRect(); r; r = r->parentRect()) parents.push_back(r);
  if (Canvas* canvas = rect->canvas()) canvas->Layout(*screen);
  for (auto it = parents.rbegin(); it != parents.rend(); ++it) (*it)->ApplyLayout();
  // The anchor point in the parent's local units, where the anchored position starts from.
  const glm::vec4 r = parent->rect();
  const glm::vec2 anchor = glm::vec2(r.x, r.y) + rect->anchorMin() * glm::vec2(r.z, r.w);
  rect->SetAnchoredPosition(parent->ScreenToLocal({p.x, p.y}) - anchor);
}

}  // namespace engine
