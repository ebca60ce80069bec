#pragma once

namespace engine {
class Runtime;
}

namespace scene {

struct GameContent;

constexpr int kBootSceneIndex = 0;
constexpr int kGameSceneIndex = 1;

// Registers the boot scene (build index 0) and the game scene (build index 1), and every level
// template under its path. content must outlive the runtime. The app then loads scene 0.
void RegisterGameScenes(engine::Runtime& runtime, GameContent& content);

}  // namespace scene
