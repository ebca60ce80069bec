#pragma once

#include "platform/runtime/int_range.h"

namespace vantrel {

// The keys of the preference store that the game names through one place. Each is read and
// written only by the operations that own it (see LevelManager for the level counters).
struct PlayerPrefsKeys {
  static constexpr const char* kLevelCount = "LevelCount";        // int, default 0
  static constexpr const char* kTempLvl = "TempLvl";              // int, default 1
  static constexpr const char* kBonusLvlCount = "BonusLvlCount";  // never read or written
  static constexpr const char* kAttemptCount = "AttemptCount";    // int, default 1
  static constexpr const char* kSizeUpgrade = "SizeUpgrade";      // int, default 0
  static constexpr const char* kPowerUpgrade = "PowerUpgrade";    // int, default 0
  static constexpr const char* kTimeUpgrade = "TimeUpgrade";      // int, default 0
  static constexpr const char* kPlayerName = "PlayerName";        // string, default "Player"
  static constexpr const char* kTutorial = "Tutorial";            // never read or written
  static constexpr const char* kCarSelector = "CarSelector";      // string "a-b-c", default "0-0-0"
  static constexpr const char* kCoin = "Coin";                    // int, default 0

  // string, the kinds of the level's last failed attempts ("race,collect"), default none
  static constexpr const char* kAttemptFailures = "AttemptFailures";
};

// How far each stored counter may go: far beyond what a player reaches, and far enough below the
// 32-bit limit that the level number shown (one more than the count) never overflows. The balance
// goes to the 32-bit maximum itself: every sum onto it is worked out in 64 bits and held there. A
// stored value outside its range is reported and played as the nearest one inside it; counting
// stops at the top. The template index and the upgrade levels are bounded by their data
// (the level sequence, each upgrade table) instead.
struct StoredCounterRanges {
  static constexpr engine::IntRange kLevelCount{0, 1'000'000};
  static constexpr engine::IntRange kAttemptCount{1, 1'000'000};
  static constexpr engine::IntRange kCoin{0, 2'147'483'647};
  static constexpr engine::IntRange kBoosterStock{0, 99'999};  // each booster kind's stock
};

}  // namespace vantrel
