// Preloaded into the game by the commit kill test, never shipped: it counts the calls that make
// a write durable (fdatasync and fsync; the save store makes one at each commit) and, when
// VANTREL_KILL_AT_SYNC=N is set, kills the process with SIGKILL at the N-th one, before the call
// runs: the commit's log is written but the game never hears back. When the process ends on its
// own, the count goes to the file VANTREL_SYNC_COUNT_FILE names.

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> syncCalls{0};

long KillAt() {
  static const long at = [] {
    const char* text = std::getenv("VANTREL_KILL_AT_SYNC");
    return text ? std::atol(text) : 0L;
  }();
  return at;
}

void CountOne() {
  if (++syncCalls == KillAt()) kill(getpid(), SIGKILL);
}

using SyncCall = int (*)(int);

SyncCall Next(const char* name) {
  return reinterpret_cast<SyncCall>(dlsym(RTLD_NEXT, name));
}

struct ReportAtExit {
  ~ReportAtExit() {
    const char* file = std::getenv("VANTREL_SYNC_COUNT_FILE");
    if (!file) return;
    if (std::FILE* out = std::fopen(file, "w")) {
      std::fprintf(out, "%ld\n", syncCalls.load());
      std::fclose(out);
    }
  }
} reportAtExit;

}  // namespace

extern "C" int fdatasync(int fd) {
  CountOne();
  static const SyncCall real = Next("fdatasync");
  return real(fd);
}

extern "C" int fsync(int fd) {
  CountOne();
  static const SyncCall real = Next("fsync");
  return real(fd);
}
