// A writer process is killed with SIGKILL at random moments; every write it had reported as
// finished must still be in the file, a group of writes is found whole or not at all, and the
// file must pass SQLite's integrity check.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/store/preference_store.h"
#include "store_test_util.h"

namespace {

using engine::PreferenceStore;
using Value = std::variant<std::int32_t, std::string>;

constexpr int kRounds = 8;
constexpr int kMaxKillDelayMs = 40;
constexpr int kPollTimeoutMs = 5000;

// Write number n of the sequence: every fourth overwrites one counter, the others add new int
// and string keys.
struct Step {
  std::string key;
  Value value;
};
Step StepFor(int n) {
  if (n % 4 == 0) return {"counter", n};
  if (n % 4 == 1) return {fmt::format("name{}", n), fmt::format("value {} ✓", n)};
  return {fmt::format("int{}", n), -n * 7919};
}

// Runs in the child: writes steps from first on, sending each finished step's number down the
// pipe. Never returns.
[[noreturn]] void RunWriter(const std::filesystem::path& dir, int first, int reportFd) {
  PreferenceStore store;
  if (!store.Open(dir)) _exit(3);
  for (int n = first;; ++n) {
    const Step step = StepFor(n);
    const bool ok = std::holds_alternative<std::int32_t>(step.value)
                        ? store.SetInt(step.key, std::get<std::int32_t>(step.value))
                        : store.SetString(step.key, std::get<std::string>(step.value));
    if (!ok) _exit(2);
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

// Runs in the child: from first on, writes n to both "paid" and "bought" in one group, sending
// n down the pipe once the group is committed. Never returns.
[[noreturn]] void RunGroupWriter(const std::filesystem::path& dir, int first, int reportFd) {
  PreferenceStore store;
  if (!store.Open(dir)) _exit(3);
  for (int n = first;; ++n) {
    PreferenceStore::Transaction group(store);
    if (!store.SetInt("paid", n) || !store.SetInt("bought", n)) _exit(2);
    if (!group.Commit()) _exit(2);
    if (write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(4);
  }
}

// Reads whole ints from fd until end of file (or until one arrived, when untilFirst).
bool ReadReports(int fd, std::string& buffer, bool untilFirst) {
  while (!(untilFirst && buffer.size() >= sizeof(int))) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, kPollTimeoutMs) <= 0) return false;
    char chunk[4096];
    const ssize_t got = read(fd, chunk, sizeof chunk);
    if (got < 0) return false;
    if (got == 0) return true;
    buffer.append(chunk, static_cast<std::size_t>(got));
  }
  return true;
}

// Runs writer(reportFd) in a child process, kills it a random moment after its first report,
// and gives every int it reported, in order. Fails the test (and gives nothing) when the writer
// reported nothing in time or stopped on its own.
std::vector<int> RunAndKill(const std::function<void(int)>& writer, std::mt19937& random) {
  std::uniform_int_distribution<int> killDelayMs(0, kMaxKillDelayMs);
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    writer(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string bytes;
  const bool started = ReadReports(fds[0], bytes, true);
  std::this_thread::sleep_for(std::chrono::milliseconds(killDelayMs(random)));
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  const bool drained = ReadReports(fds[0], bytes, false);
  close(fds[0]);
  if (!started || !drained) ADD_FAILURE() << "the writer reported nothing in time";
  if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    ADD_FAILURE() << "the writer stopped on its own, status " << status;
  }
  std::vector<int> reports(bytes.size() / sizeof(int));
  std::memcpy(reports.data(), bytes.data(), reports.size() * sizeof(int));
  return reports;
}

TEST(PreferenceStoreKillTest, EveryReportedWriteSurvivesSigkill) {
  store_test::TempDir dir;
  std::mt19937 random(20240611);  // fixed: the same kill moments on every run

  std::map<std::string, Value> reported;  // every reported write, latest value per key
  int lastCounter = -1;
  int next = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {} starting at write {}", round, next));
    const std::vector<int> reports =
        RunAndKill([&](int fd) { RunWriter(dir.path(), next, fd); }, random);
    ASSERT_FALSE(testing::Test::HasFailure());

    int lastReported = next - 1;
    for (const int n : reports) {
      ASSERT_EQ(n, lastReported + 1) << "reports arrive in order";
      lastReported = n;
      const Step step = StepFor(n);
      if (step.key == "counter") lastCounter = n;
      reported[step.key] = step.value;
    }

    {
      PreferenceStore store;
      ASSERT_TRUE(store.Open(dir.path()));
      for (const auto& [key, value] : reported) {
        if (key == "counter") continue;
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
          ASSERT_EQ(store.GetInt(key, INT32_MIN), *number) << key;
        } else {
          ASSERT_EQ(store.GetString(key, "<missing>"), std::get<std::string>(value)) << key;
        }
      }
      // The counter holds its last reported value, or the one write that may have been
      // committed just before the kill without being reported.
      const int counter = store.GetInt("counter", -1);
      const int inFlight = lastReported + 1;
      EXPECT_TRUE(counter == lastCounter || (counter == inFlight && inFlight % 4 == 0))
          << "counter " << counter << ", last reported " << lastCounter;
    }
    store_test::RawDatabase raw(dir.path() / PreferenceStore::kFileName);
    ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    next = lastReported + 1;
  }

  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << "a killed writer must never leave a file that looks damaged: " << entry.path();
  }
  RecordProperty("reported_writes", next);
  EXPECT_GT(next, kRounds) << "the writer should have finished writes in most rounds";
}

