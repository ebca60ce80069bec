#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace vantrel {
struct ObstacleKind;
}

namespace scene {

struct CollectContent;

constexpr std::string_view kProjectileTemplatePrefix = "Projectile/";

// "Projectile/<Kind>": the template made for a kind, which its ProjectilePrefab names.
std::string ProjectileTemplateName(const vantrel::ObstacleKind& kind);

// What a shot of a kind fires into the car: one object with the kind's look, pivoting on the
// kind's body centre, carrying the Projectile; no rigidbody and no collider, so it flies
// through whatever lies between the hole and the car.
engine::GameObject& BuildProjectile(engine::Scene& scene, const vantrel::ObstacleKind& kind);

// Registers "Projectile/<Kind>" for every kind. content must outlive the registry.
void RegisterProjectileTemplates(engine::TemplateRegistry& registry, const CollectContent& content);

}  // namespace scene
