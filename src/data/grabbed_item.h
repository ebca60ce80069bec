#pragma once

namespace vantrel {

class Obstacle_SO;

// One collected kind and how many of it: the level keeps one per kind, the fire panel a copy.
struct GrabbedItem {
  vantrel::Obstacle_SO* Obstacle_SO = nullptr;
  int Count = 0;

  void Reset() { Count = 0; }
};

}  // namespace vantrel
