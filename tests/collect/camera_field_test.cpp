// The collect camera in the game: it follows the hole but stops where the far border is still
// on its row, and lets go of the field once it follows something else.

#include "core/camera_director.h"
#include "game_fixture.h"
#include "platform/camera/virtual_camera.h"

namespace collect_test {
namespace {

TEST_F(GameTest, TheCameraKeepsTheFarBorderInViewAndLetsGoAfterTheHole) {
  ASSERT_TRUE(game_.StartGame());
  // An empty field, so the hole keeps its starting size (and the camera its starting offset).
  for (vantrel::Obstacle* o : game_.Resting()) {
    game_.runtime().scene().Destroy(*o->gameObject().parent());
  }
  game_.TapStart();
  auto* rig = game_.Find<engine::VirtualCamera>();
  ASSERT_NE(rig, nullptr);
  const engine::Screen& screen = game_.frontEnd().screen();
  engine::Camera* camera = engine::Camera::main(game_.runtime().scene());
  const float up = 17.0f;  // level 1's far border
  // To the far border at full speed, then a moment for the camera to settle.
  game_.Steer({0.0f, 1.0f});
  game_.Seconds(4.0f);
  game_.Steer({0.0f, 0.0f});
  game_.Seconds(1.0f);
  ASSERT_GT(game_.hole->transform().position().z, up - 1.0f);
  EXPECT_TRUE(rig->hasFollowArea());
  const float row = camera->WorldToScreenPoint({0.0f, 0.0f, up}, screen).y / screen.height;
  EXPECT_GE(row, 0.75f - 0.01f) << "the far border came down the screen";
  // Still on the screen: the hole, under its far border.
  const float hole = camera->WorldToScreenPoint(game_.hole->transform().position(), screen).y;
  EXPECT_LT(hole / screen.height, row);

  game_.Find<vantrel::CameraDirector>()->ChangeTarget(&game_.level()->transform());
  game_.Frames(1);
  EXPECT_FALSE(rig->hasFollowArea());
}

}  // namespace
}  // namespace collect_test
