#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Receives the events that leave the game (SDK calls, analytics, preference writes, sounds...).
// The runtime adds the frame count and the game time before passing an event on.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void Write(const nlohmann::json& event) = 0;
};

}  // namespace engine
