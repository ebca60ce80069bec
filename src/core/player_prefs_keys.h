#pragma once

namespace VANTREL {

// The keys of the preference store that the game names through one place. Each is read and
// written only by the operations that own it (see LevelManager for the level counters).
struct PlayerPrefsKeys {
  static constexpr const char* LevelCount = "LevelCount";        // int, default 0
  static constexpr const char* TempLvl = "TempLvl";              // int, default 1
  static constexpr const char* BonusLvlCount = "BonusLvlCount";  // never read or written
  static constexpr const char* AttemptCount = "AttemptCount";    // int, default 1
  static constexpr const char* SizeUpgrade = "SizeUpgrade";      // int, default 0
  static constexpr const char* PowerUpgrade = "PowerUpgrade";    // int, default 0
  static constexpr const char* TimeUpgrade = "TimeUpgrade";      // int, default 0
  static constexpr const char* PlayerName = "PlayerName";        // string, default "Player"
  static constexpr const char* Tutorial = "Tutorial";            // never read or written
  static constexpr const char* CarSelector = "CarSelector";      // string "a-b-c", default "0-0-0"
  static constexpr const char* Coin = "Coin";                    // int, default 0
};

}  // namespace VANTREL
