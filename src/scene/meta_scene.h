#pragma once

#include "meta/upgrade_manager.h"

namespace engine {
class Scene;
class TemplateRegistry;
class Text;
class Transform;
}  // namespace engine

namespace scene {

struct GameContent;

// The economy's screens in the game scene, each on a canvas of its own so it sits where it must
// among the others: the coin counter at the top right (above everything, so coins fly into it
// over any panel), the upgrade panel in the lower half before play with its hint's overlay and
// hand, and the booster bar along the bottom with the magnet hint's overlay and hand (the bar's
// BoosterManager is built here). What the coin and upgrade managers refer to is returned.
struct MetaParts {
  engine::Text* coinText = nullptr;
  engine::Transform* coinParent = nullptr;
  vantrel::UpgradeManager::Panel upgradePanel;
};
MetaParts BuildMeta(engine::Scene& scene, GameContent& content);

// The templates the economy creates at run time: the flying coin ("Coin") and the
// not-enough-money notice. content must outlive the registry.
void RegisterMetaTemplates(engine::TemplateRegistry& registry, const GameContent& content);
// The flying coin's template.
inline constexpr const char* kCoinTemplate = "Coin";

}  // namespace scene
