#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/render/screen.h"

typedef union SDL_Event SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace engine {

class Input;

// Turns SDL's mouse, keyboard, text and game controller events into input-layer events. Opens
// game controllers as they are plugged in (needs SDL's game controller subsystem).
class SdlInput {
 public:
  explicit SdlInput(Input& input);
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  // Feeds one SDL event; returns false for events that are not input.
  bool Handle(const SDL_Event& event, const Screen& screen);

 private:
  Input* input_;
  std::vector<SDL_GameController*> pads_;
  glm::vec2 stick_{0.0f};
};

}  // namespace engine
