// The game's flow as a player meets it: every screen a level passes through (the start screen,
// the settings, the name field, the upgrade hint, the too-difficult offer, the magnet hint, the
// fire panel, the countdown, the race, the result panels, the chest, the bonus panel) is left by
// the input a player would use there: a tap on the button it shows, a drag, a key. Nothing is
// left by calling the game. The collect phase is steered and the race driven by the bot's own
// hands (autoplay_collect.h, autoplay_race.h), which use the same input.
//
// Three tables: every bought level of each upgrade (time, size and power, alone and all three
// together) played through one level and into the next one's start; each screen with the ways
// out of it; and each screen left by space, by Enter and by a gamepad's A alone, with the mouse
// pointer parked where it presses nothing. VANTREL_FLOW_EVERY_LEVEL=1 plays every level of every
// upgrade (the "long" label runs it); by default the first levels, the last ones and those where
// the hole's volumes first reached over the start object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/autoplay_collect.h"
#include "app/autoplay_race.h"
#include "app/autoplay_view.h"
#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "core/too_difficult_panel.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/booster_element.h"
#include "meta/booster_manager.h"
#include "meta/coin_manager.h"
#include "meta/settings_panel.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "race/acceleration_system.h"
#include "race/assemble_button.h"
#include "scene/collect_content.h"
#include "support/booted_game.h"

namespace {

using engine::InputEvent;
using engine::Key;

// The screens a level can show.
enum class Screen {
  Start,
  SteeringHint,
  Settings,
  NameField,
  UpgradeHint,
  Offer,
  MagnetHint,
  FirePanel,
  Countdown,
  Race,
  Victory,
  Lose,
  Bonus,
  Chest,
  Next,
  Retry,
  Continue,
};

// What a keyboard or gamepad player presses with.
enum class PressKey { Space, Enter, PadA };

const char* NameOf(PressKey k) {
  static constexpr const char* kNames[] = {"Space", "Enter", "PadA"};
  return kNames[static_cast<int>(k)];
}

const char* NameOf(Screen s) {
  static constexpr const char* kNames[] = {
      "start screen", "steering hint", "settings",  "name field", "upgrade hint",  "offer",
      "magnet hint",  "fire panel",    "countdown", "race",       "victory panel", "lose panel",
      "bonus panel",  "chest",         "next",      "retry",      "continue"};
  return kNames[static_cast<int>(s)];
}

// A player at the game: looks at what shows and answers it through the input layer. Given a key,
// the player never touches the pointer in the race or on a hint: the fire button, the gauge and
// the magnet are pressed with the key.
class Player {
 public:
  Player(test_support::BootedGame& game, float raceSkill,
         std::optional<PressKey> keys = std::nullopt)
      : game_(game),
        rt_(game.runtime()),
        keys_(keys),
        collect_(game.runtime()),
        race_(game.runtime(), app::BotSettings{raceSkill, 11}, PressWith(keys)) {}

  engine::Input& input() { return game_.input(); }
  const std::set<Screen>& seen() const { return seen_; }
  bool Saw(Screen s) const { return seen_.count(s) > 0; }

  // The scene object or UI element showing under a name, or a path that starts at a name
  // (null when hidden).
  engine::GameObject* Showing(const std::string& path) const {
    const auto slash = path.find('/');
    engine::GameObject* at = rt_.scene().Find(path.substr(0, slash));
    for (std::size_t from = slash; at && from != std::string::npos;) {
      const auto next = path.find('/', from + 1);
      at = at->FindChild(path.substr(from + 1, next == std::string::npos ? next : next - from - 1));
      from = next;
    }
    return at && at->activeInHierarchy() ? at : nullptr;
  }
  engine::Button* ButtonShowing(const std::string& path) const {
    engine::GameObject* go = Showing(path);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    return button && button->IsInteractable() ? button : nullptr;
  }

  // Where a UI element or a scene object is on the screen now.
  glm::vec2 PointOf(const engine::GameObject& go) {
    game_.frontEnd().ui().Layout();
    if (const auto* rect = go.GetComponent<engine::RectTransform>()) {
      const auto corners = rect->screenCorners();
      return (corners[0] + corners[2]) * 0.5f;
    }
    return app::ScreenPointOf(rt_, go).value_or(glm::vec2(-1.0f));
  }

