#pragma once

namespace vantrel {

// The English ordinal suffix of a place in a race or ranking: "st" for 1, 21, 31..., "nd", "rd",
// and "th" for the rest, the teens included.
const char* OrdinalSuffix(int place);

}  // namespace vantrel
