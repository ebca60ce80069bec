#pragma once

namespace vantrel {

class ObstacleAsset;

// One collected kind and how many of it: the level keeps one per kind, the fire panel a copy.
struct GrabbedItem {
  vantrel::ObstacleAsset* Obstacle_SO = nullptr;
  int Count = 0;

  void Reset() { Count = 0; }
};

}  // namespace vantrel
