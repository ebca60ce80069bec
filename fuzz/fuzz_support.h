#pragma once

// What the fuzz targets share: temporary folders, the shipped assets and a game booted as the
// headless mode boots it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_session.h"
#include "platform/runtime/trace.h"

namespace fuzz {

// A new empty folder under the system temp folder, removed with its content afterwards.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The assets folder the game would use (the source tree's).
std::filesystem::path ShippedAssets();

// A copy of the shipped assets, made on first use and kept for the whole run, for targets that
// replace one of its files.
const std::filesystem::path& AssetsCopy();

// Silences the engine's log (every bad input is reported there) for the whole run; set
// VANTREL_FUZZ_LOG=1 to see it.
void QuietLog();

void WriteFile(const std::filesystem::path& file, std::string_view bytes);
std::string ReadFile(const std::filesystem::path& file);

// The data file a selector byte picks: a file of assets/data by its name ("race_tuning"), or
// "audio" for the sound manager's audio/audio.json.
std::string_view DataFileName(std::uint8_t selector);
std::filesystem::path DataFileIn(const std::filesystem::path& assets, std::string_view name);

// The game's turning points as the trace marks them: "phase:<name>" for each phase event
// ("phase:init", "phase:start", "phase:collect_end", "phase:finish", "phase:panel") and
// "sound:<cue>" for each cue played ("sound:Go" when the race starts).
class PhaseTrace : public engine::TraceSink {
 public:
  void Write(const nlohmann::json& event) override;
  int Count(const std::string& mark) const;
  int results = 0;  // {"ev":"result"} events

 private:
  std::vector<std::string> marks_;
};

// The game as `--headless` runs it, on a save folder of its own, booted.
class HeadlessGame {
 public:
  explicit HeadlessGame(const std::filesystem::path& dataDir, std::uint64_t seed = 1);
  ~HeadlessGame();
  bool ok() const { return session_->ok(); }
  app::HeadlessSession& session() { return *session_; }
  void Frames(int n);
  // Runs frames until the trace has marked this count times or the frames run out; true when
  // it has.
  bool RunUntil(const std::string& mark, int count, int maxFrames);

  PhaseTrace trace;

 private:
  std::unique_ptr<app::HeadlessSession> session_;
};

}  // namespace fuzz
