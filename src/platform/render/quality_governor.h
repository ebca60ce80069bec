#pragma once

#include <array>
#include <vector>

#include "platform/render/render_quality.h"

namespace engine {

// Chooses the render quality from measured frame times, so that the frame rate holds and the
// picture gives way instead: frames are judged a window at a time by their median (one slow
// frame, a level's first-use hitch, moves nothing). A window over the budget steps one level
// down; a run of windows well under it tries one level up. A level that was left for being too
// slow is tried again only after twice as long each time, so the choice settles instead of
// swinging between two levels.
class QualityGovernor {
 public:
  struct Settings {
    double budgetSeconds = 1.0 / 60.0;
    int windowFrames = 30;
    double slowShare = 1.0;   // a window's median above budget x this is too slow
    double roomShare = 0.65;  // below budget x this leaves room for the level above
    int roomWindows = 4;      // windows with room before trying the level above
  };

  explicit QualityGovernor(int startLevel = kHighestQuality) : QualityGovernor(startLevel, {}) {}
  QualityGovernor(int startLevel, const Settings& settings);

  // Takes the time one frame's work took; returns the level for the next frame.
  int Observe(double frameSeconds);
  int level() const { return level_; }

 private:
  void Change(int level);

  Settings settings_;
  int level_ = kHighestQuality;
  std::vector<double> window_;
  bool settling_ = true;  // the first window at a level is not judged
  int roomStreak_ = 0;
  // Per level: how many times it was left for being too slow.
  std::array<int, kRenderQualities.size()> failures_{};
};

}  // namespace engine
