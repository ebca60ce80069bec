// Where a level template places things, checked as the game loads it (and as the content
// validation does, through the same reading).

#include "scene/level_placement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "scene/game_content.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Given to the reader as the name of the file, so each expected message in these tests begins with
// it and a colon.
constexpr const char* kPlacementFile = "Level_4 Variant.json";

// Loads the assets on first use and keeps them for the rest of the run, so later cases pay only
// for their own reading. If the load throws, the static stays unset and the next call tries again.
// The content is shared by the tests, so a test that wants to change some of it has to copy it
// first.
const scene::GameContent& ShippedContent() {
  static const std::unique_ptr<scene::GameContent> content = [] {
    auto root = engine::FindAssetsRoot();
    auto loaded = scene::LoadGameContent(engine::ResourceStore(root.value()));
    if (!loaded) throw std::runtime_error(loaded.error());
    return std::move(loaded.value());
  }();
  return *content;
}

// nlohmann turns a braced list of pairs led by strings into an object and other lists into arrays,
// so this gives an object, while a position passed as {0, 0, 0} arrives as an array of three
// numbers.
Json PlacedCrate(Json position) {
  return {{"template", "Obstacle/Crate"}, {"position", std::move(position)}};
}

// A small playable level: a group holding a crate, on a 12 x 16 field.
Json PlacementLevel() {
  // The crate's position is relative to its group, so it stands at (1, 0, 3) in the world. The
  // cases below count from these two entries, one group and one crate.
  return {{"level_info", "Standard"},
          {"field", {{"left", -6}, {"right", 6}, {"down", -4}, {"up", 12}}},
          {"objects",
           {{{"name", "Group"}, {"position", {1, 0, 3}}, {"children", {PlacedCrate({0, 0, 0})}}}}}};
}

scene::LevelTemplate ReadPlacement(const Json& file) {
  const scene::GameContent& content = ShippedContent();
  return scene::ReadPlayableLevelTemplate(engine::JsonReader(file, kPlacementFile),
                                          "Levels/Level_4 Variant", false, content.levelInfos,
                                          *content.collect);
}

TEST(LevelPlacement, APlayableLevelIsTaken) {
  Json level = PlacementLevel();
  level["objects"][0]["children"].push_back(PlacedCrate({0, 10, 2}));  // dropped from the highest
  const scene::LevelTemplate read = ReadPlacement(level);
  const auto placed = scene::PlacedObjectsOf(read, ShippedContent().collect->catalog);
  ASSERT_EQ(placed.size(), 3u);
  // The list runs parent first, then children in file order. The pushed crate's (0, 10, 2) adds to
  // the group's (1, 0, 3), which gives (1, 10, 5).
  EXPECT_EQ(placed[2].where, "objects[0].children[1]");
  EXPECT_EQ(placed[2].position(), glm::vec3(1, 10, 5));
  // The group names no template, so it has no kind.
  EXPECT_EQ(placed[0].kind, nullptr);
  EXPECT_EQ(placed[1].kind->name, "Crate");
}

struct BadPlacementCase {
  const char* what;
  // Changes a fresh level in place.
  std::function<void(Json&)> spoil;
  const char* message;  // after "<file>: "
};

