#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_handler.h"

namespace engine {

class Canvas;
class Graphic;
class RenderSystem;

// The UI service: lays the canvases out for the screen, finds what the pointer is over (canvases
// by descending sorting order, later siblings over earlier ones), routes pointer and typing
// events to buttons, sliders and input fields, and paints the canvases over the scene.
class UiSystem {
 public:
  // render may be null (no drawing, as in tests).
  UiSystem(Runtime& runtime, const Screen& screen, RenderSystem* render = nullptr);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  const Screen& screen() const { return *screen_; }
  // Places every canvas and rect transform for the current screen.
  void Layout();

  // The top graphic under a screen point that blocks the pointer (nullptr: the scene gets it).
  Graphic* Raycast(const glm::vec2& pixel);
  bool IsPointerOverUi(const glm::vec2& pixel) { return Raycast(pixel) != nullptr; }
  // The button, slider or field a press at a screen point would reach (nullptr: none, or a
  // graphic with no handler over it).
  Component* HandlerAt(const glm::vec2& pixel) { return HandlerFor(Raycast(pixel)); }

  // Pointer events in screen pixels. Down and Up return true when the UI took the event.
  bool PointerDown(const glm::vec2& pixel);
  void PointerMove(const glm::vec2& pixel);
  bool PointerUp(const glm::vec2& pixel);
  bool pointerCaptured() const { return pressed_ || pressBlocked_; }

  // Typing goes to the focused input field.
  void TextInput(const std::string& utf8);
  void Backspace();
  void Submit();
  void SetFocus(Component* handler);
  Component* focused() const { return focused_.Get(); }

  // Visible graphics in drawing order, with their inherited group state.
  struct Drawn {
    Graphic* graphic;
    GroupState group;
  };
  std::vector<Drawn> GraphicsInDrawOrder();
  void Paint(OverlayList& out);

 private:
  std::vector<Canvas*> SortedCanvases() const;
  Component* HandlerFor(Graphic* hit) const;
  static PointerHandler* AsHandler(Component* c);

  Runtime* runtime_;
  const Screen* screen_;
  RenderSystem* render_;
  int painterId_ = 0;
  Handle<Component> pressed_;
  Handle<Component> hovered_;
  Handle<Component> focused_;
  bool pressBlocked_ = false;  // a press landed on a UI graphic with no handler
  glm::vec2 pressPosition_{0.0f};
};

}  // namespace engine
