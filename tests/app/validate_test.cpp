// The content validator: the shipped assets pass, and each kind of bad file is reported with its
// file and field while the other checks still run.

#include "app/validate.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets_copy.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using test_assets::AssetsCopy;
using test_assets::SourceAssets;

// Checks ValidateAssets by what it returns, a list of problem lines that is empty when the assets
// are good. The table tests describe each fault as a BadFileCase: a change to make in an
// AssetsCopy and the text that must then turn up. ExpectEachNamed makes the copy, applies the
// change, validates and searches the lines. The first test validates the source assets directly,
// and the last puts faults in two files at once. Joined turns the list into text for failure
// messages and for that last search.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

TEST(Validate, TheShippedAssetsAreGood) {
  // An empty path stops the test here, so a missing setting is not mistaken for bad assets.
  ASSERT_FALSE(SourceAssets().empty()) << "VANTREL_ASSETS is not set";
  const std::vector<std::string> problems = ValidateAssets(SourceAssets());
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// One fault and the report it must cause. The name is what a failing case shows in its trace.
struct BadFileCase {
  const char* name;
  // Takes the copy as const because the changes go to the files under its root, not to the object.
  std::function<void(const AssetsCopy&)> breakIt;
  std::vector<std::string> expected;  // all of these appear in one problem line
};

// Runs every case through the same steps. A case passes when one problem line holds all of its
// expected pieces; further lines are allowed, since one fault may well cause several reports.
void ExpectEachNamed(const std::vector<BadFileCase>& cases) {
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Made inside the loop, so each case starts from a new copy and no fault carries over to the
    // next.
    AssetsCopy assets;
    c.breakIt(assets);
    const std::vector<std::string> problems = ValidateAssets(assets.root());
    // A failure here leaves the function and skips the remaining cases, while the EXPECT_TRUE
    // below lets them run on. ASSERT macros need a function that returns void.
    ASSERT_FALSE(problems.empty());
    // The outer search goes over lines and the inner over pieces, so a file named in one line and
    // its field in another do not count as a match.
    const bool named = std::any_of(problems.begin(), problems.end(), [&](const std::string& p) {
      return std::all_of(c.expected.begin(), c.expected.end(),
                         [&](const std::string& e) { return p.find(e) != std::string::npos; });
    });
    EXPECT_TRUE(named) << Joined(problems);
  }
}

// Indices in the expected paths count from 0, as in the JSON: a change to _incrementData[2] must
// be reported as _incrementData[2].
TEST(Validate, EachBadDataFileIsNamedWithItsField) {
  ExpectEachNamed({
      {"negative price",
       [](const AssetsCopy& a) {
         a.Edit("data/TimeData_SO.json",
                [](nlohmann::json& j) { j["_incrementData"][2]["PriceToUpgrade"] = -5; });
       },
       {"TimeData_SO.json", "_incrementData[2].PriceToUpgrade"}},
      {"negative growth threshold",
       [](const AssetsCopy& a) {
         a.Edit("data/SizeData_SO.json",
                [](nlohmann::json& j) { j["_runtimeSizeData"][1]["ReqValForUpgrade"] = -1; });
       },
       {"SizeData_SO.json", "_runtimeSizeData[1].ReqValForUpgrade"}},
      {"growth steps that shrink",
       [](const AssetsCopy& a) {
         // Sizes must not fall from one step to the next, and the report is expected on the step
         // that is too small, not on the one before it.
         a.Edit("data/SizeData_SO.json",
                [](nlohmann::json& j) { j["_runtimeSizeData"][3]["HoleSize"] = 0.5; });
       },
       {"SizeData_SO.json", "_runtimeSizeData[3].HoleSize"}},
      {"negative power price",
       [](const AssetsCopy& a) {
         a.Edit("data/PowerData_SO.json",
                [](nlohmann::json& j) { j["_incrementData"][0]["PriceToUpgrade"] = -1; });
       },
       {"PowerData_SO.json", "_incrementData[0].PriceToUpgrade"}},
      {"two kinds on one tally entry",
       [](const AssetsCopy& a) {
         a.Edit("data/obstacles.json", [](nlohmann::json& j) { j["Obstacle_SO"][1]["Index"] = 0; });
       },
       {"obstacles.json", "Obstacle_SO[1].Index"}},
      {"a projectile template that does not exist",
       [](const AssetsCopy& a) {
         // The unknown name must appear in the report too, beside the field that holds it.
         a.Edit("data/obstacles.json", [](nlohmann::json& j) {
           j["Obstacle_SO"][3]["ProjectilePrefab"] = "Projectile/Rocket";
         });
       },
       {"obstacles.json", "Obstacle_SO[3].ProjectilePrefab", "Projectile/Rocket"}},
      {"an obstacle fired as a projectile",
       [](const AssetsCopy& a) {
         // This name belongs to the obstacles, not the projectiles. The report must say so, which
         // shows that the kind of template is checked here.
         a.Edit("data/obstacles.json", [](nlohmann::json& j) {
           j["Obstacle_SO"][2]["ProjectilePrefab"] = "Obstacle/Can";
         });
       },
       {"obstacles.json", "Obstacle_SO[2].ProjectilePrefab", "no Projectile"}},
      {"broken JSON",
       [](const AssetsCopy& a) { a.Write("data/obstacles.json", "{ \"Obst"); },
       {"obstacles.json", "invalid JSON"}},
      {"a number too large to hold",
       [](const AssetsCopy& a) {
         // Changed as text, because a JSON number held as a double has no room for 1e400 and could
         // not be written back as such. The text searched for has to match the file exactly,
         // spaces and the 5.0 included.
         a.Replace("data/race_tuning.json", "\"_startPosOffset\": 5.0",
                   "\"_startPosOffset\": 1e400");
       },
       {"race_tuning.json: handOver._startPosOffset: the number 1e400 is too large to hold"}},
      {"a key written twice",
       [](const AssetsCopy& a) {
         // Also a text change: a parsed JSON object keeps one value per key, so Edit could not
         // produce the second _totalLevels.
         a.Replace("data/level_manager.json", "{", "{\"_totalLevels\": 3, ");
       },
       {"level_manager.json: _totalLevels: this key appears twice in one object"}},
  });
}

