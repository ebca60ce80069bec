/*
 * Plays a shared controller description: each layer keeps a current state and the time spent in
 * it, and the layers read one common map of parameter values. The setters write that map; Advance
 * then takes at most one transition per layer, moves the layer's time on and gathers the clip
 * events it passed. A taken transition clears the triggers it tests, so an earlier layer can use
 * up a trigger before a later one looks at it. Wrong names lead to a warning, not a failure.
 */
#include "platform/animation/animator.h"

#include <cmath>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace engine {

namespace {

int StateIndex(const AnimatorLayer& layer, std::string_view name) {
  for (std::size_t i = 0; i < layer.states.size(); ++i) {
    if (layer.states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// How many times the moment `at` of a state of length `length` lies in [from, to).
int Crossings(float at, float from, float to, float length, bool loop) {
  // The range is half-open, so an event exactly at the end of one step fires in the next one and
  // not twice. A step of no length fires nothing.
  if (to <= from) return 0;
  if (!loop || length <= 0.0f) return (at >= from && at < to) ? 1 : 0;
  const double first = std::ceil((from - at) / length);  // first lap k with at + k*length >= from
  int count = 0;
  // With at 0.25, length 1 and a step from 0.9 to 2.5, first is ceil(0.65) = 1; laps 1 and 2 give
  // 1.25 and 2.25, lap 3 gives 3.25, so the count is 2. The floor of 0 keeps out laps before the
  // state began, which a moment later than the length would otherwise produce.
  for (double k = std::max(first, 0.0); at + k * length < to; ++k) ++count;
  return count;
}

}  // namespace

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
  switch (type) {
    case AnimatorParameterType::Float:
      return "float";
    case AnimatorParameterType::Int:
      return "int";
    case AnimatorParameterType::Bool:
      return "bool";
    case AnimatorParameterType::Trigger:
      return "trigger";
  }
  return "?";
}

Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
  // An empty controller stands in for null, so the other methods can use controller_ unchecked;
  // such an animator has no layers and no parameters.
  if (!controller_) controller_ = std::make_shared<const AnimatorController>();
  for (const auto& p : controller_->parameters) {
    // A trigger starts unset whatever its default says. Ints share the float storage and are
    // rounded, so a default of 2.6 starts as 3 and can match the rounded threshold in Holds.
    const float start = p.type == AnimatorParameterType::Trigger ? 0.0f : p.defaultValue;
    values_[p.name] =
        Value{p.type, p.type == AnimatorParameterType::Int ? std::round(start) : start};
  }
  for (const auto& layer : controller_->layers) {
    int start = layer.defaultState.empty() ? 0 : StateIndex(layer, layer.defaultState);
    if (start < 0) start = 0;
    // State -1 marks a layer without states, which Advance and the state query skip. The layer
    // pointer goes into the controller, which controller_ keeps alive.
    layers_.push_back(LayerState{&layer, layer.states.empty() ? -1 : start});
  }
  // Has to come after values_ is filled, because conditions are checked against it.
  CheckController();
}

void Animator::Warn(const std::string& message) const {
  // The message text is the key: a wrong name used every frame logs once, while the same name in
  // another setter logs again.
  if (warned_.insert(message).second) log::Warning("animator {}: {}", controller_->name, message);
}

// Only reports. At run time TryTransitions skips an unknown target, and a condition on an unknown
// parameter never holds.
void Animator::CheckController() {
  for (const auto& layer : controller_->layers) {
    if (!layer.defaultState.empty() && StateIndex(layer, layer.defaultState) < 0)
      Warn("layer '" + layer.name + "': no default state '" + layer.defaultState + "'");
    auto check = [&](const AnimatorTransition& t) {
      if (StateIndex(layer, t.to) < 0)
        Warn("layer '" + layer.name + "': transition to unknown state '" + t.to + "' is ignored");
      for (const auto& c : t.conditions) {
        if (values_.find(c.parameter) == values_.end())
          Warn("layer '" + layer.name + "': condition on unknown parameter '" + c.parameter + "'");
      }
    };
    for (const auto& t : layer.anyStateTransitions) check(t);
    for (const auto& s : layer.states) {
      for (const auto& t : s.transitions) check(t);
    }
  }
}

const Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                      const char* use) const {
  auto it = values_.find(name);
  if (it == values_.end()) {
    Warn(std::string(use) + ": no parameter '" + std::string(name) + "'");
    return nullptr;
  }
  // A trigger may be looked up as a bool, which lets GetBool read it; a bool looked up as a
  // trigger is still refused.
  const bool boolLike =
      type == AnimatorParameterType::Bool && it->second.type == AnimatorParameterType::Trigger;
  if (it->second.type != type && !boolLike) {
    Warn(std::string(use) + ": parameter '" + std::string(name) + "' is of type " +
         AnimatorParameterTypeName(it->second.type) + ", not " + AnimatorParameterTypeName(type));
    return nullptr;
  }
  return &it->second;
}

Animator::Value* Animator::Find(std::string_view name, AnimatorParameterType type,
                                const char* use) {
  // Casting const away is valid here because this overload runs on a non-const Animator, whose map
  // entries are not const.
  return const_cast<Value*>(std::as_const(*this).Find(name, type, use));
}

void Animator::SetFloat(std::string_view name, float value) {
  if (Value* v = Find(name, AnimatorParameterType::Float, "SetFloat")) v->number = value;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (Value* v = Find(name, AnimatorParameterType::Int, "SetInteger"))
    v->number = static_cast<float>(value);
}

