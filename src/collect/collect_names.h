#pragma once

namespace vantrel {

// Scene names the collect phase relies on.
inline constexpr int kFallZoneLayer = 9;                               // the hole's fall zone
inline constexpr const char* kMagnetTag = "Magnet";                    // the magnet's volume
inline constexpr const char* kInvisibleMagnetTag = "InvisibleMagnet";  // the hole's pull volume

}  // namespace vantrel
