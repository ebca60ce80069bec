/*
 * Checks that a catalogue of obstacle kinds read from JSON comes out ordered by Index with its
 * defaults filled in, and that a bad file is refused with an error naming the file and the field.
 * Both tests start from the same small two-kind file built in memory, and each error case breaks
 * one thing in a fresh copy of it. The last test loads the catalogue from the assets folder, so it
 * depends on the data on disk.
 */
#include "collect/obstacle_catalog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;
using vantrel::ObstacleCatalog;
using vantrel::ObstacleShape;

// Everything but name and Index is the same for both kinds and valid, so a case that spoils one
// field leaves nothing else to complain about.
Json Kind(const std::string& name, int index) {
  Json kind = Json::parse(R"({"Value": 2.5, "Sprite": "s", "ProjectilePrefab": "Projectile/X",
    "mass": 1.0,
    "collider": {"shape": "box", "size": [0.4, 0.6, 0.8]},
    "parts": [{"shape": "box", "size": [0.4, 0.6, 0.8], "position": [0, 0.3, 0],
               "color": [0.5, 0.5, 0.5]}]})");
  kind["name"] = name;
  kind["Index"] = index;
  return kind;
}

Json File() {
  // Crate stands first in the array but has Index 1, so array order and index order differ. Error
  // paths follow the array: Obstacle_SO[0] is Crate, although it ends up as kinds[1].
  return Json{{"Obstacle_SO", {Kind("Crate", 1), Kind("Ball", 0)}}};
}

ObstacleCatalog Read(const Json& file) {
  return vantrel::ReadObstacleCatalog(engine::JsonReader(file, "obstacles.json"));
}

std::string ErrorOf(const Json& file) {
  try {
    // Only DataError is turned into text; another exception type escapes and fails the test. A
    // file that reads well gives "no error", which holds no file name, so a spoiled file that
    // slips through fails its case.
    Read(file);
  } catch (const engine::DataError& error) {
    return error.what();
  }
  return "no error";
}

TEST(ObstacleCatalogTest, ReadsKindsInIndexOrderWithTheirTemplateAndDefaults) {
  const ObstacleCatalog catalog = Read(File());
  ASSERT_EQ(catalog.kinds.size(), 2u);
  EXPECT_EQ(catalog.kinds[0].name, "Ball");
  EXPECT_EQ(catalog.kinds[1].name, "Crate");
  const auto* crate = catalog.Find("Obstacle/Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->index, 1);
  EXPECT_FLOAT_EQ(crate->value, 2.5f);
  EXPECT_EQ(crate->collider.shape, ObstacleShape::Box);
  // The collider's centre defaults to half its height above the ground.
  EXPECT_FLOAT_EQ(crate->colliderCenter.y, 0.3f);
  EXPECT_FLOAT_EQ(crate->footprint(), 0.4f);
  EXPECT_EQ(catalog.Find("Obstacle/Nothing"), nullptr);
  // Find wants the full "Obstacle/" key; the bare name matches nothing, even though it is what the
  // kind's name field holds.
  EXPECT_EQ(catalog.Find("Crate"), nullptr);
}

TEST(ObstacleCatalogTest, BadFilesNameTheFileAndTheField) {
  struct Case {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* expected;
  };
  // With two kinds the indices run from 0 to 1, so 2 is out of range. Setting the second entry to
  // 1 collides with Crate, which was read first and is therefore the one named as the holder.
  const Case cases[] = {
      {"index out of range", [](Json& f) { f["Obstacle_SO"][0]["Index"] = 2; },
       "Obstacle_SO[0].Index"},
      {"index taken twice", [](Json& f) { f["Obstacle_SO"][1]["Index"] = 1; },
       "index 1 is already taken by 'Crate'"},
      {"name twice", [](Json& f) { f["Obstacle_SO"][1]["name"] = "Crate"; }, "Obstacle_SO[1].name"},
      {"negative value", [](Json& f) { f["Obstacle_SO"][0]["Value"] = -1; },
       "Obstacle_SO[0].Value"},
      {"zero mass", [](Json& f) { f["Obstacle_SO"][0]["mass"] = 0; }, "Obstacle_SO[0].mass"},
      {"unknown shape", [](Json& f) { f["Obstacle_SO"][0]["collider"]["shape"] = "cone"; },
       "Obstacle_SO[0].collider.shape"},
      {"oval sphere",
       [](Json& f) {
         f["Obstacle_SO"][0]["collider"] = Json::parse(R"({"shape": "sphere", "size": [1, 2, 1]})");
       },
       "Obstacle_SO[0].collider.size"},
      {"flat capsule",
       [](Json& f) {
         // The capsule is 1 across and only 0.5 tall, so its height is what breaks the rule.
         f["Obstacle_SO"][0]["collider"] =
             Json::parse(R"({"shape": "capsule", "size": [1, 0.5, 1]})");
       },
       "at least as tall"},
      {"zero size",
       [](Json& f) {
         f["Obstacle_SO"][0]["parts"][0]["size"] = {1, 0, 1};
       },
       "Obstacle_SO[0].parts[0].size"},
      {"colour out of range",
       [](Json& f) {
         f["Obstacle_SO"][0]["parts"][0]["color"] = {2, 0, 0};
       },
       "Obstacle_SO[0].parts[0].color"},
      {"no parts", [](Json& f) { f["Obstacle_SO"][0]["parts"] = Json::array(); },
       "Obstacle_SO[0].parts"},
      {"unknown field", [](Json& f) { f["Obstacle_SO"][0]["colour"] = 1; },
       "Obstacle_SO[0].colour: unknown field"},
      {"empty projectile", [](Json& f) { f["Obstacle_SO"][0]["ProjectilePrefab"] = ""; },
       "Obstacle_SO[0].ProjectilePrefab"},
      {"no kinds", [](Json& f) { f["Obstacle_SO"] = Json::array(); }, "Obstacle_SO"},
  };
  for (const Case& c : cases) {
    Json file = File();
    c.spoil(file);
    const std::string error = ErrorOf(file);
    EXPECT_THAT(error, HasSubstr("obstacles.json")) << c.what;
    EXPECT_THAT(error, HasSubstr(c.expected)) << c.what;
  }
}

TEST(ObstacleCatalogTest, TheShippedKindsLoad) {
  auto root = engine::FindAssetsRoot();
  ASSERT_TRUE(root) << root.error();
  auto catalog = vantrel::LoadObstacleCatalog(engine::ResourceStore(root.value()));
  ASSERT_TRUE(catalog) << catalog.error();
  // A lower bound, so adding kinds to the data does not break the test.
  EXPECT_GE(catalog.value().kinds.size(), 8u);
}

}  // namespace
