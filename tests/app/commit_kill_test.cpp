// The game, played by the bot for a short run from a new save (a won first level with its
// chest's booster, upgrades bought, a loss at second place and one at fifth), is killed at every
// commit of its save store in turn: a preloaded library sends SIGKILL at the N-th fdatasync, when
// the commit is written but not yet reported. After each kill the store must be one the run
// passes through at rest, never between the parts of one payout or one purchase:
// - it holds every write the killed run traced, and is at most one commit ahead of it;
// - the level counters (LevelCount, TempLvl, AttemptCount) are a set the run starts a level
//   with, and the game restarted on the folder sets that level up;
// - the balance is what the settled levels paid minus what the purchases cost.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "../platform/store/store_test_util.h"

namespace {

namespace fs = std::filesystem;
using State = std::map<std::string, std::string>;  // every key of the store, its value as text
using nlohmann::json;

// The short run: seed and skill chosen so that three levels settle in the three ways that pay.
constexpr const char* kSeed = "5";
constexpr const char* kSkill = "0";
constexpr const char* kLevels = "3";
// How long after a result everything it pays has come (its chest rises by 3.7 s).
constexpr double kPaidWithinSeconds = 4.5;
// Kill runs at a time: the test is sized for a CI machine with two cores.
constexpr int kWorkers = 2;

std::vector<json> ReadTrace(const fs::path& file) {
  std::vector<json> events;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    json event = json::parse(line, nullptr, false);
    if (!event.is_discarded()) events.push_back(std::move(event));
  }
  return events;
}

