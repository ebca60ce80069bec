// The command line: every value out of range or malformed stops with exit code 2 and one short
// line naming the option; good values reach the options unchanged.
#include "app/options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using ::testing::HasSubstr;

// Runs the real ParseOptions inside the test process and judges it by its return value, by what it
// writes to stderr and by the Options it fills. Parse builds an argument list, captures stderr
// round the call and hands all three back in one Parsed. An empty exitCode means that the program
// may go on. One test walks a table of rejected inputs, the other reads back accepted values,
// range ends and defaults.
struct Parsed {
  std::optional<int> exitCode;
  std::string error;  // what went to stderr
  Options options;
};

// The list comes by value because it is changed here and the parser gets pointers to mutable text
// inside it.
Parsed Parse(std::vector<std::string> args) {
  // The program name takes the place of argv[0]. It must go in before any pointer is taken, since
  // an insertion moves the strings and would leave earlier pointers dangling.
  args.insert(args.begin(), "vantrel");
  std::vector<char*> argv;
  // The loop takes references: data() of a copy would point to text that is gone after each round.
  for (std::string& arg : args) argv.push_back(arg.data());
  Parsed parsed;
  ::testing::internal::CaptureStderr();
  parsed.exitCode = ParseOptions(static_cast<int>(argv.size()), argv.data(), parsed.options);
  // This also ends the capture. GoogleTest allows one stderr capture at a time, so each call must
  // close its own before the next Parse.
  parsed.error = ::testing::internal::GetCapturedStderr();
  return parsed;
}

struct RejectedCase {
  // Without the program name, which Parse adds.
  std::vector<std::string> args;
  // A part of the expected line, not the whole, so a case may leave out the range or give just the
  // option's name.
  const char* message;
};

TEST(OptionsTest, BadValuesExitWithTwoAndOneShortLine) {
  // The numbers sit just past a limit or far beyond it: 18446744073709551616 is 2^64, one more
  // than a 64-bit seed holds, and 100000001 is one frame too many. A lone --bot-skill 1.5 must
  // report its range while a lone 0.5 must report the missing --autoplay, so a bad value takes
  // precedence over a missing companion option.
  const RejectedCase cases[] = {
      {{"--seed", "18446744073709551616"}, "--seed: '18446744073709551616' is out of range"},
      {{"--seed", "-1"}, "--seed: '-1' is out of range (0 to 18446744073709551615)"},
      {{"--seed", "abc"}, "--seed: 'abc' is not a number"},
      {{"--seed", "12abc"}, "--seed: '12abc' is not a number"},
      {{"--seed", "1.5"}, "--seed: '1.5' is not a number"},
      {{"--frames", "9223372036854775808"}, "--frames: '9223372036854775808' is out of range"},
      {{"--frames", "100000001"}, "--frames: '100000001' is out of range (0 to 100000000)"},
      {{"--frames", "-1"}, "--frames: '-1' is out of range"},
      {{"--frames", "abc"}, "--frames: 'abc' is not a number"},
      {{"--frames", ""}, "--frames: '' is not a number"},
      {{"--autoplay", "0"}, "--autoplay: '0' is out of range (1 to 100000)"},
      {{"--autoplay", "99999999999"}, "--autoplay: '99999999999' is out of range"},
      {{"--autoplay", "two"}, "--autoplay: 'two' is not a number"},
      {{"--bot-skill", "1.5"}, "--bot-skill: '1.5' is out of range (0 to 1)"},
      {{"--bot-skill", "1e400"}, "--bot-skill: '1e400' is out of range (0 to 1)"},
      {{"--bot-skill", "-inf"}, "--bot-skill: '-inf' is out of range"},
      {{"--bot-skill", "nan"}, "--bot-skill: 'nan' is not a number"},
      {{"--bot-skill", "0x1p-2"}, "--bot-skill: '0x1p-2' is not a number"},
      // The bot's skill means nothing without the bot.
      {{"--bot-skill", "0.5"}, "--bot-skill requires --autoplay"},
      {{"--autoplay", "1", "--bot-pace", "0"}, "--bot-pace: '0' is out of range (0.1 to 1)"},
      {{"--autoplay", "1", "--bot-pace", "1.5"}, "--bot-pace: '1.5' is out of range (0.1 to 1)"},
      {{"--autoplay", "1", "--bot-pace", "nan"}, "--bot-pace: 'nan' is not a number"},
      {{"--bot-pace", "0.6"}, "--bot-pace requires --autoplay"},
      {{"--autoplay", "1", "--bot-buys", "maybe"}, "--bot-buys"},
      {{"--bot-buys", "no"}, "--bot-buys requires --autoplay"},
      {{"--data-dir", ""}, "--data-dir: must not be empty"},
      {{"--trace", ""}, "--trace: must not be empty"},
      {{"--screenshot", ""}, "--screenshot: must not be empty"},
      {{"--window-size", "540-960"}, "--window-size: expected WxH"},
      {{"--window-size", "99999999999x960"}, "--window-size: each side must be 160 to 4096"},
      {{"--window-size", "100x100"}, "--window-size: each side must be 160 to 4096"},
      {{"--nope"}, "--nope"},
  };
  for (const RejectedCase& c : cases) {
    const Parsed parsed = Parse(c.args);
    // Shows the first option and its value when a check fails. The size test is for --nope, which
    // has no second argument to read.
    SCOPED_TRACE(c.args.front() + " " + (c.args.size() > 1 ? "'" + c.args[1] + "'" : ""));
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_THAT(parsed.error, HasSubstr(c.message));
    EXPECT_TRUE(parsed.error.starts_with("vantrel: ")) << parsed.error;
    // The first newline must also be the last character. An empty text would pass here, because
    // npos equals 0 - 1 in size_t, but the prefix check before it fails on empty text.
    EXPECT_EQ(parsed.error.find('\n'), parsed.error.size() - 1) << "one line: " << parsed.error;
    EXPECT_LT(parsed.error.size(), 120u) << parsed.error;
  }
}

