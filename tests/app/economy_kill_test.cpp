// The game, played and buying by the autoplay bot, is killed (SIGKILL) at random moments and
// restarted on the same save folder, round after round. After each kill the store must pass
// SQLite's integrity check, hold every write the trace reported, and hold a balance equal to what
// the traces say was earned minus what was spent: a purchase is saved whole with what it bought,
// a settled level's payout whole with the level's counters, or neither.
//
// VANTREL_KILL_ROUNDS=N runs rounds 0 to N - 1 (the "long" ctest label runs 100, see README).
// The default run plays a few of them, among them rounds that once failed; each round keeps its
// game seed and its kill moment whichever rounds run.

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "core/upgrade_data_files.h"
#include "meta/booster_data_files.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"

namespace {

namespace fs = std::filesystem;
using State = std::map<std::string, std::int64_t>;

// The first rounds, and rounds 87 and 88 of the long run, which once failed in a Release build
// (a lower place's reward taken from the balance and given back in two saves).
const std::vector<int> kDefaultRounds = {0, 1, 2, 3, 4, 5, 87, 88};
constexpr std::int64_t kStartBalance = 1000000;
const char* const kUpgradeKeys[3] = {"TimeUpgrade", "SizeUpgrade", "PowerUpgrade"};
const char* const kCounterKeys[3] = {"LevelCount", "TempLvl", "AttemptCount"};

bool IsOneOf(const std::string& key, const char* const (&keys)[3]) {
  return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// What things cost, from the shipped data: per upgrade key the price of each level, per
// booster its price for one use.
struct PriceList {
  std::map<std::string, std::vector<int>> upgrades;
  std::map<std::string, int> boosters;

  static PriceList Load(const engine::ResourceStore& resources) {
    PriceList list;
    const auto levels = [](const auto& table) {
      std::vector<int> prices;
      for (const auto& level : table.incrementData) prices.push_back(level.priceToUpgrade);
      return prices;
    };
    const auto time = vantrel::LoadTimeData(resources);
    const auto size = vantrel::LoadSizeData(resources);
    const auto power = vantrel::LoadPowerData(resources);
    const auto boosters = vantrel::LoadBoosters(resources);
    list.upgrades["TimeUpgrade"] = levels(time.value());
    list.upgrades["SizeUpgrade"] = levels(size.value().levels);
    list.upgrades["PowerUpgrade"] = levels(power.value());
    for (const auto& booster : boosters.value()) {
      list.boosters[booster.name] = booster.price;
    }
    return list;
  }
  std::optional<int> UpgradePrice(const std::string& key, std::int64_t fromLevel) const {
    auto it = upgrades.find(key);
    if (it == upgrades.end() || fromLevel < 0 ||
        fromLevel >= static_cast<std::int64_t>(it->second.size()))
      return std::nullopt;
    return it->second[static_cast<std::size_t>(fromLevel)];
  }
};

// The traced events of one run, complete lines only (the kill may cut the last one).
std::vector<nlohmann::json> ReadTrace(const fs::path& file) {
  std::vector<nlohmann::json> events;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (!event.is_discarded()) events.push_back(std::move(event));
  }
  return events;
}

// Keeps the books: walks a run's trace, checking that every coin the balance lost bought what
// the same committed group saved (an upgrade's next level, or one use of a booster).
class Ledger {
 public:
  explicit Ledger(const PriceList& prices) : prices_(&prices) {}

  State known;  // every key's value as the store should hold it
  std::int64_t earned = 0;
  std::int64_t spent = 0;
  int purchases = 0;

  void Follow(const std::vector<nlohmann::json>& events) {
    for (std::size_t i = 0; i < events.size(); ++i) {
      const nlohmann::json& e = events[i];
      if (e["ev"] != "pref" || !e["value"].is_number_integer()) continue;
      const std::string key = e["key"];
      const std::int64_t value = e["value"];
      if (key == "Coin" && known.count("Coin")) {
        const std::int64_t change = value - known["Coin"];
        if (change > 0) {
          // Earned only by a settled level: its payout follows the writes of its save.
          const nlohmann::json* payout = PayoutAfter(events, i);
          ASSERT_NE(payout, nullptr) << "coins earned for nothing: " << e;
          const std::int64_t paid = (*payout)["level_money"].get<std::int64_t>() +
                                    ((*payout)["place"] >= 1 && (*payout)["place"] <= 3
                                         ? (*payout)["reward"].get<std::int64_t>()
                                         : 0);
          ASSERT_EQ(change, paid) << "the balance did not gain what the level paid: " << *payout;
          earned += change;
          ++payouts;
        }
        if (change < 0) {
          // A kill between the traced lines of one committed purchase leaves its balance as
          // the trace's last line: the store then holds the whole group, which Settle books.
          if (i + 1 == events.size()) return;
          const nlohmann::json* next = &events[i + 1];
          ASSERT_TRUE(PaidFor(-change, *next))
              << "coins paid for nothing: " << e << " then " << *next;
          spent += -change;
          ++purchases;
        }
      }
      known[key] = value;
    }
  }

