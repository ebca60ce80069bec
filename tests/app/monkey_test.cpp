// The monkey test: the booted game fed random input (presses, drags and taps anywhere, off the
// screen too, taps on whatever button is showing, keys known and unknown, gamepad sticks with
// NaN and infinite axes, stray text) while the bot plays through the same input layer, so that
// the run goes through every phase of the game. The game's invariants are checked on every frame
// (the start pad among them: a press on it must reach it).
// A table of short runs goes by default (the seed that once locked the long run among them, and
// a run that starts where it locked: the hole bought to size 10); VANTREL_MONKEY_EVENTS and
// VANTREL_MONKEY_SEED set the events and the seed of every run (the "long" label runs 100000).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/autoplay_view.h"
#include "collect/field_layout.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "core/game_session.h"
#include "core/player_prefs_keys.h"
#include "core/too_difficult_panel.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "flow/start_button.h"
#include "meta/booster_info_asset.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "race/acceleration_system.h"
#include "race/assemble_button.h"
#include "scene/meta_content.h"
#include "support/booted_game.h"

namespace {

using engine::InputEvent;
using engine::Key;
using vantrel::StoredCounterRanges;

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Random input, a few events at a time, some of them spread over the next frames (a drag).
class Monkey {
 public:
  Monkey(test_support::BootedGame& game, std::uint64_t seed) : game_(game), random_(seed) {}

  int sent() const { return sent_; }

  // Queues the events of one random action, from the next frame on.
  void Act() {
    const engine::Screen& screen = game_.frontEnd().screen();
    const auto w = static_cast<float>(screen.width);
    const auto h = static_cast<float>(screen.height);
    const int what = Uniform(0, 99);
    if (what < 25) {  // a press, a short drag and a release, anywhere (off the screen too)
      glm::vec2 p = Point(w, h);
      int frame = 0;
      Queue(frame, InputEvent::PointerDown(p));
      for (int moves = Uniform(0, 5); moves > 0; --moves) {
        p += glm::vec2(Real(-200.0f, 200.0f), Real(-200.0f, 200.0f));
        Queue(frame += Uniform(0, 2), InputEvent::PointerMove(Chance(5) ? Odd() : p));
      }
      Queue(frame + Uniform(0, 3), InputEvent::PointerUp(Chance(5) ? Odd() : p));
    } else if (what < 45) {  // a tap on a button that is showing
      const std::vector<engine::Button*> buttons = Showing();
      if (buttons.empty()) return;
      const glm::vec2 p = app::ScreenPointOf(*buttons[Index(buttons.size())]);
      Queue(0, InputEvent::PointerDown(p));
      Queue(0, InputEvent::PointerUp(p));
    } else if (what < 55) {  // a tap anywhere
      const glm::vec2 p = Point(w, h);
      Queue(0, InputEvent::PointerDown(p));
      Queue(0, InputEvent::PointerUp(p));
    } else if (what < 70) {  // a key held for a moment (now and then one the layer does not know)
      const Key key =
          Chance(20) ? static_cast<Key>(Uniform(-8, 40)) : static_cast<Key>(Uniform(0, 7));
      Queue(0, InputEvent::KeyDown(key));
      Queue(Uniform(0, 20), InputEvent::KeyUp(key));
    } else if (what < 85) {  // the stick pushed somewhere, then let go
      glm::vec2 stick(Real(-1.5f, 1.5f), Real(-1.5f, 1.5f));
      if (Chance(15)) stick.x = OddNumber();
      if (Chance(15)) stick.y = OddNumber();
      Queue(0, InputEvent::Stick(stick));
      Queue(Uniform(1, 30), InputEvent::Stick(glm::vec2(0.0f)));
    } else if (what < 93) {  // the pad's A button
      Queue(0, InputEvent::ButtonA(true));
      Queue(Uniform(0, 10), InputEvent::ButtonA(false));
    } else {  // typed text, well-formed or not
      std::string text;
      for (int n = Uniform(1, 6); n > 0; --n) text += static_cast<char>(Uniform(1, 255));
      Queue(0, InputEvent::Typed(text));
    }
  }

