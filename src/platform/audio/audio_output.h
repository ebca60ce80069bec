#pragma once

#include <memory>

#include "platform/audio/audio_device.h"

namespace engine {

// The device the game plays on: headless, a null device that keeps no time; otherwise SDL_mixer on
// the sound card, or on SDL's silent dummy driver when there is none. Never null. Register it with
// runtime.SetService<AudioDevice>() and keep it alive until the runtime is gone.
std::unique_ptr<AudioDevice> OpenAudioOutput(bool headless);

}  // namespace engine
