#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_controller.h"
#include "platform/runtime/component.h"

namespace engine {

// What a layer is playing.
struct AnimatorStateInfo {
  std::string name;             // "" when the layer does not exist
  float normalizedTime = 0.0f;  // 1 per length played; keeps growing in a looping state
  float length = 0.0f;
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Components on the animated object that receive the clip events (like a clip calling a function
// by name on its object).
class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationClipEvent& event) = 0;
};

// Runs an animation state machine each frame: parameters, states per layer and the transitions
// between them. A name that is not a parameter of the right type gets one warning and is ignored.
class Animator : public Component {
 public:
  explicit Animator(std::shared_ptr<const AnimatorController> controller);

  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;  // bools and triggers

  int layerCount() const { return static_cast<int>(layers_.size()); }
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

  // One step of the machine: transitions, then time and clip events. Update calls it with the
  // frame's delta time.
  void Advance(float seconds);

 protected:
  void Update() override;

 private:
  struct Value {
    AnimatorParameterType type;
    float number = 0.0f;  // float, int, bool (0/1) and trigger (0/1)
  };
  struct LayerState {
    const AnimatorLayer* layer;
    int state;  // index into layer->states
    float time = 0.0f;
  };

  Value* Find(std::string_view name, AnimatorParameterType type, const char* use);
  const Value* Find(std::string_view name, AnimatorParameterType type, const char* use) const;
  bool Holds(const AnimatorCondition& condition) const;
  bool Passes(const AnimatorTransition& t, const LayerState& layer) const;
  bool TryTransitions(LayerState& layer, const std::vector<AnimatorTransition>& transitions,
                      bool fromAnyState);
  void Warn(const std::string& message) const;
  void CheckController();

  std::shared_ptr<const AnimatorController> controller_;
  std::map<std::string, Value, std::less<>> values_;
  std::vector<LayerState> layers_;
  float speed_ = 1.0f;
  mutable std::set<std::string> warned_;
};

}  // namespace engine