TEST(OptionsTest, GoodValuesArriveAsGiven) {
  const Parsed parsed = Parse({"--headless", "--seed", "18446744073709551615", "--frames",
                               "100000000", "--autoplay", "100000", "--bot-skill", "0.25",
                               "--bot-pace", "0.6", "--bot-buys", "no", "--data-dir", "/tmp/save"});
  // Stops here on a rejection, as the option values would say nothing after one.
  ASSERT_EQ(parsed.exitCode, std::nullopt) << parsed.error;
  // 2^64 - 1, the largest seed accepted; a signed 64-bit step on the way would lose it.
  EXPECT_EQ(parsed.options.seed, std::uint64_t{18446744073709551615u});
  EXPECT_EQ(parsed.options.frames, 100'000'000);
  EXPECT_EQ(parsed.options.autoplay, 100'000);
  EXPECT_FLOAT_EQ(parsed.options.botSkill, 0.25f);
  EXPECT_FLOAT_EQ(parsed.options.botPace, 0.6f);
  EXPECT_FALSE(parsed.options.botBuys);
  EXPECT_EQ(parsed.options.dataDir, "/tmp/save");

  // The other ends of the ranges: the smallest seed, frame count and autoplay, the highest skill,
  // and a window with one side at each limit, 160 and 4096.
  const Parsed edges = Parse({"--seed", "0", "--frames", "0", "--autoplay", "1", "--bot-skill", "1",
                              "--window-size", "160x4096"});
  ASSERT_EQ(edges.exitCode, std::nullopt) << edges.error;
  EXPECT_EQ(edges.options.seed, std::uint64_t{0});
  EXPECT_EQ(edges.options.frames, 0);
  EXPECT_FLOAT_EQ(edges.options.botSkill, 1.0f);
  EXPECT_EQ(edges.options.windowWidth, 160);
  EXPECT_EQ(edges.options.windowHeight, 4096);

  // A skill next to 0 is a skill of 0, not a number out of range.
  const Parsed tiny = Parse({"--headless", "--autoplay", "1", "--bot-skill", "1e-50"});
  ASSERT_EQ(tiny.exitCode, std::nullopt) << tiny.error;
  // 1e-50 is smaller than the smallest positive float, about 1.4e-45, so it becomes 0, which is
  // within the range of 0 to 1.
  EXPECT_FLOAT_EQ(tiny.options.botSkill, 0.0f);

  const Parsed none = Parse({});
  ASSERT_EQ(none.exitCode, std::nullopt);
  // Not given stays distinct from zero: here the optional is empty, while --seed 0 above gives a
  // value of 0.
  EXPECT_EQ(none.options.seed, std::nullopt);
  EXPECT_EQ(none.options.frames, std::nullopt);
  EXPECT_EQ(none.options.autoplay, std::nullopt);
  EXPECT_FLOAT_EQ(none.options.botSkill, 0.8f);
  EXPECT_FLOAT_EQ(none.options.botPace, 1.0f);
  EXPECT_TRUE(none.options.botBuys);
}

}  // namespace
}  // namespace app