void Animator::SetBool(std::string_view name, bool value) {
  if (Value* v = Find(name, AnimatorParameterType::Bool, "SetBool")) {
    // Find lets triggers through for a bool lookup, so the type is checked again before writing.
    if (v->type == AnimatorParameterType::Bool)
      v->number = value ? 1.0f : 0.0f;
    else
      Warn("SetBool: parameter '" + std::string(name) + "' is of type trigger, not bool");
  }
}

void Animator::SetTrigger(std::string_view name) {
  if (Value* v = Find(name, AnimatorParameterType::Trigger, "SetTrigger")) v->number = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (Value* v = Find(name, AnimatorParameterType::Trigger, "ResetTrigger")) v->number = 0.0f;
}

float Animator::GetFloat(std::string_view name) const {
  const Value* v = Find(name, AnimatorParameterType::Float, "GetFloat");
  return v ? v->number : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
  const Value* v = Find(name, AnimatorParameterType::Int, "GetInteger");
  return v ? static_cast<int>(v->number) : 0;
}

bool Animator::GetBool(std::string_view name) const {
  const Value* v = Find(name, AnimatorParameterType::Bool, "GetBool");
  return v && v->number != 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
  if (layer < 0 || layer >= layerCount()) {
    Warn("GetCurrentAnimatorStateInfo: no layer " + std::to_string(layer));
    return {};
  }
  const LayerState& l = layers_[static_cast<std::size_t>(layer)];
  if (l.state < 0) return {};
  const AnimatorState& s = l.layer->states[static_cast<std::size_t>(l.state)];
  // The time is not wrapped or clamped: 3 seconds in a 2-second state gives 1.5, looping or not. A
  // state without length counts as fully played.
  return AnimatorStateInfo{s.name, s.length > 0.0f ? l.time / s.length : 1.0f, s.length, s.loop};
}

bool Animator::Holds(const AnimatorCondition& c) const {
  auto it = values_.find(c.parameter);
  // Applies to the negative modes too: IfNot and NotEqual also fail on an unknown parameter.
  if (it == values_.end()) return false;
  const Value& v = it->second;
  switch (c.mode) {
    case ConditionMode::If:
      return v.number != 0.0f;
    case ConditionMode::IfNot:
      return v.number == 0.0f;
    case ConditionMode::Greater:
      return v.number > c.threshold;
    case ConditionMode::Less:
      return v.number < c.threshold;
    case ConditionMode::Equals:
      // Only the threshold needs rounding, since ints are stored whole: 1.6 matches the value 2.
      return v.number == std::round(c.threshold);
    case ConditionMode::NotEqual:
      return v.number != std::round(c.threshold);
  }
  return false;
}

bool Animator::Passes(const AnimatorTransition& t, const LayerState& layer) const {
  for (const auto& c : t.conditions) {
    if (!Holds(c)) return false;
  }
  std::optional<float> exitTime = t.exitTime;
  if (!exitTime && t.conditions.empty()) exitTime = 1.0f;
  if (exitTime) {
    const AnimatorState& s = layer.layer->states[static_cast<std::size_t>(layer.state)];
    const float normalized = s.length > 0.0f ? layer.time / s.length : 1.0f;
    // An exitTime of 0.75 in a 2-second state passes from 1.5 seconds on. As the time never wraps
    // in a loop, the exit stays open once reached.
    if (normalized < *exitTime) return false;
  }
  return true;
}

bool Animator::TryTransitions(LayerState& layer, const std::vector<AnimatorTransition>& transitions,
                              bool fromAnyState) {
  for (const auto& t : transitions) {
    const int to = StateIndex(*layer.layer, t.to);
    // Without the any-state check, a condition that stays true would restart the current state at
    // every step. A state's own transition may lead back to itself and does restart it.
    if (to < 0 || (fromAnyState && to == layer.state) || !Passes(t, layer)) continue;
    for (const auto& c : t.conditions) {
      // The lookup cannot miss: Passes has just found each of these parameters. Triggers are
      // cleared only here, once the transition is certain, so a failed attempt leaves them set for
      // later.
      auto it = values_.find(c.parameter);
      if (it->second.type == AnimatorParameterType::Trigger) it->second.number = 0.0f;
    }
    layer.state = to;
    layer.time = 0.0f;
    return true;
  }
  return false;
}

void Animator::Advance(float seconds) {
  std::vector<AnimationClipEvent> fired;
  for (LayerState& layer : layers_) {
    if (layer.state < 0) continue;
    // A state's own transitions are tried only when no any-state transition was taken, so passing
    // through two states needs two steps.
    if (!TryTransitions(layer, layer.layer->anyStateTransitions, true)) {
      TryTransitions(layer, layer.layer->states[static_cast<std::size_t>(layer.state)].transitions,
                     false);
    }
    // Looked up after the transitions: a state just entered gets the whole step from time 0,
    // including its events at 0. Exit times were therefore tested against the time reached by the
    // previous step.
    const AnimatorState& s = layer.layer->states[static_cast<std::size_t>(layer.state)];
    const float from = layer.time;
    // A negative speed or step holds the time still instead of playing backwards; transitions are
    // still tested.
    const float to = from + std::max(seconds * speed_ * s.speed, 0.0f);
    // Events queue by layer, then in the order the state lists them, not by time. One that is
    // passed on several laps is queued once per lap.
    for (const auto& e : s.events) {
      for (int n = Crossings(e.time, from, to, s.length, s.loop); n > 0; --n) fired.push_back(e);
    }
    layer.time = to;
  }
  // Receivers run after the step, so they may change parameters or objects safely.
  for (const auto& e : fired) {
    for (auto* receiver : gameObject().GetComponents<AnimationEventReceiver>()) {
      receiver->OnAnimationEvent(e);
    }
  }
}

void Animator::Update() {
  Advance(runtime().time().deltaTime);
}

}  // namespace engine
