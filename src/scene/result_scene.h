#pragma once

#include "flow/game_manager.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scene {

struct GameContent;

// The screens that settle a level, on a canvas of their own above the HUD, the upgrade panel and
// the booster bar: the victory, lose and bonus panels with the level money, the rank panel with
// its rows, the chest view with the three chests and their cards, the next and retry buttons,
// and the player's name field shown before play (on startCanvas, the HUD's). The ranking's
// RankManager is built here; the panels are returned for the game flow.
vantrel::GameManager::Panels BuildResults(engine::Scene& scene, GameContent& content,
                                          engine::GameObject& startCanvas);

}  // namespace scene