  void Tap(const glm::vec2& p) {
    input().InjectTap(p);
    game_.Frames(2);
  }
  void Tap(const engine::GameObject& go) { Tap(PointOf(go)); }
  // Two taps a frame apart: the second lands while the first one's work is under way.
  void DoubleTap(const engine::GameObject& go) {
    const glm::vec2 p = PointOf(go);
    input().InjectTap(p);
    game_.Frames(1);
    input().InjectTap(p);
    game_.Frames(2);
  }
  // The mouse rests on the object and a key (or the pad's A button) presses where it is.
  void KeyOn(const engine::GameObject& go, Key key) {
    input().Inject(InputEvent::PointerMove(PointOf(go)));
    input().Inject(InputEvent::KeyDown(key));
    input().Inject(InputEvent::KeyUp(key));
    game_.Frames(2);
  }
  void Type(const std::string& text) {
    input().Inject(InputEvent::Typed(text));
    game_.Frames(1);
  }
  void Key1(Key key) {
    input().Inject(InputEvent::KeyDown(key));
    input().Inject(InputEvent::KeyUp(key));
    game_.Frames(2);
  }
  // A key or the gamepad's A pressed and released, wherever the pointer is.
  void InjectPress(PressKey key) {
    if (key == PressKey::PadA) {
      input().Inject(InputEvent::ButtonA(true));
      input().Inject(InputEvent::ButtonA(false));
    } else {
      const Key k = key == PressKey::Space ? Key::Space : Key::Enter;
      input().Inject(InputEvent::KeyDown(k));
      input().Inject(InputEvent::KeyUp(k));
    }
  }
  void Press(PressKey key) {
    InjectPress(key);
    game_.Frames(2);
  }

  // Frames until done() holds, looking at what shows on each; false when seconds ran out.
  bool Until(const std::function<bool()>& done, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      Look();
      if (done()) return true;
      game_.Frames(1);
    }
    Look();
    return done();
  }

  bool AtStart() const {
    engine::GameObject* start = Showing("StartButton");
    return start && game_.hole && !game_.hole->holeController()->isSteering();
  }
  bool Started() const { return game_.hole && game_.hole->holeController()->isSteering(); }
  int LevelsSetUp() const { return game_.trace.Count("phase", "init"); }

  // From the start screen: a tap on the pad.
  bool TapStart() {
    engine::GameObject* start = Showing("StartButton");
    if (!start) return false;
    Tap(*start);
    return Until([this] { return Started(); }, 0.5f);
  }

  // Collects (steering, or leaving the hole where it is), fires, races, until a way on shows:
  // next, retry or continue. The magnet hint, when it shows, is answered with a tap on the
  // magnet, as its hand asks; an impatient player also taps the screen during the countdown.
  engine::Button* PlayToTheWayOn(bool steer, bool tapThroughCountdown = false) {
    collect_.Reset();
    race_.Reset();
    engine::Button* wayOn = nullptr;
    int frame = 0;
    const bool shown = Until(
        [&] {
          if (game_.hole->holeController()->isSteering()) {
            if (AnswerMagnetHint()) return false;
            if (steer) collect_.Step();
          } else {
            collect_.Release();
            race_.Step();
          }
          if (tapThroughCountdown && Showing("CountingPanel/Count") && ++frame % 15 == 0) {
            const engine::Screen& screen = game_.frontEnd().screen();
            input().InjectTap({0.5f * screen.width, 0.7f * screen.height});
            ++countdownTaps_;
          }
          wayOn = WayOn();
          return wayOn != nullptr;
        },
        240.0f);
    return shown ? wayOn : nullptr;
  }

  // The next, retry or continue button once it shows.
  engine::Button* WayOn() const {
    for (const char* path : {"Ranking/Next", "Ranking/Retry", "Bonus Panel/Card/Continue"}) {
      if (engine::Button* b = ButtonShowing(path)) return b;
    }
    return nullptr;
  }

  // A tap on the magnet booster (or the key) while its hint shows; false when no hint shows.
  bool AnswerMagnetHint() {
    auto* bar = game_.Find<vantrel::BoosterManager>();
    if (!bar || !bar->isHintShown() || bar->elements().size() < 2) return false;
    vantrel::BoosterElement* magnet = bar->elements()[1];
    if (keys_) {
      Press(*keys_);
    } else {
      Tap(magnet->gameObject());
    }
    magnetTaps_++;
    return true;
  }
  int magnetTaps() const { return magnetTaps_; }
  int countdownTaps() const { return countdownTaps_; }

 private:
  std::function<void()> PressWith(std::optional<PressKey> keys) {
    if (!keys) return {};
    return [this, key = *keys] { InjectPress(key); };
  }

  // Notes every screen that shows now.
  void Look() {
    auto see = [this](Screen s, bool showing) {
      if (showing) seen_.insert(s);
    };
    see(Screen::Start, Showing("StartButton") != nullptr);
    see(Screen::SteeringHint, Showing("ControlTutorial") != nullptr);
    see(Screen::Settings,
        game_.Find<vantrel::SettingsPanel>() && game_.Find<vantrel::SettingsPanel>()->isOpen());
    see(Screen::UpgradeHint, Showing("HintOverlay") != nullptr);
    auto* offer = game_.Find<vantrel::TooDifficultPanel>();
    see(Screen::Offer, offer && offer->isOpen());
    auto* bar = game_.Find<vantrel::BoosterManager>();
    see(Screen::MagnetHint, bar && bar->isHintShown());
    for (auto* fire : rt_.scene().FindObjectsOfType<vantrel::AssembleButton>()) {
      see(Screen::FirePanel, fire->isPressable());
    }
    see(Screen::Countdown, Showing("CountingPanel/Count") != nullptr);
    for (auto* gauge : rt_.scene().FindObjectsOfType<vantrel::AccelerationSystem>()) {
      see(Screen::Race, gauge->readsTaps());
    }
    see(Screen::Victory, Showing("Victory Panel") != nullptr);
    see(Screen::Lose, Showing("Lose Panel") != nullptr);
    see(Screen::Bonus, Showing("Bonus Panel") != nullptr);
    see(Screen::Chest, Showing("Chest View/Chests") != nullptr);
    see(Screen::Next, ButtonShowing("Ranking/Next") != nullptr);
    see(Screen::Retry, ButtonShowing("Ranking/Retry") != nullptr);
    see(Screen::Continue, ButtonShowing("Bonus Panel/Card/Continue") != nullptr);
  }

