#pragma once

#include <string_view>

namespace VANTREL::upgrade_prefs_keys {

// Preference keys of the three upgrade levels. The texts are the same as the SizeUpgrade,
// TimeUpgrade and PowerUpgrade constants of PlayerPrefsKeys in core; these go once both are in
// one tree.
inline constexpr std::string_view kSizeUpgrade = "SizeUpgrade";
inline constexpr std::string_view kTimeUpgrade = "TimeUpgrade";
inline constexpr std::string_view kPowerUpgrade = "PowerUpgrade";

}  // namespace VANTREL::upgrade_prefs_keys
