/*
 * Collects frame times until a window is full, judges the window once by its median and empties
 * it. The verdict moves the level at most one step, and each move leaves the next full window
 * unjudged, so the costs of switching don't count against the new level.
 */
#include "platform/render/quality_governor.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMostBackoffDoublings = 6;  // at most 64 times the first wait

}  // namespace

QualityGovernor::QualityGovernor(int startLevel, const Settings& settings)
    : settings_(settings), level_(std::clamp(startLevel, kHighestQuality, kLowestQuality)) {
  settings_.windowFrames = std::max(1, settings_.windowFrames);
  settings_.roomWindows = std::max(1, settings_.roomWindows);
  window_.reserve(static_cast<std::size_t>(settings_.windowFrames));
}

int QualityGovernor::Observe(double frameSeconds) {
  window_.push_back(frameSeconds);
  if (static_cast<int>(window_.size()) < settings_.windowFrames) return level_;
  const auto middle = window_.begin() + static_cast<std::ptrdiff_t>(window_.size() / 2);
  std::nth_element(window_.begin(), middle, window_.end());
  const double median = *middle;
  window_.clear();
  if (settling_) {
    settling_ = false;
    return level_;
  }
  if (median > settings_.budgetSeconds * settings_.slowShare) {
    roomStreak_ = 0;
    if (level_ < kLowestQuality) {
      // The failure counts against the level being left, and it is read back when the level below
      // considers climbing again.
      ++failures_[static_cast<std::size_t>(level_)];
      Change(level_ + 1);
    }
    return level_;
  }
  // At the default 60 frames a second, medians from about 10.8 ms to 16.7 ms hold the level and
  // break the streak.
  if (median >= settings_.budgetSeconds * settings_.roomShare || level_ == kHighestQuality) {
    roomStreak_ = 0;
    return level_;
  }
  const int above = level_ - 1;
  const int doublings = std::min(failures_[static_cast<std::size_t>(above)], kMostBackoffDoublings);
  // With roomWindows at 4, a level that never failed is tried after 4 roomy windows, after one
  // failure 8, after six or more 256.
  if (++roomStreak_ >= settings_.roomWindows << doublings) Change(above);
  return level_;
}

void QualityGovernor::Change(int level) {
  level_ = level;
  roomStreak_ = 0;
  settling_ = true;
}

}  // namespace engine