std::string AsText(const json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

State ReadStore(const fs::path& dir) {
  State state;
  sqlite3* db = nullptr;
  const std::string file = (dir / "prefs.sqlite3").string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (rows && sqlite3_step(rows) == SQLITE_ROW) {
      state[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    }
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  return state;
}

std::int64_t IntOf(const State& state, const std::string& key, std::int64_t absent) {
  const auto it = state.find(key);
  return it == state.end() ? absent : std::stoll(it->second);
}

// The level counters as a level is started with them: "level L, Levels/Level_T Variant,
// attempt A", the detail of the game's init phase.
std::string LevelSetUp(const State& state) {
  return fmt::format("level {}, Levels/Level_{} Variant, attempt {}",
                     IntOf(state, "LevelCount", 0) + 1, IntOf(state, "TempLvl", 1),
                     IntOf(state, "AttemptCount", 1));
}

// What the uninterrupted run wrote, in order, and which of its writes belong together: a
// settled level's writes (everything from its result to the next level's set-up: the counters,
// the upgrades' reset and whatever the level pays) and a purchase's (the balance and what it
// bought). The store may stop between two units, never inside one.
struct ReferenceRun {
  std::vector<std::pair<std::string, std::string>> writes;  // key, value
  std::vector<std::pair<std::size_t, std::size_t>> units;   // [first, last] write of each
  std::set<std::string> setUps;                             // the init details of its levels
  std::vector<char> paidBy;  // per write: 'r' a settled level's, 'p' a purchase's, 0 neither
  std::vector<std::int64_t> frames;  // per write: the frame it was traced in

  static ReferenceRun From(const std::vector<json>& events) {
    ReferenceRun run;
    std::optional<std::size_t> resultFrom;
    double resultAt = 0.0;
    const auto closeResult = [&] {
      if (resultFrom && run.writes.size() > *resultFrom) {
        run.units.emplace_back(*resultFrom, run.writes.size() - 1);
        for (std::size_t i = *resultFrom; i < run.writes.size(); ++i) run.paidBy[i] = 'r';
      }
      resultFrom.reset();
    };
    std::int64_t balance = 0;
    for (std::size_t i = 0; i < events.size(); ++i) {
      const json& e = events[i];
      // What a result pays comes by the time its chest has risen, 3.7 s after it; the next
      // level is set up later.
      if (resultFrom && e["t"].get<double>() > resultAt + kPaidWithinSeconds) closeResult();
      if (e["ev"] == "phase" && e["name"] == "init") {
        closeResult();
        run.setUps.insert(e["detail"].get<std::string>());
      } else if (e["ev"] == "result") {
        closeResult();
        resultFrom = run.writes.size();
        resultAt = e["t"].get<double>();
      } else if (e["ev"] == "pref") {
        const std::string key = e["key"];
        run.writes.emplace_back(key, AsText(e["value"]));
        run.paidBy.push_back(0);
        run.frames.push_back(e["frame"].get<std::int64_t>());
        if (key != "Coin" || !e["value"].is_number_integer()) continue;
        const std::int64_t value = e["value"];
        const bool spends = value < balance;
        balance = value;
        if (spends && !resultFrom) {
          // A purchase: the balance, then in the same frame the level it bought (a booster
          // bought for one use keeps nothing else).
          const std::size_t first = run.writes.size() - 1;
          run.paidBy[first] = 'p';
          if (i + 1 < events.size() && events[i + 1]["ev"] == "pref" &&
              events[i + 1]["frame"] == e["frame"] &&
              AsText(events[i + 1]["key"]).ends_with("Upgrade")) {
            run.units.emplace_back(first, first + 1);
          }
        }
      }
    }
    closeResult();
    return run;
  }

  // The store after the first k writes.
  State After(std::size_t k) const {
    State state;
    for (std::size_t i = 0; i < k; ++i) state[writes[i].first] = writes[i].second;
    return state;
  }
  bool SplitsAUnit(std::size_t k) const {
    for (const auto& [first, last] : units) {
      if (k > first && k <= last) return true;
    }
    return false;
  }
  // Coins the first k writes gained by settled levels and paid for purchases; a change of the
  // balance that is neither gives false.
  bool Books(std::size_t k, std::int64_t& earned, std::int64_t& spent) const {
    earned = spent = 0;
    std::int64_t balance = 0;
    for (std::size_t i = 0; i < k; ++i) {
      if (writes[i].first != "Coin") continue;
      const std::int64_t value = std::stoll(writes[i].second);
      const std::int64_t change = value - balance;
      balance = value;
      if (change == 0) continue;
      if (paidBy[i] == 'r') {
        earned += change;
      } else if (paidBy[i] == 'p') {
        spent -= change;
      } else {
        return false;
      }
    }
    return true;
  }
};

struct GameRun {
  pid_t pid = -1;
  fs::path dir;
  fs::path trace;
};

// Starts the game on the save folder save, tracing into dir, the sync counter preloaded; killAt
// 0 lets it run to its end.
GameRun StartGame(const fs::path& dir, const fs::path& save, long killAt,
                  const std::vector<std::string>& extra) {
  GameRun run{-1, dir, dir / "trace.jsonl"};
  fs::create_directories(dir);
  run.pid = fork();
  if (run.pid != 0) return run;
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  setenv("LD_PRELOAD", VANTREL_SYNC_SHIM, 1);
  // The sanitizers' runtime wants to be first among the libraries; the counter goes before it.
  const char* asan = std::getenv("ASAN_OPTIONS");
  const std::string options =
      std::string(asan ? asan : "") + (asan ? ":" : "") + "verify_asan_link_order=0";
  setenv("ASAN_OPTIONS", options.c_str(), 1);
  setenv("VANTREL_KILL_AT_SYNC", std::to_string(killAt).c_str(), 1);
  setenv("VANTREL_SYNC_COUNT_FILE", (dir / "syncs").c_str(), 1);
  std::vector<std::string> args = {VANTREL_EXE,  "--headless",  "--seed",  kSeed,
                                   "--data-dir", save.string(), "--trace", run.trace.string()};
  args.insert(args.end(), extra.begin(), extra.end());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  execv(VANTREL_EXE, argv.data());
  _exit(127);
}

int Wait(const GameRun& run) {
  int status = 0;
  waitpid(run.pid, &status, 0);
  return status;
}

const std::vector<std::string> kBot = {"--autoplay", kLevels, "--bot-skill", kSkill};

// Checks the save a kill at sync n left, then restarts the game on it.
void CheckKilledRun(const ReferenceRun& reference, const GameRun& run, long n, int status) {
  SCOPED_TRACE(fmt::format("killed at sync {}", n));
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the game was not killed: status " << status;
  const fs::path save = run.dir / "save";
  if (!fs::exists(save / "prefs.sqlite3")) return;  // killed before the file was made
  {
    store_test::RawDatabase raw(save / "prefs.sqlite3");
    ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
  }
  // The killed run wrote what the uninterrupted one did, up to the kill.
  std::size_t traced = 0;
  for (const json& e : ReadTrace(run.trace)) {
    if (e["ev"] != "pref") continue;
    ASSERT_LT(traced, reference.writes.size());
    ASSERT_EQ(std::make_pair(e["key"].get<std::string>(), AsText(e["value"])),
              reference.writes[traced])
        << "the run is not the same as the uninterrupted one";
    ++traced;
  }
  const State stored = ReadStore(save);
  std::optional<std::size_t> at;
  std::vector<std::size_t> inside;
  for (std::size_t k = traced; k <= reference.writes.size(); ++k) {
    if (reference.After(k) != stored) continue;
    if (reference.SplitsAUnit(k)) {
      inside.push_back(k);
    } else {
      at = k;
      break;
    }
  }
  ASSERT_TRUE(at) << (inside.empty()
                          ? "the store holds a state the run never had, or lost a traced write"
                          : fmt::format("the store stopped inside a payout or a purchase, after "
                                        "write {} ({}={})",
                                        inside[0], reference.writes[inside[0] - 1].first,
                                        reference.writes[inside[0] - 1].second));
  // Ahead of the trace by the one commit the kill cut short at most: writes of one moment.
  for (std::size_t i = traced; i < *at; ++i) {
    EXPECT_EQ(reference.frames[i], reference.frames[traced])
        << "the store is ahead of the trace by more than one commit: " << *at - traced << " writes";
  }
  std::int64_t earned = 0;
  std::int64_t spent = 0;
  ASSERT_TRUE(reference.Books(*at, earned, spent)) << "the balance moved for nothing";
  EXPECT_EQ(IntOf(stored, "Coin", 0), earned - spent)
      << "the balance is not what was earned minus what was spent";

  // The counters are in step: a set the run starts a level with, or the one it ends on.
  const std::string setUp = LevelSetUp(stored);
  EXPECT_TRUE(reference.setUps.count(setUp) ||
              setUp == LevelSetUp(reference.After(reference.writes.size())))
      << "the counters are out of step: " << setUp;
  // And the game restarted on the folder sets that level up.
  const GameRun again = StartGame(run.dir / "again", save, 0, {"--frames", "40"});
  ASSERT_EQ(Wait(again), 0) << "the restarted game failed";
  std::string restarted;
  for (const json& e : ReadTrace(again.trace)) {
    if (e["ev"] == "phase" && e["name"] == "init") restarted = e["detail"];
  }
  EXPECT_EQ(restarted, setUp);
}

TEST(CommitKillTest, AKillAtAnyCommitLeavesTheBooksWholeAndTheCountersInStep) {
  store_test::TempDir dir;
  const fs::path referenceDir = dir.path() / "reference";
  const GameRun reference = StartGame(referenceDir, referenceDir / "save", 0, kBot);
  ASSERT_EQ(Wait(reference), 0);
  std::ifstream countFile(dir.path() / "reference" / "syncs");
  long syncs = 0;
  countFile >> syncs;
  const ReferenceRun run = ReferenceRun::From(ReadTrace(reference.trace));
  ASSERT_GT(syncs, 10) << "the run saved nothing";
  ASSERT_GE(run.setUps.size(), 3u) << "the run did not play its levels";
  RecordProperty("commits", static_cast<int>(syncs));

  for (long first = 1; first <= syncs; first += kWorkers) {
    std::vector<std::pair<long, GameRun>> running;
    for (long n = first; n < first + kWorkers && n <= syncs; ++n) {
      const fs::path killDir = dir.path() / fmt::format("kill-{}", n);
      running.emplace_back(n, StartGame(killDir, killDir / "save", n, kBot));
    }
    for (auto& [n, game] : running) {
      const int status = Wait(game);
      CheckKilledRun(run, game, n, status);
      std::error_code error;
      fs::remove_all(game.dir, error);
    }
  }
}

}  // namespace
