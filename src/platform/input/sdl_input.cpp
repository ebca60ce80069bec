/*
 * Translates SDL events one at a time and injects the results into Input at once. Pointer
 * positions go through ToPixels, keys through ToKey and the d-pad through PadDirection, so pad and
 * keyboard arrive as the same Key values. Between events it keeps the opened controllers and one
 * stick position, which all pads share.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <optional>

#include "platform/input/input.h"

namespace engine {

namespace {

// SDL counts y down from the top of the window, while the result counts up from the bottom in
// pixels. With a dpiScale of 2 and a height of 1200, (100, 50) becomes (200, 1100).
glm::vec2 ToPixels(int x, int y, const Screen& screen) {
  return {static_cast<float>(x) * screen.dpiScale,
          static_cast<float>(screen.height) - static_cast<float>(y) * screen.dpiScale};
}

std::optional<Key> ToKey(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
    case SDLK_a:
      return Key::Left;
    case SDLK_RIGHT:
    case SDLK_d:
      return Key::Right;
    case SDLK_UP:
    case SDLK_w:
      return Key::Up;
    case SDLK_DOWN:
    case SDLK_s:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_ESCAPE:
      return Key::Escape;
    default:
      return std::nullopt;
  }
}

std::optional<Key> PadDirection(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Down;
    default:
      return std::nullopt;
  }
}

float Axis(Sint16 v) {
  // A Sint16 goes down to -32768, which divides to just below -1, hence the clamp.
  return std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlInput::SdlInput(Input& input) : input_(&input) {}

SdlInput::~SdlInput() {
  // SDL's game controller subsystem must still be running here.
  for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
}

bool SdlInput::Handle(const SDL_Event& e, const Screen& screen) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other mouse buttons inject nothing but still count as input, so the caller gets true.
      if (e.button.button != SDL_BUTTON_LEFT) return true;
      input_->Inject(e.type == SDL_MOUSEBUTTONDOWN
                         ? InputEvent::PointerDown(ToPixels(e.button.x, e.button.y, screen))
                         : InputEvent::PointerUp(ToPixels(e.button.x, e.button.y, screen)));
      return true;
    case SDL_MOUSEMOTION:
      input_->Inject(InputEvent::PointerMove(ToPixels(e.motion.x, e.motion.y, screen)));
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats its SDL_KEYDOWN; dropping the repeats gives one KeyDown per press.
      // Backspace is let through so that holding it keeps sending KeyDown.
      if (e.key.repeat && e.key.keysym.sym != SDLK_BACKSPACE) return true;
      if (auto key = ToKey(e.key.keysym.sym)) {
        input_->Inject(e.type == SDL_KEYDOWN ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
      }
      return true;
    case SDL_TEXTINPUT:
      input_->Inject(InputEvent::Typed(e.text.text));
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // Here which is a device index, but in the removal event below it is a joystick instance id.
      // A pad that fails to open comes back null and is not stored.
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) pads_.push_back(pad);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == e.cdevice.which) {
          SDL_GameControllerClose(*it);
          pads_.erase(it);
          // The erase invalidates the iterator, so the loop has to stop here.
          break;
        }
      }
      // A pad pulled out while tilted may send no centring motion, so the stick is zeroed for it.
      // Another pad's tilt counts again from its next axis event.
      stick_ = glm::vec2(0.0f);
      input_->Inject(InputEvent::Stick(stick_));
      return true;
    case SDL_CONTROLLERAXISMOTION:
      // SDL reports one axis per event, so stick_ holds the other axis's last value and both are
      // sent together. SDL's y grows downwards and is negated to make up positive.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        stick_.x = Axis(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        stick_.y = -Axis(e.caxis.value);
      else
        return true;
      input_->Inject(InputEvent::Stick(stick_));
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
        input_->Inject(InputEvent::ButtonA(down));
      } else if (auto key = PadDirection(e.cbutton.button)) {
        input_->Inject(down ? InputEvent::KeyDown(*key) : InputEvent::KeyUp(*key));
      }
      // Buttons without a mapping also end here, handled but with nothing injected.
      return true;
    }
    default:
      return false;
  }
}

}  // namespace engine
