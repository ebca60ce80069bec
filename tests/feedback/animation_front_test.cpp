/*
 * Checks the thin layer between game code and the animator: setting parameters by name, reading
 * the current state, and routing clip events to lists of callbacks. The tests share a small
 * fighter controller and a fixture that also collects log lines. Parameters are set first, and
 * advancing the animator then takes the transitions and fires the events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "feedback/animation_controller.h"
#include "feedback/animation_event.h"
#include "feedback/animation_params.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {

using engine::AnimatorParameterType;
using engine::ConditionMode;

// Idle goes to Run while the bool is set and to Fight on the trigger; Run returns to Idle once the
// bool is cleared. Two parameter names come from constants but the conditions spell them out, so
// the two must stay equal. Fight's events carry indices 1 and then 0, which lets a test tell clip
// order from index order.
std::shared_ptr<engine::AnimatorController> Fighter() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->name = "fighter";
  c->parameters = {{std::string(vantrel::AnimationParams::kFight), AnimatorParameterType::Trigger},
                   {std::string(vantrel::AnimationParams::kRun), AnimatorParameterType::Bool},
                   {"Speed", AnimatorParameterType::Float},
                   {"Combo", AnimatorParameterType::Int}};
  engine::AnimatorLayer layer;
  layer.states = {
      {"Idle",
       1.0f,
       true,
       1.0f,
       {{"Run", {{"Run", ConditionMode::If, 0.0f}}, {}},
        {"Fight", {{"Fight", ConditionMode::If, 0.0f}}, {}}},
       {}},
      {"Run", 1.0f, true, 1.0f, {{"Idle", {{"Run", ConditionMode::IfNot, 0.0f}}, {}}}, {}},
      {"Fight",
       0.5f,
       false,
       1.0f,
       {{"Idle", {}, std::nullopt}},
       {{0.1f, "InvokeEvent", 1}, {0.2f, "InvokeEvent", 0}, {0.3f, "Other", 0}}},
  };
  c->layers = {layer};
  return c;
}

class AnimationFrontTest : public ::testing::Test {
 protected:
  AnimationFrontTest() {
    auto& go = runtime_.scene().CreateObject("fighter");
    anim_ = &go.AddComponent<engine::Animator>(Fighter());
    controller_ = &go.AddComponent<vantrel::AnimationController>(*anim_);
    events_ = &go.AddComponent<vantrel::AnimationEvent>();
    engine::log::SetSink([this](engine::log::Level, std::string_view m) { logs_.emplace_back(m); });
  }
  // The log sink outlives the test and captures this fixture, so it has to be removed before the
  // fixture goes away.
  ~AnimationFrontTest() override { engine::log::SetSink({}); }

  engine::Runtime runtime_;
  engine::Animator* anim_;
  vantrel::AnimationController* controller_;
  vantrel::AnimationEvent* events_;
  std::vector<std::string> logs_;
};

// The argument's type picks the overload, so 2.5 needs its f suffix: a double would be ambiguous.
// The state changes only when the animator advances.
TEST_F(AnimationFrontTest, EachOverloadSetsItsKindOfParameter) {
  controller_->SetAnim("Run", true);
  controller_->SetAnim("Combo", 3);
  controller_->SetAnim("Speed", 2.5f);
  EXPECT_TRUE(anim_->GetBool("Run"));
  EXPECT_EQ(anim_->GetInteger("Combo"), 3);
  EXPECT_FLOAT_EQ(anim_->GetFloat("Speed"), 2.5f);
  anim_->Advance(0.1f);
  EXPECT_EQ(controller_->GetStateInfo(0).name, "Run");
  EXPECT_TRUE(logs_.empty());
}

TEST_F(AnimationFrontTest, TriggerAndReset) {
  controller_->SetAnim("Fight");
  EXPECT_TRUE(anim_->GetBool("Fight"));
  controller_->ResetAnim("Fight");
  EXPECT_FALSE(anim_->GetBool("Fight"));
  controller_->SetAnim("Fight");
  anim_->Advance(0.05f);
  EXPECT_TRUE(controller_->GetStateInfo(0).IsName("Fight"));
}

// An index whose list is empty is valid and stays silent, and null callbacks are skipped. Indices
// 9 and -1 lie outside the three lists: each runs nothing and logs one line.
TEST_F(AnimationFrontTest, InvokeEventRunsTheListAndSkipsEmptyEntries) {
  std::vector<std::string> calls;
  events_->events = {{[&] { calls.push_back("0a"); }, [&] { calls.push_back("0b"); }},
                     {},
                     {nullptr, [&] { calls.push_back("2"); }}};
  events_->InvokeEvent(0);
  events_->InvokeEvent(1);
  events_->InvokeEvent(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"0a", "0b", "2"}));
  EXPECT_TRUE(logs_.empty());
  events_->InvokeEvent(9);
  events_->InvokeEvent(-1);
  EXPECT_EQ(calls.size(), 3u);
  EXPECT_EQ(logs_.size(), 2u);
}

TEST_F(AnimationFrontTest, ClipEventsReachInvokeEventByIndex) {
  std::vector<int> calls;
  events_->events = {{[&] { calls.push_back(0); }}, {[&] { calls.push_back(1); }}};
  controller_->SetAnim("Fight");
  // A step of zero length lets the trigger's transition happen first, so that the following 0.4 s
  // is spent in Fight and passes its events.
  anim_->Advance(0.0f);
  anim_->Advance(0.4f);
  EXPECT_EQ(calls, (std::vector<int>{1, 0}));  // in clip order; "Other" is not ours
}

}  // namespace