  // Hands the events due this frame to the input layer.
  void Deliver() {
    ++frame_;
    while (!due_.empty() && due_.front().first <= frame_) {
      game_.input().Inject(due_.front().second);
      due_.pop_front();
      ++sent_;
    }
  }

 private:
  int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  float Real(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }
  bool Chance(int percent) { return Uniform(0, 99) < percent; }
  std::size_t Index(std::size_t n) {
    return static_cast<std::size_t>(Uniform(0, static_cast<int>(n) - 1));
  }
  glm::vec2 Point(float w, float h) {
    return {Real(-0.25f * w, 1.25f * w), Real(-0.25f * h, 1.25f * h)};
  }
  float OddNumber() {
    static constexpr float kOdd[] = {std::numeric_limits<float>::quiet_NaN(),
                                     std::numeric_limits<float>::infinity(),
                                     -std::numeric_limits<float>::infinity(), 1e30f, -1e30f};
    return kOdd[Index(std::size(kOdd))];
  }
  glm::vec2 Odd() { return {OddNumber(), OddNumber()}; }

  std::vector<engine::Button*> Showing() {
    std::vector<engine::Button*> out;
    for (engine::Button* b : game_.runtime().scene().FindObjectsOfType<engine::Button>()) {
      if (b->IsInteractable()) out.push_back(b);
    }
    return out;
  }

  // Keeps the queue in frame order.
  void Queue(int inFrames, InputEvent event) {
    const long at = frame_ + 1 + inFrames;
    auto it = due_.end();
    while (it != due_.begin() && std::prev(it)->first > at) --it;
    due_.insert(it, {at, std::move(event)});
  }

  test_support::BootedGame& game_;
  std::mt19937_64 random_;
  std::deque<std::pair<long, InputEvent>> due_;
  long frame_ = 0;
  int sent_ = 0;
};

// The parts of the game the run must have been through.
enum class Phase { StartScreen, UpgradePanel, Collect, FirePanel, Race, ResultPanel, NextLevel };
const char* const kPhaseNames[] = {"start screen", "upgrade panel", "collect",   "fire panel",
                                   "race",         "result panel",  "next level"};

// One run: its seed and number of events, and the upgrade levels saved before it.
struct MonkeyRun {
  const char* name;
  std::uint64_t seed;
  long events;
  int timeUpgrade = 0;
  int sizeUpgrade = 0;
  int powerUpgrade = 0;
};

void PrintTo(const MonkeyRun& run, std::ostream* os) {
  *os << run.name;
}

class MonkeyTest : public testing::TestWithParam<MonkeyRun> {
 protected:
  // Which phases show now.
  void See() {
    engine::Runtime& rt = game_.runtime();
    for (vantrel::StartButton* s : rt.scene().FindObjectsOfType<vantrel::StartButton>()) {
      if (s->gameObject().activeInHierarchy()) seen_.insert(Phase::StartScreen);
    }
    if (auto* upgrades = vantrel::Managers::upgradeManager(rt); upgrades && upgrades->isPanelOpen())
      seen_.insert(Phase::UpgradePanel);
    if (game_.hole && game_.hole->holeController() && game_.hole->holeController()->isSteering())
      seen_.insert(Phase::Collect);
    if (!rt.scene().FindObjectsOfType<vantrel::AssembleButton>().empty())
      seen_.insert(Phase::FirePanel);
    for (auto* gauge : rt.scene().FindObjectsOfType<vantrel::AccelerationSystem>()) {
      if (gauge->readsTaps()) seen_.insert(Phase::Race);
    }
    // A result panel may be gone a frame after it opens (the bot taps on at once): the game's
    // trace says when one opened. Only what was traced since the last look is read.
    for (; traceSeen_ < game_.trace.events.size(); ++traceSeen_) {
      const nlohmann::json& e = game_.trace.events[traceSeen_];
      if (e["ev"] != "phase") continue;
      if (e["name"] == "panel") seen_.insert(Phase::ResultPanel);
      if (e["name"] == "init" && ++inits_ >= 2) seen_.insert(Phase::NextLevel);
    }
  }

