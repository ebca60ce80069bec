/*
 * Keeps one failure flag for the whole trace: the first write, flush or close error sets it, later
 * events are dropped, and Close() reports it.
 */
#include "app/trace_writer.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/runtime/log.h"

namespace app {

bool TraceWriter::Open(const std::string& path) {
  path_ = path;
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    engine::log::Error("cannot write the trace file '{}': {}", path, std::strerror(errno));
    return false;
  }
  return true;
}

TraceWriter::~TraceWriter() {
  Close();
}

void TraceWriter::Failed(int error) {
  if (failed_) return;
  failed_ = true;
  engine::log::Error("cannot write the trace file '{}': {}; the trace is incomplete", path_,
                     std::strerror(error));
}

void TraceWriter::Write(const nlohmann::json& event) {
  if (!file_ || failed_) return;
  // Replace invalid UTF-8 (a hand-edited save value, say) rather than lose the line.
  const std::string line =
      event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  // A small write may only reach stdio's buffer, so a full disk can first show at the flush; both
  // results count.
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    Failed(errno);
  }
}

bool TraceWriter::Close() {
  if (file_) {
    if (std::fclose(file_) != 0) Failed(errno);
    // fclose ends the stream even when it fails, so the destructor's second Close() must not see
    // it.
    file_ = nullptr;
  }
  return !failed_;
}

}  // namespace app
