/*
 * Tests that a Billboard takes on the rotation of the main camera instead of pointing at its
 * position. Each test places cameras and labels in a bare runtime, runs a frame or calls SetRot
 * directly, and compares the forward and up directions of both. The cases cover when the label
 * turns within a frame, cameras that appear or change later, and a scene with no camera.
 */
#include "feedback/billboard.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/runtime/runtime.h"

namespace {

using vantrel::Billboard;

class BillboardTest : public ::testing::Test {
 protected:
  // The tag is what marks the object as the main camera. Angles are in degrees.
  engine::GameObject& AddCamera(const glm::vec3& position, const glm::vec3& euler) {
    auto& cam = runtime_.scene().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(position);
    cam.transform().SetEulerAngles(euler);
    return cam;
  }
  Billboard& AddLabel(const glm::vec3& position) {
    auto& label = runtime_.scene().CreateObject("Label");
    label.transform().SetPosition(position);
    return label.AddComponent<Billboard>();
  }
  // Forward alone would leave roll unchecked, so up is compared as well. A dot product above
  // 0.9999 allows less than one degree of difference.
  static void ExpectFacesLike(const Billboard& b, const engine::GameObject& cam) {
    EXPECT_GT(glm::dot(b.transform().forward(), cam.transform().forward()), 0.9999f);
    EXPECT_GT(glm::dot(b.transform().up(), cam.transform().up()), 0.9999f);
  }
  void Frame() { runtime_.Frame(1.0f / 60); }

  engine::Runtime runtime_;
};

TEST_F(BillboardTest, StaysParallelToTheViewWhereverItIs) {
  auto& cam = AddCamera({0, 12, -8}, {50, 0, 0});
  std::vector<Billboard*> labels = {&AddLabel({0, 0, 0}), &AddLabel({30, 2, 40}),
                                    &AddLabel({-5, 1, -7.5f}), &AddLabel({0, 11, -7})};
  Frame();
  for (Billboard* b : labels) ExpectFacesLike(*b, cam);

  // The camera turns and moves: every label follows in the same frame.
  cam.transform().SetEulerAngles({20, 135, 10});
  cam.transform().SetPosition({50, 3, 50});
  Frame();
  for (Billboard* b : labels) ExpectFacesLike(*b, cam);
}

TEST_F(BillboardTest, LooksTheCameraWayNotAtTheCamera) {
  auto& cam = AddCamera({0, 0, 0}, {0, 0, 0});
  Billboard& side = AddLabel({10, 0, 10});
  Frame();
  // The label sits 45 degrees off the view axis. Turned along the line to the camera it would give
  // a dot product of about 0.71 at most, so only copying the view direction passes.
  EXPECT_GT(glm::dot(side.transform().forward(), glm::vec3(0, 0, 1)), 0.9999f);
  ExpectFacesLike(side, cam);
}

TEST_F(BillboardTest, CameraLookingStraightDownIsFine) {
  // Here the view direction is parallel to the world's up axis, where a rotation built from those
  // two vectors would be undefined.
  auto& cam = AddCamera({0, 20, 0}, {90, 0, 0});
  Billboard& b = AddLabel({3, 0, 3});
  Frame();
  ExpectFacesLike(b, cam);
}

TEST_F(BillboardTest, TurnsAfterTheCameraMovesInItsStage) {
  auto& cam = AddCamera({0, 10, -10}, {45, 0, 0});
  // A camera rig that moves the camera in the camera stage, as the virtual camera does; it is set
  // up with the engine, before any scene object.
  const engine::FrameHook rig = runtime_.AddHook(engine::Stage::Camera, [&] {
    cam.transform().SetEulerAngles({30, 60, 0});
  });
  Billboard& b = AddLabel({0, 0, 0});
  Frame();
  ExpectFacesLike(b, cam);
}

TEST_F(BillboardTest, CameraMadeLaterIsPickedUp) {
  Billboard& b = AddLabel({1, 2, 3});
  // This frame runs without a camera, and the label must go on looking for one afterwards.
  Frame();
  auto& cam = AddCamera({0, 5, -5}, {30, 20, 0});
  Frame();
  ExpectFacesLike(b, cam);
}

TEST_F(BillboardTest, SetRotUsesTheCurrentMainCamera) {
  auto& first = AddCamera({0, 5, -5}, {30, 0, 0});
  Billboard& b = AddLabel({0, 0, 0});
  // The first camera keeps its tag but is inactive, so SetRot has to pick the second, which faces
  // the opposite way.
  first.SetActive(false);
  auto& second = AddCamera({0, 5, 5}, {30, 180, 0});
  b.SetRot();
  ExpectFacesLike(b, second);
}

TEST_F(BillboardTest, WithoutCameraNothingMoves) {
  Billboard& b = AddLabel({0, 0, 0});
  b.transform().SetEulerAngles({0, 45, 0});
  const glm::quat before = b.transform().rotation();
  Frame();
  b.SetRot();
  // A quaternion and its negative describe the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(before, b.transform().rotation())), 0.9999f);
}

}  // namespace
