/*
 * Plays a rumble pulse on the attached gamepads through SDL. Open takes a reference on SDL's
 * game-controller subsystem, Rumble brings the list of held controllers up to date before driving
 * them, and Close gives back both. While closed, Rumble only resets its count.
 */
#include "platform/services/haptics_rumble.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.h"

namespace engine {

namespace {
Uint16 Strength(float value) {
  // Clamping first keeps the product inside Uint16: 1.7 becomes 65535, and 0.5 gives 32767.5,
  // rounded to 32768.
  return static_cast<Uint16>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}
SDL_GameController* AsController(void* p) {
  return static_cast<SDL_GameController*>(p);
}
}  // namespace

SdlRumble::~SdlRumble() {
  Close();
}

bool SdlRumble::Open() {
  if (open_) return true;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    log::Warning("no gamepad rumble: {}", SDL_GetError());
    return false;
  }
  open_ = true;
  return true;
}

void SdlRumble::Close() {
  if (!open_) return;
  for (void* c : controllers_) SDL_GameControllerClose(AsController(c));
  controllers_.clear();
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  open_ = false;
}

void SdlRumble::RefreshControllers() {
  // Drop gamepads that went away, then open the ones not yet held.
  std::erase_if(controllers_, [](void* c) {
    if (SDL_GameControllerGetAttached(AsController(c))) return false;
    SDL_GameControllerClose(AsController(c));
    return true;
  });
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count; ++i) {
    if (!SDL_IsGameController(i)) continue;
    // This finds a controller opened by anyone, so it is skipped only if this list holds it;
    // otherwise the open below adds the reference that Close later releases.
    SDL_GameController* existing =
        SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
    if (existing &&
        std::find(controllers_.begin(), controllers_.end(), existing) != controllers_.end())
      continue;
    if (SDL_GameController* opened = SDL_GameControllerOpen(i)) controllers_.push_back(opened);
  }
}

void SdlRumble::Rumble(const RumblePulse& pulse) {
  lastRumbled_ = 0;
  if (!open_) return;
  RefreshControllers();
  // A negative duration would wrap to a huge unsigned one.
  const Uint32 ms = static_cast<Uint32>(std::max(pulse.milliseconds, 0));
  for (void* c : controllers_) {
    if (SDL_GameControllerRumble(AsController(c), Strength(pulse.low), Strength(pulse.high), ms) ==
        0)
      ++lastRumbled_;
  }
}

}  // namespace engine
