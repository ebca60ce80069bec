/*
 * Checks how an event channel asset delivers a raise to listener components in a scene: in what
 * order they run, what changes when listeners are enabled, disabled or destroyed around or during
 * a raise, and how payloads arrive. In the fixture's tests the responses append labels to one
 * shared log, and comparing that log shows both who was reached and in what order. The later tests
 * build their own assets to cover payload types, channels without an event, and creation by class
 * and name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/channels/channel_assets.h"
#include "core/channels/event_listener.h"
#include "platform/runtime/runtime.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace vantrel {
namespace {

class ChannelTest : public testing::Test {
 protected:
  // Member order matters: the log and the assets are declared before the runtime, so they are
  // destroyed after it, and channel_ comes last because its initialiser uses assets_.
  std::vector<std::string> log_;
  ChannelAssets assets_;  // channel assets outlive the scenes that listen to them
  engine::Runtime runtime_;
  VoidEventChannelAsset& channel_ = *assets_.Find<VoidEventChannelAsset>(
      assets_.Create("VoidEventChannel_SO", "GameInit")->name());

  // A listener on its own object whose single response notes label.
  VoidEventListener& Listen(const std::string& label, VoidEventChannelAsset& on) {
    // The listener is connected as soon as AddComponent returns, with no frame in between. That is
    // why the order of Listen calls is the order of enabling.
    auto& listener = runtime_.scene().CreateObject(label).AddComponent<VoidEventListener>(&on);
    // The label is captured by value because the response runs long after the parameter's
    // reference may have gone.
    listener.responses().AddPersistent([this, label] { log_.push_back(label); });
    return listener;
  }
  VoidEventListener& Listen(const std::string& label) { return Listen(label, channel_); }
};

TEST_F(ChannelTest, AssetResponsesRunFirstThenListenersInEnableOrder) {
  channel_.onEventRaise->AddPersistent([this] { log_.push_back("asset"); });
  Listen("b");
  // Created as b, then a, so the expected order cannot be mistaken for sorting by name.
  Listen("a");
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("asset", "b", "a"));
}

TEST_F(ChannelTest, ReenabledListenerMovesToTheEnd) {
  VoidEventListener& first = Listen("first");
  Listen("second");
  // Disabling drops the connection and enabling makes a new one at the end of the list; the old
  // place is not kept.
  first.SetEnabled(false);
  first.SetEnabled(true);
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("second", "first"));
}

TEST_F(ChannelTest, ListenerDisabledDuringRaiseStillGetsThatRaiseOnly) {
  auto& killer = runtime_.scene().CreateObject("killer").AddComponent<VoidEventListener>(&channel_);
  VoidEventListener& victim = Listen("victim");
  Listen("after");
  // The killer was enabled first, so it switches the victim off before the victim's turn. The
  // victim still logs once, because a raise goes to the listeners connected when it began; the
  // second raise reaches only "after".
  killer.responses().AddPersistent([&] { victim.SetEnabled(false); });
  channel_.Raise();
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("victim", "after", "after"));
}

TEST_F(ChannelTest, ListenerEnabledDuringRaiseOnlyGetsLaterRaises) {
  VoidEventListener* late = nullptr;
  auto& enabler =
      runtime_.scene().CreateObject("enabler").AddComponent<VoidEventListener>(&channel_);
  enabler.responses().AddPersistent([&] {
    // The guard keeps the second raise from creating another listener. The first raise adds "late"
    // but does not call it, so the log is still empty after it.
    if (!late) late = &Listen("late");
  });
  channel_.Raise();
  EXPECT_THAT(log_, IsEmpty());
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("late"));
}

TEST_F(ChannelTest, DisablingTwiceOrWithoutEnablingLeavesSubscribersAlone) {
  VoidEventListener& a = Listen("a");
  Listen("b");
  a.SetEnabled(false);
  // A second disable must not remove someone else's connection: of two subscribers exactly one is
  // left, b.
  a.SetEnabled(false);
  EXPECT_EQ(channel_.onEventRaise->connectionCount(), 1u);
  engine::GameObject& asleep = runtime_.scene().CreateObject("asleep");
  // The object is made inactive before the component is added, so the listener never becomes
  // enabled and has no connection to give up.
  asleep.SetActive(false);
  VoidEventListener& never = asleep.AddComponent<VoidEventListener>(&channel_);
  never.SetEnabled(false);
  runtime_.scene().Destroy(asleep);  // never enabled, so never connected
  // Destroy takes effect when the frame ends, so a frame has to run before the count says anything
  // about the destroyed listener.
  runtime_.Frame(1.0f / 60.0f);
  EXPECT_EQ(channel_.onEventRaise->connectionCount(), 1u);
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("b"));
}

TEST_F(ChannelTest, NestedRaiseRunsToCompletionBeforeTheNextListener) {
  auto& inner = *assets_.Find<FloatEventChannelAsset>(
      assets_.Create("FloatEventChannel_SO", "TotalScore")->name());
  auto& scoreListener =
      runtime_.scene().CreateObject("score").AddComponent<FloatEventListener>(&inner);
  scoreListener.responses().AddPersistent(
      [this](float v) { log_.push_back("score " + std::to_string(static_cast<int>(v))); });
  auto& hole = runtime_.scene().CreateObject("hole").AddComponent<VoidEventListener>(&channel_);
  hole.responses().AddPersistent([&] {
    log_.push_back("hole");
    // Raised from inside the hole's response: the inner channel's listener finishes before the
    // outer raise moves on, which puts "score 0" ahead of "level".
    inner.Raise(0.0f);
  });
  Listen("level");
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("hole", "score 0", "level"));
}

TEST_F(ChannelTest, SharedAssetReachesAllListenersAndAssetsOfOneClassAreIndependent) {
  auto& other = *assets_.Find<VoidEventChannelAsset>(
      assets_.Create("VoidEventChannel_SO", "GameStart")->name());
  Listen("init");
  Listen("start", other);
  VoidEventChannelAsset* holderA = &channel_;  // two holders' fields on one asset
  // Looking the asset up by name gives the same object as channel_, so a raise through either
  // pointer reaches the one "init" listener.
  VoidEventChannelAsset* holderB = assets_.Find<VoidEventChannelAsset>("GameInit");
  holderA->Raise();
  holderB->Raise();
  EXPECT_THAT(log_, ElementsAre("init", "init"));
  other.Raise();
  EXPECT_THAT(log_, ElementsAre("init", "init", "start"));
}

TEST_F(ChannelTest, DestroyedListenerStopsAtTheEndOfTheFrame) {
  VoidEventListener& gone = Listen("gone");
  runtime_.scene().Destroy(gone.gameObject());
  channel_.Raise();  // still there until the frame ends
  runtime_.Frame(1.0f / 60.0f);
  channel_.Raise();
  EXPECT_THAT(log_, ElementsAre("gone"));
  // The count shows that the listener's connection is gone too, not merely that its response
  // stayed silent.
  EXPECT_EQ(channel_.onEventRaise->connectionCount(), 0u);
}

TEST(ChannelPayloadTest, DoubleChannelWidensTheSinglePrecisionValue) {
  ChannelAssets assets;
  engine::Runtime runtime;
  auto* channel =
      static_cast<DoubleEventChannelAsset*>(assets.Create("DoubleEventChannel_SO", "d"));
  double received = 0.0;
  auto& listener = runtime.scene().CreateObject("l").AddComponent<DoubleEventListener>(channel);
  listener.responses().AddPersistent([&](double v) { received = v; });
  channel->Raise(0.1f);
  // The nearest float to 0.1 is about 0.1000000015, and widening it to double keeps that value. A
  // payload carried as double all the way would equal 0.1 and fail the next check.
  EXPECT_EQ(received, static_cast<double>(0.1f));
  EXPECT_NE(received, 0.1);
}

TEST(ChannelPayloadTest, PayloadsArePassedThroughInOrder) {
  ChannelAssets assets;
  engine::Runtime runtime;
  auto* channel = static_cast<ObstacleAssetAndIntChannelAsset*>(
      assets.Create("Obstacle_SOandIntChannel_SO", "fire"));
  auto* kind = reinterpret_cast<ObstacleAsset*>(&runtime);  // only compared, never used
  std::vector<std::pair<ObstacleAsset*, int>> got;
  auto& listener =
      runtime.scene().CreateObject("l").AddComponent<ObstacleAssetAndIntEventListener>(channel);
  listener.responses().AddPersistent([&](ObstacleAsset* o, int n) { got.emplace_back(o, n); });
  channel->Raise(kind, 7);
  // ASSERT rather than EXPECT, since the lines below index got[0] and must not run on an empty
  // vector.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].first, kind);
  EXPECT_EQ(got[0].second, 7);
}

// What enabling a listener on channel threw; empty when it did not throw.
std::string EnablingError(engine::GameObject& object, VoidEventChannelAsset* channel) {
  // Enabling happens inside AddComponent, so a listener with no usable channel throws from that
  // call.
  try {
    object.AddComponent<VoidEventListener>(channel);
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}

TEST(ChannelAssetTest, ChannelWithoutEventIgnoresRaiseAndAListenerWithoutOneStopsTheBuild) {
  VoidEventChannelAsset bare("bare");  // constructed, not loaded: no event
  bare.Raise();                        // reaches nothing
  engine::Runtime runtime;
  EXPECT_THAT(EnablingError(runtime.scene().CreateObject("l"), &bare),
              testing::HasSubstr("channel 'bare' has no event"));
  EXPECT_THAT(EnablingError(runtime.scene().CreateObject("orphan"), nullptr),
              testing::HasSubstr("'orphan' has no channel"));
}

TEST(ChannelAssetTest, CreateRefusesUnknownClassesAndTakenNames) {
  ChannelAssets assets;
  EXPECT_NE(assets.Create("IntEventChannel_SO", "coins"), nullptr);
  // A taken name gives null and leaves the first asset in place, so callers have to check the
  // result of Create.
  EXPECT_EQ(assets.Create("IntEventChannel_SO", "coins"), nullptr);
  EXPECT_EQ(assets.Create("LongEventChannel_SO", "x"), nullptr);
  EXPECT_EQ(assets.Find<VoidEventChannelAsset>("coins"), nullptr);  // wrong class
  // An exact count: adding or removing a channel class means changing this number.
  EXPECT_EQ(assets.ClassNames().size(), 10u);
}

}  // namespace
}  // namespace vantrel