TEST(PreferenceStoreKillTest, AGroupOfWritesIsFoundWholeOrNotAtAll) {
  store_test::TempDir dir;
  std::mt19937 random(20240612);
  int next = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {} starting at group {}", round, next));
    const std::vector<int> reports =
        RunAndKill([&](int fd) { RunGroupWriter(dir.path(), next, fd); }, random);
    ASSERT_FALSE(testing::Test::HasFailure());
    const int lastReported = reports.empty() ? next - 1 : reports.back();
    {
      PreferenceStore store;
      ASSERT_TRUE(store.Open(dir.path()));
      const int paid = store.GetInt("paid", -1);
      EXPECT_EQ(store.GetInt("bought", -1), paid) << "half a group was saved";
      // The last reported group, or the one committed just before the kill without its report.
      EXPECT_TRUE(paid == lastReported || paid == lastReported + 1)
          << "paid " << paid << ", last reported " << lastReported;
      next = paid + 1;
    }
    store_test::RawDatabase raw(dir.path() / PreferenceStore::kFileName);
    ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
  }
  EXPECT_GT(next, kRounds) << "the writer should have finished groups in most rounds";
}

TEST(PreferenceStoreKillTest, AGroupKilledBeforeItsCommitLeavesNothing) {
  store_test::TempDir dir;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    store.SetInt("paid", 1);
    store.SetInt("bought", 1);
  }
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    PreferenceStore store;
    if (!store.Open(dir.path())) _exit(3);
    PreferenceStore::Transaction group(store);
    // Both written and read back, then killed before the commit.
    if (!store.SetInt("paid", 2) || store.GetInt("paid") != 2 || !store.SetInt("bought", 2))
      _exit(2);
    const char ready = 'w';
    if (write(fds[1], &ready, 1) != 1) _exit(4);
    pause();
    _exit(0);
  }
  close(fds[1]);
  char ready = 0;
  ASSERT_EQ(read(fds[0], &ready, 1), 1) << "the writer did not get as far as its writes";
  close(fds[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_EQ(store.GetInt("paid"), 1);
  EXPECT_EQ(store.GetInt("bought"), 1);
  store_test::RawDatabase raw(dir.path() / PreferenceStore::kFileName);
  EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
}

}  // namespace
