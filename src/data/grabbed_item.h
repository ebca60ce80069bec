#pragma once

namespace vantrel {

class ObstacleAsset;

// One collected kind and how many of it: the level keeps one per kind, the fire panel a copy.
struct GrabbedItem {
  ObstacleAsset* obstacleAsset = nullptr;
  int count = 0;

  void Reset() { count = 0; }
};

}  // namespace vantrel