  // The store against the books. It may be one committed group ahead of its trace (killed
  // between the commit and the trace line): a purchase, the upgrades' reset, or one single
  // write; that group is then booked too.
  void Settle(const State& stored) {
    std::set<std::string> differing;
    for (const auto& [key, value] : stored) {
      if (!known.count(key) || known[key] != value) differing.insert(key);
    }
    for (const auto& [key, value] : known) {
      ASSERT_TRUE(stored.count(key)) << "a traced write is missing: " << key;
    }
    if (differing.empty()) return;
    SCOPED_TRACE(fmt::format("the store is ahead of the trace on {}", fmt::join(differing, ", ")));
    const bool settledLevel = std::any_of(differing.begin(), differing.end(), [](const auto& key) {
      return IsOneOf(key, kCounterKeys);
    });
    if (settledLevel) {
      SettleLevel(stored, differing);
    } else if (differing.count("Coin")) {
      const std::int64_t change = stored.at("Coin") - Known("Coin");
      ASSERT_LT(change, 0) << "coins earned without a settled level";
      ASSERT_LE(differing.size(), 2u) << "more than one purchase is not in the trace";
      std::optional<int> price;
      for (const std::string& key : differing) {
        if (key != "Coin") {
          ASSERT_EQ(stored.at(key), Known(key) + 1) << key;
          price = prices_->UpgradePrice(key, Known(key));
        }
      }
      if (differing.size() == 1u) {  // a booster bought for one use saves the balance alone
        for (const auto& [name, cost] : prices_->boosters) {
          if (cost == -change) price = cost;
        }
      }
      ASSERT_TRUE(price && *price == -change) << "coins paid for nothing: " << change;
      spent += -change;
      ++purchases;
    } else {
      ASSERT_EQ(differing.size(), 1u) << "more than one write is not in the trace";
    }
    known = stored;
  }

  int payouts = 0;

 private:
  // A settled level's one save, committed but not traced: a win's counters (the level count one
  // up, attempt 1), its upgrades' reset and at most one booster from the chest, or a loss's
  // attempt; with the coins it earned. Nothing of it may be missing.
  void SettleLevel(const State& stored, const std::set<std::string>& differing) {
    const bool won = stored.at("LevelCount") == Known("LevelCount") + 1;
    int boosters = 0;
    for (const std::string& key : differing) {
      if (key == "Coin") {
        ASSERT_GT(stored.at(key), Known(key)) << "a settled level took coins";
        earned += stored.at(key) - Known(key);
      } else if (IsOneOf(key, kUpgradeKeys)) {
        ASSERT_TRUE(won) << key << " changed by a loss";
        ASSERT_EQ(stored.at(key), 0) << key;
      } else if (prices_->boosters.count(key)) {
        ASSERT_TRUE(won) << "a loss gave a booster";
        ASSERT_EQ(stored.at(key), Known(key) + 1) << key;
        ++boosters;
      } else if (!IsOneOf(key, kCounterKeys)) {
        FAIL() << key << " is not part of a settled level's save";
      }
    }
    ASSERT_LE(boosters, 1);
    if (won) {
      ASSERT_EQ(stored.at("AttemptCount"), 1) << "the counters are out of step";
      ASSERT_TRUE(differing.count("TempLvl")) << "the counters are out of step";
    } else {
      ASSERT_FALSE(differing.count("LevelCount") || differing.count("TempLvl"))
          << "the counters are out of step";
      ASSERT_EQ(stored.at("AttemptCount"), Known("AttemptCount") + 1)
          << "the counters are out of step";
    }
    ++payouts;
  }

  // The payout event that ends the save holding write i: the events of the same frame after it.
  static const nlohmann::json* PayoutAfter(const std::vector<nlohmann::json>& events,
                                           std::size_t i) {
    for (std::size_t j = i + 1; j < events.size() && events[j]["frame"] == events[i]["frame"];
         ++j) {
      if (events[j]["ev"] == "payout") return &events[j];
    }
    return nullptr;
  }

  // A key's value as the game reads it: absent counters have their defaults.
  std::int64_t Known(const std::string& key) {
    if (known.count(key)) return known[key];
    return key == "AttemptCount" || key == "TempLvl" ? 1 : 0;
  }

  bool PaidFor(std::int64_t price, const nlohmann::json& next) {
    if (next["ev"] == "pref") {
      const std::string key = next["key"];
      if (!next["value"].is_number_integer()) return false;
      const std::int64_t level = next["value"];
      const auto cost = prices_->UpgradePrice(key, Known(key));
      return level == Known(key) + 1 && cost && *cost == price;
    }
    if (next["ev"] == "analytics") {
      for (const auto& [name, cost] : prices_->boosters) {
        if (next["name"] == "Booster_" + name + "_used") return cost == price;
      }
    }
    return false;
  }