TEST(Validate, EachBadCarTableIsNamedWithItsField) {
  ExpectEachNamed({
      {"fewer cars than spawn points",
       [](const AssetsCopy& a) {
         // The car list is edited but the report is expected in race_tuning.json, whose spawn
         // points need the cars. With 5 spawn points the case works only while the data has
         // exactly 5 cars, so that erasing one leaves 4.
         a.Edit("data/PrefabsData_SO.json", [](nlohmann::json& j) { j["_carData"].erase(0); });
       },
       {"race_tuning.json", "handOver._carSpawnPoints", "5 spawn points need at least 5 cars"}},
      {"a car without colours",
       [](const AssetsCopy& a) {
         // An explicit empty array keeps the field's type right, so the complaint is about the
         // missing colours and not about a wrong type.
         a.Edit("data/PrefabsData_SO.json",
                [](nlohmann::json& j) { j["_carData"][2]["_mats"] = nlohmann::json::array(); });
       },
       {"PrefabsData_SO.json", "_carData[2]._mats", "at least one colour"}},
      {"a car of a model that does not exist",
       [](const AssetsCopy& a) {
         a.Edit("data/PrefabsData_SO.json",
                [](nlohmann::json& j) { j["_carData"][1]["_modlePrefab"] = "CarModel/Tank"; });
       },
       {"PrefabsData_SO.json", "_carData[1]._modlePrefab", "CarModel/Tank"}},
      {"a model without parts",
       [](const AssetsCopy& a) {
         a.Edit("data/car_models.json",
                [](nlohmann::json& j) { j["CarModel"][0]["parts"] = nlohmann::json::array(); });
       },
       {"car_models.json", "CarModel[0].parts"}},
      {"thresholds out of order",
       [](const AssetsCopy& a) {
         // The fourth part drops to 1, below the part before it, and the report must name the part
         // that breaks the order.
         a.Edit("data/car_models.json",
                [](nlohmann::json& j) { j["CarModel"][1]["parts"][3]["threshold"] = 1; });
       },
       {"car_models.json", "CarModel[1].parts[3].threshold", "ascend"}},
      {"a threshold above 100",
       [](const AssetsCopy& a) {
         // Raising the last part keeps the thresholds ascending, so 140 breaks only the upper
         // limit. The expected text gives no part index, because back() depends on how many parts
         // the model has.
         a.Edit("data/car_models.json",
                [](nlohmann::json& j) { j["CarModel"][2]["parts"].back()["threshold"] = 140; });
       },
       {"car_models.json", "threshold", "140 is out of range [0, 100]"}},
  });
}

