#pragma once

#include <glm/glm.hpp>

#include "collect/obstacle_catalog.h"

namespace engine {
class GameObject;
class Scene;
class TemplateRegistry;
}  // namespace engine

namespace vantrel {
class ObstacleAsset;
}

namespace scene {

class ChannelWiring;
struct CollectContent;

// One obstacle as the game builds it: a root with the ObstacleParent; under it the body, at
// the collider's centre, with the Obstacle, a kinematic rigidbody and a constant force (off);
// under the body its one collider and its visible parts. wiring, when given, adds the
// obstacle's channel listeners.
engine::GameObject& BuildObstacle(engine::Scene& scene, const vantrel::ObstacleKind& kind,
                                  vantrel::ObstacleAsset* asset, const glm::vec3& forcePerMass,
                                  const ChannelWiring* wiring);

// Registers "Obstacle/<Kind>" for every kind. content and wiring must outlive the registry.
void RegisterObstacleTemplates(engine::TemplateRegistry& registry, const CollectContent& content,
                               const ChannelWiring& wiring);

}  // namespace scene
