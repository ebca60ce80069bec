#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/input/input_event.h"
#include "platform/input/tap_raycast.h"
#include "platform/render/screen.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"

namespace engine {

class OnScreenJoystick;
class UiSystem;

// The one input layer. Events come from SDL or from a bot (Inject) and are handled at the
// runtime's Input stage, in order: the UI gets a press first; a press it does not take taps the
// scene object under it (Component::OnTap on each of its components), then starts the on-screen
// joystick under it (one the tap has just shown included). Arrows, WASD and the left stick drive
// the joysticks' output.
//
// Space, Enter and the gamepad's A press the screen's main action (see MainAction) while one
// shows, wherever the mouse pointer is, even over another button: a keyboard or gamepad player
// never depends on where a mouse was left. Where none shows (the collect phase, the race's gauge)
// they press where the pointer is, as a click there would. Either way the press goes the way a
// click goes (UI first, then the scene), never grabs a joystick and leaves the pointer where it
// is. While a text field has the focus, Enter and A end the edit and space only types.
class Input {
 public:
  // ui may be null (no UI: every press goes to the scene).
  Input(Runtime& runtime, const Screen& screen, UiSystem* ui);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  void Inject(InputEvent event) { queue_.push_back(std::move(event)); }
  // A press and release at a point, handled in the same frame.
  void InjectTap(const glm::vec2& pixel);
  // Handles the queued events (the Input stage calls this).
  void ProcessEvents();

  // The primary pointer this frame.
  bool pointerDown() const { return pointerDown_; }  // a press began this frame
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerUp() const { return pointerUp_; }  // a press ended this frame
  const glm::vec2& pointerPosition() const { return pointerPosition_; }
  // The UI took the last press.
  bool pressOnUi() const { return pressOnUi_; }

  // Arrows/WASD and the gamepad stick (after its dead zone), length at most 1.
  glm::vec2 keyDirection() const;
  glm::vec2 gamepadStick() const;
  float gamepadDeadZone = 0.2f;

  // Scene taps cast rays through this (the physics world plugs in here); unset, the renderers'
  // bounds are used.
  void SetRaycast(TapRaycast raycast) { raycast_ = std::move(raycast); }
  float tapDistance = 1000.0f;
  // The object the last tap hit (empty when it hit nothing).
  GameObject* lastTapped() const { return lastTapped_.Get(); }
  // The scene object a press at this point would tap, were the UI not over it.
  GameObject* SceneObjectAt(const glm::vec2& pixel) const;

  // The main action the keys press now, and where: of the enabled marks, those whose button is
  // interactable, not faded out, on the screen and reached by a press on its middle, and those
  // whose scene object a tap on its screen point reaches with no UI over it; the top-most of
  // them (a canvas over the scene, a higher sorting order over a lower one, the first marked
  // among equals). Empty when none shows.
  struct ShownAction {
    GameObject* object = nullptr;
    glm::vec2 point{0.0f};
  };
  std::optional<ShownAction> MainActionShowing() const;

  // On-screen joysticks register while enabled.
  void Register(OnScreenJoystick& joystick);
  void Unregister(OnScreenJoystick& joystick);

 private:
  void Handle(const InputEvent& e);
  // Space, Enter or A going down or up (several may be held: the first down presses, the last
  // up releases).
  void PressKey(bool down);
  void Press(const glm::vec2& p, bool fromKey);
  void Release(const glm::vec2& p, bool fromKey);
  std::optional<ShownAction> ShownButton(GameObject& marked, int& layer) const;
  std::optional<ShownAction> ShownSceneObject(GameObject& marked) const;
  void TapScene(const glm::vec2& p);
  bool textFocus() const;

  Runtime* runtime_;
  const Screen* screen_;
  UiSystem* ui_;
  std::deque<InputEvent> queue_;
  TapRaycast raycast_;
  std::vector<engine::Handle<OnScreenJoystick>> joysticks_;
  engine::Handle<OnScreenJoystick> dragging_;
  engine::Handle<GameObject> lastTapped_;
  bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
  bool pressOnUi_ = false;
  int keyPresses_ = 0;                   // space/enter/A held
  std::optional<glm::vec2> keyPressAt_;  // the main action the held keys pressed
  glm::vec2 pointerPosition_{0.0f};
  bool keys_[4] = {false, false, false, false};
  glm::vec2 stick_{0.0f};
  FrameHook hook_;  // last: leaves the frame before the rest goes
};

}  // namespace engine