const BadPlacementCase kBadPlacements[] = {
    {"an obstacle high above the field",
     [](Json& j) {
       j["objects"][0]["children"][0]["position"] = {0, 500, 0};
     },
     "objects[0].children[0].position: stands at a height of 500; objects stand on the ground "
     "or at most 10 above it"},
    {"an obstacle under the ground",
     [](Json& j) {
       j["objects"][0]["children"][0]["position"] = {0, -1, 0};
     },
     "objects[0].children[0].position: stands at a height of -1"},
    {"a group lifted away, its child put back down",
     [](Json& j) {
       // The heights cancel for the crate, 900 - 900 = 0, so the refusal has to come from the
       // group's own position.
       j["objects"][0]["position"] = {1, 900, 3};
       j["objects"][0]["children"][0]["position"] = {0, -900, 0};
     },
     "objects[0].position: stands at a height of 900"},
    {"a plain object far off the ground",
     [](Json& j) {
       // The ground reaches 5 past the field on each side: x -6..6 becomes -11..11, and z -4..12
       // becomes -9..17.
       j["objects"].push_back({{"name", "Marker"}, {"position", {900, 0, 0}}});
     },
     "objects[1].position: stands at x 900, z 0, off the ground (x -11..11, z -9..17)"},
    {"a position beyond any field",
     [](Json& j) {
       j["objects"][0]["children"][0]["position"] = {0, 1e9, 0};
     },
     "objects[0].children[0].position[1]: 1000000000 is out of range [-1000, 1000]"},
    {"an obstacle past the border",
     [](Json& j) {
       // The crate's middle is at x 1 + 4.9 = 5.9, still inside the border at 6, but its half
       // width of 0.18 takes it to 6.08.
       j["objects"][0]["children"][0]["position"] = {4.9, 0, 0};
     },
     "objects[0].children[0].position: Obstacle/Crate reaches x"},
    // The level starts with a tap on the pad in front of the hole.
    {"an obstacle on the start pad",
     [](Json& j) {
       // In the world this is x 1 - 1 = 0 and z 3 - 5.15 = -2.15; 0.18 to either side gives the
       // ranges in the message.
       j["objects"][0]["children"][0]["position"] = {-1, 0, -5.15};
     },
     "objects[0].children[0].position: Obstacle/Crate reaches x -0.18..0.18, z -2.33..-1.97, "
     "onto the start pad or in front of it"},
    {"a scale of 0",
     [](Json& j) {
       j["objects"][0]["scale"] = {1, 0, 1};
     },
     "objects[0].scale[1]: 0 is out of range [0.01, 100]"},
    {"a mirroring scale",
     [](Json& j) {
       j["objects"][0]["children"][0]["scale"] = {-1, 1, 1};
     },
     "objects[0].children[0].scale[0]: -1 is out of range [0.01, 100]"},
    {"an obstacle too small for the physics",
     [](Json& j) {
       // 0.05 passes the range for a single entry, [0.01, 100], and fails the narrower one for the
       // scale multiplied through the parents.
       j["objects"][0]["children"][0]["scale"] = {0.05, 0.05, 0.05};
     },
     "objects[0].children[0].scale: is scaled 0.05 x 0.05 x 0.05 through its parents; each "
     "axis must be 0.1 to 10"},
    {"a group that stretches its child",
     [](Json& j) {
       // Neither 5 nor 3 is over the limit of 10, but the crate ends up with their product, 15.
       j["objects"][0]["scale"] = {1, 5, 1};
       j["objects"][0]["children"][0]["scale"] = {1, 3, 1};
     },
     "objects[0].children[0].scale: is scaled 1 x 15 x 1"},
    {"more objects than a frame can play",
     [](Json& j) {
       // The group holding them is not counted: 1 + 1000 crates.
       for (int i = 0; i < 1000; ++i) j["objects"][0]["children"].push_back(PlacedCrate({0, 0, 0}));
     },
     "objects: 1001 objects, more than the 1000 a level may hold"},
    {"more groups than a level may build",
     [](Json& j) {
       // Empty groups do not count as objects, so the limit of 1000 is not met first: 10000 of
       // them, the first group and its crate make 10002.
       for (int i = 0; i < 10'000; ++i) j["objects"].push_back({{"name", "Empty"}});
     },
     "objects: 10002 objects and groups, more than the 10000 a level may build"},
    // The first level has no timer: it ends only when everything is swallowed.
    {"nothing to swallow", [](Json& j) { j["objects"][0]["children"] = Json::array(); },
     "objects: places no obstacle: a level needs something to swallow"},
};

TEST(LevelPlacement, APlacementThatCannotBePlayedIsRefusedWhereItIs) {
  for (const BadPlacementCase& c : kBadPlacements) {
    // Built anew for each row, so one row's change does not reach the next.
    Json level = PlacementLevel();
    c.spoil(level);
    try {
      ReadPlacement(level);
      // Records the failure without leaving the loop, so the remaining rows are still checked.
      ADD_FAILURE() << "no error for " << c.what;
    } catch (const engine::DataError& error) {
      // Matched as a substring, so a row's message may stop before the end of the real one.
      EXPECT_THAT(error.what(), HasSubstr(std::string(kPlacementFile) + ": " + c.message))
          << c.what;
    }
  }
}

TEST(LevelPlacement, ALevelWhoseObstaclesAreWorthNothingIsRefused) {
  vantrel::ObstacleCatalog catalog = ShippedContent().collect->catalog;
  // The level holds a single crate, so its worth in all becomes 0 while the placement itself stays
  // valid.
  catalog.kinds[0].value = 0.0f;  // the crate
  const auto worthless = scene::MakeCollectContent(std::move(catalog));
  try {
    scene::ReadPlayableLevelTemplate(engine::JsonReader(PlacementLevel(), kPlacementFile),
                                     "Levels/Level_4 Variant", false, ShippedContent().levelInfos,
                                     *worthless);
    ADD_FAILURE() << "a level worth nothing was taken";
  } catch (const engine::DataError& error) {
    EXPECT_THAT(error.what(), HasSubstr(std::string(kPlacementFile) +
                                        ": objects: its 1 obstacles are worth 0 in all"));
  }
}

}  // namespace
