/*
 * Turns the command line into Options in two stages. The parser writes flags and paths straight
 * into the caller's struct, while numbers, the window size and yes/no stay as text until the whole
 * line has been accepted, and only then are converted. The checks attached to the options are what
 * make those later conversions sure to succeed, so an option read as text needs both a check and a
 * matching conversion.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "app/option_numbers.h"
#include "app/version.h"

namespace app {

namespace {

// An option given as '' means nothing; a path that is empty is a mistake, not the default.
std::string NotEmpty(const std::string& text) {
  // CLI11 reads an empty result as accepted and anything else as the error message.
  return text.empty() ? "must not be empty" : "";
}

// WxH with each side a whole number of points from 160 to 4096.
std::string CheckWindowSize(const std::string& text) {
  // Splits at the first x, so "540x960x2" leaves "960x2" on the right, which fails the digits
  // test.
  const std::size_t x = text.find('x');
  // Stricter than CheckNumber, which would let a leading plus through: "+540x960" is refused here.
  const auto digits = [](const std::string& side) {
    return !side.empty() && side.find_first_not_of("0123456789") == std::string::npos;
  };
  if (x == std::string::npos || !digits(text.substr(0, x)) || !digits(text.substr(x + 1))) {
    return "expected WxH, such as 540x960";
  }
  // A side too long for an int, such as 99999999999, passes the digits test but is caught here as
  // out of range.
  if (!CheckNumber<int>(text.substr(0, x), 160, 4096).empty() ||
      !CheckNumber<int>(text.substr(x + 1), 160, 4096).empty()) {
    return "each side must be 160 to 4096";
  }
  return {};
}

}  // namespace

// When a code is returned, options may already hold some of the flags and paths, so the caller
// should not go on to use it.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App cli{"Vantrel: swallow the field, build your car, win the race."};
  cli.set_version_flag("--version", std::string("vantrel ") + VANTREL_VERSION);
  auto* headless =
      cli.add_flag("--headless", options.headless,
                   "Run the game with no window and no sound, at a fixed 1/60 s frame, as fast as "
                   "the machine allows");
  // Numbers are read as text and checked here, so that a value out of range is an error rather
  // than wrapped or saturated.
  std::string frames, seed, autoplay, botSkill, botPace, botBuys;
  cli.add_option("--frames", frames, "Stop after N frames (at most 100000000)")
      ->check(NumberIn<std::int64_t>(0, Options::kMaxFrames));
  cli.add_option("--seed", seed,
                 "Seed of the random generator, 0 to 2^64-1 (default: from the clock, printed on "
                 "stderr)")
      ->check(NumberIn<std::uint64_t>(0, std::numeric_limits<std::uint64_t>::max()));
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the save store (default: the user's data folder)")
      ->check(NotEmpty);
  // RunGame takes an empty path as no trace wanted, so without the check an explicit '' would run
  // untraced and say nothing.
  cli.add_option("--trace", options.tracePath, "Write what leaves the game as JSON lines to FILE")
      ->check(NotEmpty);
  auto* offscreen = cli.add_flag("--offscreen", options.offscreen,
                                 "Render with a real GL context but no display (no window)");
  offscreen->excludes(headless);
  std::string windowSize;
  cli.add_option("--window-size", windowSize,
                 "Window size in points, WxH (default 540x960); with --offscreen, the frame's")
      ->check(CheckWindowSize)
      ->excludes(headless);
  cli.add_option("--screenshot", options.screenshotPath,
                 "Write a PNG of the last frame to FILE (after frame N with --frames N)")
      ->check(NotEmpty)
      ->excludes(headless);
  auto* autoplayOption =
      cli.add_option("--autoplay", autoplay,
                     "A bot plays N levels through the player's input and prints one JSON line per "
                     "level on stdout")
          ->check(NumberIn<int>(1, Options::kMaxAutoplayLevels));
  // The bot's settings need --autoplay: giving one alone is a parse error, which ends with code 2.
  cli.add_option("--bot-skill", botSkill,
                 "With --autoplay: how well the bot taps the race's gauge, from 0 (any moment, "
                 "or not at all) to 1 (always \"Perfect!\"); default 0.8")
      ->check(NumberIn<float>(0.0f, 1.0f))
      ->needs(autoplayOption);
  cli.add_option("--bot-pace", botPace,
                 "With --autoplay: how fast the bot steers the hole, as a share of its best, from "
                 "0.1 to 1; default 1")
      ->check(NumberIn<float>(0.1f, 1.0f))
      ->needs(autoplayOption);
  cli.add_option("--bot-buys", botBuys,
                 "With --autoplay: yes (the default) or no, whether the bot buys upgrades")
      ->check(CLI::IsMember({"yes", "no"}))
      ->needs(autoplayOption);
  auto* validate =
      cli.add_flag("--validate", options.validate,
                   "Check every data file and level template under assets/, print each problem, "
                   "and exit (0: all good, 1: problems)");
  cli.add_flag("--print-wiring", options.printWiring,
               "With --validate: print the channel graph (who raises each channel, and who "
               "answers it, in delivery order) on stdout")
      ->needs(validate);
  try {
    cli.parse(argc, argv);
    if (!windowSize.empty()) {
      // CheckWindowSize has already split the text at this same x and checked both sides, so x is
      // found and "540x960" gives 540 and 960.
      const std::size_t x = windowSize.find('x');
      options.windowWidth = ToNumber<int>(windowSize.substr(0, x));
      options.windowHeight = ToNumber<int>(windowSize.substr(x + 1));
    }
    // Empty text here means the option was not given, because each check refuses an explicit ''.
    // The default in options then stays, which for frames means no limit.
    if (!frames.empty()) options.frames = ToNumber<std::int64_t>(frames);
    if (!seed.empty()) options.seed = ToNumber<std::uint64_t>(seed);
    if (!autoplay.empty()) options.autoplay = ToNumber<int>(autoplay);
    if (!botSkill.empty()) options.botSkill = ToNumber<float>(botSkill);
    if (!botPace.empty()) options.botPace = ToNumber<float>(botPace);
    // IsMember let through only the exact words yes and no, so whatever is not "yes" is "no".
    if (!botBuys.empty()) options.botBuys = botBuys == "yes";
  } catch (const CLI::CallForHelp& e) {
    // Help and version requests derive from ParseError, so they must be caught before it, or
    // --help would be reported as a bad option with code 2. exit() prints the text and gives 0.
    return cli.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return cli.exit(e);
  } catch (const CLI::ParseError& e) {
    std::fprintf(stderr, "vantrel: %s (see --help)\n", e.what());
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