  const PriceList* prices_;
};

// Every integer the store holds.
State ReadStore(const fs::path& dir) {
  State state;
  sqlite3* db = nullptr;
  const std::string file = (dir / engine::PreferenceStore::kFileName).string();
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << "cannot open " << file;
    sqlite3_close(db);
    return state;
  }
  sqlite3_stmt* rows = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE kind = 'int'", -1, &rows, nullptr);
  while (rows && sqlite3_step(rows) == SQLITE_ROW) {
    state[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
        sqlite3_column_int64(rows, 1);
  }
  sqlite3_finalize(rows);
  sqlite3_close(db);
  return state;
}

// Starts the game's bot on the save folder, tracing to trace; returns its process id.
pid_t StartGame(const fs::path& dir, const fs::path& trace, int seed) {
  const pid_t child = fork();
  if (child != 0) return child;
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, STDOUT_FILENO);
  dup2(quiet, STDERR_FILENO);
  const std::string seedText = std::to_string(seed);
  execl(VANTREL_EXE, VANTREL_EXE, "--headless", "--autoplay", "1000", "--seed", seedText.c_str(),
        "--data-dir", dir.c_str(), "--trace", trace.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

// Waits until the game's first level is set up (its trace says so); false after 60 s.
bool WaitForLevel(const fs::path& trace) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < until) {
    std::ifstream in(trace);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (text.find("\"name\":\"init\"") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

// The rounds to run: VANTREL_KILL_ROUNDS=N gives 0 to N - 1, the default a few.
std::vector<int> RoundsToRun() {
  const char* roundsText = std::getenv("VANTREL_KILL_ROUNDS");
  if (!roundsText) return kDefaultRounds;
  std::vector<int> rounds(static_cast<std::size_t>(std::max(0, std::atoi(roundsText))));
  for (std::size_t i = 0; i < rounds.size(); ++i) rounds[i] = static_cast<int>(i);
  return rounds;
}

// How long after the level is set up each round kills, drawn in round order from one fixed
// sequence, so a round kills at the same moment whichever rounds run: half of the kills land
// right around the first purchase, the others anywhere in a short run.
std::vector<std::chrono::microseconds> KillDelays(int rounds) {
  std::mt19937 random(20240615);
  std::uniform_int_distribution<int> nearPurchaseUs(0, 40000);
  std::uniform_int_distribution<int> anywhereMs(0, 2500);
  std::vector<std::chrono::microseconds> delays;
  for (int round = 0; round < rounds; ++round) {
    delays.push_back(round % 2 == 0 ? std::chrono::microseconds(nearPurchaseUs(random))
                                    : std::chrono::milliseconds(anywhereMs(random)));
  }
  return delays;
}

TEST(EconomyKillTest, EveryPurchaseAndPayoutIsSavedWholeOrNotAtAllAcrossKills) {
  const std::vector<int> rounds = RoundsToRun();
  ASSERT_FALSE(rounds.empty());
  const auto delays = KillDelays(*std::max_element(rounds.begin(), rounds.end()) + 1);
  const engine::ResourceStore resources(std::getenv("VANTREL_ASSETS"));
  const PriceList prices = PriceList::Load(resources);
  store_test::TempDir dir;
  {
    // Coins to spend, stocks to use, and a level with the panel and the bar.
    engine::PreferenceStore prepared;
    ASSERT_TRUE(prepared.Open(dir.path()));
    prepared.SetInt("Coin", kStartBalance);
    prepared.SetInt("LevelCount", 2);
    prepared.SetInt("TempLvl", 3);
    for (const char* booster : {"Timer", "Magnet", "Speed"}) prepared.SetInt(booster, 20);
  }
  Ledger ledger(prices);
  ledger.known = ReadStore(dir.path());

  for (const int round : rounds) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const fs::path trace = dir.path() / fmt::format("trace-{}.jsonl", round);
    const pid_t child = StartGame(dir.path(), trace, round + 1);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(WaitForLevel(trace)) << "the game did not set a level up";
    std::this_thread::sleep_for(delays[static_cast<std::size_t>(round)]);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the game stopped on its own, status " << status;

    store_test::RawDatabase raw(dir.path() / engine::PreferenceStore::kFileName);
    ASSERT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
    // A failure stops the run: the books of later rounds would start from a wrong page.
    ASSERT_NO_FATAL_FAILURE(ledger.Follow(ReadTrace(trace)));
    ASSERT_NO_FATAL_FAILURE(ledger.Settle(ReadStore(dir.path())));
    ASSERT_EQ(ledger.known["Coin"], kStartBalance + ledger.earned - ledger.spent)
        << "the balance is not what was earned minus what was spent";
  }
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos)
        << "a killed game must never leave a file that looks damaged: " << entry.path();
  }
  RecordProperty("purchases", ledger.purchases);
  RecordProperty("payouts", ledger.payouts);
  const int count = static_cast<int>(rounds.size());
  EXPECT_GE(ledger.purchases, count / 3) << "the bot should have bought in many rounds";
}

}  // namespace
