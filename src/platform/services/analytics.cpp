/*
 * Wraps a design event's name in a JSON object and traces it.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

void Analytics::DesignEvent(std::string_view name) {
  runtime_->Trace({{"ev", "analytics"}, {"name", std::string(name)}});
}

}  // namespace engine
