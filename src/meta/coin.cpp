/*
 * Flies one coin in two chained moves: the end of Spread's move calls MoveToCoinDisplay, whose end
 * plays the cue and destroys the coin. The tweens all run on the coin's transform, so OnInitialize
 * can stop the flight with one kill.
 */
#include "meta/coin.h"

#include "core/helper.h"
#include "core/object_helpers.h"
#include "feedback/game_audio.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

void Coin::Spread(float timeToSpread, float wait, float timeToMove, float waitBeforeMove) {
  engine::tween::Scale(*tweens_, transform(), 1.25f, timeToSpread).From(0.25f);
  engine::Random& random = runtime().random();
  // x and y are drawn separately, so the coins fill a square: a corner lies about 85 units away.
  const float x = Helper::RandomFloat(random, -60.0f, 60.0f);
  const float y = Helper::RandomFloat(random, -60.0f, 60.0f);
  const glm::vec3 spreadTo = transform().localPosition() + glm::vec3(x, y, 0.0f);
  engine::tween::LocalMove(*tweens_, transform(), spreadTo, timeToSpread)
      .SetDelay(wait)
      .OnComplete([this, timeToMove, waitBeforeMove] {
        MoveToCoinDisplay(timeToMove, waitBeforeMove);
        // Started here, after the growth has ended, so that two tweens don't set the scale at
        // once.
        engine::tween::Scale(*tweens_, transform(), 0.5f, timeToMove).SetDelay(waitBeforeMove);
      });
}

void Coin::MoveToCoinDisplay(float timeToMove, float wait) {
  engine::tween::LocalMove(*tweens_, transform(), glm::vec3(0.0f), timeToMove)
      .SetDelay(wait)
      .OnComplete([this] {
        audio_->CoinReach();
        ObjectHelpers::Hide(gameObject());
        // A landed coin has nothing more to do; removing it keeps the counter from gathering
        // hidden coins level after level.
        scene().Destroy(gameObject());
      });
}

void Coin::OnInitialize() {
  // The kill comes first: the callbacks hold this and must not run on a destroyed coin.
  tweens_->KillTarget(transform());
  scene().Destroy(gameObject());
}

}  // namespace vantrel
