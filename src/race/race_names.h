#pragma once

namespace vantrel {

// Physics layers of the race: a car's body meets the finish volume and nothing else, so the
// cars pass through one another, the field and the hole's volumes.
inline constexpr int kCarLayer = 10;
inline constexpr int kFinishLayer = 11;

}  // namespace vantrel
