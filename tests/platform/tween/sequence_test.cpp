/*
 * Builds timelines out of tweens, intervals and callbacks, steps the fixture's runtime through
 * them and compares the tweened values and callback counts with hand-worked times. The fixture's
 * default frame is 0.125 s, so a test reads as a count of frames along a timeline. Tweens are
 * created by the manager first and then handed to a sequence, which from then on decides when they
 * run. Later tests cover looping, killing and completing a sequence, and the errors it throws when
 * it is built or changed against its rules.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "tween_fixture.h"

using engine::tween::Ease;
using engine::tween::LoopType;
using engine::tween::Sequence;
using engine::tween::Tween;
using tween_testing::TweenTest;
using tween_testing::Value;

namespace {

class SequenceTest : public TweenTest {
 protected:
  // With the linear ease and a `Value` that starts at 0, the expected value is simply `end` times
  // the elapsed share of `duration`, so the numbers below can be worked out in the head.
  Tween Linear(Value& v, float end, float duration) {
    return tweens_.To(v.getter(), v.setter(), end, duration).SetEase(Ease::Linear);
  }
};

TEST_F(SequenceTest, AppendJoinIntervalAndCallbackLayOutATimeline) {
  Value a, b, c;
  std::vector<double> calledAt;
  int completions = 0;
  Sequence seq = tweens_.CreateSequence();
  // `Join` starts b together with a, the tween appended before it, and does not lengthen the
  // timeline because b is the shorter one. The interval therefore counts from the end of a at 0.5.
  seq.Append(Linear(a, 1.0f, 0.5f))  // 0 .. 0.5
      .Join(Linear(b, 1.0f, 0.25f))  // 0 .. 0.25
      .AppendInterval(0.25f)         // 0.5 .. 0.75
      .AppendCallback([&] { calledAt.push_back(runtime_.time().time); })
      .Append(Linear(c, 2.0f, 0.5f));  // 0.75 .. 1.25
  seq.OnComplete([&] { ++completions; });

  Frames(2);  // 0.25
  EXPECT_FLOAT_EQ(a.value, 0.5f);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  EXPECT_EQ(c.writes, 0);  // not reached yet
  // Time 0.625 lies inside the interval: a has ended and the callback at 0.75 is not due.
  Frames(3);               // 0.625
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_TRUE(calledAt.empty());
  Frames(1);  // 0.75
  // An exact comparison of doubles works here because six steps of 0.125 add up to 0.75 without
  // rounding.
  EXPECT_EQ(calledAt, std::vector<double>{0.75});
  Frames(2);  // 1.0
  // c began at 0.75, so at 1.0 it is 0.25 s into its 0.5 s: half of 2.
  EXPECT_FLOAT_EQ(c.value, 1.0f);
  EXPECT_TRUE(seq.IsActive());
  Frames(2);  // 1.25
  EXPECT_FLOAT_EQ(c.value, 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(calledAt.size(), 1u);
}

TEST_F(SequenceTest, InsertPlacesAtATimeAndChildDelaysCount) {
  Value early, late, delayed;
  Sequence seq = tweens_.CreateSequence();
  // `late` runs from 0.25 to 0.5. `delayed` joins it at 0.25 and waits its own 0.125 s, so it runs
  // from 0.375 to 0.625. Both end before `early` does, which is why the sequence still lasts 1 s.
  seq.Append(Linear(early, 1.0f, 1.0f))
      .Insert(0.25f, Linear(late, 1.0f, 0.25f))
      .Join(Linear(delayed, 1.0f, 0.25f).SetDelay(0.125f));  // with `late`, a little after
  Frames(2);
  EXPECT_FLOAT_EQ(late.value, 0.0f);
  EXPECT_EQ(delayed.writes, 0);
  // At 0.375 `late` is halfway, while `delayed` stands exactly at its start and still reads 0.
  Frames(1);
  EXPECT_FLOAT_EQ(late.value, 0.5f);
  EXPECT_FLOAT_EQ(delayed.value, 0.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(late.value, 1.0f);
  EXPECT_FLOAT_EQ(delayed.value, 1.0f);
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
}

TEST_F(SequenceTest, EngineRevUpAndDownAsIntegers) {
  int rpm = 1000;
  auto get = [&] { return rpm; };
  auto set = [&](int r) { rpm = r; };
  Sequence seq = tweens_.CreateSequence();
  // Both tweens share one getter, so the second must read its start when its turn comes. Had it
  // read 1000 while the timeline was being built, it would have nothing to do; read late, it goes
  // from 4000 to 1000 and passes 2500 after half of its 0.25 s.
  seq.Append(tweens_.To(get, set, 4000, 0.5f).SetEase(Ease::Linear))
      .Append(tweens_.To(get, set, 1000, 0.25f).SetEase(Ease::Linear));
  Frames(4);
  EXPECT_EQ(rpm, 4000);
  Frames(1);
  EXPECT_EQ(rpm, 2500);  // the second tween starts from where the first left it
  Frames(1);
  EXPECT_EQ(rpm, 1000);
}

TEST_F(SequenceTest, RestartLoopsReplayChildrenAndCallbacks) {
  Value v;
  int calls = 0;
  int completions = 0;
  Sequence seq = tweens_.CreateSequence();
  // The callback sits at time 0 and takes no time, so one loop lasts 0.5 s. It fires in the first
  // frame and again when the second loop begins, and the child's own completion callback is
  // likewise repeated per loop.
  seq.AppendCallback([&] { ++calls; }).Append(Linear(v, 1.0f, 0.5f).OnComplete([&] {
    ++completions;
  }));
  seq.SetLoops(2);
  Frames(1);
  EXPECT_EQ(calls, 1);
  Frames(4);  // 0.625: the second loop, 0.125 in
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(v.value, 0.25f);
  // Eight frames make 1.0 s, the end of the second and last loop.
  Frames(3);
  EXPECT_FLOAT_EQ(v.value, 1.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
  Value a, b;
  Sequence seq = tweens_.CreateSequence();
  seq.Append(Linear(a, 1.0f, 0.25f)).Append(Linear(b, 1.0f, 0.25f));
  // Forward, a fills 0 to 0.25 and b 0.25 to 0.5; the second loop runs the same 0.5 s in reverse.
  // At 0.625 the timeline has come back to 0.375, which is halfway through b and still after a.
  seq.SetLoops(2, LoopType::Yoyo);
  Frames(4);
  EXPECT_FLOAT_EQ(b.value, 1.0f);
  Frames(1);  // coming back through b
  EXPECT_FLOAT_EQ(b.value, 0.5f);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(a.value, 0.0f);
  EXPECT_FLOAT_EQ(b.value, 0.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsChildrenAndKillsByIdPassThemBy) {
  Value v;
  Sequence seq = tweens_.CreateSequence();
  Tween child = Linear(v, 1.0f, 1.0f).SetId("child");
  // `Append` takes a handle, so the test can keep `child` and ask about it after the sequence is
  // gone.
  seq.Append(child).SetId("seq");
  Frames(1);
  EXPECT_EQ(tweens_.Kill("child"), 0);  // it belongs to the sequence
  // A sequence counts as one active tween and its children are not counted beside it.
  EXPECT_EQ(tweens_.ActiveCount(), 1);
  EXPECT_EQ(tweens_.Kill("seq"), 1);
  // Comparing write counts, not values, also catches a child that would keep writing the same
  // number.
  const int writes = v.writes;
  Frames(4);
  EXPECT_EQ(v.writes, writes);
  EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, AChildsCallbackMayKillItsSequence) {
  Value a, b;
  int completions = 0;
  int kills = 0;
  Sequence seq = tweens_.CreateSequence();
  // The lambda refers to `seq`, which is declared first and lives until the test ends. a and b
  // both end at 0.25, in the second frame; a's completion kills the sequence before b gets its
  // turn, so b keeps the 0.5 of the first frame.
  seq.Append(Linear(a, 1.0f, 0.25f).OnComplete([&] { seq.Kill(); })).Join(Linear(b, 1.0f, 0.25f));
  seq.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
  Frames(4);
  EXPECT_FLOAT_EQ(a.value, 1.0f);
  EXPECT_FLOAT_EQ(b.value, 0.5f);  // b comes after a in the update that ended it all
  // Killed from inside its own update, the sequence reports a kill but no completion.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompletingASequenceRunsEverythingLeft) {
  Value v;
  int calls = 0;
  Sequence seq = tweens_.CreateSequence();
  seq.Append(Linear(v, 3.0f, 1.0f)).AppendCallback([&] { ++calls; });
  // No frame has run yet, so the argument `true` alone must carry v to its end and fire the
  // callback after it.
  seq.Kill(true);
  EXPECT_FLOAT_EQ(v.value, 3.0f);
  EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ASpeedBasedSequenceStopsAtItsStart) {
  Sequence timed = tweens_.CreateSequence();
  // Asking for speed-based timing is outside the try block: the setter itself is expected to pass,
  // and the throw to come from the frame in which the sequence starts.
  timed.SetId("timed").SetSpeedBased();
  try {
    Frames(1);
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "sequence timed: speed-based timing does not apply to sequences");
  }
}

// A sequence built against its rules is the code's mistake: each refusal throws, saying why,
// and leaves the sequence and the refused tweens as they were.
TEST_F(SequenceTest, RefusesWhatCannotBeNestedAndChangesAfterItsStart) {
  Value endless, running, kept, late;
  Tween old = Linear(running, 1.0f, 1.0f);
  // Gives `old` one update so that it counts as started. `loop` is created afterwards, which
  // leaves its endless looping as the sole ground for refusing it.
  Frames(1);
  Tween loop = Linear(endless, 1.0f, 1.0f).SetLoops(-1).SetId("loop");
  Sequence seq = tweens_.CreateSequence();
  seq.SetId("seq");
  // Turns an exception into its text, and a missing one into "no throw", so one comparison checks
  // both that it threw and what it said.
  auto refusal = [](const std::function<void()>& build) {
    try {
      build();
    } catch (const std::logic_error& error) {
      return std::string(error.what());
    }
    return std::string("no throw");
  };
  EXPECT_EQ(refusal([&] { seq.Append(loop); }),
            "sequence seq: cannot take tween loop: it loops endlessly");
  EXPECT_EQ(refusal([&] { seq.Append(old); }),
            "sequence seq: cannot take tween: it has already started");
  seq.Append(Linear(kept, 1.0f, 1.0f));
  // This frame starts the sequence, with `kept` as its child, so the next `Append` comes too late.
  Frames(1);
  Tween lateTween = Linear(late, 1.0f, 1.0f);
  EXPECT_EQ(refusal([&] { seq.Append(lateTween); }),
            "sequence seq: cannot be changed once it has started");
  Frames(1);
  EXPECT_TRUE(loop.IsActive());  // refused tweens go on by themselves
  EXPECT_TRUE(old.IsActive());
  // `lateTween` was refused by the sequence but still got its update from the manager.
  EXPECT_GT(late.writes, 0);
  EXPECT_GT(kept.writes, 0);
}

}  // namespace
