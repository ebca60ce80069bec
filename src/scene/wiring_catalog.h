#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Component;
class GameObject;
class Scene;
}  // namespace engine

namespace vantrel {
class ChannelAsset;
}

namespace scene {

// One operation that can answer a channel. Scene responses sit on persistent scene objects;
// template responses sit on objects created from templates (their class is templateClass).
struct ResponseKind {
  std::string_view name;           // "Class.Operation"
  std::string_view channelClass;   // the payload it takes
  std::string_view templateClass;  // empty for a scene response
  // Adds to host a listener of channel that calls the response on target, named after the
  // response.
  void (*bind)(engine::GameObject& host, vantrel::ChannelAsset& channel, engine::Component& target,
               std::string_view response) = nullptr;
  // The responder in a scene (scene responses).
  engine::Component* (*find)(const engine::Scene& scene) = nullptr;

  std::string_view componentClass() const { return name.substr(0, name.find('.')); }
};

// Every response the wiring may bind.
std::span<const ResponseKind> ResponseKinds();
const ResponseKind* FindResponse(std::string_view name);

}  // namespace scene
