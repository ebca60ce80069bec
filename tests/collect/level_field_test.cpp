/*
 * Checks how a level's field entry is read: good borders also yield a ground rectangle larger than
 * the field, and bad ones raise a DataError. Read wraps the entry in a level object under "field",
 * so the paths in the messages start with that name.
 */
#include "collect/level_field.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "data/content_ranges.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

vantrel::LevelField Read(const Json& field) {
  const Json file = {{"field", field}};
  const engine::JsonReader level = vantrel::ContentReader(
      engine::JsonReader(file, "Level_3 Variant.json"), vantrel::content_file::kLevelTemplate);
  return vantrel::ReadLevelField(level.Object("field"));
}

TEST(LevelFieldTest, ReadsBordersWithTheDefaultMarginAndGround) {
  const auto f = Read(Json::parse(R"({"left": -5, "right": 7, "down": -3, "up": 20})"));
  EXPECT_FLOAT_EQ(f.left, -5.0f);
  EXPECT_FLOAT_EQ(f.up, 20.0f);
  // The input has no margin, so the ground reaches the default 5 past each border: -5 - 5 = -10
  // and -3 - 5 = -8 here, 7 + 5 = 12 and 20 + 5 = 25 below.
  EXPECT_EQ(f.groundMin(), glm::vec2(-10.0f, -8.0f));
  EXPECT_EQ(f.groundMax(), glm::vec2(12.0f, 25.0f));
}

TEST(LevelFieldTest, BadFieldsNameTheFileAndTheField) {
  // Each row spoils one field of a good entry. The limits keep the origin inside the borders: left
  // is at most -1, up at least 1.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"left": 1, "right": 7, "down": -3, "up": 20})",
       "field.left: 1 is out of range [-100, -1]"},
      {R"({"left": -5, "right": 0.5, "down": -3, "up": 20})", "field.right"},
      {R"({"left": -5, "right": 7, "down": 2, "up": 20})", "field.down"},
      // Borders far out: the backdrop round the field would take gigabytes.
      {R"({"left": -1e5, "right": 7, "down": -3, "up": 20})",
       "field.left: -100000 is out of range [-100, -1]"},
      {R"({"left": -5, "right": 7, "down": -3, "up": 1e9})",
       "field.up: 1000000000 is out of range [1, 100]"},
      {R"({"left": -5, "right": 7, "down": -3})", "field.up: missing"},
      {R"({"left": -5, "right": 7, "down": -3, "up": 20, "margin": 0})", "field.margin"},
      {R"({"left": -5, "right": 7, "down": -3, "up": 20, "ground_color": [1, 1]})",
       "field.ground_color"},
      {R"({"left": -5, "right": 7, "down": -3, "up": 20, "top": 3})", "field.top: unknown"},
  };
  for (const auto& [text, expected] : cases) {
    try {
      Read(Json::parse(text));
      // Reached only when Read did not throw. ADD_FAILURE records the failure without leaving the
      // loop, so the remaining rows still run.
      ADD_FAILURE() << "no error for " << text;
    } catch (const engine::DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("Level_3 Variant.json")) << text;
      EXPECT_THAT(error.what(), HasSubstr(expected)) << text;
    }
  }
}

}  // namespace
