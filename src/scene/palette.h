#pragma once

#include <glm/glm.hpp>

#include "scene/colour.h"

// The colours the game's screens share. Text colours are chosen for a contrast of at least 4.5:1
// on the surfaces they are put on (ink on the white cards and plates, white on the buttons).
namespace scene {

inline const glm::vec4 kInk = Rgb(54, 63, 92);          // titles and numbers
inline const glm::vec4 kSoftInk = Rgb(80, 88, 112);     // captions and secondary labels
inline const glm::vec4 kButton = Rgb(200, 66, 56);      // buttons and the start pad, under white
inline const glm::vec4 kButtonEdge = Rgb(120, 34, 28);  // the outline of white text over the scene
inline const glm::vec4 kAccent = Rgb(255, 128, 110);    // fills and highlights (no text on it)
inline const glm::vec4 kTrack = Rgb(226, 231, 242);     // empty bars and clocks
inline const glm::vec4 kCard = Rgb(255, 255, 255, 0.94f);  // the HUD's plates over the scene
inline const glm::vec4 kPanelCard = Rgb(250, 250, 252);    // panels' cards: nothing shows through
inline const glm::vec4 kWarning = Rgb(196, 30, 40);        // the timer's last seconds

}  // namespace scene
