/*
 * Gives fuzz targets a scratch copy of the assets whose files they can overwrite and restore, and
 * a headless game to run on a save folder. The game's session reports its events to a PhaseTrace,
 * which turns them into text marks; RunUntil steps frames and counts those marks to know when a
 * point is reached.
 */
#include "fuzz_support.h"

#include <stdlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/runtime/log.h"

namespace fuzz {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  // mkdtemp replaces the trailing X's in place, so the pattern must be a writable string and holds
  // the real path afterwards.
  std::string pattern = (fs::temp_directory_path() / "vantrel-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code error;
  // The error_code overload reports a failed removal through its argument, where the other would
  // throw out of a destructor.
  fs::remove_all(path_, error);
}

fs::path ShippedAssets() {
  return VANTREL_SOURCE_ASSETS;
}

const fs::path& AssetsCopy() {
  // Declared before root because the copy is made inside it; the folder goes, with the copy, at
  // program exit.
  static TempFolder folder;
  static const fs::path root = [] {
    const fs::path copy = folder.path() / "assets";
    fs::copy(ShippedAssets(), copy, fs::copy_options::recursive);
    return copy;
  }();
  return root;
}

void QuietLog() {
  const char* show = std::getenv("VANTREL_FUZZ_LOG");
  if (show && *show == '1') return;
  engine::log::SetSink([](engine::log::Level, std::string_view) {});
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string_view DataFileName(std::uint8_t selector) {
  static constexpr std::array<const char*, 15> kFiles = {
      "obstacles",  "SizeData_SO",    "TimeData_SO",    "PowerData_SO", "level_manager",
      "level_info", "channels",       "collect_tuning", "boosters",     "economy_ui",
      "car_models", "PrefabsData_SO", "race_tuning",    "audio",        "ranking"};
  // The remainder maps every byte to a name: 17 % 15 = 2 gives "TimeData_SO". Reordering the list
  // changes which file an existing input replaces.
  return kFiles[selector % kFiles.size()];
}

fs::path DataFileIn(const fs::path& assets, std::string_view name) {
  if (name == "audio") return assets / "audio" / "audio.json";
  return assets / "data" / (std::string(name) + ".json");
}

void PhaseTrace::Write(const nlohmann::json& event) {
  const std::string ev = event.value("ev", "");
  if (ev == "phase") marks_.push_back("phase:" + event.value("name", ""));
  if (ev == "sound") marks_.push_back("sound:" + event.value("cue", ""));
  if (ev == "result") ++results;
}

int PhaseTrace::Count(const std::string& mark) const {
  int n = 0;
  for (const std::string& m : marks_) n += m == mark;
  return n;
}

HeadlessGame::HeadlessGame(const fs::path& dataDir, std::uint64_t seed) {
  app::Options options;
  options.headless = true;
  options.seed = seed;
  options.dataDir = dataDir.string();
  // The session gets a pointer to trace, which is declared before session_ and so outlives it.
  session_ = std::make_unique<app::HeadlessSession>(options, &trace);
  if (session_->ok()) session_->Boot();
}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::Frames(int n) {
  for (int i = 0; i < n; ++i) session_->Frame();
}

// Marks add up from boot, so one already reached returns true without running a frame.
bool HeadlessGame::RunUntil(const std::string& mark, int count, int maxFrames) {
  for (int i = 0; i < maxFrames && trace.Count(mark) < count; ++i) session_->Frame();
  return trace.Count(mark) >= count;
}

}  // namespace fuzz
