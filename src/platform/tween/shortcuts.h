#pragma once

#include <glm/glm.hpp>

#include "platform/runtime/transform.h"
#include "platform/tween/tween.h"

namespace engine::tween {

class TweenManager;

// How a rotation tween turns. Fast takes the shortest way to the end rotation (never more than
// half a turn); FastBeyond360 turns each Euler angle by the whole difference, so a relative
// (0, 720, 0) spins twice.
enum class RotateMode { Fast, FastBeyond360 };

// How a shake's swings vary. Full: each axis of each swing may turn up to the randomness angle
// away from the plain back-and-forth (at 180 degrees it may even swing the other way). Harmonic:
// the swings keep alternating and only their reach varies, by up to half the randomness angle.
enum class ShakeRandomness { Full, Harmonic };

// Transform shortcuts. Each tween targets the transform: killing by target finds it, and it ends
// quietly once the transform's object is destroyed. Move and Rotate work in world space; the
// single-axis moves leave the other axes free for other code and tweens.
Tween Move(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
Tween MoveX(TweenManager& tweens, Transform& transform, float end, float duration);
Tween MoveY(TweenManager& tweens, Transform& transform, float end, float duration);
Tween MoveZ(TweenManager& tweens, Transform& transform, float end, float duration);
Tween LocalMove(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
Tween LocalMoveX(TweenManager& tweens, Transform& transform, float end, float duration);
Tween LocalMoveY(TweenManager& tweens, Transform& transform, float end, float duration);
Tween LocalMoveZ(TweenManager& tweens, Transform& transform, float end, float duration);
Tween Scale(TweenManager& tweens, Transform& transform, const glm::vec3& end, float duration);
Tween Scale(TweenManager& tweens, Transform& transform, float end, float duration);
// To Euler angles in degrees. From(vec3) takes Euler angles too.
Tween Rotate(TweenManager& tweens, Transform& transform, const glm::vec3& endDegrees,
             float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(TweenManager& tweens, Transform& transform, const glm::vec3& endDegrees,
                  float duration, RotateMode mode = RotateMode::Fast);

// Jumps to a world position: x and z go straight there, y rises by jumpPower and falls back
// (out-quad up, the same curve backwards down) numJumps times on its way to end.y. The tween's
// ease (out-quad unless set) applies to the whole jump.
Tween Jump(TweenManager& tweens, Transform& transform, const glm::vec3& end, float jumpPower,
           int numJumps, float duration);

// Shakes the local rotation by up to strength degrees per axis, vibrato swings a second, and
// returns to the rotation it started from. With fadeOut the swings shrink towards the end.
// The swings are drawn from the runtime's random generator when the shake starts.
Tween ShakeRotation(TweenManager& tweens, Transform& transform, float duration,
                    const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true, ShakeRandomness mode = ShakeRandomness::Full);

}  // namespace engine::tween
