/*
 * Runs the transform shortcuts (moves, scales, rotations, jumps and shakes) on scene objects and
 * checks where the object is at chosen frames. Moves and scales are compared by component,
 * rotations by the angle between two quaternions, since different Euler angles can describe the
 * same rotation. Jumps are checked against a height formula kept here, separate from the shortcut.
 * Shakes are sampled on the frames where their swings peak, which ties the swing count, the
 * duration and the frame length together.
 */
#include "platform/tween/shortcuts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "tween_fixture.h"

using engine::Transform;
using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::RotateMode;
using engine::tween::ShakeRandomness;
using engine::tween::Tween;
using tween_testing::TweenTest;

namespace {

// Angle in degrees between two rotations (through atan2, which stays precise near zero).
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  // The rotation that leads from a to b. Its vector part has the length of the sine of half the
  // angle and w is the cosine: for a quarter turn both are about 0.7071, atan2 gives 45 degrees
  // and doubling gives 90. q and -q are the same rotation, so the sign of w is dropped and the
  // result stays within 0 to 180.
  const glm::quat d = glm::conjugate(glm::normalize(a)) * glm::normalize(b);
  return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)));
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class ShortcutTest : public TweenTest {
 protected:
  Transform& Make(const char* name, engine::GameObject* parent = nullptr) {
    return runtime_.scene().CreateObject(name, parent).transform();
  }
};

TEST_F(ShortcutTest, MoveWorksInWorldSpaceAndLocalMoveUnderTheParent) {
  engine::GameObject& parent = runtime_.scene().CreateObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  Transform& world = Make("world", &parent);
  Transform& local = Make("local", &parent);
  // The parent stands at x = 10, so the same point has different numbers in the two spaces: world
  // 12 is local 2, and local 1 is world 11. Mixing the spaces up would be off by 10.
  Move(tweens_, world, {12, 1, 0}, 0.5f);
  LocalMove(tweens_, local, {1, 2, 3}, 0.5f);
  Frames(4);
  ExpectVec(world.position(), {12, 1, 0});
  ExpectVec(world.localPosition(), {2, 1, 0});
  ExpectVec(local.position(), {11, 2, 3});
}

TEST_F(ShortcutTest, SingleAxisMovesLeaveTheOtherAxesFree) {
  Transform& car = Make("car");
  MoveZ(tweens_, car, 8.0f, 1.0f).SetEase(Ease::Linear);
  Frames(4);
  // Halfway through, x is changed while y and z are written back as they are. A tween that wrote
  // the whole position would pull x back to 0.
  car.SetPosition({3, car.position().y, car.position().z});  // someone else steers x
  Frames(4);
  ExpectVec(car.position(), {3, 0, 8});

  Transform& part = Make("part");
  part.SetLocalPosition({0, 0.5f, 0});
  // The height is still 0.5 when the argument is read, so the tween runs from 6.5 down to 0.
  LocalMoveY(tweens_, part, 0.0f, 0.5f).From(part.localPosition().y + 6.0f);
  EXPECT_FLOAT_EQ(part.localPosition().y, 6.5f);  // the start height applies at once
  Frames(4);
  EXPECT_FLOAT_EQ(part.localPosition().y, 0.0f);
}

TEST_F(ShortcutTest, ScaleToANumberScalesEveryAxis) {
  Transform& hole = Make("hole");
  Scale(tweens_, hole, 1.25f, 0.25f).From(0.25f);
  ExpectVec(hole.localScale(), glm::vec3(0.25f));
  Frames(2);
  ExpectVec(hole.localScale(), glm::vec3(1.25f));
}

// Angles are Euler degrees. `halfway` is what tells the two ways round apart, because both arrive
// at the same `end`.
struct TurnCase {
  const char* name;
  glm::vec3 start;
  glm::vec3 end;
  glm::vec3 halfway;
};

class FastRotation : public ShortcutTest, public testing::WithParamInterface<TurnCase> {};

TEST_P(FastRotation, TakesTheShortestWay) {
  const TurnCase& c = GetParam();
  Transform& lid = Make("lid");
  lid.SetLocalEulerAngles(c.start);
  LocalRotate(tweens_, lid, c.end, 1.0f).SetEase(Ease::Linear);
  Frames(4);
  EXPECT_LT(AngleBetween(lid.localRotation(), Transform::EulerToQuat(c.halfway)), 1e-2f);
  Frames(4);
  EXPECT_LT(AngleBetween(lid.localRotation(), Transform::EulerToQuat(c.end)), 1e-2f);
}

