#pragma once

#include <cstdio>
#include <string>

#include "platform/runtime/trace.h"

namespace app {

// Writes each trace event as one JSON line to a file, flushed per line so a killed run keeps
// everything it reported. A line that cannot be written (a full disk) is reported once, and
// the run then ends with an error: a trace with lines missing is not the run's trace.
class TraceWriter : public engine::TraceSink {
 public:
  // Returns false (and logs why) when the file cannot be opened.
  bool Open(const std::string& path);
  ~TraceWriter() override;
  void Write(const nlohmann::json& event) override;
  // Closes the file; false (after the message) when any line was lost.
  bool Close();

 private:
  void Failed(int error);

  std::string path_;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace app
