/*
 * Chooses between SDL sound and silence once, at start-up. An SDL device that fails to open is
 * destroyed on return and a null device replaces it.
 */
#include "platform/audio/audio_output.h"

#include "platform/audio/null_audio_device.h"
#include "platform/audio/sdl_audio_device.h"
#include "platform/runtime/log.h"

namespace engine {

std::unique_ptr<AudioDevice> OpenAudioOutput(bool headless) {
  if (headless) return std::make_unique<NullAudioDevice>();
  auto sdl = std::make_unique<SdlAudioDevice>();
  if (sdl->Open()) return sdl;
  log::Warning("the game runs without sound");
  return std::make_unique<NullAudioDevice>();
}

}  // namespace engine