// From 350 to 10 the short way is 20 degrees through 0, where the long way would be at 180 by half
// time. 270 is the same rotation as -90, so it passes -45 and not 135. The lambda turns `name`
// into part of the test name, so names must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Turns, FastRotation,
    testing::Values(TurnCase{"LidOpens", {0, 0, 0}, {-135, 0, 0}, {-67.5f, 0, 0}},
                    TurnCase{"AcrossZero", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}},
                    TurnCase{"NeverTheLongWay", {0, 0, 0}, {0, 270, 0}, {0, -45, 0}}),
    [](const testing::TestParamInfo<TurnCase>& param) { return param.param.name; });

TEST_F(ShortcutTest, RotateWorksOnTheWorldRotation) {
  engine::GameObject& rig = runtime_.scene().CreateObject("rig");
  // With the rig turned by 90 degrees, a target applied as a local rotation would leave the
  // camera's world rotation somewhere else.
  rig.transform().SetLocalEulerAngles({0, 90, 0});
  Transform& camera = Make("camera", &rig);
  Rotate(tweens_, camera, {30, 180, 0}, 0.25f);
  Frames(2);
  EXPECT_LT(AngleBetween(camera.rotation(), Transform::EulerToQuat({30, 180, 0})), 1e-2f);
}

TEST_F(ShortcutTest, BeyondThreeSixtySpinsThroughEveryAngle) {
  Transform& tyre = Make("tyre");
  // Two whole turns end where they began, so a shortest-way rotation would not move at all. Here
  // 720 degrees in 1 s make 90 per frame, and the eighth frame completes the first loop.
  Tween spin = LocalRotate(tweens_, tyre, {720, 0, 0}, 1.0f, RotateMode::FastBeyond360)
                   .SetRelative()
                   .SetEase(Ease::Linear)
                   .SetLoops(-1);
  for (int i = 1; i <= 8; ++i) {
    Frames(1);
    const float expected = 90.0f * static_cast<float>(i);
    EXPECT_LT(AngleBetween(tyre.localRotation(), Transform::EulerToQuat({expected, 0, 0})), 1e-2f)
        << "after " << i << " frames";
  }
  EXPECT_TRUE(spin.IsActive());
  // The tween is found through the transform it was created for, without an id.
  EXPECT_EQ(tweens_.KillTarget(tyre), 1);
}

// Height above the straight line of a jump at linear progress p, as jumps are defined: out-quad
// up to the top, the same curve backwards down.
float HopHeight(float p, int jumps, float power) {
  // The whole part of `along` tells which hop it is and the fraction how far into it. With 2
  // jumps, p = 0.125 gives 0.25 of the first hop, `half` becomes 0.5 and the height 0.5 * 1.5 =
  // 0.75 of `power`; p = 0.25 is the top.
  const float along = p * static_cast<float>(jumps);
  // Ends on the line for p at or slightly above 1, where rounding could otherwise begin another
  // hop.
  const float hop = along >= static_cast<float>(jumps) ? 0.0f : along - std::floor(along);
  const float half = hop < 0.5f ? hop * 2.0f : (1.0f - hop) * 2.0f;
  return power * half * (2.0f - half);
}

TEST_F(ShortcutTest, AJumpPeaksAtItsPowerAndGoesStraightInXAndZ) {
  Transform& shot = Make("projectile");
  Jump(tweens_, shot, {4, 0, 2}, 1.3f, 1, 1.0f).SetEase(Ease::Linear);
  float highest = 0.0f;
  for (int i = 1; i <= 16; ++i) {
    // Sixteen steps of 1/16 s put the eighth exactly on half time, so the peak itself is sampled.
    Frames(1, 0.0625f);
    const float p = static_cast<float>(i) / 16.0f;
    const glm::vec3 at = shot.position();
    EXPECT_NEAR(at.x, 4.0f * p, 1e-5f);
    EXPECT_NEAR(at.z, 2.0f * p, 1e-5f);
    EXPECT_NEAR(at.y, HopHeight(p, 1, 1.3f), 1e-5f);
    highest = std::max(highest, at.y);
  }
  EXPECT_FLOAT_EQ(highest, 1.3f);  // reached at half time
  ExpectVec(shot.position(), {4, 0, 2});
}

