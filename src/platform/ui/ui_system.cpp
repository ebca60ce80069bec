/*
 * Painting and hit testing use the same list: GraphicsInDrawOrder puts graphics back to front,
 * Paint walks it forwards and Raycast backwards, so what looks topmost gets the press. Both run
 * Layout first and so work with current rectangles. A press stores its handler in pressed_, which
 * then receives the drags and the release wherever the pointer goes. Typing follows focused_
 * instead, which changes through SetFocus.
 */
#include "platform/ui/ui_system.h"

#include <algorithm>

#include "platform/render/render_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"

namespace engine {

UiSystem::UiSystem(Runtime& runtime, const Screen& screen, RenderSystem* render)
    : runtime_(&runtime), screen_(&screen), render_(render) {
  runtime.SetService<UiSystem>(this);
  // The callback captures this, so the destructor has to remove the painter before the object goes
  // away.
  if (render_) painterId_ = render_->AddOverlayPainter([this](OverlayList& out) { Paint(out); });
}

UiSystem::~UiSystem() {
  if (render_) render_->RemoveOverlayPainter(painterId_);
  // Another UiSystem may have registered itself since, and its entry must stay.
  if (runtime_->GetService<UiSystem>() == this) runtime_->SetService<UiSystem>(nullptr);
}

std::vector<Canvas*> UiSystem::SortedCanvases() const {
  std::vector<Canvas*> canvases;
  for (Canvas* c : runtime_->scene().FindObjectsOfType<Canvas>()) {
    // Nested canvases are reached by the walk down from their root; listing them here too would
    // draw them twice.
    if (c->isRootCanvas()) canvases.push_back(c);
  }
  // A stable sort keeps canvases of equal order in the order they were found, so they do not swap
  // places because of the sorting.
  std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder() < b->sortingOrder();
  });
  return canvases;
}

namespace {
template <class Fn>
void VisitActive(GameObject& go, Fn&& fn) {
  // An inactive object ends the walk for its whole subtree. Parents come before children, which
  // gives both the drawing order and a layout that runs from the outside in.
  if (!go.activeInHierarchy()) return;
  fn(go);
  for (GameObject* child : go.children()) VisitActive(*child, fn);
}
}  // namespace

void UiSystem::Layout() {
  for (Canvas* canvas : SortedCanvases()) {
    canvas->Layout(*screen_);
    VisitActive(canvas->gameObject(), [](GameObject& go) {
      if (RectTransform* rt = go.GetComponent<RectTransform>()) rt->ApplyLayout();
    });
  }
}

std::vector<UiSystem::Drawn> UiSystem::GraphicsInDrawOrder() {
  std::vector<Drawn> out;
  for (Canvas* canvas : SortedCanvases()) {
    VisitActive(canvas->gameObject(), [&](GameObject& go) {
      for (Graphic* g : go.GetComponents<Graphic>()) {
        if (g->enabled()) out.push_back({g, ResolveGroups(go)});
      }
    });
  }
  return out;
}

Graphic* UiSystem::Raycast(const glm::vec2& pixel) {
  Layout();
  const auto drawn = GraphicsInDrawOrder();
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    // A graphic that does not block is passed over, and the search goes on with what lies beneath
    // it.
    if (!it->graphic->raycastTarget || !it->group.blocksRaycasts) continue;
    const RectTransform* rt = it->graphic->rectTransform();
    if (rt && rt->ContainsScreenPoint(pixel)) return it->graphic;
  }
  return nullptr;
}

PointerHandler* UiSystem::AsHandler(Component* c) {
  return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

// Climbs from the graphic that was hit, so a press on an image inside a button still finds the
// button. The nearest active handler wins; a disabled one is skipped and the climb continues.
Component* UiSystem::HandlerFor(Graphic* hit) const {
  for (GameObject* go = hit ? &hit->gameObject() : nullptr; go; go = go->parent()) {
    for (const auto& c : go->components()) {
      if (!c->isDestroying() && c->isActiveAndEnabled() && AsHandler(c.get())) return c.get();
    }
  }
  return nullptr;
}

bool UiSystem::PointerDown(const glm::vec2& pixel) {
  Graphic* hit = Raycast(pixel);
  Component* handler = HandlerFor(hit);
  // A press anywhere else takes the focus away from an input field.
  if (focused_.Get() && handler != focused_.Get()) SetFocus(nullptr);
  pressPosition_ = pixel;
  // A plain panel swallows the press. Remembering this lets PointerUp report the release as taken
  // too, so the scene never sees half a tap.
  pressBlocked_ = hit && !handler;
  pressed_.Reset(handler);
  if (PointerHandler* h = AsHandler(handler)) h->OnPointerDown({pixel, pixel});
  return hit != nullptr;
}

void UiSystem::PointerMove(const glm::vec2& pixel) {
  Component* over = HandlerAt(pixel);
  // Handlers are compared, not graphics, so moving between two parts of one button sends no exit
  // and enter.
  if (over != hovered_.Get()) {
    if (PointerHandler* old = AsHandler(hovered_.Get()))
      old->OnPointerExit({pixel, pressPosition_});
    hovered_.Reset(over);
    if (PointerHandler* now = AsHandler(over)) now->OnPointerEnter({pixel, pressPosition_});
  }
  if (PointerHandler* h = AsHandler(pressed_.Get())) h->OnDrag({pixel, pressPosition_});
}

bool UiSystem::PointerUp(const glm::vec2& pixel) {
  const bool took = pressed_.Get() || pressBlocked_;
  pressBlocked_ = false;
  Component* pressed = pressed_.Get();
  // Cleared before the callbacks, so a handler that starts a new press or asks pointerCaptured
  // finds the old press over.
  pressed_.Reset();
  if (PointerHandler* h = AsHandler(pressed)) {
    h->OnPointerUp({pixel, pressPosition_});
    // Clicks only count when released over the element that was pressed.
    if (HandlerAt(pixel) == pressed) h->OnPointerClick({pixel, pressPosition_});
  }
  return took;
}

void UiSystem::SetFocus(Component* handler) {
  Component* old = focused_.Get();
  if (old == handler) return;
  // The new focus is stored before OnDeselect runs, so a handler that clears the focus from there
  // does not call itself again.
  focused_.Reset(handler);
  if (PointerHandler* h = AsHandler(old)) h->OnDeselect();
}

void UiSystem::TextInput(const std::string& utf8) {
  if (auto* field = dynamic_cast<InputField*>(focused_.Get())) field->AppendText(utf8);
}

void UiSystem::Backspace() {
  if (auto* field = dynamic_cast<InputField*>(focused_.Get())) field->Backspace();
}

void UiSystem::Submit() {
  if (auto* field = dynamic_cast<InputField*>(focused_.Get())) field->Submit();
}

void UiSystem::Paint(OverlayList& out) {
  Layout();
  for (const Drawn& d : GraphicsInDrawOrder()) {
    // Only painting is skipped: Raycast does not look at alpha, so an invisible group still takes
    // presses unless its blocksRaycasts is off.
    if (d.group.alpha <= 0.0f) continue;
    UiPaintContext ctx{&out, d.group.alpha};
    d.graphic->Paint(ctx);
  }
}

}  // namespace engine
