// Every data asset reader: the first byte picks a file of assets/data (or the sound manager's
// audio/audio.json), the rest of the input replaces it in a copy of the shipped assets, and the
// game's content is loaded from there as the game loads it at start-up. A bad file must be
// refused with a message naming it; nothing may crash.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "feedback/audio_manager_data.h"
#include "fuzz_support.h"
#include "platform/audio/audio_source.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "scene/game_content.h"

namespace {

namespace fs = std::filesystem;

// "audio" stands for audio/audio.json; the others are assets/data/<name>.json.
constexpr std::array<const char*, 14> kFiles = {
    "obstacles",  "SizeData_SO",    "TimeData_SO",    "PowerData_SO", "level_manager",
    "level_info", "channels",       "collect_tuning", "boosters",     "economy_ui",
    "car_models", "PrefabsData_SO", "race_tuning",    "audio"};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const fs::path& Assets() {
  static const bool quiet = (fuzz::QuietLog(), true);
  (void)quiet;
  return fuzz::AssetsCopy();
}

fs::path FileOf(std::string_view name) {
  if (name == "audio") return Assets() / "audio" / "audio.json";
  return Assets() / "data" / (std::string(name) + ".json");
}

void LoadSounds(const fs::path& file) {
  engine::Runtime scratch;
  const engine::PreferenceStore soundOn;  // in memory
  VANTREL::AddAudioManager(scratch.scene().CreateObject("AudioManager"), file, soundOn);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view name = kFiles[data[0] % kFiles.size()];
  const fs::path file = FileOf(name);
  const std::string original = ReadText(file);
  fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (name == "audio") {
    LoadSounds(file);
  } else {
    // A refusal may name another file, checked against this one (a template placing a kind
    // the new obstacles.json lacks), but it must say something.
    const auto content = scene::LoadGameContent(engine::ResourceStore(Assets()));
    if (!content && content.error().empty()) std::abort();
  }
  fuzz::WriteFile(file, original);
  return 0;
}
