#pragma once

#include <glm/glm.hpp>

#include "core/channels/event.h"

namespace engine {
class Collider;
}

namespace vantrel {

class Projectile;
class ObstacleAsset;

// The typed events of the channel family, one per payload.
class VoidEvent : public Event<> {};
class BoolEvent : public Event<bool> {};
class IntEvent : public Event<int> {};
class FloatEvent : public Event<float> {};
class DoubleEvent : public Event<double> {};
class Vector3Event : public Event<glm::vec3> {};
class ColliderEvent : public Event<engine::Collider*> {};
class ProjectileEvent : public Event<Projectile*> {};
class ObstacleAssetEvent : public Event<ObstacleAsset*> {};
class ObstacleAssetAndIntEvent : public Event<ObstacleAsset*, int> {};
// Kept with the family for completeness; it has no channel and nothing raises it.
class ProjectileAndFloatEvent : public Event<Projectile*, float> {};

}  // namespace vantrel
