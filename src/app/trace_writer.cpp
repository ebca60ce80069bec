#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>

#include "platform/runtime/log.h"

namespace app {

bool TraceWriter::Open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    engine::log::Error("cannot write the trace file '{}': {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

TraceWriter::~TraceWriter() {
  if (file_) std::fclose(file_);
}

void TraceWriter::Write(const nlohmann::json& event) {
  if (!file_) return;
  // Replace invalid UTF-8 (a hand-edited save value, say) rather than lose the line.
  const std::string line =
      event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fflush(file_);
}

}  // namespace app
