#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The game's small pictures (booster and upgrade icons, the coin, the hints' hand), drawn from
// the UI's own shapes and the font's symbols so they stay sharp at every size. Data names them.
namespace scene {

// Whether a picture of that name exists.
bool IsIconName(std::string_view name);
// The names, for messages: "clock, hole, ...".
std::string IconNames();

// Draws the named picture filling parent (a UI object), on a background of the given colour
// (some pictures cut their shape out of it). Nothing in it catches the pointer. An unknown name
// draws nothing (the data readers make sure names are known).
void DrawIcon(engine::Scene& scene, engine::GameObject& parent, std::string_view name,
              const glm::vec4& background);

}  // namespace scene
