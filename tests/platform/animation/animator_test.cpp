/*
 * Tests the animator's state machine on a controller built in code: transitions, triggers, layers,
 * clip events and warnings. Character() supplies the states, and the AnimatorTest fixture puts
 * them on an object beside an EventLog and captures the log. Most tests set parameters and then
 * call Advance, since a new value moves the machine only when it is advanced. Steps of zero
 * seconds let a transition happen without adding time.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

using engine::AnimatorParameterType;
using engine::ConditionMode;

// A character: Idle ⇄ Run on the "Speed" float, "Fight" trigger from any state into a one-second
// Attack that returns to Idle at its end, "Die" bool from any state, an int "Pose" on a second
// layer.
std::shared_ptr<engine::AnimatorController> Character() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "character";
  // Pose starts at 2, a value that does not meet Smile's condition of 1, so the second layer stays
  // in Neutral until a test changes it.
  c->parameters = {{"Speed", AnimatorParameterType::Float, 0.0f},
                   {"Fight", AnimatorParameterType::Trigger},
                   {"Die", AnimatorParameterType::Bool},
                   {"Pose", AnimatorParameterType::Int, 2.0f}};
  engine::AnimatorLayer base;
  base.name = "Base";
  base.defaultState = "Idle";
  base.states = {
      {"Idle", 2.0f, true, 1.0f, {{"Run", {{"Speed", ConditionMode::Greater, 0.5f}}, {}}}, {}},
      {"Run",
       0.5f,
       true,
       1.0f,
       {{"Idle", {{"Speed", ConditionMode::Less, 0.5f}}, {}}},
       {{0.25f, "Step", 1}}},
      {"Attack", 1.0f, false, 1.0f, {{"Idle", {}, std::nullopt}}, {{0.5f, "InvokeEvent", 3}}},
      {"Dead", 1.0f, false, 1.0f, {}, {}},
  };
  // These are considered whatever state the layer is in. Die is a bool and stays true until it is
  // set back, while Fight is a trigger that a transition uses up.
  base.anyStateTransitions = {{"Dead", {{"Die", ConditionMode::If, 0.0f}}, {}},
                              {"Attack", {{"Fight", ConditionMode::If, 0.0f}}, {}}};
  // This layer names no default state and so begins in its first one, Neutral.
  engine::AnimatorLayer face;
  face.name = "Face";
  face.states = {
      {"Neutral", 1.0f, true, 1.0f, {{"Smile", {{"Pose", ConditionMode::Equals, 1.0f}}, {}}}, {}},
      {"Smile",
       1.0f,
       true,
       1.0f,
       {{"Neutral", {{"Pose", ConditionMode::NotEqual, 1.0f}}, {}}},
       {}}};
  c->layers = {base, face};
  return c;
}

// Sits on the same object as the Animator and records each clip event as "function:int", for
// example "Step:1", so tests can compare both order and number.
class EventLog : public engine::Component, public engine::AnimationEventReceiver {
 public:
  void OnAnimationEvent(const engine::AnimationClipEvent& e) override {
    calls.push_back(e.function + ":" + std::to_string(e.intParameter));
  }
  std::vector<std::string> calls;
};

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    auto& go = runtime_.scene().CreateObject("hero");
    anim_ = &go.AddComponent<engine::Animator>(Character());
    events_ = &go.AddComponent<EventLog>();
    // The sink keeps a pointer to this fixture, so the destructor has to clear it before logs_
    // goes away.
    engine::log::SetSink([this](engine::log::Level, std::string_view m) { logs_.emplace_back(m); });
  }
  ~AnimatorTest() override { engine::log::SetSink({}); }
  std::string State(int layer = 0) const { return anim_->GetCurrentAnimatorStateInfo(layer).name; }

  engine::Runtime runtime_;
  engine::Animator* anim_;
  EventLog* events_;
  std::vector<std::string> logs_;
};

TEST_F(AnimatorTest, StartsInDefaultStatesWithDefaultValues) {
  EXPECT_EQ(State(0), "Idle");
  EXPECT_EQ(State(1), "Neutral");
  EXPECT_EQ(anim_->GetInteger("Pose"), 2);
  EXPECT_FALSE(anim_->GetBool("Fight"));
  EXPECT_EQ(anim_->layerCount(), 2);
}

TEST_F(AnimatorTest, FloatConditionsMoveBetweenStates) {
  anim_->SetFloat("Speed", 1.0f);
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Run");
  // The step counts in the state just entered: 0.1 seconds of Run's 0.5 second length is 0.2.
  EXPECT_NEAR(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5f);
  anim_->SetFloat("Speed", 0.2f);
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Idle");
}

// First a trigger is set and withdrawn before any step, which must leave no trace; then one is set
// and used. GetBool also reads triggers, which is how the test sees it being cleared.
TEST_F(AnimatorTest, TriggerStaysSetUntilUsedAndResetClearsIt) {
  anim_->SetTrigger("Fight");
  anim_->ResetTrigger("Fight");
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Idle");

  anim_->SetTrigger("Fight");
  EXPECT_TRUE(anim_->GetBool("Fight"));
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Attack");
  EXPECT_FALSE(anim_->GetBool("Fight")) << "used up by the transition";
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Attack") << "a used trigger does not restart the state";
}

TEST_F(AnimatorTest, TransitionWithoutConditionsWaitsForTheEndOfTheState) {
  anim_->SetTrigger("Fight");
  // Enters Attack without using any of its one second, so the 0.9 below is exactly its normalized
  // time.
  anim_->Advance(0.0f);
  anim_->Advance(0.9f);
  EXPECT_EQ(State(), "Attack");
  anim_->Advance(0.2f);  // reaches normalized time 1.1
  // Gives the layer a chance to take the transition now that the end has been passed, without
  // adding more time.
  anim_->Advance(0.0f);
  EXPECT_EQ(State(), "Idle");
}

// Speed alone would move Idle to Run, so both transitions are possible in the same step and the
// one from any state must win. Die then stays true, and Dead must not be entered again.
TEST_F(AnimatorTest, AnyStateTransitionsComeFirst) {
  anim_->SetFloat("Speed", 1.0f);
  anim_->SetBool("Die", true);
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Dead");
  anim_->Advance(0.1f);
  EXPECT_EQ(State(), "Dead") << "no transition to the state the layer is in";
}

TEST_F(AnimatorTest, IntConditionsOnTheirOwnLayer) {
  anim_->SetInteger("Pose", 1);
  anim_->Advance(0.1f);
  EXPECT_EQ(State(1), "Smile");
  EXPECT_EQ(State(0), "Idle");
  // Any value other than 1 leaves Smile, because the way back uses NotEqual.
  anim_->SetInteger("Pose", 3);
  anim_->Advance(0.1f);
  EXPECT_EQ(State(1), "Neutral");
}

// Four bad calls give three messages, since the repeated one is reported once. Setting a trigger
// through SetBool is refused as well.
TEST_F(AnimatorTest, WrongNamesAndTypesWarnOnceAndChangeNothing) {
  anim_->SetFloat("Pose", 5.0f);
  anim_->SetFloat("Pose", 5.0f);
  anim_->SetInteger("Missing", 1);
  anim_->SetBool("Fight", true);
  EXPECT_EQ(anim_->GetInteger("Pose"), 2);
  EXPECT_FALSE(anim_->GetBool("Fight"));
  ASSERT_EQ(logs_.size(), 3u);
  EXPECT_NE(logs_[0].find("'Pose' is of type int, not float"), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[1].find("no parameter 'Missing'"), std::string::npos) << logs_[1];
  EXPECT_NE(logs_[2].find("trigger"), std::string::npos) << logs_[2];
  // A layer index out of range gives an empty state instead of failing.
  EXPECT_EQ(anim_->GetCurrentAnimatorStateInfo(7).name, "");
}

TEST_F(AnimatorTest, ClipEventsFireEachTimeTheirMomentIsPassed) {
  anim_->SetFloat("Speed", 1.0f);
  anim_->Advance(0.0f);  // into Run (length 0.5, event at 0.25)
  anim_->Advance(0.2f);
  EXPECT_TRUE(events_->calls.empty());
  // Run is now at 0.3 seconds and has passed its event at 0.25 once.
  anim_->Advance(0.1f);
  EXPECT_EQ(events_->calls, (std::vector<std::string>{"Step:1"}));
  // From 0.3 to 1.3 seconds the event's moment is passed at 0.75 and 1.25. One long step must fire
  // both, which makes three calls in total.
  anim_->Advance(1.0f);  // two more laps
  EXPECT_EQ(events_->calls.size(), 3u);
}

// Here Advance is not called by the test: the runtime's frames must drive the component.
TEST_F(AnimatorTest, RunsOnTheFrameClock) {
  anim_->SetFloat("Speed", 1.0f);
  runtime_.Frame(0.1f);
  runtime_.Frame(0.1f);
  EXPECT_EQ(State(), "Run");
  EXPECT_GT(anim_->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
}

// The controller has a missing default state, a transition to a missing state and a condition on a
// missing parameter. Each gives one message, and the animator falls back to the first state, A,
// and stays there.
TEST(AnimatorController, BrokenReferencesAreReported) {
  std::vector<std::string> logs;
  engine::log::SetSink([&](engine::log::Level, std::string_view m) { logs.emplace_back(m); });
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "broken";
  engine::AnimatorLayer layer;
  layer.name = "Base";
  layer.defaultState = "Nowhere";
  layer.states = {{"A", 1.0f, true, 1.0f, {{"B", {{"Ghost", ConditionMode::If, 0.0f}}, {}}}, {}}};
  c->layers = {layer};
  engine::Runtime runtime;
  auto& anim = runtime.scene().CreateObject("x").AddComponent<engine::Animator>(c);
  anim.Advance(2.0f);
  // The sink refers to the local logs vector, so it is removed before the test returns.
  engine::log::SetSink({});
  EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).name, "A");
  EXPECT_EQ(logs.size(), 3u);  // default state, target state, parameter
}

}  // namespace