  // The game's invariants, on every frame.
  void Check(long frame) {
    engine::Runtime& rt = game_.runtime();
    SCOPED_TRACE("frame " + std::to_string(frame));
    const auto inRange = [](std::int64_t v, engine::IntRange r) { return r.Contains(v); };
    ASSERT_TRUE(inRange(vantrel::LevelManager::lvlCount(rt), StoredCounterRanges::kLevelCount));
    ASSERT_TRUE(
        inRange(vantrel::LevelManager::attemptCount(rt), StoredCounterRanges::kAttemptCount));
    ASSERT_TRUE(inRange(vantrel::CoinManager::coin(rt), StoredCounterRanges::kCoin))
        << vantrel::CoinManager::coin(rt);
    ASSERT_TRUE(inRange(vantrel::LevelManager::lvlIndex(rt),
                        {1, game_.content().levelSequence.totalLevels}));
    for (const auto& booster : game_.content().meta->boosters) {
      ASSERT_TRUE(inRange(booster->count, StoredCounterRanges::kBoosterStock)) << booster->name();
    }
    vantrel::HoleParent* hole = game_.hole;
    ASSERT_NE(hole, nullptr);
    const glm::vec3 at = hole->transform().position();
    ASSERT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    if (hole->holeController() && hole->holeController()->isSteering()) {
      if (!field_) field_.Reset(app::FindField(rt));
      const vantrel::FieldLayout* layout = field_.Get();
      ASSERT_NE(layout, nullptr);
      const vantrel::LevelField& field = layout->field();
      constexpr float kSlack = 1e-3f;
      ASSERT_TRUE(at.x >= field.left - kSlack && at.x <= field.right + kSlack &&
                  at.z >= field.down - kSlack && at.z <= field.up + kSlack)
          << "the hole left the field: " << at.x << ", " << at.z;
    }
    // No dead end: once the start screen has settled (a second after it shows), a press on the
    // middle of the start pad reaches it, whatever the hole's size.
    if (!start_) start_.Reset(rt.scene().FindObjectOfType<vantrel::StartButton>(true));
    engine::GameObject* pad = start_ ? &start_->gameObject() : nullptr;
    startShownFor_ = pad && pad->activeInHierarchy() ? startShownFor_ + 1 : 0;
    if (startShownFor_ > 60) {
      const std::optional<glm::vec2> middle = app::ScreenPointOf(rt, *pad);
      ASSERT_TRUE(middle.has_value());
      ASSERT_EQ(game_.input().SceneObjectAt(*middle), pad)
          << "a press on the start pad does not reach it (hole scale "
          << hole->transform().localScale().x << ")";
    }
  }

  // Exactly one result for every level that was played to its end (a new level came after
  // it), at most one for the level still running; every saved counter within its range.
  void CheckTrace() {
    int results = 0;
    int inits = 0;
    for (const nlohmann::json& e : game_.trace.events) {
      if (e["ev"] == "phase" && e["name"] == "init") {
        if (inits++ > 0) {
          ASSERT_EQ(results, 1) << "level " << inits - 1 << " before " << e.dump();
        }
        results = 0;
      } else if (e["ev"] == "result") {
        ++results;
        ASSERT_LE(results, 1) << "a second result in one level";
      } else if (e["ev"] == "pref" && e["value"].is_number_integer()) {
        const std::string key = e["key"];
        const std::int64_t v = e["value"];
        const std::map<std::string, engine::IntRange> ranges = {
            {"LevelCount", StoredCounterRanges::kLevelCount},
            {"AttemptCount", StoredCounterRanges::kAttemptCount},
            {"Coin", StoredCounterRanges::kCoin}};
        if (auto r = ranges.find(key); r != ranges.end()) {
          ASSERT_TRUE(r->second.Contains(v)) << e.dump();
        }
      }
    }
  }

