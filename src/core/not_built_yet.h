#pragma once

#include <string_view>

namespace engine {
class Runtime;
}

namespace vantrel {

// The one message of a game system that is not built yet: its stand-in calls this with what the
// player misses, and the run says it once, as a warning (later calls with the same text say
// nothing). Each runtime keeps its own record of what it has said.
void NotBuiltYet(engine::Runtime& runtime, std::string_view whatIsMissing);

}  // namespace vantrel
