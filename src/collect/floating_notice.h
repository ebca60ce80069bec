#pragma once

#include "platform/runtime/component.h"

namespace VANTREL {

// A short notice on the HUD (the size-up notice): it rises and fades out, then removes itself.
class FloatingNotice : public engine::Component {
 public:
  explicit FloatingNotice(float rise = 160.0f, float duration = 0.9f)
      : rise_(rise), duration_(duration) {}

 protected:
  void Start() override;

 private:
  float rise_;
  float duration_;
};

}  // namespace VANTREL
