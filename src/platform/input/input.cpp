#include "platform/input/input.h"

#include <algorithm>

#include "platform/input/joystick_model.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

namespace engine {

Input::Input(Runtime& runtime, const Screen& screen, UiSystem* ui)
    : runtime_(&runtime), screen_(&screen), ui_(ui) {
  pointerPosition_ = glm::vec2(screen.width, screen.height) * 0.5f;
  hook_ = runtime.AddHook(Stage::Input, [this] { ProcessEvents(); });
  runtime.SetService<Input>(this);
}

Input::~Input() {
  runtime_->RemoveHook(hook_);
  if (runtime_->GetService<Input>() == this) runtime_->SetService<Input>(nullptr);
}

void Input::InjectTap(const glm::vec2& pixel) {
  Inject(InputEvent::PointerDown(pixel));
  Inject(InputEvent::PointerUp(pixel));
}

void Input::Register(OnScreenJoystick& joystick) {
  Unregister(joystick);
  joysticks_.emplace_back(&joystick);
}

void Input::Unregister(OnScreenJoystick& joystick) {
  std::erase_if(joysticks_, [&](const engine::Handle<OnScreenJoystick>& h) {
    return !h || h.Get() == &joystick;
  });
}

glm::vec2 Input::keyDirection() const {
  if (textFocus()) return glm::vec2(0.0f);
  return KeyDirection(keys_[0], keys_[1], keys_[2], keys_[3]);
}

glm::vec2 Input::gamepadStick() const {
  return ApplyDeadZone(stick_, gamepadDeadZone);
}

bool Input::textFocus() const {
  return ui_ && dynamic_cast<InputField*>(ui_->focused()) != nullptr;
}

void Input::ProcessEvents() {
  pointerDown_ = pointerUp_ = false;
  while (!queue_.empty()) {
    InputEvent e = std::move(queue_.front());
    queue_.pop_front();
    Handle(e);
  }
}

void Input::Handle(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::PointerDown:
      Press(e.position, false);
      break;
    case Kind::PointerUp:
      Release(e.position);
      break;
    case Kind::PointerMove:
      pointerPosition_ = e.position;
      if (ui_) ui_->PointerMove(e.position);
      if (OnScreenJoystick* j = dragging_.Get()) j->DragTouch(e.position);
      break;
    case Kind::KeyDown:
    case Kind::KeyUp: {
      const bool down = e.kind == Kind::KeyDown;
      const int dir = static_cast<int>(e.key);
      if (dir < 4) {
        keys_[dir] = down;
      } else if (textFocus()) {
        if (down && e.key == Key::Backspace) ui_->Backspace();
        if (down && (e.key == Key::Enter || e.key == Key::Escape)) ui_->Submit();
      } else if (e.key == Key::Space || e.key == Key::Enter) {
        if (down) {
          if (keyPresses_++ == 0) Press(pointerPosition_, true);
        } else if (keyPresses_ > 0 && --keyPresses_ == 0) {
          Release(pointerPosition_);
        }
      }
      break;
    }
    case Kind::GamepadStick:
      stick_ = glm::clamp(e.stick, glm::vec2(-1.0f), glm::vec2(1.0f));
      break;
    case Kind::GamepadA:
      if (e.pressed) {
        if (keyPresses_++ == 0) Press(pointerPosition_, true);
      } else if (keyPresses_ > 0 && --keyPresses_ == 0) {
        Release(pointerPosition_);
      }
      break;
    case Kind::Text:
      if (ui_) ui_->TextInput(e.text);
      break;
  }
}

void Input::Press(const glm::vec2& p, bool fromKey) {
  pointerPosition_ = p;
  pointerDown_ = true;
  pointerHeld_ = true;
  pressOnUi_ = ui_ && ui_->PointerDown(p);
  if (pressOnUi_) return;
  // The scene's tap first: a tap that brings a joystick up (the start of play) hands it this
  // very press, so the finger that started play steers at once.
  TapScene(p);
  if (!fromKey) {
    for (auto& h : joysticks_) {
      OnScreenJoystick* j = h.Get();
      if (j && j->isActiveAndEnabled() && j->BeginTouch(p)) {
        dragging_.Reset(j);
        break;
      }
    }
  }
}

void Input::Release(const glm::vec2& p) {
  pointerPosition_ = p;
  pointerUp_ = true;
  pointerHeld_ = false;
  if (ui_) ui_->PointerUp(p);
  if (OnScreenJoystick* j = dragging_.Get()) j->EndTouch();
  dragging_.Reset();
}

void Input::TapScene(const glm::vec2& p) {
  lastTapped_.Reset();
  Scene& scene = runtime_->scene();
  const Camera* camera = Camera::main(scene);
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(p, *screen_);
  GameObject* hit =
      raycast_ ? raycast_(ray, tapDistance) : RaycastRendererBounds(scene, ray, tapDistance);
  if (!hit) return;
  lastTapped_.Reset(hit);
  // A tap handler may destroy or add components: call each live one that was there.
  std::vector<engine::Handle<Component>> targets;
  for (const auto& c : hit->components()) targets.emplace_back(c.get());
  for (auto& t : targets) {
    if (Component* c = t.Get(); c && !c->isDestroying() && c->isActiveAndEnabled()) c->OnTap();
  }
}

}  // namespace engine
