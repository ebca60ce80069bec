/*
 * Builds an AnimatorController from JSON and reports bad input through Fail on the field at fault.
 * Parameters come first, then each layer's state names, then its states with their transitions, so
 * a name can be checked as soon as a transition mentions it. Unknown names are errors here,
 * whereas the Animator only warns about them. The code counts on Fail not returning.
 */
#include "platform/animation/animator_controller_reader.h"

#include <algorithm>
#include <set>
#include <string>

namespace engine {

namespace {

// Names match exactly, case included: "Float" is refused.
AnimatorParameterType ReadType(const JsonReader& field) {
  const std::string name = field.As<std::string>();
  if (name == "float") return AnimatorParameterType::Float;
  if (name == "int") return AnimatorParameterType::Int;
  if (name == "bool") return AnimatorParameterType::Bool;
  if (name == "trigger") return AnimatorParameterType::Trigger;
  field.Fail("unknown parameter type \"" + name + "\" (float, int, bool or trigger)");
}

ConditionMode ReadMode(const JsonReader& field) {
  const std::string name = field.As<std::string>();
  if (name == "if") return ConditionMode::If;
  if (name == "ifNot") return ConditionMode::IfNot;
  if (name == "greater") return ConditionMode::Greater;
  if (name == "less") return ConditionMode::Less;
  if (name == "equals") return ConditionMode::Equals;
  if (name == "notEqual") return ConditionMode::NotEqual;
  field.Fail("unknown condition mode \"" + name +
             "\" (if, ifNot, greater, less, equals, notEqual)");
}

// Reads transitions and checks their conditions against the controller's parameters. It keeps a
// reference, so the controller must outlive it and have its parameters complete before the first
// transition is read.
class Reader {
 public:
  explicit Reader(const AnimatorController& controller) : controller_(controller) {}

  AnimatorTransition Transition(const JsonReader& t, const std::set<std::string>& states) const {
    AnimatorTransition out;
    out.to = t.Get<std::string>("to");
    // The set holds the names of one layer only, so a transition cannot lead into another layer.
    if (!states.count(out.to)) t.Field("to").Fail("no state \"" + out.to + "\" in this layer");
    if (t.Has("exitTime")) out.exitTime = t.Get<float>("exitTime");
    // With no exitTime either, the result is still valid: the Animator then waits for one full
    // length of the state.
    if (!t.Has("conditions")) return out;
    for (const JsonReader& c : t.Array("conditions")) {
      AnimatorCondition condition;
      condition.parameter = c.Get<std::string>("parameter");
      condition.mode = ReadMode(c.Field("mode"));
      condition.threshold = c.Get<float>("threshold", 0.0f);
      CheckCondition(c, condition);
      out.conditions.push_back(condition);
    }
    return out;
  }

 private:
  void CheckCondition(const JsonReader& c, const AnimatorCondition& condition) const {
    const auto& params = controller_.parameters;
    auto it = std::find_if(params.begin(), params.end(), [&](const AnimatorParameter& p) {
      return p.name == condition.parameter;
    });
    if (it == params.end())
      c.Field("parameter").Fail("no parameter \"" + condition.parameter + "\"");
    const bool onOff =
        condition.mode == ConditionMode::If || condition.mode == ConditionMode::IfNot;
    const bool boolish =
        it->type == AnimatorParameterType::Bool || it->type == AnimatorParameterType::Trigger;
    const bool intOnly =
        condition.mode == ConditionMode::Equals || condition.mode == ConditionMode::NotEqual;
    // On/off modes go with bools and triggers, the others with numbers, and equality with ints
    // alone. "greater" on a bool fails the first test; "equals" on a float passes it, as both
    // sides are false, and fails the second; "less" on an int passes both.
    if (onOff != boolish || (intOnly && it->type != AnimatorParameterType::Int)) {
      c.Field("mode").Fail(std::string("does not apply to the ") +
                           AnimatorParameterTypeName(it->type) + " parameter \"" + it->name + "\"");
    }
  }

  const AnimatorController& controller_;
};

}  // namespace

AnimatorController ReadAnimatorController(const JsonReader& reader) {
  AnimatorController controller;
  controller.name = reader.Get<std::string>("name", "");
  std::set<std::string> names;
  for (const JsonReader& p : reader.Array("parameters")) {
    AnimatorParameter parameter;
    parameter.name = p.Get<std::string>("name");
    parameter.type = ReadType(p.Field("type"));
    // The default may be a JSON boolean or a number: true is stored as 1, and a missing default as
    // 0.
    parameter.defaultValue = p.Has("default") && p.Field("default").json().is_boolean()
                                 ? (p.Get<bool>("default") ? 1.0f : 0.0f)
                                 : p.Get<float>("default", 0.0f);
    // The Animator keeps one value per name, so a second declaration would silently replace the
    // first.
    if (!names.insert(parameter.name).second) p.Field("name").Fail("duplicate parameter name");
    controller.parameters.push_back(parameter);
  }
  // Created only now because conditions are looked up in the parameters read above. Adding layers
  // later does not disturb it.
  const Reader transitions(controller);
  for (const JsonReader& l : reader.Array("layers")) {
    AnimatorLayer layer;
    layer.name = l.Get<std::string>("name", "");
    std::set<std::string> states;
    const auto stateReaders = l.Array("states");
    if (stateReaders.empty()) l.Field("states").Fail("a layer needs at least one state");
    // A first pass over the names alone lets a transition point to a state further down the list,
    // and lets the default be checked before the states are read in full.
    for (const JsonReader& s : stateReaders) {
      if (!states.insert(s.Get<std::string>("name")).second)
        s.Field("name").Fail("duplicate state name");
    }
    layer.defaultState = l.Get<std::string>("default", "");
    // An empty default is left as it is and means the first state, which the check above
    // guarantees to exist.
    if (!layer.defaultState.empty() && !states.count(layer.defaultState))
      l.Field("default").Fail("no state \"" + layer.defaultState + "\" in this layer");
    for (const JsonReader& s : stateReaders) {
      AnimatorState state;
      state.name = s.Get<std::string>("name");
      state.length = s.Get<float>("length");
      // Keeps zero and negative lengths out, as normalized time and the laps of a loop are
      // computed by dividing by the length.
      if (state.length <= 0.0f) s.Field("length").Fail("must be above 0 seconds");
      state.loop = s.Get<bool>("loop", true);
      state.speed = s.Get<float>("speed", 1.0f);
      if (s.Has("transitions")) {
        for (const JsonReader& t : s.Array("transitions"))
          state.transitions.push_back(transitions.Transition(t, states));
      }
      if (s.Has("events")) {
        for (const JsonReader& e : s.Array("events")) {
          state.events.push_back(
              {e.Get<float>("time"), e.Get<std::string>("function"), e.Get<int>("int", 0)});
        }
      }
      layer.states.push_back(std::move(state));
    }
    if (l.Has("anyState")) {
      // Uses the same name set as the states' own transitions, so an unknown target fails here
      // too.
      for (const JsonReader& t : l.Array("anyState"))
        layer.anyStateTransitions.push_back(transitions.Transition(t, states));
    }
    controller.layers.push_back(std::move(layer));
  }
  return controller;
}

}  // namespace engine
