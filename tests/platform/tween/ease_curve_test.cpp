/*
 * Checks curves drawn through keys that hold a time, a value and the slopes in and out: what they
 * give between and beyond the keys, and how they are read from JSON and written back. The numeric
 * cases build curves directly. The loading cases go through ReadCurve, which parses a text and
 * passes the outcome on to EaseCurve::Read, so a field error arrives in the same Result as a parse
 * error.
 */
#include "platform/tween/ease_curve.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/store/json_parse.h"
#include "platform/store/json_reader.h"

using engine::tween::EaseCurve;
using engine::tween::Keyframe;

namespace {

// A curve file read as the game reads a data file: a bad one is a Result naming the field.
engine::Result<EaseCurve> ReadCurve(const std::string& text, std::string file) {
  // No file is opened here: the name only labels the text, and error messages begin with it.
  return engine::ReadDocument<EaseCurve>(engine::ParseJson(text, std::move(file)), EaseCurve::Read);
}

TEST(EaseCurve, LinearKeysGiveAStraightLine) {
  const EaseCurve line = EaseCurve::Linear();
  for (float t : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f}) EXPECT_NEAR(line.Evaluate(t), t, 1e-6f);
}

TEST(EaseCurve, FlatTangentsGiveTheSmoothStep) {
  // With both slopes zero the cubic between (0, 0) and (1, 1) reduces to 3t² - 2t³, which gives
  // 0.15625 at t = 0.25.
  const EaseCurve s({{0, 0, 0, 0}, {1, 1, 0, 0}});
  for (float t : {0.25f, 0.5f, 0.9f}) EXPECT_NEAR(s.Evaluate(t), t * t * (3 - 2 * t), 1e-6f);
}

TEST(EaseCurve, TangentsScaleWithTheSegmentLength) {
  // Slope 2 per unit of time out of the first key of a 0.5 s segment: the value leaves (0, 0)
  // at that slope, and the middle key is passed exactly.
  const EaseCurve c({{0, 0, 0, 2}, {0.5f, 0.8f, 0, 0}, {1, 1, 0, 0}});
  // A step this small makes value / time close to the starting slope, about 2.002 here. A tangent
  // not scaled by the 0.5 length would give about 4.
  const float h = 1e-3f;
  EXPECT_NEAR(c.Evaluate(h) / h, 2.0f, 1e-2f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.8f);
  EXPECT_NEAR(c.Evaluate(0.75f), 0.9f, 1e-6f);  // flat ends: the middle of a smooth step
}

TEST(EaseCurve, HoldsTheEndValuesOutsideItsKeys) {
  const EaseCurve c({{0.2f, 0.1f, 0, 0}, {0.8f, 0.7f, 0, 0}});
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.1f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.1f), 0.1f);
  EXPECT_FLOAT_EQ(c.Evaluate(0.9f), 0.7f);
  // A single key has no segment to interpolate, so its value holds everywhere.
  EXPECT_FLOAT_EQ(EaseCurve({{0.5f, 0.3f, 0, 0}}).Evaluate(0.9f), 0.3f);
}

TEST(EaseCurve, LoadsWhatAnEditorStoresAndWritesItBack) {
  const auto read = ReadCurve(R"({"keys": [
      {"time": 0, "value": 0, "inTangent": 0, "outTangent": 2.5},
      {"time": 0.6, "value": 1.1},
      {"time": 1, "value": 1, "inTangent": -0.5, "outTangent": 0}]})",
                              "car.json");
  ASSERT_TRUE(read) << read.error();
  const EaseCurve& curve = read.value();
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[0], (Keyframe{0, 0, 0, 2.5f}));
  EXPECT_EQ(curve.keys()[1], (Keyframe{0.6f, 1.1f, 0, 0}));  // tangents default to flat
  EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.1f);
  // What ToJson writes must itself be a readable curve file, and the tangents defaulted above must
  // survive the trip.
  const auto again = ReadCurve(curve.ToJson().dump(), "again.json");
  ASSERT_TRUE(again) << again.error();
  EXPECT_EQ(again.value(), curve);
}

// The name becomes part of the test's name, so it must be unique and hold only letters and digits.
// The message is compared whole, not as a part.
struct BadCurve {
  const char* name;
  const char* json;
  const char* message;
};

class EaseCurveErrors : public testing::TestWithParam<BadCurve> {};

TEST_P(EaseCurveErrors, NameTheFileAndTheField) {
  const auto curve = ReadCurve(GetParam().json, "hole.json");
  EXPECT_FALSE(curve);
  EXPECT_EQ(curve.error(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EaseCurveErrors,
    testing::Values(
        BadCurve{"NotAnObject", "[1, 2]",
                 "hole.json: (top level): expected an object, got an array"},
        BadCurve{"NoKeys", "{}", "hole.json: keys: missing required field"},
        BadCurve{"KeysNotArray", R"({"keys": 3})",
                 "hole.json: keys: expected an array, got a number"},
        BadCurve{"Empty", R"({"keys": []})", "hole.json: keys: needs at least one keyframe"},
        BadCurve{"KeyNotObject", R"({"keys": [{"time": 0, "value": 0}, 5]})",
                 "hole.json: keys[1]: expected an object, got a number"},
        BadCurve{"MissingValue", R"({"keys": [{"time": 0}]})",
                 "hole.json: keys[0].value: missing required field"},
        BadCurve{"TangentNotNumber",
                 R"({"keys": [{"time": 0, "value": 0, "outTangent": "steep"}]})",
                 "hole.json: keys[0].outTangent: expected a number, got a string"},
        BadCurve{"OutOfOrder",
                 R"({"keys": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 1}]})",
                 "hole.json: keys[1].time: must not be earlier than the previous key's time"}),
    [](const testing::TestParamInfo<BadCurve>& param) { return param.param.name; });

}  // namespace
