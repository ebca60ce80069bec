// Level templates with the collect phase's parts: the field and obstacle entries, read and
// checked, and built into obstacles where the level places them.

#include <gmock/gmock.h>

#include "collect/field_layout.h"
#include "game_fixture.h"
#include "scene/level_templates.h"

namespace collect_test {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

const std::map<std::string, vantrel::LevelAsset> kInfos = {{"Standard", vantrel::LevelAsset{}}};
// The templates an entry may name. Obstacle/Piano is missing from this set, which is what makes it
// a bad entry below.
const std::set<std::string> kPlaceable = {"Obstacle/Crate", "Obstacle/Ball"};

// The file name given to the JsonReader is the one the error test looks for in each message.
scene::LevelTemplate Read(const Json& file) {
  return scene::ReadLevelTemplate(engine::JsonReader(file, "Level_4 Variant.json"),
                                  "Levels/Level_4 Variant", false, kInfos, kPlaceable);
}

// Wraps an object list in an otherwise valid level, so that an error can only come from the
// objects. In nlohmann's braced lists, pairs that all start with a string become a JSON object.
Json Level(Json objects) {
  return {{"level_info", "Standard"},
          {"field", {{"left", -5}, {"right", 5}, {"down", -3}, {"up", 12}}},
          {"objects", std::move(objects)}};
}

TEST(LevelEntriesTest, ReadsTheFieldAndObstacleEntries) {
  const auto level = Read(Level(Json::parse(R"([{"name": "Group", "children": [
      {"template": "Obstacle/Crate", "position": [1, 0, 2], "rotation": [0, 30, 0]},
      {"template": "Obstacle/Ball", "name": "Lone ball"}]}])")));
  EXPECT_FLOAT_EQ(level.field.right, 5.0f);
  EXPECT_FLOAT_EQ(level.field.up, 12.0f);
  ASSERT_EQ(level.objects.size(), 1u);
  const auto& children = level.objects[0].children;
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0].templateName, "Obstacle/Crate");
  // This entry gives no name, so it takes the last part of its template: Obstacle/Crate becomes
  // Crate.
  EXPECT_EQ(children[0].name, "Crate");
  EXPECT_EQ(children[0].rotation, glm::vec3(0, 30, 0));
  EXPECT_EQ(children[1].name, "Lone ball");
}

TEST(LevelEntriesTest, BadEntriesNameTheFileAndTheField) {
  // The expected paths index through nested groups, down to the child at fault. An entry with a
  // template takes no children, not even an empty list. The last file is written out whole because
  // Level() always supplies a valid field; its left border of 2 lies on the wrong side of zero.
  const std::pair<Json, const char*> cases[] = {
      {Level(Json::parse(R"([{"template": "Obstacle/Piano"}])")), "objects[0].template"},
      {Level(Json::parse(R"([{"template": "Obstacle/Crate", "children": []}])")),
       "objects[0].children: unknown field"},
      {Level(Json::parse(R"([{"name": "Group", "children": [{"template": 3}]}])")),
       "objects[0].children[0].template"},
      {Json::parse(R"({"level_info": "Standard", "field": {"left": 2, "right": 5, "down": -3,
                       "up": 9}, "objects": []})"),
       "field.left"},
  };
  for (const auto& [file, expected] : cases) {
    try {
      Read(file);
      ADD_FAILURE() << "no error for " << file.dump();
    } catch (const engine::DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Level_4 Variant.json")) << file.dump();
      EXPECT_THAT(error.what(), HasSubstr(expected)) << file.dump();
    }
  }
}

TEST_F(GameTest, TheLevelBuildsItsObstaclesWhereItPlacesThemAndCarriesItsField) {
  ASSERT_TRUE(game_.StartGame());
  vantrel::Level* level = game_.level();
  ASSERT_NE(level, nullptr);
  auto* field = level->GetComponent<vantrel::LevelFieldData>();
  ASSERT_NE(field, nullptr);
  EXPECT_FLOAT_EQ(field->field.up, 17.0f);  // level 1's
  // Level 1's first crate, at (-0.55, 0, 2.45): its body sits at the collider's centre above.
  engine::GameObject* crates = level->gameObject().FindChild("Field")->FindChild("Crates");
  ASSERT_NE(crates, nullptr);
  engine::GameObject* crate = crates->GetChild(0);
  EXPECT_EQ(crate->name(), "Crate");
  EXPECT_NEAR(glm::distance(crate->transform().position(), glm::vec3(-0.55f, 0.0f, 2.45f)), 0.0f,
              1e-5f);
  // The placed root and the body are two objects, hence the search in the children: the root stays
  // at y = 0, where the level puts it, and the body is 0.18 higher.
  auto* body = crate->GetComponentInChildren<vantrel::Obstacle>();
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->transform().position().y, 0.18f, 1e-5f);
  // Tied to level 1's content: adding or removing an obstacle there changes this count, just as
  // moving its far border or first crate changes the values above.
  EXPECT_EQ(level->totalObstacles, 38);
}

}  // namespace
}  // namespace collect_test
