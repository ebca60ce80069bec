/*
 * Builds the tweens that drive a Transform. Plain moves and scales hand the manager a getter and a
 * setter, while rotation, jumps and shakes have TweenCore subclasses, since their path is not a
 * plain blend of two values. In those, Begin captures the starting state once the delay is over,
 * and Render works out the pose from that state and the eased progress, so nothing accumulates
 * from step to step. The transform is not owned; SetTarget ties the tween to it, and GoTo checks
 * that target before it renders.
 */
#include "platform/tween/shortcuts.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/random.h"
#include "platform/tween/tween_manager.h"

namespace engine::tween {

namespace {

glm::vec3 Position(const Transform& t, bool local) {
  return local ? t.localPosition() : t.position();
}

void SetPosition(Transform& t, bool local, const glm::vec3& p) {
  if (local)
    t.SetLocalPosition(p);
  else
    t.SetPosition(p);
}

Tween MoveTo(TweenManager& tweens, Transform& t, bool local, const glm::vec3& end, float d) {
  return tweens
      .To([&t, local] { return Position(t, local); },
          [&t, local](const glm::vec3& p) { SetPosition(t, local, p); }, end, d)
      .SetTarget(t);
}

// The setter reads the whole position again at each step and replaces one component. A vector
// captured at the start would overwrite what a tween on another axis had written, so MoveX and
// MoveY could not run together.
Tween MoveAxis(TweenManager& tweens, Transform& t, bool local, int axis, float end, float d) {
  return tweens
      .To([&t, local, axis] { return Position(t, local)[axis]; },
          [&t, local, axis](float v) {
            glm::vec3 p = Position(t, local);
            p[axis] = v;
            SetPosition(t, local, p);
          },
          end, d)
      .SetTarget(t);
}

// Turns a transform's rotation from where it is at the start to Euler angles.
class RotationTween final : public detail::TweenCore {
 public:
  RotationTween(Transform& t, const glm::vec3& endDegrees, bool local, RotateMode mode)
      : transform_(t), end_(endDegrees), local_(local), mode_(mode) {}

  // Writes the pose at once, so it shows during the delay too; Begin then starts from from_
  // instead of the live rotation.
  bool SetFrom(const FromValue& value) override {
    const glm::vec3* from = std::get_if<glm::vec3>(&value);
    if (!from) return false;
    from_ = *from;
    hasFrom_ = true;
    Write(Transform::EulerToQuat(from_));
    return true;
  }

  // Swaps the ends: with one axis at 10 degrees and a relative end of 90, from_ becomes 100 and
  // end_ 10. The flag is cleared because end_ is now absolute and Begin would add the start to it
  // again. A SetRelative meant for the original end must therefore come before From().
  bool Flip() override {
    const glm::vec3 now = Transform::QuatToEuler(Read());
    from_ = relative ? now + end_ : end_;
    end_ = now;
    relative = false;
    hasFrom_ = true;
    Write(Transform::EulerToQuat(from_));
    return true;
  }

 protected:
  // Runs once per tween, so a relative offset is added to end_ a single time. A given from_ is
  // used as Euler angles directly, because a trip through a quaternion would lose whole turns.
  void Begin() override {
    startQ_ = hasFrom_ ? Transform::EulerToQuat(from_) : Read();
    const glm::vec3 startDegrees = hasFrom_ ? from_ : Transform::QuatToEuler(startQ_);
    if (relative) end_ += startDegrees;
    startDegrees_ = startDegrees;
    change_ = end_ - startDegrees;
    endQ_ = Transform::EulerToQuat(end_);
  }

  void Render(float progress, int loop) override {
    if (mode_ == RotateMode::Fast) {
      Write(glm::slerp(startQ_, endQ_, progress));  // glm's slerp takes the short way
      return;
    }
    // Counting the loops in lets an incremental turn carry on: with a change of 90 degrees,
    // progress 0.5 in loop 2 makes k 2.5 and the angle 225 degrees past the start.
    const float k = loopType == LoopType::Incremental ? progress + loop : progress;
    Write(Transform::EulerToQuat(startDegrees_ + change_ * k));
  }

