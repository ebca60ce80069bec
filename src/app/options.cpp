#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "app/version.h"

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
  CLI::App cli{"Vantrel: swallow the field, build your car, win the race."};
  cli.set_version_flag("--version", std::string("vantrel ") + VANTREL_VERSION);
  auto* headless =
      cli.add_flag("--headless", options.headless,
                   "Run the game with no window and no sound, at a fixed 1/60 s frame, as fast as "
                   "the machine allows");
  cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::NonNegativeNumber);
  cli.add_option("--seed", options.seed,
                 "Seed of the random generator (default: from the clock, printed on stderr)");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the save store (default: the user's data folder)");
  cli.add_option("--trace", options.tracePath, "Write what leaves the game as JSON lines to FILE");
  auto* offscreen = cli.add_flag("--offscreen", options.offscreen,
                                 "Render with a real GL context but no display (no window)");
  offscreen->excludes(headless);
  std::string windowSize;
  cli.add_option("--window-size", windowSize,
                 "Window size in points, WxH (default 540x960); with --offscreen, the frame's")
      ->check([](const std::string& text) -> std::string {
        int w = 0;
        int h = 0;
        char x = 0;
        char rest = 0;
        if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &rest) != 3 || x != 'x')
          return "expected WxH, such as 540x960";
        if (w < 160 || h < 160 || w > 4096 || h > 4096) return "each side must be 160 to 4096";
        return {};
      })
      ->excludes(headless);
  cli.add_option("--screenshot", options.screenshotPath,
                 "Write a PNG of the last frame to FILE (after frame N with --frames N)")
      ->excludes(headless);
  cli.add_flag("--demo", options.demo, "Start in the demo scene");
  cli.add_option("--autoplay", options.autoplay,
                 "A bot plays N levels through the player's input and prints one JSON line per "
                 "level on stdout")
      ->check(CLI::PositiveNumber);
  cli.add_option("--bot-skill", options.botSkill,
                 "With --autoplay: how well the bot taps the race's gauge, from 0 (any moment, "
                 "or not at all) to 1 (always \"Perfect!\"); default 0.8")
      ->check(CLI::Range(0.0f, 1.0f));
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
      std::sscanf(windowSize.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight);
    }
  } catch (const CLI::CallForHelp& e) {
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
