#include "booted_game.h"

#include <cstdlib>
#include <stdexcept>

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "scene/game_scenes.h"

namespace scene {

std::filesystem::path SourceAssets() {
  const char* root = std::getenv("VANTREL_ASSETS");
  return root ? std::filesystem::path(root) : std::filesystem::path("assets");
}

void BootedGame::Boot() {
  VANTREL::LevelManager::s_lvlCount = 0;
  VANTREL::LevelManager::s_LvlIndex = 1;
  VANTREL::LevelManager::s_attemptCount = 1;
  VANTREL::LevelManager::s_IsBonusLvl = false;
  VANTREL::GameManager::s_isGameOver = false;
  prefs.Open(dir.path());
  prefs.AttachRuntime(&runtime);
  runtime.SetTraceSink(&trace);
  runtime.SetService(&prefs);
  runtime.SetService(&sdk);
  runtime.SetService(&analytics);
  auto loaded = LoadGameContent(resources);
  if (!loaded) throw std::runtime_error(loaded.error());
  content = std::move(loaded.value());
  RegisterGameScenes(runtime, *content);
  runtime.LoadScene(kBootSceneIndex);
}

}  // namespace scene
