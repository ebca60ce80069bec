#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/input/joystick_model.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/input_field.h"
#include "platform/ui/ui_system.h"

namespace engine {

namespace {

// Farther off the screen than this, a pointer is as good as there: the maths that follow (rays,
// joystick offsets) stay finite.
constexpr float kFarthestPixel = 1e6f;

bool IsFinite(const glm::vec2& v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

glm::vec2 Sane(const glm::vec2& pixel) {
  return glm::clamp(pixel, glm::vec2(-kFarthestPixel), glm::vec2(kFarthestPixel));
}

bool IsKnownKey(Key key) {
  const int k = static_cast<int>(key);
  return k >= static_cast<int>(Key::Left) && k <= static_cast<int>(Key::Escape);
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF).
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80           ? 1
                       : (byte >> 5) == 0x6  ? 2
                       : (byte >> 4) == 0xE  ? 3
                       : (byte >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) return false;
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace

Input::Input(Runtime& runtime, const Screen& screen, UiSystem* ui)
    : runtime_(&runtime), screen_(&screen), ui_(ui) {
  pointerPosition_ = glm::vec2(screen.width, screen.height) * 0.5f;
  hook_ = runtime.AddHook(Stage::Input, [this] { ProcessEvents(); });
  runtime.SetService<Input>(this);
}

Input::~Input() {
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

// Events that make no sense (a pointer at no number, an unknown key, text that is not UTF-8)
// are dropped, and a stick axis that is not a number counts as centred: nothing odd from a
// driver or a bot reaches the game as a NaN.
void Input::Handle(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  switch (e.kind) {
    case Kind::PointerDown:
      if (IsFinite(e.position)) Press(Sane(e.position), false);
      break;
    case Kind::PointerUp:
      // A release is never lost: without a usable point it ends where the pointer was.
      Release(IsFinite(e.position) ? Sane(e.position) : pointerPosition_, false);
      break;
    case Kind::PointerMove: {
      if (!IsFinite(e.position)) break;
      const glm::vec2 p = Sane(e.position);
      pointerPosition_ = p;
      if (ui_) ui_->PointerMove(p);
      if (OnScreenJoystick* j = dragging_.Get()) j->DragTouch(p);
      break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: {
      if (!IsKnownKey(e.key)) break;
      const bool down = e.kind == Kind::KeyDown;
      const int dir = static_cast<int>(e.key);
      if (dir < 4) {
        keys_[dir] = down;
      } else if (textFocus()) {
        if (down && e.key == Key::Backspace) ui_->Backspace();
        if (down && (e.key == Key::Enter || e.key == Key::Escape)) ui_->Submit();
      } else if (e.key == Key::Space || e.key == Key::Enter) {
        PressKey(down);
      }
      break;
    }
    case Kind::GamepadStick: {
      const glm::vec2 axes(std::isfinite(e.stick.x) ? e.stick.x : 0.0f,
                           std::isfinite(e.stick.y) ? e.stick.y : 0.0f);
      stick_ = glm::clamp(axes, glm::vec2(-1.0f), glm::vec2(1.0f));
      break;
    }
    case Kind::GamepadA:
      if (textFocus()) {
        if (e.pressed) ui_->Submit();
      } else {
        PressKey(e.pressed);
      }
      break;
    case Kind::Text:
      if (ui_ && IsUtf8(e.text)) ui_->TextInput(e.text);
      break;
  }
}

void Input::PressKey(bool down) {
  if (down) {
    if (keyPresses_++ > 0) return;
    const std::optional<ShownAction> action = MainActionShowing();
    keyPressAt_ = action ? std::optional<glm::vec2>(action->point) : std::nullopt;
    Press(keyPressAt_.value_or(pointerPosition_), true);
  } else if (keyPresses_ > 0 && --keyPresses_ == 0) {
    Release(keyPressAt_.value_or(pointerPosition_), true);
    keyPressAt_.reset();
  }
}

void Input::Press(const glm::vec2& p, bool fromKey) {
  if (!fromKey) pointerPosition_ = p;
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

void Input::Release(const glm::vec2& p, bool fromKey) {
  if (!fromKey) pointerPosition_ = p;
  pointerUp_ = true;
  pointerHeld_ = false;
  if (ui_) ui_->PointerUp(p);
  if (OnScreenJoystick* j = dragging_.Get()) j->EndTouch();
  dragging_.Reset();
}

GameObject* Input::SceneObjectAt(const glm::vec2& pixel) const {
  Scene& scene = runtime_->scene();
  const Camera* camera = Camera::main(scene);
  if (!camera) return nullptr;
  const Ray ray = camera->ScreenPointToRay(pixel, *screen_);
  return raycast_ ? raycast_(ray, tapDistance) : RaycastRendererBounds(scene, ray, tapDistance);
}

void Input::TapScene(const glm::vec2& p) {
  lastTapped_.Reset();
  GameObject* hit = SceneObjectAt(p);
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
