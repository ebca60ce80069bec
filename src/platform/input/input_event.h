#pragma once

#include <glm/glm.hpp>
#include <string>

namespace engine {

// Keys the game reacts to; arrows and WASD arrive as the four directions.
enum class Key { Left, Right, Up, Down, Space, Enter, Backspace, Escape };

// One event of the input layer, from SDL or injected by a bot. Positions are screen pixels from
// the bottom-left corner.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    GamepadStick,  // stick: left stick, x right, y up, each in [-1, 1]
    GamepadA,      // pressed: down or up
    Text,          // typed UTF-8 text
  };
  Kind kind = Kind::PointerMove;
  glm::vec2 position{0.0f};
  Key key = Key::Space;
  glm::vec2 stick{0.0f};
  bool pressed = false;
  std::string text;

  static InputEvent Pointer(Kind kind, const glm::vec2& p) {
    InputEvent e;
    e.kind = kind;
    e.position = p;
    return e;
  }
  static InputEvent PointerDown(const glm::vec2& p) { return Pointer(Kind::PointerDown, p); }
  static InputEvent PointerMove(const glm::vec2& p) { return Pointer(Kind::PointerMove, p); }
  static InputEvent PointerUp(const glm::vec2& p) { return Pointer(Kind::PointerUp, p); }
  static InputEvent KeyDown(Key k) {
    InputEvent e;
    e.kind = Kind::KeyDown;
    e.key = k;
    return e;
  }
  static InputEvent KeyUp(Key k) {
    InputEvent e;
    e.kind = Kind::KeyUp;
    e.key = k;
    return e;
  }
  static InputEvent Stick(const glm::vec2& s) {
    InputEvent e;
    e.kind = Kind::GamepadStick;
    e.stick = s;
    return e;
  }
  static InputEvent ButtonA(bool down) {
    InputEvent e;
    e.kind = Kind::GamepadA;
    e.pressed = down;
    return e;
  }
  static InputEvent Typed(std::string utf8) {
    InputEvent e;
    e.kind = Kind::Text;
    e.text = std::move(utf8);
    return e;
  }
};

}  // namespace engine
