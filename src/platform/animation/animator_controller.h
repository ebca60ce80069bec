#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The description of an animation state machine, shared by every Animator that uses it.

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
// "float", "int", "bool" or "trigger".
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultValue = 0.0f;  // for bools and ints: 0 or the int's value
};

enum class ConditionMode {
  If,        // bool true / trigger set
  IfNot,     // bool false
  Greater,   // float or int above threshold
  Less,      // float or int below threshold
  Equals,    // int equal to threshold
  NotEqual,  // int not equal to threshold
};

struct AnimatorCondition {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

// Taken when every condition holds and, if set, the state has played at least exitTime (in
// normalized time: 1 = the state's length). A transition with neither waits for exitTime 1.
// The triggers it tests are used up when it is taken.
struct AnimatorTransition {
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
};

// A call from a clip at a moment of its state, dispatched to the object's event receivers.
struct AnimationClipEvent {
  float time = 0.0f;  // seconds into the state
  std::string function;
  int intParameter = 0;
};

struct AnimatorState {
  std::string name;
  float length = 1.0f;  // seconds
  bool loop = true;
  float speed = 1.0f;
  std::vector<AnimatorTransition> transitions;
  std::vector<AnimationClipEvent> events;
};

struct AnimatorLayer {
  std::string name;
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorState> states;
  // Checked before the current state's own; never to the state the layer is in.
  std::vector<AnimatorTransition> anyStateTransitions;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
