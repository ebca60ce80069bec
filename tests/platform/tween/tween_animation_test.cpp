/*
 * Follows an animation from its JSON description to a moving object. Text is parsed and read into
 * settings, or into an error that names the file and field; the settings then go to a component on
 * a scene object, which creates its tween through the runtime's manager. The tests first check the
 * reading alone, with no runtime, and then step frames to check starting, pausing, killing,
 * recreating and destruction. Component tests use the fixture because a manager must exist before
 * the first frame, except the one that proves exactly that.
 */
#include "platform/tween/tween_animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/store/json_parse.h"
#include "platform/store/json_reader.h"
#include "tween_fixture.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;
using engine::tween::TweenAnimation;
using engine::tween::TweenAnimationSettings;
using tween_testing::TweenTest;

namespace {

// Settings read as the game reads a data file: a bad one is a Result naming the field.
engine::Result<TweenAnimationSettings> Read(const char* text) {
  // The parse result is passed straight on, so a syntax error and a bad field come out through the
  // same `Result`. The name given here is the prefix of the messages expected further down.
  return engine::ReadDocument<TweenAnimationSettings>(engine::ParseJson(text, "car.json"),
                                                      TweenAnimationSettings::Read);
}

// For texts that are meant to be valid. It returns a value, so it cannot use a fatal ASSERT; on
// failure it records the error and hands back default settings so that the caller can carry on.
// The error is read only in that case, since gtest evaluates the streamed part on failure alone.
TweenAnimationSettings Parse(const char* text) {
  auto settings = Read(text);
  EXPECT_TRUE(settings) << settings.error();
  return settings ? settings.value() : TweenAnimationSettings{};
}

TEST(TweenAnimationSettings, ReadsEveryField) {
  // `autoPlay` is set to false here because leaving it out gives true, as the second document
  // shows; a reader that ignored the field would otherwise pass.
  const TweenAnimationSettings s = Parse(R"({
      "property": "LocalRotate", "end": [360, 0, 0], "duration": 0.5, "delay": 0.25,
      "ease": "Linear", "loops": -1, "loopType": "Incremental", "rotateMode": "FastBeyond360",
      "relative": true, "ignoreTimeScale": true, "autoPlay": false, "id": 12})");
  EXPECT_EQ(s.property, TweenAnimationSettings::Property::LocalRotate);
  EXPECT_EQ(s.end, glm::vec3(360, 0, 0));
  EXPECT_FLOAT_EQ(s.duration, 0.5f);
  EXPECT_FLOAT_EQ(s.delay, 0.25f);
  EXPECT_EQ(s.ease, Ease::Linear);
  EXPECT_EQ(s.loops, -1);
  EXPECT_EQ(s.loopType, LoopType::Incremental);
  EXPECT_EQ(s.rotateMode, RotateMode::FastBeyond360);
  EXPECT_TRUE(s.relative);
  EXPECT_TRUE(s.ignoreTimeScale);
  EXPECT_FALSE(s.autoPlay);
  EXPECT_EQ(s.id, engine::tween::TweenId(12));

  // `ease` may also be an object with keyframes, which ends up in `curve` in place of a named
  // ease.
  const TweenAnimationSettings curved = Parse(
      R"({"property": "Scale", "end": [1.2, 1.2, 1.2], "duration": 1,
          "ease": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}})");
  // Fatal on purpose: the next line looks inside the curve.
  ASSERT_TRUE(curved.curve);
  EXPECT_EQ(curved.curve->keys().size(), 2u);
  EXPECT_TRUE(curved.autoPlay);
}

// `message` is the complete text, compared for equality, so rewording an error in the reader means
// changing this table too.
struct BadSettings {
  const char* name;
  const char* json;
  const char* message;
};

class TweenAnimationSettingsErrors : public testing::TestWithParam<BadSettings> {};

TEST_P(TweenAnimationSettingsErrors, NameTheFileAndTheField) {
  const auto settings = Read(GetParam().json);
  EXPECT_FALSE(settings);
  EXPECT_EQ(settings.error(), GetParam().message);
}

// Each document has a single fault, so the expected message does not depend on the order in which
// fields are read. Faults in nested objects are named by their path, as in `ease.keys`, and one in
// the document itself by `(top level)`.
INSTANTIATE_TEST_SUITE_P(
    Cases, TweenAnimationSettingsErrors,
    testing::Values(
        BadSettings{"NotAnObject", R"("Scale")",
                    "car.json: (top level): expected an object, got a string"},
        BadSettings{"NoProperty", R"({"end": [0, 0, 0], "duration": 1})",
                    "car.json: property: missing required field"},
        BadSettings{"UnknownProperty", R"({"property": "Colour", "end": [0, 0, 0], "duration": 1})",
                    "car.json: property: expected one of LocalMove, LocalRotate, Scale"},
        BadSettings{"ShortEnd", R"({"property": "Scale", "end": [1, 1], "duration": 1})",
                    "car.json: end: expected three numbers"},
        BadSettings{"NegativeDuration",
                    R"({"property": "Scale", "end": [1, 1, 1], "duration": -1})",
                    "car.json: duration: must not be negative"},
        BadSettings{"UnknownEase",
                    R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "ease": "Wobbly"})",
                    "car.json: ease: unknown ease \"Wobbly\""},
        BadSettings{
            "BadCurve",
            R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "ease": {"keys": []}})",
            "car.json: ease.keys: needs at least one keyframe"},
        BadSettings{"FractionalLoops",
                    R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "loops": 1.5})",
                    "car.json: loops: expected an integer, got 1.5"},
        BadSettings{
            "BadLoopType",
            R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "loopType": "PingPong"})",
            "car.json: loopType: expected one of Restart, Yoyo, Incremental"},
        BadSettings{"DelayNotNumber",
                    R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "delay": "soon"})",
                    "car.json: delay: expected a number, got a string"},
        BadSettings{"BadId", R"({"property": "Scale", "end": [1, 1, 1], "duration": 1, "id": [1]})",
                    "car.json: id: expected a string or an integer"}),
    [](const testing::TestParamInfo<BadSettings>& param) { return param.param.name; });