  float Distance() const override {
    if (mode_ == RotateMode::FastBeyond360) return glm::length(change_);
    // The rotation from start to end. A quaternion and its negative are the same rotation, so
    // abs(d.w) picks the shorter angle: w = -0.5 gives 120 degrees, not 240.
    const glm::quat d = glm::conjugate(startQ_) * endQ_;
    return glm::degrees(2.0f * std::atan2(glm::length(glm::vec3(d.x, d.y, d.z)), std::abs(d.w)));
  }

 private:
  glm::quat Read() const { return local_ ? transform_.localRotation() : transform_.rotation(); }
  void Write(const glm::quat& q) {
    if (local_)
      transform_.SetLocalRotation(q);
    else
      transform_.SetRotation(q);
  }

  Transform& transform_;
  glm::vec3 end_;
  glm::vec3 from_{0.0f};
  glm::vec3 startDegrees_{0.0f};
  glm::vec3 change_{0.0f};
  glm::quat startQ_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat endQ_{1.0f, 0.0f, 0.0f, 0.0f};
  bool hasFrom_ = false;
  bool local_;
  RotateMode mode_;
};

// Moves in a straight line from start to end and adds the height of the current hop to y.
class JumpTween final : public detail::TweenCore {
 public:
  JumpTween(Transform& t, const glm::vec3& end, float power, int jumps)
      : transform_(t), end_(end), power_(power), jumps_(std::max(jumps, 1)) {}

 protected:
  void Begin() override {
    start_ = transform_.position();
    if (relative) end_ += start_;
  }

  void Render(float progress, int /*loop*/) override {
    glm::vec3 p = start_ + (end_ - start_) * progress;
    // Where inside the current hop the jump is (0 at take-off and landing, 0.5 at the top).
    const float along = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(jumps_);
    const float hop = along >= static_cast<float>(jumps_) ? 0.0f : along - std::floor(along);
    // Rises from 0 to 1 and falls back, so the way down mirrors the way up. With 2 jumps, progress
    // 0.375 gives along 0.75, hop 0.75 and half 0.5, where out-quad lifts y by 0.75 of the power.
    const float half = hop < 0.5f ? hop * 2.0f : (1.0f - hop) * 2.0f;
    p.y += power_ * Evaluate(Ease::OutQuad, half);
    transform_.SetPosition(p);
  }

  // The straight line alone: the hops do not lengthen a speed-based jump.
  float Distance() const override { return glm::length(end_ - start_); }

 private:
  Transform& transform_;
  glm::vec3 start_{0.0f};
  glm::vec3 end_;
  float power_;
  int jumps_;
};

class ShakeRotationTween final : public detail::TweenCore {
 public:
  struct Shape {
    glm::vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
    ShakeRandomness mode;
  };

  ShakeRotationTween(Transform& t, const Shape& shape, Random& random)
      : transform_(t), shape_(shape), random_(random) {}

 protected:
  // The swings depend on duration, which is set after construction, so the constructor cannot
  // build them. They are drawn once, and further loops replay them.
  void Begin() override {
    start_ = transform_.localRotation();
    BuildSwings();
  }

  void Render(float progress, int /*loop*/) override {
    const int segments = static_cast<int>(swings_.size()) - 1;
    const float x = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(segments);
    // At progress 1, x equals the number of segments, and the min keeps i + 1 on the last entry:
    // with 4 segments, i is 3 and the blend is 1, which is rest.
    const int i = std::min(static_cast<int>(x), segments - 1);
    const glm::vec3 offset = glm::mix(swings_[i], swings_[i + 1], x - static_cast<float>(i));
    transform_.SetLocalRotation(start_ * Transform::EulerToQuat(offset));
  }