// Covers the level templates. A removed level has no file left to blame, so its report belongs to
// _totalLevels in level_manager.json, with the index that is missing.
TEST(Validate, EachBadTemplateIsNamedWithItsField) {
  ExpectEachNamed({
      {"a missing level of the sequence",
       [](const AssetsCopy& a) { fs::remove(a.root() / "levels/Levels/Level_7 Variant.json"); },
       {"level_manager.json", "_totalLevels", "index 7"}},
      {"an obstacle kind that does not exist",
       [](const AssetsCopy& a) {
         // The path in the report must follow the nesting, from the object down to its child.
         a.Edit("levels/Levels/Level_3 Variant.json", [](nlohmann::json& j) {
           j["objects"][0]["children"][1]["template"] = "Obstacle/Rocket";
         });
       },
       {"Level_3 Variant.json", "objects[0].children[1].template", "Obstacle/Rocket"}},
      {"an obstacle past the border",
       [](const AssetsCopy& a) {
         // The crate's middle is still 0.1 inside the right border, so the check has to count its
         // width as well. The border is read from the same file, so the case holds if the field is
         // resized.
         a.Edit("levels/Levels/Level_4 Variant.json", [](nlohmann::json& j) {
           j["objects"].push_back({{"template", "Obstacle/Crate"},
                                   {"position", {j["field"]["right"].get<float>() - 0.1f, 0, 3}}});
         });
       },
       {"Level_4 Variant.json", "position", "borders"}},
      {"a house on the first level",
       [](const AssetsCopy& a) {
         // The house is a child of a new group, and the report must reach down to that child. The
         // group's own index is left out of the expected text, as it depends on how many objects
         // the level has.
         a.Edit("levels/Levels/Level_1 Variant.json", [](nlohmann::json& j) {
           j["objects"].push_back({{"name", "Lot"},
                                   {"position", {2, 0, 8}},
                                   {"children", {{{"template", "Obstacle/House"}}}}});
         });
       },
       {"Level_1 Variant.json", "children[0].template", "Obstacle/House", "the hole starts at"}},
      {"an object too big for any hole",
       [](const AssetsCopy& a) {
         a.Edit("levels/Levels/Level_9 Variant.json", [](nlohmann::json& j) {
           // Well clear of the start pad, so only its size is wrong.
           j["objects"][0]["children"][0]["template"] = "Obstacle/House";
           j["objects"][0]["children"][0]["position"] = {0, 0, 5};
           // Three times the size on each axis. The report must name the scale, not the template.
           j["objects"][0]["children"][0]["scale"] = {3, 3, 3};
         });
       },
       {"Level_9 Variant.json", "objects[0].children[0].scale", "never be swallowed"}},
      {"an obstacle high above the field",
       [](const AssetsCopy& a) {
         // Element 1 of a position is the height.
         a.Edit("levels/Levels/Level_4 Variant.json",
                [](nlohmann::json& j) { j["objects"][0]["children"][0]["position"][1] = 500; });
       },
       {"Level_4 Variant.json: objects[0].children[0].position: stands at a height of 500"}},
      {"a stray template file",
       [](const AssetsCopy& a) { a.Write("levels/Levels/Level 3.json", "{}"); },
       {"Level 3.json", "file name"}},
  });
}

// The same fault goes into two files, and both names must come out of a single run; a validator
// that stopped at the first would give one.
TEST(Validate, OneBadFileDoesNotHideTheNext) {
  AssetsCopy assets;
  assets.Edit("data/TimeData_SO.json",
              [](nlohmann::json& j) { j["_incrementData"][0]["PriceToUpgrade"] = -1; });
  assets.Edit("data/PowerData_SO.json",
              [](nlohmann::json& j) { j["_incrementData"][0]["PriceToUpgrade"] = -1; });
  // Joined first because the two names belong to different problem lines, and here it does not
  // matter which line holds which.
  const std::string all = Joined(ValidateAssets(assets.root()));
  EXPECT_NE(all.find("TimeData_SO.json"), std::string::npos) << all;
  EXPECT_NE(all.find("PowerData_SO.json"), std::string::npos) << all;
}

}  // namespace
}  // namespace app
