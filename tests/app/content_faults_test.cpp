// Content that used to be taken and then ran the game out of memory, wiped the balance, stalled
// it or soft-locked it, or that --validate took while the game refused it: each case is refused
// by the game's loading and by --validate alike, with a message naming the file and the field.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/validate.h"
#include "assets_copy.h"
#include "platform/store/resource_store.h"
#include "scene/game_content.h"

namespace {

using Json = nlohmann::json;
using test_assets::AssetsCopy;

// One row of the fault table: a single change to the shipped content and the complaint it must
// cause. The test runs the row twice over, through the game's loading and through validation, with
// the same expected text for both.
struct FaultCase {
  // Serves as the trace text on a failure and, with its punctuation replaced, as the test's name.
  // Two rows must therefore differ in more than punctuation, as gtest refuses duplicate names.
  const char* what;
  // Runs once, on a copy made for that test alone and before either check reads it, so the changes
  // of different rows never add up.
  std::function<void(const AssetsCopy&)> spoil;
  // Pieces to be found as plain substrings, in whatever order. A message is split in two where the
  // text between, such as a measured figure or a quoted name, is not pinned down.
  std::vector<std::string> says;  // all in one line of the report
};

void EditFile(const AssetsCopy& a, const char* file, std::function<void(Json&)> change) {
  a.Edit(file, std::move(change));
}

// The table is built on the first call and then shared, so the suite's registration, the test
// names and the test bodies all index the same rows. A row's position is its test parameter.
const std::vector<FaultCase>& Faults() {
  static const std::vector<FaultCase> cases = {
      // Memory: the backdrop lays a bush and a tree every metre or two round the field.
      {"field borders at 1e5",
       [](const AssetsCopy& a) {
         EditFile(a, "levels/Levels/Level_2 Variant.json", [](Json& j) {
           // Both borders leave their range, but the expected message names only the left one.
           j["field"]["left"] = -1e5;
           j["field"]["right"] = 1e5;
         });
       },
       {"Level_2 Variant.json: field.left: -100000 is out of range [-100, -1]"}},
      // Money: every payout must stay a count of coins.
      {"a money factor of 3e7",
       [](const AssetsCopy& a) {
         EditFile(a, "data/level_info.json",
                  [](Json& j) { j["Level_SO"][0]["_baseMoneymultiplicationFactor"] = 3e7; });
       },
       {"level_info.json: Level_SO[0]._baseMoneymultiplicationFactor: 30000000 is out of range"}},
      {"a base money of 2^31-1",
       [](const AssetsCopy& a) {
         // The largest 32-bit signed value still reads as a whole number, so it is the field's
         // range that has to refuse it.
         EditFile(a, "data/level_info.json",
                  [](Json& j) { j["Level_SO"][1]["_baseMoneyOnGameCompletion"] = 2147483647; });
       },
       {"level_info.json: Level_SO[1]._baseMoneyOnGameCompletion: 2147483647 is out of range"}},
      {"a rank reward of 2^31-1",
       [](const AssetsCopy& a) {
         EditFile(a, "data/ranking.json", [](Json& j) { j["_rankWiseMoney"][0] = 2147483647; });
       },
       {"ranking.json: _rankWiseMoney[0]: 2147483647 is out of range"}},
      {"a power multiplier of 1e30",
       [](const AssetsCopy& a) {
         // The message prints this as 1e+30, while the 3e7 above comes out as 30000000: the
         // expected text must follow the formatter's own spelling of a number.
         EditFile(a, "data/PowerData_SO.json",
                  [](Json& j) { j["_incrementData"][11]["PowerMultiplier"] = 1e30; });
       },
       {"PowerData_SO.json: _incrementData[11].PowerMultiplier: 1e+30 is out of range"}},
      // Finite but absurd: a level plays in minutes, not years.
      {"a fire delay of 1e9 s",
       [](const AssetsCopy& a) {
         EditFile(a, "data/race_tuning.json", [](Json& j) { j["firePanel"]["_fireDelay"] = 1e9; });
       },
       {"race_tuning.json: firePanel._fireDelay: 1000000000 is out of range [0, 0.25]"}},
      {"a countdown of 1e9 steps",
       [](const AssetsCopy& a) {
         EditFile(a, "data/race_tuning.json", [](Json& j) { j["countdown"]["_count"] = 1e9; });
       },
       {"race_tuning.json: countdown._count: 1000000000 is out of range [0, 10]"}},
      {"a gravity of 1e30",
       [](const AssetsCopy& a) {
         EditFile(a, "data/obstacles.json", [](Json& j) { j["constantForcePerMass"][1] = -1e30; });
       },
       {"obstacles.json: constantForcePerMass[1]: -1e+30 is out of range [-100, 100]"}},
      {"a race curve whose keys share one time",
       [](const AssetsCopy& a) {
         EditFile(a, "data/race_tuning.json", [](Json& j) {
           // With every key at 0.5, the first has nothing before it to compare with, so keys[1] is
           // the first that fails to rise. Equal times are refused just as falling ones are.
           for (Json& key : j["handOver"]["_easeType"]["keys"]) key["time"] = 0.5;
         });
       },
       {"race_tuning.json: handOver._easeType.keys[1].time: the keys rise in time"}},
      {"a race curve that never reaches the finish",
       [](const AssetsCopy& a) {
         // Index 2 has to be the last key of the shipped curve. If the curve gains a key, this
         // edit changes a middle one and the expected message no longer fits.
         EditFile(a, "data/race_tuning.json",
                  [](Json& j) { j["handOver"]["_easeType"]["keys"][2]["value"] = 0.5; });
       },
       {"race_tuning.json: handOver._easeType.keys[2].value: the last key's value is where the "
        "eased move ends, 1"}},
      {"cars too slow for a race that ends",
       [](const AssetsCopy& a) {
         // Both values are set, so the figure in the message does not hang on the shipped ones:
         // 2000 of track at a speed of 1 gives 2000 s.
         EditFile(a, "data/race_tuning.json", [](Json& j) {
           j["handOver"]["_minOfCarSpeed"] = 1.0;
           j["track"]["length"] = 2000.0;
         });
       },
       {"race_tuning.json: handOver._minOfCarSpeed: a car this slow takes 2000 s"}},
      // Soft-locks: a level that can never end, or a hole that throws its objects away.
      {"a first level with no obstacles",
       [](const AssetsCopy& a) {
         EditFile(a, "levels/Levels/Level_1 Variant.json", [](Json& j) {
           // Json::array keeps the outer braces a list; the inner pairs become one object. The
           // hole marker stays, so the level is short of nothing but obstacles.
           j["objects"] = Json::array({{{"name", "HoleMarker"}, {"position", {0, 0, 0}}}});
         });
       },
       {"Level_1 Variant.json: objects: places no obstacle"}},
      {"every obstacle worth 0",
       [](const AssetsCopy& a) {
         // The edit is in the catalog, yet the message names the level, because the worth is
         // summed over what a level places. The 38 is the shipped first level's obstacle count and
         // changes with that level.
         EditFile(a, "data/obstacles.json", [](Json& j) {
           for (Json& kind : j["Obstacle_SO"]) kind["Value"] = 0;
         });
       },
       {"Level_1 Variant.json: objects: its 38 obstacles are worth 0 in all"}},
      {"a start camera under the ground",
       [](const AssetsCopy& a) {
         EditFile(a, "data/SizeData_SO.json", [](Json& j) { j["_initialOffset"][1] = -1; });
       },
       {"SizeData_SO.json: _initialOffset: with the hole bought to size level 0 the start "
        "screen's camera",
        "does not show the start pad"}},
      {"an obstacle in front of the start pad",
       [](const AssetsCopy& a) {
         EditFile(a, "levels/Levels/Level_1 Variant.json", [](Json& j) {
           // The shipped list holds one entry, so the appended bottle becomes objects[1]. Adding
           // an entry to that level shifts the index the message names.
           j["objects"].push_back({{"template", "Obstacle/Bottle"}, {"position", {0, 0, -3.2}}});
         });
       },
       {"Level_1 Variant.json: objects[1].position: Obstacle/Bottle reaches",
        "onto the start pad"}},
      {"a fall zone larger than the pull zone",
       [](const AssetsCopy& a) {
         EditFile(a, "data/collect_tuning.json",
                  [](Json& j) { j["hole"]["fallZoneRadius"] = 2.0; });
       },
       {"collect_tuning.json: hole.fallZoneRadius: the fall zone lies inside the pull zone"}},
      // The file the game reads at boot that --validate once never read.
      {"a truncated collect tuning",
       [](const AssetsCopy& a) {
         const std::string text = a.Read("data/collect_tuning.json");
         // Half of the text leaves the outermost object unclosed, so parsing itself fails before a
         // field is looked at.
         a.Write("data/collect_tuning.json", text.substr(0, text.size() / 2));
       },
       {"collect_tuning.json: invalid JSON"}},
      {"a negative camera damping",
       [](const AssetsCopy& a) {
         EditFile(a, "data/collect_tuning.json", [](Json& j) { j["camera"]["damping"][0] = -1; });
       },
       {"collect_tuning.json: camera.damping[0]: -1 is out of range [0, 10]"}},
      // NUL bytes.
      {"a good file followed by a NUL and garbage",
       [](const AssetsCopy& a) {
         // The valid JSON comes first, so a reader that stopped at the NUL would accept the file.
         // The NUL is added as a one-character string because a literal containing it would end
         // there when appended.
         a.Write("data/ranking.json",
                 a.Read("data/ranking.json") + std::string(1, '\0') + "{garbage");
       },
       {"ranking.json: invalid JSON: a NUL byte at line"}},
      {"a key holding a NUL",
       [](const AssetsCopy& a) {
         // The doubled backslash puts the JSON escape into the file as text, and parsing turns it
         // into a real NUL inside the key. The message must show it escaped again instead of being
         // cut short there.
         a.Replace("data/economy_ui.json", "\"coin\"", "\"co\\u0000in\"");
       },
       {"economy_ui.json: co\\u0000in: unknown field"}},
      // Sound clips are files of the assets folder.
      {"a clip that is a folder",
       [](const AssetsCopy& a) { a.Replace("audio/audio.json", "\"go.wav\"", "\".\""); },
       {"audio.json: cues._go.clip: ", "'.' is not allowed in a name"}},
      {"a clip that is a device",
       [](const AssetsCopy& a) { a.Replace("audio/audio.json", "\"go.wav\"", "\"/dev/zero\""); },
       {"audio.json: cues._go.clip: \"/dev/zero\" is an absolute path"}},
      {"a clip outside the assets",
       [](const AssetsCopy& a) {
         a.Replace("audio/audio.json", "\"win.wav\"", "\"../../etc/passwd\"");
       },
       {"audio.json: cues._win.clip: ", "'..' is not allowed in a name"}},
      {"a clip that is the password file",
       [](const AssetsCopy& a) { a.Replace("audio/audio.json", "\"win.wav\"", "\"/etc/passwd\""); },
       {"audio.json: cues._win.clip: \"/etc/passwd\" is an absolute path"}},
      // A data file far larger than any content: refused before it is read.
      {"a data file of 17 MB",
       [](const AssetsCopy& a) { a.Write("data/level_manager.json", std::string(17u << 20, '7')); },
       {"level_manager.json: 17825792 bytes, more than the 16777216 a file of the game may hold"}},
      // A ranking without a reward for every place.
      {"fewer places than cars",
       [](const AssetsCopy& a) {
         // Removes the fifth place, index 4, which leaves 4 rewards for 5 cars. Each remaining
         // number is still valid, so only the comparison with the car count can refuse the file.
         EditFile(a, "data/ranking.json", [](Json& j) { j["_rankWiseMoney"].erase(4); });
       },
       {"ranking.json: _rankWiseMoney: 4 places for a race of 5 cars"}},
  };
  return cases;
}

bool SaysAll(const std::string& line, const std::vector<std::string>& says) {
  return std::all_of(says.begin(), says.end(),
                     [&](const std::string& s) { return line.find(s) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// The parameter is an index into the table, not the row itself, so gtest has a plain number to
// copy and print.
class ContentFaults : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ContentFaults, IsRefusedByTheGameAndByValidateNamingFileAndField) {
  const FaultCase& c = Faults()[GetParam()];
  {
    SCOPED_TRACE(c.what);
    AssetsCopy assets;
    c.spoil(assets);
    // The game's loading: the start refuses to go on.
    const auto loaded = scene::LoadGameContent(engine::ResourceStore(assets.root()));
    // Has to stop the test here, since the next line reads an error that exists only when loading
    // failed.
    ASSERT_FALSE(loaded) << "the game took it";
    EXPECT_TRUE(SaysAll(loaded.error(), c.says)) << loaded.error();
    // --validate: the same line among its problems.
    const std::vector<std::string> problems = app::ValidateAssets(assets.root());
    // One spoiled field may raise several problems. All pieces must sit in a single one of them,
    // so pieces scattered over two lines do not count.
    EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& line) {
      return SaysAll(line, c.says);
    })) << Joined(problems);
  }
}

// One case a test, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(Cases, ContentFaults, ::testing::Range<std::size_t>(0, Faults().size()),
                         [](const ::testing::TestParamInfo<std::size_t>& param) {
                           std::string name = Faults()[param.param].what;
                           // Test names may hold only letters, digits and underscores: "a base
                           // money of 2^31-1" becomes "a_base_money_of_2_31_1".
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