  test_support::BootedGame game_;
  std::set<Phase> seen_;
  engine::Handle<const vantrel::FieldLayout> field_;
  engine::Handle<vantrel::StartButton> start_;
  int startShownFor_ = 0;  // frames
  std::size_t traceSeen_ = 0;
  int inits_ = 0;
};

TEST_P(MonkeyTest, RandomInputThroughEveryPhaseBreaksNothing) {
  const MonkeyRun& run = GetParam();
  const long events = EnvNumber("VANTREL_MONKEY_EVENTS", run.events);
  const auto seed =
      static_cast<std::uint64_t>(EnvNumber("VANTREL_MONKEY_SEED", static_cast<long>(run.seed)));
  // From the second level on, with coins to spend: the upgrade panel opens at the first start.
  game_.prefs().SetInt("LevelCount", 1);
  game_.prefs().SetInt("TempLvl", 2);
  game_.prefs().SetInt("Coin", 3000);
  game_.prefs().SetInt("TimeUpgrade", run.timeUpgrade);
  game_.prefs().SetInt("SizeUpgrade", run.sizeUpgrade);
  game_.prefs().SetInt("PowerUpgrade", run.powerUpgrade);
  ASSERT_TRUE(game_.StartGame());
  app::AutoplayBot bot(
      game_.runtime(), StoredCounterRanges::kLevelCount.max, [](const std::string&) {},
      app::BotSettings{1.0f, seed});
  Monkey monkey(game_, seed);
  std::mt19937_64 pace(seed + 1);

  const auto started = std::chrono::steady_clock::now();
  // About one action every four frames; the run goes on until every event is sent and every
  // phase was seen, for at most ten game minutes per thousand events.
  const long maxFrames = 60L * 600 * std::max(1L, events / 1000);
  long frame = 0;
  for (; frame < maxFrames; ++frame) {
    if (monkey.sent() >= events && seen_.size() == std::size(kPhaseNames)) break;
    if (monkey.sent() < events && std::uniform_int_distribution<int>(0, 3)(pace) == 0) monkey.Act();
    monkey.Deliver();
    game_.Frames(1);
    ASSERT_FALSE(game_.runtime().quitRequested())
        << bot.failure() << " (after " << monkey.sent() << " events, " << frame << " frames, "
        << game_.trace.Count("phase", "init") << " levels started)";
    if (frame % 2 == 0) See();  // a look round the scene: often enough to catch each phase
    Check(frame);
    if (HasFatalFailure()) return;
  }
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("monkey: %d events, %ld frames, %d levels started, %.1f s\n", monkey.sent(), frame,
              game_.trace.Count("phase", "init"), wallSeconds);

  EXPECT_GE(monkey.sent(), events);
  for (std::size_t p = 0; p < std::size(kPhaseNames); ++p) {
    EXPECT_TRUE(seen_.count(static_cast<Phase>(p))) << "never reached: " << kPhaseNames[p];
  }
  CheckTrace();
  store_test::RawDatabase raw(game_.saveFolder() / engine::PreferenceStore::kFileName);
  EXPECT_EQ(raw.Query("PRAGMA integrity_check"), "ok");
}

// Seed 7 is the long run's; at 100000 events on the shipped game it once stopped after 35
// levels, the hole bought to size 10 and the start screen locked. The last run starts there: the
// time and power upgrades bought to the top, the size one short of 10, so the bot's first
// purchase takes it to 10.
INSTANTIATE_TEST_SUITE_P(Runs, MonkeyTest,
                         testing::Values(MonkeyRun{"FromTheSecondLevel", 7, 5000},
                                         MonkeyRun{"AnotherSeed", 3, 5000},
                                         MonkeyRun{"TheHoleBoughtToSize10", 7, 5000, 11, 9, 11}),
                         [](const testing::TestParamInfo<MonkeyRun>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