  test_support::BootedGame& game_;
  engine::Runtime& rt_;
  std::optional<PressKey> keys_;
  app::CollectPlayer collect_;
  app::RacePlayer race_;
  std::set<Screen> seen_;
  int magnetTaps_ = 0;
  int countdownTaps_ = 0;
};

std::string Missing(const Player& player, std::initializer_list<Screen> screens) {
  std::string out;
  for (Screen s : screens) {
    if (!player.Saw(s)) out += std::string(out.empty() ? "" : ", ") + NameOf(s);
  }
  return out;
}

// --- Every level of every upgrade --------------------------------------------------------------

enum class Upgrade { Time, Size, Power, All };

struct UpgradeCase {
  Upgrade upgrade;
  int level;  // bought; for all three, each at most its last level
};

std::string CaseName(const UpgradeCase& c) {
  static constexpr const char* kNames[] = {"Time", "Size", "Power", "All"};
  return std::string(kNames[static_cast<int>(c.upgrade)]) + std::to_string(c.level);
}

void PrintTo(const UpgradeCase& c, std::ostream* os) {
  *os << CaseName(c);
}

// The last level of each table, as shipped (the test checks them against the game's data).
constexpr int kLastTime = 11;
constexpr int kLastSize = 12;
constexpr int kLastPower = 11;

std::vector<UpgradeCase> UpgradeCases() {
  const char* every = std::getenv("VANTREL_FLOW_EVERY_LEVEL");
  const bool all = every && *every && std::string(every) != "0";
  std::vector<UpgradeCase> cases;
  auto add = [&](Upgrade u, int last, std::initializer_list<int> some) {
    if (all) {
      for (int level = 0; level <= last; ++level) cases.push_back({u, level});
    } else {
      for (int level : some) cases.push_back({u, level});
    }
  };
  add(Upgrade::Time, kLastTime, {1, kLastTime});
  add(Upgrade::Size, kLastSize, {1, 9, 10, kLastSize});
  add(Upgrade::Power, kLastPower, {1, kLastPower});
  add(Upgrade::All, kLastSize, {0, 10, kLastSize});
  return cases;
}

class UpgradeFlowTest : public testing::TestWithParam<UpgradeCase> {
 protected:
  test_support::BootedGame game_;
};

TEST_P(UpgradeFlowTest, ALevelPlaysThroughEveryScreenIntoTheNextStart) {
  const UpgradeCase& c = GetParam();
  const vantrel::UpgradeAssets& assets = game_.content().collect->upgrades;
  const int time =
      c.upgrade == Upgrade::Time || c.upgrade == Upgrade::All ? std::min(c.level, kLastTime) : 0;
  const int size =
      c.upgrade == Upgrade::Size || c.upgrade == Upgrade::All ? std::min(c.level, kLastSize) : 0;
  const int power =
      c.upgrade == Upgrade::Power || c.upgrade == Upgrade::All ? std::min(c.level, kLastPower) : 0;
  // The second level: its upgrade panel opens beside the start object.
  game_.prefs().SetInt("LevelCount", 1);
  game_.prefs().SetInt("TempLvl", 2);
  game_.prefs().SetInt("TimeUpgrade", time);
  game_.prefs().SetInt("SizeUpgrade", size);
  game_.prefs().SetInt("PowerUpgrade", power);
  ASSERT_TRUE(game_.StartGame());
  ASSERT_EQ(assets.time->GetCurrentLvl(), time);
  ASSERT_EQ(assets.size->GetCurrentLvl(), size);
  ASSERT_EQ(assets.power->GetCurrentLvl(), power);
  ASSERT_EQ(assets.time->IsUpgradesAvailable(), time < kLastTime) << "the time table changed";
  ASSERT_EQ(assets.size->IsUpgradesAvailable(), size < kLastSize) << "the size table changed";
  ASSERT_EQ(assets.power->IsUpgradesAvailable(), power < kLastPower) << "the power table changed";

  Player player(game_, 1.0f);
  ASSERT_TRUE(player.Until([&] { return player.AtStart(); }, 2.0f));
  ASSERT_TRUE(player.TapStart()) << "the start screen was not left by a tap on the pad";
  engine::Button* wayOn = player.PlayToTheWayOn(true);
  ASSERT_NE(wayOn, nullptr) << "no way on after the level; seen: "
                            << Missing(player, {Screen::FirePanel, Screen::Countdown, Screen::Race,
                                                Screen::Victory, Screen::Lose});
  EXPECT_EQ(Missing(player, {Screen::UpgradeHint}), NameOf(Screen::UpgradeHint))
      << "no coins, no hint";
  EXPECT_EQ(Missing(player, {Screen::FirePanel, Screen::Countdown, Screen::Race}), "");
  EXPECT_TRUE(player.Saw(Screen::Victory) || player.Saw(Screen::Lose));

  // On to the next level (or the same one again), whose start screen is left the same way.
  const int levels = player.LevelsSetUp();
  player.Tap(wayOn->gameObject());
  ASSERT_TRUE(player.Until([&] { return player.LevelsSetUp() > levels && player.AtStart(); }, 3.0f))
      << "the way on led nowhere";
  ASSERT_TRUE(player.TapStart()) << "the next start screen was not left by a tap on the pad";
}

