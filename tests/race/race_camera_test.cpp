// The race camera's pieces on their own: what is in the picture, how far the camera draws back
// to keep a rival in it, the share of the sense of speed, the director's feel laid over its
// views and kicks, and the rival markers' places and texts.

#include "race/race_camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "core/camera_director.h"
#include "gauge_world.h"
#include "platform/camera/virtual_camera.h"
#include "platform/runtime/transform.h"
#include "platform/tween/ease.h"
#include "race/rival_markers.h"

namespace race_camera_test {
namespace {

// The race's view: 6.5 up and 10 behind the car at the origin, looking 30 degrees down, on a
// phone held upright.
vantrel::RaceView RaceViewOfCarAtOrigin() {
  vantrel::RaceView view;
  view.position = {0.0f, 6.5f, -10.0f};
  view.rotation = engine::Transform::EulerToQuat({30.0f, 0.0f, 0.0f});
  view.fieldOfView = 60.0f;
  view.aspect = 540.0f / 960.0f;
  return view;
}

TEST(RaceFrameTest, APointIsInThePictureOnlyInsideTheMarginAndInFront) {
  const vantrel::RaceView view = RaceViewOfCarAtOrigin();
  struct Case {
    const char* what;
    glm::vec3 at;
    bool in;
  };
  for (const Case& c : {Case{"the car", {0.0f, 0.6f, 0.0f}, true},
                        Case{"a rival 20 ahead in the next lane", {2.5f, 0.6f, 20.0f}, true},
                        Case{"a rival beside the car, two lanes over", {5.0f, 0.6f, 0.0f}, false},
                        Case{"a rival 6 behind", {-2.5f, 0.6f, -6.0f}, false},
                        Case{"behind the camera", {0.0f, 6.5f, -12.0f}, false},
                        Case{"above the horizon", {0.0f, 30.0f, 20.0f}, false}}) {
    EXPECT_EQ(vantrel::InFrame(view, c.at, 0.1f), c.in) << c.what;
  }
}

TEST(RaceFrameTest, TheCameraDrawsBackJustEnoughToFrameTheCarAndTheRival) {
  const vantrel::RaceView view = RaceViewOfCarAtOrigin();
  const glm::vec3 back = glm::normalize(glm::vec3(0.0f, 6.5f, -10.0f));
  const glm::vec3 car(0.0f, 0.6f, 0.0f);
  // Already in the picture: no pull.
  const glm::vec3 ahead[] = {car, {2.5f, 0.6f, 15.0f}};
  EXPECT_EQ(vantrel::FramingPull(view, back, ahead, 0.1f, 12.0f), 0.0f);
  // Beside the car: the least pull that frames both, a step less does not.
  const glm::vec3 beside[] = {car, {5.0f, 0.6f, 0.0f}};
  const float pull = vantrel::FramingPull(view, back, beside, 0.1f, 12.0f);
  EXPECT_GT(pull, 0.0f);
  EXPECT_LT(pull, 12.0f);
  vantrel::RaceView pulled = view;
  pulled.position += back * pull;
  for (const glm::vec3& p : beside) EXPECT_TRUE(vantrel::InFrame(pulled, p, 0.1f));
  pulled.position = view.position + back * (pull - 0.25f);
  EXPECT_FALSE(vantrel::InFrame(pulled, beside[1], 0.1f));
  // Too far behind to frame within the limit: the limit.
  const glm::vec3 farBehind[] = {car, {5.0f, 0.6f, -40.0f}};
  EXPECT_EQ(vantrel::FramingPull(view, back, farBehind, 0.1f, 12.0f), 12.0f);
}

TEST(RaceFrameTest, TheSenseOfSpeedGrowsFromRestToFullSpeed) {
  struct Case {
    float speed, full, share;
  };
  for (const Case& c :
       {Case{0.0f, 30.0f, 0.0f}, Case{-5.0f, 30.0f, 0.0f}, Case{15.0f, 30.0f, 0.5f},
        Case{30.0f, 30.0f, 1.0f}, Case{60.0f, 30.0f, 1.0f}, Case{10.0f, 0.0f, 0.0f}}) {
    EXPECT_NEAR(vantrel::SpeedShare(c.speed, c.full), c.share, 1e-5f)
        << c.speed << " of " << c.full;
  }
  EXPECT_LT(vantrel::SpeedShare(5.0f, 30.0f), 5.0f / 30.0f) << "it eases in";
}

TEST(DirectorFeelTest, TheFeelLiesOverTheViewsAndTheKicksAndGoesAtTheLevelsSetUp) {
  gauge_test::GaugeWorld world;
  vantrel::CameraDirector& director = *world.director;
  engine::VirtualCamera& camera = *world.virtualCamera;
  const glm::vec3 race(0.0f, 6.5f, -10.0f);
  director.ChangeOffset(race, 0.5f, engine::tween::Ease::Linear);
  world.Frames(10);
  const vantrel::CameraDirector::Feel feel{5.0f, {0.3f, -0.7f, -1.4f}};
  director.SetFeel(feel);
  EXPECT_NEAR(camera.fieldOfView(), 65.0f, 1e-4f);
  // The offset tween runs on to its view, the feel over it.
  world.Frames(40);
  EXPECT_NEAR(glm::distance(camera.followOffset(), race + feel.offset), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::distance(director.viewOffset(), race), 0.0f, 1e-4f);
  // A tap's kick narrows the view from where the feel has it and comes back there.
  director.ChangeAndReturnFOV(56.0f, 0.2f, 0.7f);
  world.Frames(12);
  EXPECT_NEAR(camera.fieldOfView(), 61.0f, 0.3f);
  world.Frames(60);
  EXPECT_NEAR(camera.fieldOfView(), 65.0f, 1e-3f);
  // A new feel replaces the old one; none is the views alone.
  director.SetFeel({2.0f, {0.0f, 0.0f, -3.0f}});
  EXPECT_NEAR(glm::distance(camera.followOffset(), race + glm::vec3(0.0f, 0.0f, -3.0f)), 0.0f,
              1e-4f);
  director.SetInitialRotations();
  EXPECT_EQ(camera.fieldOfView(), 60.0f);
  EXPECT_NEAR(glm::distance(camera.followOffset(), race), 0.0f, 1e-4f);
}

TEST(RivalMarkerTest, APlaceCountsTheFinishedFirstThenThoseFurtherOn) {
  using vantrel::CarStanding;
  // The player (index 0) at 50; rivals at 62 and 40 racing, one finished second, one first.
  const CarStanding racing[] = {{0, 50.0f}, {0, 62.0f}, {0, 40.0f}};
  EXPECT_EQ(vantrel::PlaceNow(racing, 0), 2);
  EXPECT_EQ(vantrel::PlaceNow(racing, 1), 1);
  EXPECT_EQ(vantrel::PlaceNow(racing, 2), 3);
  const CarStanding finished[] = {{0, 150.0f}, {2, 205.0f}, {0, 160.0f}, {1, 210.0f}};
  EXPECT_EQ(vantrel::PlaceNow(finished, 3), 1);
  EXPECT_EQ(vantrel::PlaceNow(finished, 1), 2);
  EXPECT_EQ(vantrel::PlaceNow(finished, 2), 3);
  EXPECT_EQ(vantrel::PlaceNow(finished, 0), 4);
}

TEST(RivalMarkerTest, TheTextSaysThePlaceAndTheGapInWholeMetres) {
  struct Case {
    int place;
    float ahead;
    const char* text;
  };
  for (const Case& c :
       {Case{2, 12.3f, "2nd +12 m"}, Case{1, 0.2f, "1st +0 m"}, Case{3, -7.6f, "3rd -8 m"},
        Case{4, -30.0f, "4th -30 m"}, Case{11, 5.5f, "11th +6 m"}}) {
    EXPECT_EQ(vantrel::RivalMarkerText(c.place, c.ahead), c.text);
  }
}

}  // namespace
}  // namespace race_camera_test
