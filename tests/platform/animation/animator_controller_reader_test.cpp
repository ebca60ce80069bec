/*
 * Checks that a JSON description becomes an animator controller that can be run, and that a bad
 * one is refused with an error pointing at the fault. Both tests start from the same text,
 * kFighter, and pass it through Read. The first looks at the parsed fields and then drives an
 * Animator with the result; the second breaks the text in one place at a time and looks for the
 * file name and field path in the DataError.
 */
#include "platform/animation/animator_controller_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/runtime/runtime.h"

namespace {

// The failure cases find their targets by exact text, so spacing and wording here must match their
// "from" strings. Run is both a bool parameter and a state, which shows that the two kinds of name
// do not clash.
const char* kFighter = R"({
  "name": "fighter",
  "parameters": [{"name": "Speed", "type": "float"}, {"name": "Fight", "type": "trigger"},
                 {"name": "Run", "type": "bool", "default": true}, {"name": "Combo", "type": "int", "default": 2}],
  "layers": [{
    "name": "Base", "default": "Idle",
    "states": [
      {"name": "Idle", "length": 1,
       "transitions": [{"to": "Run", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 0.5}]}]},
      {"name": "Run", "length": 0.5, "speed": 2,
       "events": [{"time": 0.1, "function": "InvokeEvent", "int": 4}]},
      {"name": "Attack", "length": 0.4, "loop": false,
       "transitions": [{"to": "Idle", "exitTime": 0.9}]}
    ],
    "anyState": [{"to": "Attack", "conditions": [{"parameter": "Fight", "mode": "if"}]}]
  }]
})";

// The name given to the JsonReader is the one that error messages must carry. Malformed JSON would
// already throw in parse, before the reader is reached.
engine::AnimatorController Read(const std::string& text) {
  const nlohmann::json json = nlohmann::json::parse(text);
  return engine::ReadAnimatorController(engine::JsonReader(json, "fighter.json"));
}

TEST(AnimatorControllerReader, ReadsAMachineThatRuns) {
  auto controller = std::make_shared<engine::AnimatorController>(Read(kFighter));
  EXPECT_EQ(controller->name, "fighter");
  ASSERT_EQ(controller->layers.size(), 1u);
  const auto& layer = controller->layers[0];
  ASSERT_EQ(layer.states.size(), 3u);
  EXPECT_FLOAT_EQ(layer.states[1].speed, 2.0f);
  EXPECT_FALSE(layer.states[2].loop);
  // Idle does not mention loop, so this checks that looping is the default.
  EXPECT_TRUE(layer.states[0].loop);
  EXPECT_EQ(layer.states[2].transitions[0].exitTime, 0.9f);
  EXPECT_EQ(layer.states[1].events[0].intParameter, 4);

  engine::Runtime runtime;
  auto& anim = runtime.scene().CreateObject("f").AddComponent<engine::Animator>(controller);
  EXPECT_TRUE(anim.GetBool("Run"));
  EXPECT_EQ(anim.GetInteger("Combo"), 2);
  anim.SetFloat("Speed", 1.0f);
  // Speed 1.0 is over the threshold of 0.5, so this step leaves Idle for Run.
  anim.Advance(0.1f);
  EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).name, "Run");
  anim.SetTrigger("Fight");
  anim.Advance(0.1f);
  EXPECT_EQ(anim.GetCurrentAnimatorStateInfo(0).name, "Attack");
}

// The cases cover unknown words, duplicate names, references to missing states or parameters, a
// zero length and a value of the wrong type. "if" is a known mode, yet it is refused for Speed
// because that parameter is a float.
TEST(AnimatorControllerReader, BadDescriptionsNameTheField) {
  struct Case {
    const char* from;
    const char* to;
    const char* field;
  };
  // Each case breaks the good description in one place.
  const Case cases[] = {
      {R"("type": "float")", R"("type": "double")", "parameters[0].type"},
      {R"({"name": "Combo")", R"({"name": "Speed")", "parameters[3].name"},
      {R"("mode": "greater")", R"("mode": "bigger")", "conditions[0].mode"},
      {R"("mode": "greater")", R"("mode": "if")", "conditions[0].mode"},
      {R"("parameter": "Fight")", R"("parameter": "Kick")", "anyState[0].conditions[0].parameter"},
      {R"({"to": "Run")", R"({"to": "Walk")", "states[0].transitions[0].to"},
      {R"("default": "Idle")", R"("default": "Sleep")", "layers[0].default"},
      {R"("length": 0.5)", R"("length": 0)", "states[1].length"},
      {R"("length": 0.5)", R"("length": "short")", "states[1].length"},
      {R"({"name": "Attack")", R"({"name": "Run")", "states[2].name"},
  };
  for (const Case& c : cases) {
    std::string text = kFighter;
    // Only the first match is replaced, so each "from" has to be specific enough to hit the
    // intended place. The assertion catches a case that no longer matches after kFighter is
    // edited.
    const auto at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    try {
      Read(text);
      ADD_FAILURE() << "accepted: " << c.to;
    } catch (const engine::DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("fighter.json"), std::string::npos) << message;
      // The field is searched for as part of the message, so a case may give only the end of a
      // longer path.
      EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
  }
}

}  // namespace
