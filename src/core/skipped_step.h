#pragma once

#include <string_view>

namespace VANTREL {

// Says once per run, as a warning, that a step of the game was skipped because the component it
// needs is not part of this build or was not found in the scene. key names the step; later calls
// with the same key say nothing.
void ReportSkippedOnce(std::string_view key, std::string_view message);

}  // namespace VANTREL
