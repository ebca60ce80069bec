#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// What the command line asked for.
struct Options {
  // The most a run may ask for: about 19 days of game time, and far more levels than the
  // balance runs need.
  static constexpr std::int64_t kMaxFrames = 100'000'000;
  static constexpr int kMaxAutoplayLevels = 100'000;

  bool headless = false;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  std::string dataDir;
  std::string tracePath;
  bool offscreen = false;      // a real GL context with no display
  std::string screenshotPath;  // PNG of the last frame (after --frames N when given)
  int windowWidth = 540;       // window points (a phone held upright)
  int windowHeight = 960;

  // A bot plays this many levels, one report line each on stdout.
  std::optional<int> autoplay;
  // How well the bot taps the race's gauge, 0 to 1.
  float botSkill = 0.8f;
  // How fast the bot steers the hole, as a share of its best (the stick pushed that far), 0.1 to 1.
  float botPace = 1.0f;
  // Whether the bot buys upgrades before its levels.
  bool botBuys = true;
  // Check every asset file, report the problems and exit.
  bool validate = false;
  // With validate: print the resolved channel graph too.
  bool printWiring = false;
};

// Parses argv. Returns an exit code when the program should stop at once (--help, --version: 0;
// a bad option: 2, after a one-line message on stderr).
std::optional<int> ParseOptions(int argc, char** argv, Options& options);

}  // namespace app