INSTANTIATE_TEST_SUITE_P(Levels, UpgradeFlowTest, testing::ValuesIn(UpgradeCases()),
                         [](const testing::TestParamInfo<UpgradeCase>& p) {
                           return CaseName(p.param);
                         });

// --- Where a case starts -------------------------------------------------------------------

// The progress a case starts from, as saved.
struct Progress {
  int levelCount;  // "LevelCount", with "TempLvl" one more
  int attempt;     // "AttemptCount"
  int coins;
};

// Saves the progress (at the first bonus level instead, for a bonus case), boots the game and
// waits at the level's start screen until its upgrade hint has had time to come.
void StartAt(test_support::BootedGame& game, Player& player, const Progress& p, bool bonus) {
  const int index = bonus ? game.content().levelSequence.bonusLvlCounts.front() : p.levelCount + 1;
  game.prefs().SetInt("LevelCount", bonus ? index - 1 : p.levelCount);
  game.prefs().SetInt("TempLvl", index);
  game.prefs().SetInt("AttemptCount", p.attempt);
  game.prefs().SetInt("Coin", p.coins);
  ASSERT_TRUE(game.StartGame());
  ASSERT_TRUE(player.Until([&] { return player.AtStart(); }, 2.0f));
  game.Seconds(0.2f);  // the upgrade hint comes 0.1 s after the panel opens
}

// --- Each screen and the ways out of it --------------------------------------------------------

enum class Way {
  DragFromThePad,       // the steering hint: the finger that presses the pad steers at once
  SettingsTapped,       // opened and closed by taps, a switch flipped between
  SettingsClosedByKey,  // closed with Enter over its button; the level started with Space
  NameEntered,          // the field tapped, a name typed, Enter
  NameLeftByTheStart,   // the field tapped, a name typed, then the pad tapped
  UpgradeHintFollowed,  // the highlighted upgrade bought, again, until the hint goes
  UpgradeHintLeftByStarting,
  OfferClaimed,
  OfferDeclined,
  MagnetHintAnswered,      // the magnet tapped as the hand asks
  WonToTheChestAndNext,    // fire, countdown, race won, victory panel, chest, next
  LostToRetryByKey,        // nothing collected: the race is lost, retry pressed with Enter
  LostToRetryTappedTwice,  // the same, retry tapped twice a frame apart: one set-up
  CountdownTappedThrough,  // impatient taps during the countdown change nothing
  BonusToContinue,
};