 private:
  // The offsets the shake passes through: rest, the swings, rest again.
  void BuildSwings() {
    // A swing or more a frame is as fine as a shake gets: the count stays a few thousand.
    const int count =
        ClampToInt(std::round(static_cast<double>(shape_.vibrato) * duration), 2, 10'000);
    const float r = std::clamp(shape_.randomness, 0.0f, 180.0f);
    swings_.assign(1, glm::vec3(0.0f));
    for (int i = 0; i < count; ++i) {
      // With fadeOut, four swings reach 1, 0.75, 0.5 and 0.25 of the strength.
      const float reach =
          shape_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
      const float side = i % 2 == 0 ? 1.0f : -1.0f;
      glm::vec3 w;
      if (shape_.mode == ShakeRandomness::Harmonic) {
        // One draw is shared by the three axes. Half of r is at most 90 degrees, so the cosine
        // does not turn a swing round and side alone sets its direction.
        w = glm::vec3(std::cos(glm::radians(random_.Range(-r / 2.0f, r / 2.0f))));
      } else {
        // One draw per axis; beyond 90 degrees the cosine is negative and turns that axis against
        // the alternation.
        for (int k = 0; k < 3; ++k) w[k] = std::cos(glm::radians(random_.Range(-r, r)));
      }
      swings_.push_back(shape_.strength * w * (side * reach));
    }
    swings_.push_back(glm::vec3(0.0f));
  }

  Transform& transform_;
  Shape shape_;
  Random& random_;
  glm::quat start_{1.0f, 0.0f, 0.0f, 0.0f};
  std::vector<glm::vec3> swings_;
};

// Passes the extra arguments to the core's constructor after the transform. They are forwarded, so
// a shake gets the Random itself by reference and not a copy.
template <class Core, class... Args>
Tween Start(TweenManager& tweens, Transform& t, float duration, Args&&... args) {
  auto core = std::make_shared<Core>(t, std::forward<Args>(args)...);
  core->duration = duration;
  return tweens.Add(std::move(core)).SetTarget(t);
}

}  // namespace

Tween Move(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
  return MoveTo(tweens, transform, false, end, duration);
}
Tween MoveX(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, false, 0, end, duration);
}
Tween MoveY(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, false, 1, end, duration);
}
Tween MoveZ(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, false, 2, end, duration);
}
Tween LocalMove(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
  return MoveTo(tweens, transform, true, end, duration);
}
Tween LocalMoveX(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, true, 0, end, duration);
}
Tween LocalMoveY(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, true, 1, end, duration);
}
Tween LocalMoveZ(TweenManager& tweens, Transform& transform, float end, float duration) {
  return MoveAxis(tweens, transform, true, 2, end, duration);
}

Tween Scale(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration) {
  Transform* t = &transform;
  return tweens
      .To([t] { return t->localScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); }, end,
          duration)
      .SetTarget(transform);
}

Tween Scale(TweenManager& tweens, Transform& transform, float end, float duration) {
  return Scale(tweens, transform, glm::vec3(end), duration);
}

Tween Rotate(TweenManager& tweens, Transform& transform, const glm::vec3& endDegrees,
             float duration, RotateMode mode) {
  return Start<RotationTween>(tweens, transform, duration, endDegrees, false, mode);
}

Tween LocalRotate(TweenManager& tweens, Transform& transform, const glm::vec3& endDegrees,
                  float duration, RotateMode mode) {
  return Start<RotationTween>(tweens, transform, duration, endDegrees, true, mode);
}

Tween Jump(TweenManager& tweens, Transform& transform, const glm::vec3& end, float jumpPower,
           int numJumps, float duration) {
  return Start<JumpTween>(tweens, transform, duration, end, jumpPower, numJumps);
}

Tween ShakeRotation(TweenManager& tweens, Transform& transform, float duration,
                    const glm::vec3& strength, int vibrato, float randomness, bool fadeOut,
                    ShakeRandomness mode) {
  const ShakeRotationTween::Shape shape{strength, vibrato, randomness, fadeOut, mode};
  return Start<ShakeRotationTween>(tweens, transform, duration, shape, tweens.runtime().random());
}

}  // namespace engine::tween