TEST_F(ShortcutTest, TheEaseMovesTheWholeJumpAsOne) {
  Transform& shot = Make("projectile");
  shot.SetPosition({0, 1, 0});
  // The line climbs from y = 1 to 3, which gives the 1 + 2p below, and two hops of height 2 are
  // added to it.
  Jump(tweens_, shot, {8, 3, 0}, 2.0f, 2, 1.0f).SetEase(Ease::InSine);
  for (int i = 1; i <= 16; ++i) {
    Frames(1, 0.0625f);
    // x tells how far along the eased jump is; y follows from it alone.
    const float p = shot.position().x / 8.0f;
    // `Evaluate` needs no using declaration: it is found through the namespace of its `Ease`
    // argument.
    EXPECT_NEAR(p, Evaluate(Ease::InSine, static_cast<float>(i) / 16.0f), 1e-5f);
    EXPECT_NEAR(shot.position().y, 1.0f + 2.0f * p + HopHeight(p, 2, 2.0f), 1e-4f);
  }
  ExpectVec(shot.position(), {8, 3, 0});
}

// The x angle of a rotation, as a signed angle for small rotations about x.
float XAngle(const Transform& t) {
  const float x = Transform::QuatToEuler(t.localRotation()).x;
  // Maps the upper half of the circle to negative angles, so 330 reads as -30 and a swing
  // backwards can be compared by sign.
  return x > 180.0f ? x - 360.0f : x;
}

TEST_F(ShortcutTest, AShakeFadesOutToWhereItStarted) {
  // 7 swings a second over 1 s: the swings fall exactly on frames of 1/8 s.
  Transform& model = Make("model");
  ShakeRotation(tweens_, model, 1.0f, {30, 0, 0}, 7, 0.0f, true).SetEase(Ease::Linear);
  for (int i = 0; i < 7; ++i) {
    Frames(1);
    // Swing i is reached at frame i + 1. Strength falls by a seventh of 30 per swing: 30, then
    // -25.71, down to 4.29 for the last, and the eighth frame is the way home.
    const float reach = 30.0f * (1.0f - static_cast<float>(i) / 7.0f);
    EXPECT_NEAR(XAngle(model), i % 2 == 0 ? reach : -reach, 1e-2f) << "swing " << i;
  }
  Frames(1);
  EXPECT_LT(AngleBetween(model.localRotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
}

TEST_F(ShortcutTest, AShakeWithoutFadeKeepsItsStrengthAndReturns) {
  Transform& model = Make("model");
  // A small tilt about z makes the start differ from the identity, so returning to the start is
  // told apart from resetting the rotation.
  model.SetLocalEulerAngles({0, 0, 0.4f});
  const glm::quat start = model.localRotation();
  ShakeRotation(tweens_, model, 1.0f, {20, 0, 0}, 7, 0.0f, false).SetEase(Ease::Linear);
  Frames(7);
  EXPECT_NEAR(AngleBetween(model.localRotation(), start), 20.0f, 1e-2f);  // the last swing
  Frames(1);
  EXPECT_LT(AngleBetween(model.localRotation(), start), 1e-3f);
}

TEST_F(ShortcutTest, HarmonicShakesKeepSwingingBackAndForth) {
  Transform& model = Make("model");
  ShakeRotation(tweens_, model, 1.0f, {30, 0, 0}, 7, 90.0f, false, ShakeRandomness::Harmonic)
      .SetEase(Ease::Linear);
  for (int i = 0; i < 7; ++i) {
    Frames(1);
    // Flipping the odd swings makes the expected sign positive throughout, so a swing to the wrong
    // side fails the lower bound. That bound is 30 * cos 45, about 21.21.
    const float x = XAngle(model) * (i % 2 == 0 ? 1.0f : -1.0f);
    EXPECT_GE(x, 30.0f * std::cos(glm::radians(45.0f)) - 1e-3f) << "swing " << i;
    EXPECT_LE(x, 30.0f + 1e-3f) << "swing " << i;
  }
}

TEST(Shake, TheSameSeedGivesTheSameShake) {
  // Builds a fresh runtime and manager per call, so the seed is the one input that differs between
  // runs.
  auto run = [](std::uint64_t seed) {
    engine::Runtime runtime(seed);
    engine::tween::TweenManager tweens(runtime);
    Transform& t = runtime.scene().CreateObject("m").transform();
    ShakeRotation(tweens, t, 1.0f, {10, 10, 10}, 7, 180.0f);
    std::vector<glm::quat> path;
    for (int i = 0; i < 8; ++i) {
      runtime.Frame(0.125f);
      path.push_back(t.localRotation());
    }
    return path;
  };
  // Quaternions are compared exactly: the same seed must repeat the path bit for bit, not just
  // closely.
  EXPECT_EQ(run(5), run(5));
  EXPECT_NE(run(5), run(6));
}

}  // namespace
