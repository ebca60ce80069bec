#pragma once

#include <glm/glm.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/component.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace vantrel {

class RaceCamera;

// A car's standing in the race: its place at the finish (0 while it races) and how far along
// the track it is.
struct CarStanding {
  int rank = 0;
  float z = 0.0f;
};

// The place a car holds now (1 is the lead): the cars that have finished before it, then those
// still racing further along the track.
int PlaceNow(std::span<const CarStanding> cars, std::size_t index);

// A rival marker's text: its place now and how far it is ahead of the player (+) or behind (-),
// in whole metres: "2nd +12 m".
std::string RivalMarkerText(int place, float metresAhead);

// While the race is open, a marker at the screen's edge for each rival the screen does not show
// (its middle off the screen):
// a plate with its place and its distance from the player's car, and a tip turned towards it.
// No two markers cover each other and none covers the parts kept clear (the gauge, the HUD's
// top plates): a marker whose own spot is taken slides along the edge, then into a row further
// in, with its tip still turned towards its rival; one that finds no room is hidden.
class RivalMarkers : public engine::Component {
 public:
  struct Marker {
    engine::RectTransform* root;  // anchored at the canvas's bottom left corner; its middle is
                                  // placed
    engine::RectTransform* tip;   // a child, moved round the plate towards the rival
    engine::Text* label;
  };
  struct Setup {
    const RaceCamera& raceCamera;
    std::vector<Marker> markers;  // one per rival at most; none with a null part
    glm::vec2 plateSize;          // canvas units
    float tipSize;                // canvas units, the side of the (turned) square tip
    // Parts built with the scene that no marker may cover while they show.
    std::vector<const engine::RectTransform*> keepClear;
    // Canvas units at the screen's top kept for the HUD's plates (they sit on other canvases).
    float topBand = 0.0f;
  };
  explicit RivalMarkers(Setup setup);

  // The rivals the markers point to now (for tests).
  int shownCount() const;

 protected:
  void LateUpdate() override;

 private:
  void HideFrom(std::size_t first);

  const RaceCamera* raceCamera_;
  std::vector<Marker> markers_;
  glm::vec2 plateSize_;
  float tipSize_;
  std::vector<const engine::RectTransform*> keepClear_;
  float topBand_;
};

}  // namespace vantrel
