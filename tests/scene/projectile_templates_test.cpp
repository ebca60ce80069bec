// What each shipped obstacle kind fires into the car.

#include "scene/projectile_templates.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/projectile.h"
#include "scene/collect_content.h"
#include "scene/obstacle_templates.h"

namespace scene {
namespace {

// VANTREL_ASSETS wins when it is set. Otherwise the path is relative, so the test has to run from
// the folder that holds assets.
std::filesystem::path SourceAssets() {
  const char* root = std::getenv("VANTREL_ASSETS");
  return root ? std::filesystem::path(root) : std::filesystem::path("assets");
}

TEST(ProjectileTemplatesTest,
     EveryShippedKindFiresAProjectileThatLooksLikeItAndCollidesWithNothing) {
  engine::ResourceStore resources(SourceAssets());
  auto loaded = LoadCollectContent(resources);
  ASSERT_TRUE(loaded) << loaded.error();
  const CollectContent& content = *loaded.value();
  ASSERT_FALSE(content.catalog.kinds.empty());

  // The runtime is given the addresses of these two, so they are declared before it and destroyed
  // after it.
  vantrel::SilentAudio silent;
  vantrel::NoHaptics noHaptics;
  engine::Runtime runtime;
  runtime.SetService<vantrel::GameAudio>(&silent);
  runtime.SetService<vantrel::GameHaptics>(&noHaptics);
  engine::tween::TweenManager tweens{runtime};
  engine::PhysicsWorld physics{runtime};
  // The scene goes before the tweens and the physics: its obstacles kill their tweens as they go.
  struct UnloadFirst {
    engine::Runtime& runtime;
    // Locals are destroyed in reverse order, so this one, declared last of them, unloads the scene
    // first, also when a failed assertion leaves the test early.
    ~UnloadFirst() { runtime.UnloadScene(); }
  } unloadFirst{runtime};
  // Has to come before the loop, which instantiates the templates by each kind's projectilePrefab
  // name.
  RegisterProjectileTemplates(runtime.templates(), content);
  for (const vantrel::ObstacleKind& kind : content.catalog.kinds) {
    SCOPED_TRACE(kind.name);
    // Away from the origin on each axis, so a shot left at a default position would fail the check
    // below.
    const glm::vec3 hole(1.0f, -0.5f, 2.0f);
    // glm's quaternion constructor takes w first, so this is no rotation.
    engine::GameObject* shot = runtime.templates().Instantiate(
        runtime.scene(), kind.projectilePrefab, hole, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    ASSERT_NE(shot, nullptr) << kind.projectilePrefab;
    EXPECT_NE(shot->GetComponent<vantrel::Projectile>(), nullptr);
    EXPECT_TRUE(shot->GetComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_TRUE(shot->GetComponentsInChildren<engine::Rigidbody>(true).empty());
    EXPECT_EQ(shot->transform().position(), hole);

    // The obstacle's own look: the same mesh, pivoting on its body, and its parts' materials.
    engine::GameObject& obstacle =
        BuildObstacle(runtime.scene(), kind,
                      content.kinds[static_cast<std::size_t>(kind.index)].get(), {}, nullptr);
    // The obstacle was built from the entry of content.kinds at kind.index, so that list has to
    // stay in step with the catalog's indices.
    const auto* looks = obstacle.GetComponentInChildren<engine::MeshRenderer>(true);
    const auto* renderer = shot->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(renderer->mesh(), looks->mesh());
    EXPECT_EQ(renderer->sharedMaterials(), looks->sharedMaterials());
    // One material for each part: a kind of three parts needs three materials on the shot's single
    // renderer.
    EXPECT_EQ(renderer->sharedMaterials().size(), kind.parts.size());
    // Both go before the next kind is built, so the kinds do not pile up in the scene.
    runtime.scene().Destroy(*shot);
    runtime.scene().Destroy(obstacle);
  }
}

}  // namespace
}  // namespace scene
