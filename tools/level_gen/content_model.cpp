#include "tools/level_gen/content_model.h"

#include <algorithm>

namespace level_gen {

bool ContentModel::IsBonus(int index) const {
  return std::find(bonusIndices.begin(), bonusIndices.end(), index) != bonusIndices.end();
}

int Growth::StartStep() const {
  // As the hole-size data does: growth goes on from the highest step not larger than the
  // starting size.
  int step = 0;
  while (step + 1 < static_cast<int>(sizes.size()) &&
         sizes[static_cast<std::size_t>(step + 1)] <= startSize) {
    ++step;
  }
  return step;
}

SweepResult Sweep(const Growth& growth, const std::vector<SweptObject>& inOrder) {
  SweepResult result;
  int step = growth.StartStep();
  const int last = static_cast<int>(growth.sizes.size()) - 1;
  float size = growth.startSize;
  float sinceGrowth = 0.0f;
  for (std::size_t i = 0; i < inOrder.size(); ++i) {
    if (inOrder[i].minHoleSize > size) {
      result.everyObjectFitted = false;
      result.stuckAt = static_cast<int>(i);
      break;
    }
    sinceGrowth += inOrder[i].value;
    if (step < last &&
        sinceGrowth >= static_cast<float>(growth.thresholds[static_cast<std::size_t>(step)])) {
      sinceGrowth = 0.0f;  // the rest of the score does not carry over
      ++step;
      size = growth.sizes[static_cast<std::size_t>(step)];
    }
  }
  result.finalSize = size;
  return result;
}

}  // namespace level_gen
