#pragma once

namespace engine {
class TemplateRegistry;
}

namespace scene {

class ChannelWiring;
struct RaceContent;

// The templates the race spawns: every car model ("CarModel/<name>": chassis, tyres with their
// spin, tyre smoke, the revealable parts, the engine sound), the player's and the rivals' car
// bodies ("Car/Player", "Car/Enemy") and the track ("Track"). content and wiring must outlive
// the registry.
void RegisterRaceTemplates(engine::TemplateRegistry& registry, const RaceContent& content,
                           const ChannelWiring& wiring);

}  // namespace scene
