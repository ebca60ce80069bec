// The race countdown: what it shows when, its sounds, and the order of its end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../feedback/feedback_world.h"
#include "core/channels/channel_assets.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "race/counting_panel.h"

namespace {

// At this step one 0.8 s count lasts 48 frames, which the frame numbers in the position test rely
// on.
constexpr float kCountFrame = 1.0f / 60.0f;

// A countdown with the game's sounds, its channels and its end recorded in order, with the
// game time of each.
struct Countdown {
  explicit Countdown(int count) : feedback(prefs) {
    audio = &feedback.AddAudioManager();
    feedback.runtime.SetTraceSink(&trace);
    // The cast is unchecked, so the type name passed to Create has to agree with the type cast to.
    auto* shake = static_cast<vantrel::VoidEventChannelAsset*>(
        channels.Create("VoidEventChannel_SO", "ShakeCars"));
    auto* start = static_cast<vantrel::VoidEventChannelAsset*>(
        channels.Create("VoidEventChannel_SO", "StartRace"));
    // The listeners capture this, as does the callback in Run, so a Countdown must stay at the
    // address where it was built.
    shake->onEventRaise->AddPersistent([this] { Log("shake"); });
    start->onEventRaise->AddPersistent([this] { Log("start race"); });
    engine::Scene& scene = feedback.runtime.scene();
    engine::GameObject& panel = scene.CreateObject("CountingPanel");
    engine::GameObject& labelObject = scene.CreateObject("Count", &panel);
    auto& rect = labelObject.AddComponent<engine::RectTransform>();
    // Numbers rise from this height by the 100 given to the panel below, so the position test
    // expects 250 to 350.
    rect.SetAnchoredPosition({0.0f, 250.0f});
    label = &labelObject.AddComponent<engine::Text>();
    countdown = &panel.AddComponent<vantrel::CountingPanel>(
        vantrel::CountingPanel::Setup{tweens, *audio, *label, *shake, *start, count, 100.0f});
    Frames(1);
    countdown->OnInit();
  }
  void Log(const std::string& what) {
    // Rounding to the nearest tenth absorbs a frame or two of lag: a step seen at 0.817 s instead
    // of 0.8 s still logs as 8.
    log.push_back(what + " " + std::to_string(std::lround(10.0 * (Now() - started))));
  }
  double Now() const { return feedback.runtime.time().time; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      feedback.runtime.Frame(kCountFrame);
      // A hidden label reads as empty, so text set while it is inactive is never recorded.
      // Sampling once after each frame also means that a text replaced within the same frame goes
      // unseen.
      const std::string shown = label->gameObject().activeSelf() ? label->text() : "";
      if (!shown.empty() && (texts.empty() || texts.back() != shown)) {
        texts.push_back(shown);
        Log("show " + shown);
      }
    }
  }
  void Run() {
    // Taken before StartCounting, so that whatever is logged from inside that call already counts
    // from zero.
    started = Now();
    countdown->StartCounting([this] { Log("cars start"); });
    // Six seconds outlast the longest count used here: five numbers and GO! take 6 x 0.8 = 4.8 s.
    Frames(60 * 6);
  }
  std::vector<std::string> Cues() const {
    std::vector<std::string> cues;
    for (const auto& e : trace.events) {
      // The empty defaults let events without these keys be passed over instead of throwing.
      if (e.value("ev", "") == "sound") cues.push_back(e.value("cue", ""));
    }
    return cues;
  }

  // Declaration order matters: feedback is built from prefs, and tweens from the runtime inside
  // feedback.
  engine::PreferenceStore prefs;
  feedback_test::FeedbackWorld feedback;
  feedback_test::TraceLog trace;
  engine::tween::TweenManager tweens{feedback.runtime};
  vantrel::GameAudio* audio = nullptr;
  vantrel::ChannelAssets channels;
  engine::Text* label = nullptr;
  vantrel::CountingPanel* countdown = nullptr;
  std::vector<std::string> texts;
  std::vector<std::string> log;
  double started = 0.0;
};

TEST(CountdownTest, ThreeTwoOneGoAtEightTenthsThenTheCarsThenTheRace) {
  Countdown c(3);
  EXPECT_FALSE(c.label->gameObject().activeSelf()) << "hidden until the car is at the line";
  c.Run();
  // Times in tenths of a second after StartCounting.
  EXPECT_EQ(c.log, (std::vector<std::string>{"shake 0", "show 3 0", "show 2 8", "show 1 16",
                                             "show GO! 24", "cars start 32", "start race 32"}));
  EXPECT_EQ(c.Cues(), (std::vector<std::string>{"Count3", "Count2", "Count1", "Go"}));
  EXPECT_FALSE(c.label->gameObject().activeSelf());
  EXPECT_EQ(c.countdown->tempCount(), -1);
}

TEST(CountdownTest, CountEdges) {
  Countdown zero(0);
  zero.Run();
  EXPECT_EQ(zero.texts, (std::vector<std::string>{"GO!"})) << "the 0 is never seen";
  EXPECT_EQ(zero.Cues(), (std::vector<std::string>{"Go"}));
  // GO! alone fills one step, so the race starts 0.8 s in, logged as 8.
  EXPECT_EQ(zero.log.back(), "start race 8");

  Countdown five(5);
  five.Run();
  EXPECT_EQ(five.texts, (std::vector<std::string>{"5", "4", "3", "2", "1", "GO!"}));
  EXPECT_EQ(five.Cues(), (std::vector<std::string>{"Count3", "Count2", "Count1", "Go"}))
      << "5 and 4 are silent";
  // The next level's countdown starts from the top again.
  five.countdown->OnInit();
  EXPECT_EQ(five.countdown->tempCount(), 5);
}

TEST(CountdownTest, EachNumberStartsAtTheLabelsPlaceAndRises) {
  Countdown c(3);
  // Set by hand because this test skips Run in order to pass no action.
  c.started = c.Now();
  c.countdown->StartCounting(nullptr);
  auto* rect = c.label->gameObject().GetComponent<engine::RectTransform>();
  c.Frames(1);
  EXPECT_NEAR(rect->anchoredPosition().y, 250.0f, 10.0f);
  // With the frame before, 47 frames or 0.783 s have passed, just short of the 0.8 s step, so the
  // rise is nearly complete.
  c.Frames(46);  // the end of the first step
  EXPECT_NEAR(rect->anchoredPosition().y, 350.0f, 2.0f);
  // Frame 50 is 0.833 s in, two frames into the second number.
  c.Frames(3);  // the next number starts low again
  EXPECT_LT(rect->anchoredPosition().y, 270.0f);
  // This brings the total to 290 frames, about 4.83 s, well past the end at 3.2 s.
  c.Frames(60 * 4);
  EXPECT_EQ(c.log.back(), "start race 32") << "no action: the race still starts";
}

}  // namespace