struct ScreenCase {
  const char* name;
  Way way;
  Progress progress;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class ScreenFlowTest : public testing::TestWithParam<ScreenCase> {
 protected:
  void SetUp() override {
    StartAt(game_, player_, GetParam().progress, GetParam().way == Way::BonusToContinue);
  }
  // The level's end: its way on is taken, and the next level (or the retry) sets up.
  void TakeTheWayOn(engine::Button* wayOn, bool byKey) {
    ASSERT_NE(wayOn, nullptr) << "no way on after the level";
    const int levels = player_.LevelsSetUp();
    if (byKey) {
      player_.KeyOn(wayOn->gameObject(), Key::Enter);
    } else {
      player_.Tap(wayOn->gameObject());
    }
    ASSERT_TRUE(
        player_.Until([&] { return player_.LevelsSetUp() > levels && player_.AtStart(); }, 3.0f))
        << "the way on led nowhere";
  }

  test_support::BootedGame game_;
  Player player_{game_, 1.0f};
};

TEST_P(ScreenFlowTest, EachScreenIsLeftAsAPlayerLeavesIt) {
  const ScreenCase& c = GetParam();
  engine::Runtime& rt = game_.runtime();
  engine::GameObject* pad = player_.Showing("StartButton");
  ASSERT_NE(pad, nullptr);
  auto showing = [&](const char* path) { return player_.Showing(path); };
  auto button = [&](const char* path) -> engine::GameObject& {
    engine::GameObject* go = player_.ButtonShowing(path) ? player_.Showing(path) : nullptr;
    EXPECT_NE(go, nullptr) << path << " is not showing";
    return go ? *go : *pad;
  };

  switch (c.way) {
    case Way::DragFromThePad: {
      ASSERT_NE(showing("ControlTutorial"), nullptr);
      const glm::vec2 at = player_.PointOf(*pad);
      const glm::vec3 before = game_.hole->transform().position();
      player_.input().Inject(InputEvent::PointerDown(at));
      for (int i = 1; i <= 30; ++i) {
        game_.Frames(1);
        player_.input().Inject(InputEvent::PointerMove(at + glm::vec2(0.0f, 8.0f * i)));
      }
      EXPECT_TRUE(player_.Started());
      EXPECT_EQ(showing("ControlTutorial"), nullptr);
      EXPECT_GT(game_.hole->transform().position().z, before.z + 0.5f);
      player_.input().Inject(InputEvent::PointerUp(at));
      game_.Frames(1);
      return;
    }
    case Way::SettingsTapped:
    case Way::SettingsClosedByKey: {
      player_.Tap(button("Name Field/Settings"));
      auto* settings = game_.Find<vantrel::SettingsPanel>();
      ASSERT_TRUE(settings->isOpen());
      player_.Tap(*pad);  // the card covers the screen: the pad under it does nothing
      EXPECT_FALSE(player_.Started());
      if (c.way == Way::SettingsTapped) {
        player_.Tap(button("Settings Panel/Card/SOUND Switch"));
        EXPECT_FALSE(settings->soundOn());
        player_.Tap(button("Settings Panel/Card/Close"));
      } else {
        player_.KeyOn(button("Settings Panel/Card/Close"), Key::Enter);
      }
      EXPECT_FALSE(settings->isOpen());
      if (c.way == Way::SettingsClosedByKey) {
        player_.KeyOn(*pad, Key::Space);
        EXPECT_TRUE(player_.Started());
        return;
      }
      break;
    }
    case Way::NameEntered:
    case Way::NameLeftByTheStart: {
      engine::GameObject* fieldObject = showing("Name Field");
      ASSERT_NE(fieldObject, nullptr);
      auto* field = fieldObject->GetComponent<engine::InputField>();
      player_.Tap(*fieldObject);
      ASSERT_TRUE(field->isFocused());
      player_.Type("Zed");
      EXPECT_EQ(game_.prefs().GetString("PlayerName"), field->text());
      if (c.way == Way::NameEntered) {
        player_.Key1(Key::Enter);
        EXPECT_FALSE(field->isFocused());
        break;
      }
      player_.Tap(*pad);
      EXPECT_FALSE(field->isFocused());
      EXPECT_TRUE(player_.Started());
      return;
    }
    case Way::UpgradeHintFollowed:
    case Way::UpgradeHintLeftByStarting: {
      ASSERT_NE(showing("HintOverlay"), nullptr);
      if (c.way == Way::UpgradeHintLeftByStarting) break;
      const int balance = vantrel::CoinManager::coin(rt);
      for (int bought = 0; bought < 20 && showing("HintOverlay"); ++bought) {
        auto* next = showing("HintOverlay")->GetComponentInChildren<vantrel::UpgradeButton>();
        ASSERT_NE(next, nullptr) << "the hint shows no button";
        player_.Tap(next->gameObject());
        game_.Seconds(0.2f);
      }
      EXPECT_EQ(showing("HintOverlay"), nullptr) << "the hint outlived every purchase";
      EXPECT_LT(vantrel::CoinManager::coin(rt), balance);
      break;
    }
    case Way::OfferClaimed:
    case Way::OfferDeclined: {
      auto* offer = game_.Find<vantrel::TooDifficultPanel>();
      ASSERT_TRUE(offer->isOpen());
      player_.Tap(*pad);
      EXPECT_FALSE(player_.Started()) << "the offer is answered first";
      if (c.way == Way::OfferClaimed) {
        player_.Tap(button("TooDifficultPanel/Panel/Card/Claim"));
      } else {
        player_.Tap(button("TooDifficultPanel/Panel/Card/Close"));
      }
      EXPECT_FALSE(offer->isOpen());
      break;
    }
    default:
      break;
  }

  // The rest of the level, as far as the case goes.
  ASSERT_TRUE(player_.TapStart()) << "the start screen was not left by a tap on the pad";
  EXPECT_EQ(showing("HintOverlay"), nullptr) << "the upgrade hint outlived the start";
  switch (c.way) {
    case Way::MagnetHintAnswered: {
      engine::Button* wayOn = player_.PlayToTheWayOn(true);
      EXPECT_TRUE(player_.Saw(Screen::MagnetHint));
      EXPECT_GE(player_.magnetTaps(), 1);
      EXPECT_FALSE(game_.Find<vantrel::BoosterManager>()->isHintShown());
      TakeTheWayOn(wayOn, false);
      break;
    }
    case Way::WonToTheChestAndNext: {
      engine::Button* wayOn = player_.PlayToTheWayOn(true);
      EXPECT_EQ(Missing(player_, {Screen::FirePanel, Screen::Countdown, Screen::Race,
                                  Screen::Victory, Screen::Chest, Screen::Next}),
                "");
      TakeTheWayOn(wayOn, false);
      EXPECT_EQ(vantrel::LevelManager::lvlCount(rt), c.progress.levelCount + 1);
      break;
    }
    case Way::LostToRetryByKey: {
      engine::Button* wayOn = player_.PlayToTheWayOn(false);
      EXPECT_EQ(Missing(player_, {Screen::Countdown, Screen::Race, Screen::Lose, Screen::Retry}),
                "");
      EXPECT_FALSE(player_.Saw(Screen::FirePanel)) << "nothing to fire, nothing to press";
      TakeTheWayOn(wayOn, true);
      EXPECT_EQ(vantrel::LevelManager::attemptCount(rt), c.progress.attempt + 1);
      break;
    }
    case Way::LostToRetryTappedTwice: {
      engine::Button* wayOn = player_.PlayToTheWayOn(false);
      ASSERT_NE(wayOn, nullptr) << "no way on after the level";
      const int levels = player_.LevelsSetUp();
      player_.DoubleTap(wayOn->gameObject());
      ASSERT_TRUE(player_.Until([&] { return player_.AtStart(); }, 3.0f)) << "RETRY led nowhere";
      player_.Until([] { return false; }, 0.5f);  // time for a second set-up to show
      EXPECT_EQ(player_.LevelsSetUp(), levels + 1);
      EXPECT_EQ(vantrel::LevelManager::attemptCount(rt), c.progress.attempt + 1);
      break;
    }
    case Way::CountdownTappedThrough: {
      engine::Button* wayOn = player_.PlayToTheWayOn(true, true);
      EXPECT_GT(player_.countdownTaps(), 0);
      EXPECT_EQ(Missing(player_, {Screen::Countdown, Screen::Race}), "");
      TakeTheWayOn(wayOn, false);
      break;
    }
    case Way::BonusToContinue: {
      engine::Button* wayOn = player_.PlayToTheWayOn(true);
      EXPECT_EQ(Missing(player_, {Screen::Bonus, Screen::Continue}), "");
      EXPECT_FALSE(player_.Saw(Screen::FirePanel)) << "a bonus level has no race";
      TakeTheWayOn(wayOn, false);
      break;
    }
    default:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenFlowTest,
    testing::Values(
        ScreenCase{"SteeringHintLeftByADrag", Way::DragFromThePad, {0, 1, 0}},
        ScreenCase{"SettingsOpenedAndClosedByTaps", Way::SettingsTapped, {1, 1, 0}},
        ScreenCase{"SettingsClosedByAKey", Way::SettingsClosedByKey, {1, 1, 0}},
        ScreenCase{"NameTypedAndEntered", Way::NameEntered, {1, 1, 0}},
        ScreenCase{"NameFieldLeftByTheStart", Way::NameLeftByTheStart, {1, 1, 0}},
        ScreenCase{"UpgradeHintFollowedToTheEnd", Way::UpgradeHintFollowed, {1, 1, 400}},
        ScreenCase{"UpgradeHintLeftByStarting", Way::UpgradeHintLeftByStarting, {2, 1, 400}},
        ScreenCase{"OfferClaimedByATap", Way::OfferClaimed, {1, 4, 0}},
        ScreenCase{"OfferDeclinedByATap", Way::OfferDeclined, {3, 5, 0}},
        ScreenCase{"MagnetHintAnsweredOnTheMagnet", Way::MagnetHintAnswered, {2, 2, 0}},
        ScreenCase{"RaceWonThroughTheChestToNext", Way::WonToTheChestAndNext, {1, 1, 0}},
        ScreenCase{"RaceLostToRetryByAKey", Way::LostToRetryByKey, {1, 1, 0}},
        ScreenCase{"RetryTappedTwiceSetsUpOnce", Way::LostToRetryTappedTwice, {1, 1, 0}},
        ScreenCase{"CountdownTappedThrough", Way::CountdownTappedThrough, {1, 1, 0}},
        ScreenCase{"BonusLevelToContinue", Way::BonusToContinue, {0, 1, 0}}),
    [](const testing::TestParamInfo<ScreenCase>& p) { return std::string(p.param.name); });

// --- Each screen left by a key alone -----------------------------------------------------------

// A keyboard or gamepad player leaves every screen with one key: the screen's main action is
// pressed wherever the mouse pointer rests. The pointer is parked where a press reaches nothing
// (a corner, off the window) and never moved again, but to open the two panels only a pointer
// opens (the settings, the name field).
enum class KeyRoute {
  FirstLevelToTheNextStart,  // the steering hint, fire, countdown, race, chest, next, the next
                             // start
  UpgradeHintPassed,         // the upgrade hint is an offer: a press starts play, buying nothing
  OfferClaimed,              // CLAIM ALL
  HeadStartClaimed,          // CLAIM, on the offer after lost races
  SettingsClosed,
  NameTyped,  // a name with a space in it typed, the edit ended
  MagnetHintAnswered,
  LostToRetry,  // nothing collected: the race is lost, the level played again
  BonusToContinue,
};

struct KeyRouteCase {
  const char* name;
  KeyRoute route;
  Progress progress;
};

constexpr KeyRouteCase kKeyRoutes[] = {
    {"FirstLevelToTheNextStart", KeyRoute::FirstLevelToTheNextStart, {0, 1, 0}},
    {"UpgradeHintPassed", KeyRoute::UpgradeHintPassed, {1, 1, 400}},
    {"OfferClaimed", KeyRoute::OfferClaimed, {1, 4, 0}},
    {"HeadStartClaimed", KeyRoute::HeadStartClaimed, {1, 4, 0}},
    {"SettingsClosed", KeyRoute::SettingsClosed, {1, 1, 0}},
    {"NameTyped", KeyRoute::NameTyped, {1, 1, 0}},
    {"MagnetHintAnswered", KeyRoute::MagnetHintAnswered, {2, 2, 0}},
    {"LostToRetry", KeyRoute::LostToRetry, {1, 1, 0}},
    {"BonusToContinue", KeyRoute::BonusToContinue, {0, 1, 0}},
};

struct KeyCase {
  KeyRouteCase route;
  PressKey key;
};

std::vector<KeyCase> KeyCases() {
  std::vector<KeyCase> cases;
  for (const KeyRouteCase& route : kKeyRoutes) {
    for (PressKey key : {PressKey::Space, PressKey::Enter, PressKey::PadA}) {
      cases.push_back({route, key});
    }
  }
  return cases;
}

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.route.name << " by " << NameOf(c.key);
}

// Where the pointer rests, a different place for each key: the top-left corner, off the window,
// the bottom-right corner.
glm::vec2 ParkingFor(PressKey key, const engine::Screen& screen) {
  const glm::vec2 size(static_cast<float>(screen.width), static_cast<float>(screen.height));
  switch (key) {
    case PressKey::Space:
      return {1.0f, size.y - 1.0f};
    case PressKey::Enter:
      return {-60.0f, size.y + 60.0f};
    case PressKey::PadA:
      return {size.x - 1.0f, 1.0f};
  }
  return glm::vec2(-60.0f);
}

class KeyFlowTest : public testing::TestWithParam<KeyCase> {
 protected:
  void SetUp() override {
    const KeyRouteCase& c = GetParam().route;
    if (c.route == KeyRoute::HeadStartClaimed) {
      game_.prefs().SetString("AttemptFailures", "race,race,race");
    }
    StartAt(game_, player_, c.progress, c.route == KeyRoute::BonusToContinue);
    Park();
  }
  void TearDown() override {
    EXPECT_EQ(player_.input().pointerPosition(), parking_) << "the pointer moved";
  }