TEST_F(TweenTest, ATyreSpinPlaysByItselfAndCanBeRecreated) {
  engine::GameObject& tyre = runtime_.scene().CreateObject("tyre");
  // 360 degrees in 1 s make 45 per frame of 0.125 s. The angles are compared with a tolerance
  // because they come back from a rotation through Euler conversion.
  auto& spin = tyre.AddComponent<TweenAnimation>(Parse(R"({
      "property": "LocalRotate", "end": [360, 0, 0], "duration": 1, "ease": "Linear",
      "loops": -1, "rotateMode": "FastBeyond360", "relative": true})"));
  Frames(1);  // starts with the component and turns in the same frame
  EXPECT_NEAR(tyre.transform().localEulerAngles().x, 45.0f, 1e-2f);
  Frames(1);
  EXPECT_NEAR(tyre.transform().localEulerAngles().x, 90.0f, 1e-2f);

  // Killing comes before the reset: a tween still running would overwrite the angle in the next
  // frame. The two still frames prove that nothing writes any more.
  spin.Kill();
  tyre.transform().SetLocalEulerAngles({0, 0, 0});
  Frames(2);
  EXPECT_FLOAT_EQ(tyre.transform().localEulerAngles().x, 0.0f);
  // The end is relative, so the new tween measures from the rotation it finds, now 0, and one
  // frame gives 45 again instead of continuing from the earlier 90.
  spin.RecreateAndPlay();
  Frames(1);
  EXPECT_NEAR(tyre.transform().localEulerAngles().x, 45.0f, 1e-2f);
}

TEST_F(TweenTest, AHintAnimationWaitsToBePlayedAndRunsInRealTime) {
  engine::GameObject& hand = runtime_.scene().CreateObject("hand");
  auto& pulse = hand.AddComponent<TweenAnimation>(Parse(R"({
      "property": "Scale", "end": [2, 2, 2], "duration": 0.25, "ease": "Linear",
      "loops": -1, "loopType": "Yoyo", "ignoreTimeScale": true, "autoPlay": false})"));
  // Scaled time stands still for the whole test, so any change of scale must come from real time.
  runtime_.time().timeScale = 0.0f;
  Frames(2);
  // With `autoPlay` false the two frames pass without a change, although real time has gone on.
  EXPECT_EQ(hand.transform().localScale(), glm::vec3(1.0f));
  pulse.RecreateAndPlay();
  // One frame is half of the 0.25 s, so the scale is halfway between 1 and 2.
  Frames(1);
  EXPECT_FLOAT_EQ(hand.transform().localScale().x, 1.5f);
  pulse.Pause();
  // Three frames would carry a running yoyo well past this point. The pause keeps its place, so a
  // single frame after `Play` finishes the way to 2.
  Frames(3);
  EXPECT_FLOAT_EQ(hand.transform().localScale().x, 1.5f);
  pulse.Play();
  Frames(1);
  EXPECT_FLOAT_EQ(hand.transform().localScale().x, 2.0f);
}

// The animation cannot play without the runtime's tween manager: a run without one is
// misassembled and stops at the animation's start, naming it.
TEST(TweenAnimation, StartingWithoutATweenManagerStopsNamingTheObject) {
  // A bare runtime instead of the fixture, since the fixture brings a manager along. Adding the
  // component is outside the try block and must succeed; the service is looked up when the first
  // frame starts the component.
  engine::Runtime runtime;
  runtime.scene().CreateObject("tyre").AddComponent<TweenAnimation>(
      Parse(R"({"property": "Scale", "end": [2, 2, 2], "duration": 1})"));
  try {
    runtime.Frame(1.0f / 60.0f);
    ADD_FAILURE() << "no throw";
  } catch (const engine::MissingService& error) {
    // Just the beginning is compared, which leaves the rest of the message free to change.
    EXPECT_THAT(error.what(), testing::StartsWith("tween animation on \"tyre\" needs the "
                                                  "engine::tween::TweenManager service"));
  }
}

TEST_F(TweenTest, DestroyingTheObjectEndsItsAnimation) {
  engine::GameObject& tyre = runtime_.scene().CreateObject("tyre");
  // It loops endlessly, so it cannot have run out by itself before the count is taken.
  auto& spin = tyre.AddComponent<TweenAnimation>(
      Parse(R"({"property": "LocalMove", "end": [0, 1, 0], "duration": 1, "loops": -1})"));
  Frames(1);
  EXPECT_TRUE(spin.tween().IsActive());
  // `spin` refers to a component of this object and is not used from here on. One more frame runs
  // before the count, so the test does not require the tween to vanish within `Destroy` itself.
  runtime_.scene().Destroy(tyre);
  Frames(1);
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

}  // namespace
