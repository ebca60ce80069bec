#pragma once

#include <cstdio>
#include <string>

#include "platform/runtime/trace.h"

namespace app {

// Writes each trace event as one JSON line to a file, flushed per line so a killed run keeps
// everything it reported.
class TraceWriter : public engine::TraceSink {
 public:
  // Returns false (and logs why) when the file cannot be opened.
  bool Open(const std::string& path);
  ~TraceWriter() override;
  void Write(const nlohmann::json& event) override;

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace app
