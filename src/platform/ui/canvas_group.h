#pragma once

#include "platform/runtime/component.h"

namespace engine {

class GameObject;

// Fades and locks a UI subtree: children inherit the product of the alphas and the AND of the
// flags of every enabled group above them (up to one that ignores its parents).
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

 private:
  float alpha_ = 1.0f;
};

// What the groups above (and on) an object add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};
GroupState ResolveGroups(const GameObject& object);

}  // namespace engine
