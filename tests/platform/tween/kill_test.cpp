#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"
#include "tween_fixture.h"

using engine::tween::Ease;
using engine::tween::Tween;
using tween_testing::TweenTest;
using tween_testing::Value;

namespace {

// Counts what a tween tells the outside world.
struct Calls {
  int completes = 0;
  int kills = 0;
  Tween Watch(Tween t) {
    t.OnComplete([this] { ++completes; }).OnKill([this] { ++kills; });
    return t;
  }
};

TEST_F(TweenTest, KillByIdStopsEveryTweenWithThatIdWithoutCompleting) {
  Value a, b, other;
  Calls calls;
  calls.Watch(tweens_.To(a.getter(), a.setter(), 1.0f, 1.0f).SetId("ScaleTween"));
  calls.Watch(tweens_.To(b.getter(), b.setter(), 1.0f, 1.0f).SetId("ScaleTween"));
  tweens_.To(other.getter(), other.setter(), 1.0f, 1.0f).SetId("FillImgTween");
  Frames(2);
  const float aWas = a.value;
  const int bWrites = b.writes;
  EXPECT_EQ(tweens_.Kill("ScaleTween"), 2);
  EXPECT_FALSE(tweens_.IsTweening("ScaleTween"));
  Frames(10);
  EXPECT_FLOAT_EQ(a.value, aWas);  // the setter is not called again
  EXPECT_EQ(b.writes, bWrites);
  EXPECT_EQ(calls.completes, 0);
  EXPECT_EQ(calls.kills, 2);
  EXPECT_FLOAT_EQ(other.value, 1.0f);
  EXPECT_EQ(tweens_.Kill("ScaleTween"), 0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
  Value v;
  Calls calls;
  int delayed = 0;
  calls.Watch(tweens_.To(v.getter(), v.setter(), 8.0f, 1.0f).SetId(7).SetDelay(5.0f));
  tweens_.DelayedCall(5.0f, [&] { ++delayed; }).SetId(7);
  EXPECT_EQ(tweens_.Kill(7, true), 2);
  EXPECT_FLOAT_EQ(v.value, 8.0f);
  EXPECT_EQ(calls.completes, 1);
  EXPECT_EQ(calls.kills, 1);
  EXPECT_EQ(delayed, 1);
}

TEST_F(TweenTest, KillingADelayedCallWithoutCompletingCancelsIt) {
  int calls = 0;
  tweens_.DelayedCall(0.25f, [&] { ++calls; }).SetId("-42TimeMultiplier");
  tweens_.DelayedCall(0.25f, [&] { ++calls; }).SetId("-42TimeMultiplier");
  Frames(1);
  tweens_.Kill("-42TimeMultiplier");
  Frames(4);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenTest, IntAndStringIdsAreDifferentIds) {
  Value a, b;
  tweens_.To(a.getter(), a.setter(), 1.0f, 1.0f).SetId(42);
  tweens_.To(b.getter(), b.setter(), 1.0f, 1.0f).SetId("42");
  EXPECT_EQ(tweens_.Kill(42), 1);
  EXPECT_TRUE(tweens_.IsTweening("42"));
  EXPECT_FALSE(tweens_.IsTweening(42));
  EXPECT_EQ(tweens_.Kill(engine::tween::TweenId()), 0);  // no id matches nothing
}

TEST_F(TweenTest, KillByTargetAndKillAll) {
  auto& coin = runtime_.scene().CreateObject("coin");
  auto& car = runtime_.scene().CreateObject("car");
  Value a, b, c, free;
  tweens_.To(a.getter(), a.setter(), 1.0f, 1.0f).SetTarget(coin.transform());
  tweens_.To(b.getter(), b.setter(), 1.0f, 1.0f).SetTarget(coin.transform());
  tweens_.To(c.getter(), c.setter(), 1.0f, 1.0f).SetTarget(car.transform());
  tweens_.To(free.getter(), free.setter(), 1.0f, 1.0f);
  EXPECT_EQ(tweens_.KillTarget(coin.transform()), 2);
  EXPECT_EQ(tweens_.KillTarget(coin), 0);  // the object is not its transform
  EXPECT_EQ(tweens_.ActiveCount(), 2);
  EXPECT_EQ(tweens_.KillAll(), 2);
  Frames(2);
  EXPECT_EQ(a.writes + b.writes + c.writes + free.writes, 0);
}

TEST_F(TweenTest, CallbacksMayKillTheirOwnTween) {
  struct Case {
    const char* name;
    int stage;  // 0 start, 1 second update, 2 complete
  };
  for (const Case& c : {Case{"OnStart", 0}, Case{"OnUpdate", 1}, Case{"OnComplete", 2}}) {
    SCOPED_TRACE(c.name);
    Value v;
    Calls calls;
    int updates = 0;
    Tween t = calls.Watch(tweens_.To(v.getter(), v.setter(), 1.0f, 0.25f));
    t.OnStart([&] {
       if (c.stage == 0) t.Kill();
     }).OnUpdate([&] {
      if (++updates == 2 && c.stage == 1) t.Kill();
    });
    if (c.stage == 2)
      t.OnComplete([&] {
        ++calls.completes;
        t.Kill();
      });
    Frames(4);
    EXPECT_EQ(v.writes, c.stage == 0 ? 0 : 2);
    EXPECT_EQ(calls.completes, c.stage == 2 ? 1 : 0);
    EXPECT_EQ(calls.kills, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, ACallbackMayKillEverythingAndStartAgain) {
  Value first, second, fresh;
  tweens_.To(first.getter(), first.setter(), 1.0f, 1.0f).OnUpdate([&] {
    tweens_.KillAll();
    tweens_.To(fresh.getter(), fresh.setter(), 1.0f, 0.25f).SetEase(Ease::Linear);
  });
  tweens_.To(second.getter(), second.setter(), 1.0f, 1.0f);
  Frames(1);
  EXPECT_EQ(first.writes, 1);
  EXPECT_EQ(second.writes, 0);  // killed before its turn in the same update
  EXPECT_EQ(fresh.writes, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(fresh.value, 0.5f);
  EXPECT_EQ(tweens_.ActiveCount(), 1);
}

TEST_F(TweenTest, ACompletionMayReplaceItsTweenUnderTheSameId) {
  Value v;
  Tween replacement;
  tweens_.To(v.getter(), v.setter(), 1.0f, 1.0f).SetId("Speed").OnComplete([&] {
    replacement = tweens_.To(v.getter(), v.setter(), 5.0f, 1.0f).SetId("Speed");
  });
  // The replacement is born inside the kill: the kill only takes the tweens that existed.
  EXPECT_EQ(tweens_.Kill("Speed", true), 1);
  EXPECT_TRUE(replacement.IsActive());
  Frames(8);
  EXPECT_FLOAT_EQ(v.value, 5.0f);
}

// A component standing in for a game object's behaviour that owns a tweened value.
struct Owner : engine::Component {
  float value = 0.0f;
};

TEST_F(TweenTest, ATweenWhoseTargetWasDestroyedEndsWithoutCallingIntoIt) {
  auto& object = runtime_.scene().CreateObject("notice");
  Owner& owner = object.AddComponent<Owner>();
  Calls calls;
  int setterCalls = 0;
  Tween t = calls.Watch(tweens_
                            .To([&owner] { return owner.value; },
                                [&owner, &setterCalls](float v) {
                                  ++setterCalls;
                                  owner.value = v;
                                },
                                1.0f, 1.0f)
                            .SetTarget(owner)
                            .OnUpdate([&] { ++setterCalls; }));
  Frames(1);
  EXPECT_EQ(setterCalls, 2);
  runtime_.scene().Destroy(object);
  Frames(1);  // still there during this frame; gone at its end
  const int before = setterCalls;
  Frames(3);
  EXPECT_EQ(setterCalls, before);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(calls.completes + calls.kills, 0);
  EXPECT_EQ(tweens_.ActiveCount(), 0);
}

// Kills by id find tweens by the id they have at the kill, however often it was changed, and
// tell them in the order the tweens were made.
TEST_F(TweenTest, KillByIdFollowsRenamesAndKillsInCreationOrder) {
  Value a, b, c;
  std::string order;
  Tween first = tweens_.To(a.getter(), a.setter(), 1.0f, 1.0f).OnKill([&] { order += 'a'; });
  tweens_.To(b.getter(), b.setter(), 1.0f, 1.0f).SetId("Pop").OnKill([&] { order += 'b'; });
  Tween third =
      tweens_.To(c.getter(), c.setter(), 1.0f, 1.0f).SetId("Pop").OnKill([&] { order += 'c'; });
  first.SetId("Pop");  // the oldest, named last
  third.SetId(3).SetId("Gone");
  Frames(1);
  EXPECT_TRUE(tweens_.IsTweening("Pop"));
  EXPECT_FALSE(tweens_.IsTweening(3));
  EXPECT_EQ(tweens_.Kill("Pop"), 2);
  EXPECT_EQ(order, "ab");
  EXPECT_FALSE(tweens_.IsTweening("Pop"));
  EXPECT_TRUE(tweens_.IsTweening("Gone"));
  EXPECT_EQ(tweens_.Kill("Gone"), 1);
  EXPECT_EQ(order, "abc");
}

// A kill's callback that starts a tween with the same id keeps it: only the tweens that existed
// at the call go, also when the id's tweens have ended and left the manager's lists before.
TEST_F(TweenTest, KillByIdLeavesTheReplacementAStartedCallbackMakes) {
  Value v;
  int started = 0;
  tweens_.To(v.getter(), v.setter(), 1.0f, 0.25f).SetId("Speed");
  Frames(4);  // ended and tidied away
  EXPECT_FALSE(tweens_.IsTweening("Speed"));
  EXPECT_EQ(tweens_.Kill("Speed"), 0);
  tweens_.To(v.getter(), v.setter(), 2.0f, 1.0f).SetId("Speed").OnKill([&] {
    ++started;
    tweens_.To(v.getter(), v.setter(), 3.0f, 1.0f).SetId("Speed");
  });
  EXPECT_EQ(tweens_.Kill("Speed"), 1);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(tweens_.IsTweening("Speed"));
  Frames(1);
  EXPECT_EQ(tweens_.Kill("Speed"), 1);
  EXPECT_FALSE(tweens_.IsTweening("Speed"));
}

}  // namespace
