/*
 * Builds the object a shot fires and registers a factory for each obstacle kind.
 * RegisterProjectileTemplates files the factory under the name from ProjectileTemplateName; run
 * with a scene, it calls BuildProjectile, which creates the root, gives it the kind's renderer and
 * adds the Projectile with its services.
 */
#include "scene/projectile_templates.h"

#include "collect/obstacle_catalog.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "race/projectile.h"
#include "scene/collect_content.h"
#include "scene/kind_look.h"

namespace scene {

std::string ProjectileTemplateName(const vantrel::ObstacleKind& kind) {
  return std::string(kProjectileTemplatePrefix) + kind.name;
}

engine::GameObject& BuildProjectile(engine::Scene& scene, const vantrel::ObstacleKind& kind) {
  engine::GameObject& root = scene.CreateObject(kind.name);
  AddKindRenderer(root, kind);
  engine::Runtime& runtime = scene.runtime();
  root.AddComponent<vantrel::Projectile>(
      runtime.RequireService<engine::tween::TweenManager>("a projectile"),
      runtime.RequireService<vantrel::GameAudio>("a projectile"),
      runtime.RequireService<vantrel::GameHaptics>("a projectile"));
  return root;
}

void RegisterProjectileTemplates(engine::TemplateRegistry& registry,
                                 const CollectContent& content) {
  for (const vantrel::ObstacleKind& kind : content.catalog.kinds) {
    // The lambda keeps a reference to the element inside content.catalog.kinds, so that list must
    // not be resized or replaced while the registry can still run it.
    registry.Register(ProjectileTemplateName(kind),
                      [&kind](engine::Scene& scene) -> engine::GameObject& {
                        return BuildProjectile(scene, kind);
                      });
  }
}

}  // namespace scene
