/*
 * Looks the text up in a set held in the runtime's state and logs the warning only when it was not
 * there yet.
 */
#include "core/not_built_yet.h"

#include <set>
#include <string>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace vantrel {

namespace {

// The transparent comparator lets count search with a string_view without building a string.
struct SaidOnce {
  std::set<std::string, std::less<>> said;
};

}  // namespace

void NotBuiltYet(engine::Runtime& runtime, std::string_view whatIsMissing) {
  auto& said = runtime.State<SaidOnce>().said;
  if (said.count(whatIsMissing) > 0) return;
  said.emplace(whatIsMissing);
  engine::log::Warning("not built yet: {}", whatIsMissing);
}

}  // namespace vantrel
