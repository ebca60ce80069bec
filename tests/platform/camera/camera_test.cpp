#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/camera/camera_brain.h"
#include "platform/camera/damping.h"
#include "platform/camera/virtual_camera.h"
#include "platform/runtime/runtime.h"

namespace engine {
namespace {

TEST(Damping, ClosesNinetyNinePercentOfAGapInTheDampingTimeAtAnyFrameRate) {
  for (float damping : {0.25f, 1.0f, 5.0f}) {
    for (int steps : {1, 7, 60, 240}) {
      float position = 0.0f;
      const float dt = damping / static_cast<float>(steps);
      for (int i = 0; i < steps; ++i) position += (10.0f - position) * DampingFactor(damping, dt);
      EXPECT_NEAR(position, 9.9f, 1e-3f) << "damping " << damping << ", " << steps << " steps";
    }
  }
}

TEST(Damping, ZeroFollowsAtOnceAndAStillFrameMovesNothing) {
  EXPECT_FLOAT_EQ(DampingFactor(0.0f, 1.0f / 60.0f), 1.0f);
  EXPECT_FLOAT_EQ(DampingFactor(1.0f, 0.0f), 0.0f);
  const glm::vec3 out = Damp({0, 0, 0}, {4, 4, 4}, {0.0f, 1.0f, 2.0f}, 1.0f);
  EXPECT_FLOAT_EQ(out.x, 4.0f);
  EXPECT_NEAR(out.y, 4.0f * 0.99f, 1e-4f);
  EXPECT_NEAR(out.z, 4.0f * 0.9f, 1e-4f);  // one second of a two-second damping: 1 - 0.01^0.5
}

class CameraRig : public ::testing::Test {
 protected:
  VirtualCamera& Rig(const char* name, int priority, const glm::vec3& offset) {
    GameObject& go = runtime_.scene().CreateObject(name);
    auto& v = go.AddComponent<VirtualCamera>();
    v.SetFollow(&target_->transform());
    v.SetFollowOffset(offset);
    v.SetDamping(glm::vec3(0.0f));
    v.SetPriority(priority);
    return v;
  }
  void Step(float dt) { brain_.Update(dt); }

  Runtime runtime_;
  CameraBrain brain_{runtime_};
  GameObject* target_ = &runtime_.scene().CreateObject("Target");
  Camera* camera_ = &runtime_.scene().CreateObject("Camera").AddComponent<Camera>();
};

// A follow area stops the camera at its edges while the target goes on; an axis whose minimum
// lies above its maximum holds their middle; cleared, the camera follows freely again.
TEST_F(CameraRig, AFollowAreaStopsTheCameraAtItsEdges) {
  VirtualCamera& rig = Rig("Rig", 10, {0, 5, -5});
  rig.SetFollowArea({-2.0f, 4.0f}, {2.0f, 1.0f});
  struct Case {
    glm::vec3 target;
    glm::vec3 camera;
  };
  const Case cases[] = {
      {{1, 0, 0}, {1, 5, -2.5f}},  // inside across; along z held at the middle of 4 and 1
      {{9, 3, 7}, {2, 8, -2.5f}},  // stopped at the right edge; y follows as it is
      {{-9, 0, -7}, {-2, 5, -2.5f}},
  };
  for (const Case& c : cases) {
    target_->transform().SetPosition(c.target);
    Step(0.016f);
    EXPECT_EQ(camera_->transform().position(), c.camera) << c.target.x << "," << c.target.z;
  }
  rig.ClearFollowArea();
  target_->transform().SetPosition({9, 0, 7});
  Step(0.016f);
  EXPECT_EQ(camera_->transform().position(), glm::vec3(9, 5, 2));
}

TEST_F(CameraRig, FollowsWithPerAxisDamping) {
  VirtualCamera& rig = Rig("Rig", 10, {0, 5, -5});
  rig.SetDamping({0.0f, 1.0f, 1.0f});
  Step(0.016f);  // the first update jumps into place
  EXPECT_EQ(camera_->transform().position(), glm::vec3(0, 5, -5));
  target_->transform().SetPosition({10, 10, 10});
  for (int i = 0; i < 60; ++i) Step(1.0f / 60.0f);
  const glm::vec3 p = camera_->transform().position();
  EXPECT_FLOAT_EQ(p.x, 10.0f);  // no damping on x
  EXPECT_NEAR(p.y, 5.0f + 10.0f * 0.99f, 1e-3f);
  EXPECT_NEAR(p.z, -5.0f + 10.0f * 0.99f, 1e-3f);
}

TEST_F(CameraRig, LooksAtItsTargetOrKeepsItsOwnRotation) {
  VirtualCamera& rig = Rig("Rig", 10, {0, 10, -10});
  rig.transform().SetEulerAngles({30, 0, 0});
  rig.SetFieldOfView(48.0f);
  Step(0.02f);
  EXPECT_NEAR(camera_->transform().eulerAngles().x, 30.0f, 1e-3f);
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 48.0f);
  rig.SetLookAt(&target_->transform());
  Step(0.02f);
  const glm::vec3 toTarget =
      glm::normalize(target_->transform().position() - camera_->transform().position());
  EXPECT_GT(glm::dot(camera_->transform().forward(), toTarget), 0.9999f);
}

TEST_F(CameraRig, HighestPriorityEnabledRigDrivesAndSwitchesBlend) {
  brain_.blendTime = 1.0f;
  VirtualCamera& low = Rig("Low", 5, {0, 0, -10});
  VirtualCamera& high = Rig("High", 20, {0, 10, 0});
  Step(0.1f);
  EXPECT_EQ(brain_.liveCamera(), &high);
  EXPECT_EQ(camera_->transform().position(), glm::vec3(0, 10, 0));  // the first live rig cuts in

  high.SetEnabled(false);
  Step(0.5f);
  EXPECT_EQ(brain_.liveCamera(), &low);
  EXPECT_TRUE(brain_.isBlending());
  const glm::vec3 mid = camera_->transform().position();
  EXPECT_NEAR(mid.y, 5.0f, 1e-3f);  // halfway in time is halfway with an ease in and out
  EXPECT_NEAR(mid.z, -5.0f, 1e-3f);
  Step(0.6f);
  EXPECT_FALSE(brain_.isBlending());
  EXPECT_EQ(camera_->transform().position(), glm::vec3(0, 0, -10));

  // No enabled rig: the camera keeps its last pose.
  low.SetEnabled(false);
  target_->transform().SetPosition({50, 0, 0});
  Step(0.1f);
  EXPECT_EQ(brain_.liveCamera(), nullptr);
  EXPECT_EQ(camera_->transform().position(), glm::vec3(0, 0, -10));
}

TEST_F(CameraRig, RunsInTheFrameWithGameTime) {
  VirtualCamera& rig = Rig("Rig", 10, {0, 2, 0});
  rig.SetDamping(glm::vec3(1.0f));
  runtime_.Frame(0.016f);
  target_->transform().SetPosition({0, 0, 8});
  runtime_.time().timeScale = 0.0f;  // paused game: the camera holds
  runtime_.Frame(0.5f);
  EXPECT_EQ(camera_->transform().position(), glm::vec3(0, 2, 0));
  runtime_.time().timeScale = 1.0f;
  runtime_.Frame(0.25f);
  EXPECT_GT(camera_->transform().position().z, 0.0f);
  EXPECT_LT(camera_->transform().position().z, 8.0f);
}

}  // namespace
}  // namespace engine
