#pragma once

// The order the game's canvases draw in, lowest first, all in one place so that each screen's
// layer reads against the others. The upgrade panel's canvas takes its orders from the hint's
// data (1, and 6 while the hint lifts a card over the dark overlay).
namespace scene::canvas_layer {

inline constexpr int kGame = 0;      // the HUD, the start object, the fire panel, the race
inline constexpr int kBoosters = 2;  // the booster bar
inline constexpr int kResults = 3;   // the result panels, the ranks and the chest
// Modal cards over the start screen and its panels: nothing below takes a tap while they show.
inline constexpr int kOffer = 4;     // the too-difficult offer
inline constexpr int kSettings = 4;  // the sound and haptics switches
inline constexpr int kBlackScreen = 5;
inline constexpr int kCoins = 8;  // the coin counter: every burst must reach it on top

}  // namespace scene::canvas_layer
