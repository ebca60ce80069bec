#pragma once

#include <gtest/gtest.h>

#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"

namespace tween_testing {

// A runtime with its tween manager, stepped in whole frames of a binary-exact length so that
// times add up without rounding.
class TweenTest : public testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  void Frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) runtime_.Frame(dt);
  }

  engine::Runtime runtime_;
  engine::tween::TweenManager tweens_{runtime_};
};

// A float with a getter and a setter that counts its writes.
struct Value {
  float value = 0.0f;
  int writes = 0;
  auto getter() {
    return [this] { return value; };
  }
  auto setter() {
    return [this](float v) {
      value = v;
      ++writes;
    };
  }
};

}  // namespace tween_testing
