#include "platform/input/main_action.h"

#include <limits>

#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

// Scene objects lie under every canvas.
constexpr int kSceneLayer = std::numeric_limits<int>::min();

bool OnScreen(const glm::vec2& p, const Screen& screen) {
  return p.x >= 0.0f && p.y >= 0.0f && p.x <= static_cast<float>(screen.width) &&
         p.y <= static_cast<float>(screen.height);
}

}  // namespace

std::optional<Input::ShownAction> Input::MainActionShowing() const {
  if (ui_) ui_->Layout();
  std::optional<ShownAction> best;
  int bestLayer = kSceneLayer;
  for (MainAction* mark : runtime_->scene().FindObjectsOfType<MainAction>()) {
    GameObject& marked = mark->gameObject();
    int layer = kSceneLayer;
    const std::optional<ShownAction> shown = marked.GetComponent<RectTransform>()
                                                 ? ShownButton(marked, layer)
                                                 : ShownSceneObject(marked);
    if (shown && (!best || layer > bestLayer)) {
      best = shown;
      bestLayer = layer;
    }
  }
  return best;
}

// A button shows when it can be pressed, can be seen, and a press on its middle reaches it (no
// modal card or other graphic over it).
std::optional<Input::ShownAction> Input::ShownButton(GameObject& marked, int& layer) const {
  if (!ui_) return std::nullopt;
  for (Button* button : marked.GetComponentsInChildren<Button>()) {
    const auto* rect = button->GetComponent<RectTransform>();
    if (!rect || !button->IsInteractable() || ResolveGroups(button->gameObject()).alpha <= 0.0f) {
      continue;
    }
    const glm::vec2 at = rect->screenCenter();
    if (!OnScreen(at, *screen_) || ui_->HandlerAt(at) != button) continue;
    const Canvas* canvas = rect->canvas();
    layer = canvas ? canvas->sortingOrder() : 0;
    return ShownAction{&button->gameObject(), at};
  }
  return std::nullopt;
}

// A scene object shows when a tap on the point the camera shows it at taps it, with no UI over it.
std::optional<Input::ShownAction> Input::ShownSceneObject(GameObject& marked) const {
  const Camera* camera = Camera::main(runtime_->scene());
  if (!camera) return std::nullopt;
  const glm::vec3 p = camera->WorldToScreenPoint(marked.transform().position(), *screen_);
  const glm::vec2 at(p);
  if (p.z <= 0.0f || !OnScreen(at, *screen_) || (ui_ && ui_->IsPointerOverUi(at))) {
    return std::nullopt;
  }
  if (SceneObjectAt(at) != &marked) return std::nullopt;
  return ShownAction{&marked, at};
}

}  // namespace engine
