/*
 * Sends each message to the installed sink, or to stderr when there is none.
 */
#include "platform/runtime/log.h"

#include <cstdio>

namespace engine::log {

namespace {
std::function<void(Level, std::string_view)>& Sink() {
  // A function-local static is built on first use, so logging works even during static
  // initialisation.
  static std::function<void(Level, std::string_view)> sink;
  return sink;
}

const char* Prefix(Level level) {
  switch (level) {
    case Level::Info:
      return "";
    case Level::Warning:
      return "warning: ";
    case Level::Error:
      return "error: ";
  }
  return "";
}
}  // namespace

void Write(Level level, std::string_view message) {
  if (Sink()) {
    Sink()(level, message);
    return;
  }
  // The length is passed because a string_view need not end in a null character.
  std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
  Sink() = std::move(sink);
}

}  // namespace engine::log