  void Park() {
    player_.input().Inject(InputEvent::PointerMove(parking_));
    game_.Frames(1);
  }
  // Presses once, then waits until done holds.
  bool PressAndWait(const std::function<bool()>& done, float seconds) {
    player_.Press(key_);
    return player_.Until(done, seconds);
  }
  // From the start screen, with no hint or offer over it: one press starts play.
  bool StartedByOnePress() {
    return player_.AtStart() && PressAndWait([&] { return player_.Started(); }, 0.5f);
  }
  // A level's way on (next, retry or continue): one press sets the next level up.
  bool TakenByOnePress(engine::Button* wayOn) {
    if (!wayOn) return false;
    const int levels = player_.LevelsSetUp();
    return PressAndWait([&] { return player_.LevelsSetUp() > levels && player_.AtStart(); }, 3.0f);
  }

  const PressKey key_ = GetParam().key;
  test_support::BootedGame game_;
  const glm::vec2 parking_ = ParkingFor(key_, game_.frontEnd().screen());
  Player player_{game_, 1.0f, key_};
};

TEST_P(KeyFlowTest, EachScreenIsLeftByTheKeyAlone) {
  const KeyRouteCase& c = GetParam().route;
  engine::Runtime& rt = game_.runtime();
  const char* by = NameOf(key_);
  auto showing = [&](const char* path) { return player_.Showing(path); };

  switch (c.route) {
    case KeyRoute::FirstLevelToTheNextStart: {
      ASSERT_NE(showing("ControlTutorial"), nullptr);
      ASSERT_TRUE(StartedByOnePress()) << "the first start screen was not left by " << by;
      engine::Button* wayOn = player_.PlayToTheWayOn(true);
      EXPECT_EQ(Missing(player_, {Screen::FirePanel, Screen::Countdown, Screen::Race,
                                  Screen::Victory, Screen::Chest, Screen::Next}),
                "");
      ASSERT_TRUE(TakenByOnePress(wayOn)) << "NEXT was not pressed by " << by;
      // The second level's start, under its upgrade hint when the winnings afford one.
      EXPECT_TRUE(StartedByOnePress()) << "the second start screen was not left by " << by;
      return;
    }
    case KeyRoute::UpgradeHintPassed: {
      ASSERT_NE(showing("HintOverlay"), nullptr);
      const int balance = vantrel::CoinManager::coin(rt);
      EXPECT_TRUE(StartedByOnePress()) << "the hinted start screen was not left by " << by;
      EXPECT_EQ(vantrel::CoinManager::coin(rt), balance) << "the key bought the hinted upgrade";
      return;
    }
    case KeyRoute::OfferClaimed:
    case KeyRoute::HeadStartClaimed: {
      auto* offer = game_.Find<vantrel::TooDifficultPanel>();
      ASSERT_TRUE(offer->isOpen());
      PressAndWait([&] { return !offer->isOpen(); }, 0.5f);
      EXPECT_FALSE(offer->isOpen()) << "the offer was not answered by " << by;
      EXPECT_FALSE(player_.Started());
      if (c.route == KeyRoute::HeadStartClaimed) {
        EXPECT_TRUE(offer->headStartClaimed()) << "CLAIM was not it";
        EXPECT_EQ(game_.trace.Count("analytics", "Claim Head Start"), 1);
      } else {
        EXPECT_EQ(game_.trace.Count("analytics", "Claim All Boosters"), 1)
            << "CLAIM ALL was not it";
      }
      break;
    }
    case KeyRoute::SettingsClosed: {
      player_.Tap(*showing("Name Field/Settings"));
      auto* settings = game_.Find<vantrel::SettingsPanel>();
      ASSERT_TRUE(settings->isOpen());
      Park();
      PressAndWait([&] { return !settings->isOpen(); }, 0.5f);
      EXPECT_FALSE(settings->isOpen()) << "the settings were not closed by " << by;
      EXPECT_FALSE(player_.Started());
      break;
    }
    case KeyRoute::NameTyped: {
      engine::GameObject* fieldObject = showing("Name Field");
      ASSERT_NE(fieldObject, nullptr);
      auto* field = fieldObject->GetComponent<engine::InputField>();
      player_.Tap(*fieldObject);
      ASSERT_TRUE(field->isFocused());
      Park();
      const std::string typedOn = field->text();
      player_.Type("Zed");
      // A space typed into the name, as a keyboard sends it: the key and its text.
      player_.input().Inject(InputEvent::KeyDown(Key::Space));
      player_.input().Inject(InputEvent::Typed(" "));
      player_.input().Inject(InputEvent::KeyUp(Key::Space));
      player_.Type("Q");
      EXPECT_TRUE(field->isFocused());
      EXPECT_FALSE(player_.Started()) << "the space typed into the name pressed something";
      EXPECT_FALSE(game_.Find<vantrel::SettingsPanel>()->isOpen());
      // Enter ends the edit (the gamepad's A too); space only types.
      if (key_ == PressKey::PadA) {
        player_.Press(key_);
      } else {
        player_.Key1(Key::Enter);
      }
      EXPECT_FALSE(field->isFocused()) << "the edit did not end";
      EXPECT_FALSE(player_.Started()) << "ending the edit pressed something";
      EXPECT_EQ(field->text(), typedOn + "Zed Q");
      EXPECT_EQ(game_.prefs().GetString("PlayerName"), field->text());
      break;
    }
    default:
      break;
  }

  ASSERT_TRUE(StartedByOnePress()) << "the start screen was not left by " << by;
  switch (c.route) {
    case KeyRoute::MagnetHintAnswered: {
      auto* bar = game_.Find<vantrel::BoosterManager>();
      ASSERT_TRUE(player_.Until([&] { return bar->isHintShown(); }, 1.0f));
      PressAndWait([&] { return !bar->isHintShown(); }, 0.5f);
      EXPECT_FALSE(bar->isHintShown()) << "the magnet was not pressed by " << by;
      break;
    }
    case KeyRoute::LostToRetry: {
      engine::Button* wayOn = player_.PlayToTheWayOn(false);
      EXPECT_EQ(Missing(player_, {Screen::Countdown, Screen::Race, Screen::Lose, Screen::Retry}),
                "");
      ASSERT_TRUE(TakenByOnePress(wayOn)) << "RETRY was not pressed by " << by;
      EXPECT_EQ(vantrel::LevelManager::attemptCount(rt), c.progress.attempt + 1);
      EXPECT_TRUE(StartedByOnePress()) << "the retried start was not left by " << by;
      break;
    }
    case KeyRoute::BonusToContinue: {
      engine::Button* wayOn = player_.PlayToTheWayOn(true);
      EXPECT_EQ(Missing(player_, {Screen::Bonus, Screen::Continue}), "");
      ASSERT_TRUE(TakenByOnePress(wayOn)) << "CONTINUE was not pressed by " << by;
      break;
    }
    default:
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyFlowTest, testing::ValuesIn(KeyCases()),
                         [](const testing::TestParamInfo<KeyCase>& p) {
                           return std::string(p.param.route.name) + "By" + NameOf(p.param.key);
                         });

}  // namespace
