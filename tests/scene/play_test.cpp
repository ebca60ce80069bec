/*
 * Plays the booted game as a player would and checks the labels, the panels and the events that
 * the run leaves in the trace. The fixture's helpers step frames, count trace events and turn a
 * world point or a UI path into a tap. Three tests run to the level's init event, end the level
 * through the game manager's Result and then press the panel's Retry button; 61 frames have to
 * pass before the panel is used. Counts cover the whole run, so a second set-up shows as an init
 * count of 2.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "booted_game.h"
#include "flow/game_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "scene/game_scenes.h"

namespace scene {
namespace {

// The game through the headless app's front end: taps go through the same input layer and tap
// raycast as a player's.
class PlayTest : public BootedGame {
 protected:
  // The base class is constructed before these members, so game_ already exists when the
  // references are bound.
  engine::Screen& screen_ = game_.frontEnd().screen();
  engine::Input& input_ = game_.input();

  void Frames(int n) { game_.Frames(n); }
  int Count(const std::string& ev, const std::string& key, const std::string& value) const {
    int n = 0;
    // The key is read only for events of the wanted ev, as && stops early. Reading a key that a
    // const nlohmann object lacks is undefined, so pass one that each event of that ev carries.
    for (const auto& e : trace_.events) n += e["ev"] == ev && e[key] == value;
    return n;
  }
  void RunUntilInitCount(int count) {
    // Gives up after 300 frames, and the assertion then reports the count reached. A failed
    // assertion leaves only this helper, not the test that called it.
    for (int i = 0; i < 300 && Count("phase", "name", "init") < count; ++i) Frames(1);
    ASSERT_EQ(Count("phase", "name", "init"), count);
  }
  std::string TextOf(const std::string& path) {
    engine::GameObject* go = runtime_.scene().Find(path);
    // A missing object or one without a Text gives "?", so the comparison fails with a readable
    // value instead of a null dereference.
    return go && go->GetComponent<engine::Text>() ? go->GetComponent<engine::Text>()->text() : "?";
  }
  void TapWorld(const glm::vec3& world) {
    const glm::vec3 p = engine::Camera::main(runtime_.scene())->WorldToScreenPoint(world, screen_);
    // The tap is injected before the frame that handles it.
    input_.InjectTap({p.x, p.y});
    Frames(1);
  }
  void TapUi(const std::string& path) {
    ASSERT_NE(runtime_.scene().Find(path), nullptr) << path;
    game_.TapUi(path);
  }
};

TEST_F(PlayTest, TapStartLoseThenRetryThroughTheScreen) {
  RunUntilInitCount(1);
  EXPECT_EQ(TextOf("Game Canvas/Level Label"), "Level 1");
  EXPECT_EQ(TextOf("Game Canvas/Info Plate/Attempt Label"), "ATTEMPT: 1");
  engine::GameObject* start = runtime_.scene().Find("StartButton");
  ASSERT_NE(start, nullptr);
  TapWorld(start->transform().position());
  EXPECT_FALSE(start->activeSelf());
  EXPECT_EQ(Count("sdk", "what", "level_started"), 1);

  vantrel::Managers::gameManager(runtime_)->Result(false);
  // The sound and the haptic are expected straight from Result, with no frame run in between.
  EXPECT_EQ(Count("sound", "cue", "GameLose"), 1);
  EXPECT_EQ(Count("haptic", "kind", "failure"), 1);
  Frames(61);
  ASSERT_NE(runtime_.scene().Find("ResultCanvas/Lose Panel"), nullptr);
  EXPECT_EQ(Count("phase", "name", "panel"), 1);
  TapUi("ResultCanvas/Ranking/Retry");
  RunUntilInitCount(2);
  EXPECT_EQ(runtime_.scene().Find("ResultCanvas/Lose Panel"), nullptr);  // closed again
  // The pointer from before the loss is still used: the retry shows the same button again.
  EXPECT_TRUE(start->activeSelf());
  EXPECT_EQ(TextOf("Game Canvas/Info Plate/Attempt Label"), "ATTEMPT: 2");
  EXPECT_EQ(TextOf("Game Canvas/Level Label"), "Level 1");
}

TEST_F(PlayTest, WinMovesToTheNextLevelLabel) {
  RunUntilInitCount(1);
  vantrel::Managers::gameManager(runtime_)->Result(true);
  Frames(61);
  TapUi("ResultCanvas/Ranking/Retry");  // without a race there is no place to go on from
  RunUntilInitCount(2);
  // After a win the same button leads on: the level goes from 1 to 2 and the attempts start again
  // at 1.
  EXPECT_EQ(TextOf("Game Canvas/Level Label"), "Level 2");
  EXPECT_EQ(TextOf("Game Canvas/Info Plate/Attempt Label"), "ATTEMPT: 1");
}

// The retry and next buttons set the game up through the scene's managers: a scene that lost
// them is a misassembled game, and the press stops it instead of leaving the player on the panel.
TEST_F(PlayTest, ASetUpPressWithoutTheManagersStopsTheGame) {
  RunUntilInitCount(1);
  vantrel::Managers::gameManager(runtime_)->Result(false);
  Frames(61);
  engine::GameObject* retry = runtime_.scene().Find("ResultCanvas/Ranking/Retry");
  ASSERT_NE(retry, nullptr);
  engine::Button* button = retry->GetComponent<engine::Button>();
  ASSERT_NE(button, nullptr);
  runtime_.scene().Destroy(*runtime_.scene().FindObjectOfType<vantrel::Managers>());
  Frames(1);
  try {
    // Calls the listeners directly, so what they throw arrives in the catch below.
    button->onClick.Invoke();
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "'Retry': no Managers in the scene to set the game up again");
  }
}

TEST_F(PlayTest, LoadingBarFollowsTheLoadUntilItIsDone) {
  std::vector<float> values;
  // Samples the bar before each frame and stops when the boot scene is left, or after 300 frames
  // if it never is.
  for (int i = 0; i < 300 && runtime_.scene().buildIndex() == kBootSceneIndex; ++i) {
    if (engine::GameObject* bar = runtime_.scene().Find("Boot Canvas/Loading")) {
      values.push_back(bar->GetComponent<engine::Slider>()->value());
    }
    Frames(1);
  }
  ASSERT_EQ(runtime_.scene().buildIndex(), kGameSceneIndex);
  ASSERT_FALSE(values.empty());
  // Equal neighbours count as sorted, so the bar may pause but not go back.
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_GT(values.back(), 0.0f);
  EXPECT_LT(values.back(), 1.0f);  // the bar is not set once the load is done
}

TEST_F(PlayTest, TooDifficultPanelOnTheFourthAttemptClaimsEveryBooster) {
  // Has to be set before the level's init, which is when the attempt count decides on the panel.
  prefs_.SetInt("AttemptCount", 4);
  RunUntilInitCount(1);
  ASSERT_NE(runtime_.scene().Find("OfferCanvas/TooDifficultPanel/Panel"), nullptr);
  TapUi("OfferCanvas/TooDifficultPanel/Panel/Card/Claim");
  EXPECT_EQ(runtime_.scene().Find("OfferCanvas/TooDifficultPanel/Panel"), nullptr);
  EXPECT_EQ(Count("analytics", "name", "Claim All Boosters"), 1);
}

}  // namespace
}  // namespace scene
