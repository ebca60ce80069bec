#include "race/projectile.h"

#include "core/helper.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"

namespace vantrel {

namespace {

// A uniform point inside the unit sphere, drawn from the game's seeded generator so that a
// seeded run lands every shot at the same place.
glm::vec3 RandomInsideUnitSphere(engine::Random& random) {
  // Rejection from the enclosing cube accepts more than half of the draws; the bound only
  // guards against a generator that never lands inside.
  for (int attempt = 0; attempt < 64; ++attempt) {
    const glm::vec3 p(Helper::RandomFloat(random, -1.0f, 1.0f),
                      Helper::RandomFloat(random, -1.0f, 1.0f),
                      Helper::RandomFloat(random, -1.0f, 1.0f));
    if (glm::dot(p, p) <= 1.0f) return p;
  }
  return glm::vec3(0.0f);
}

}  // namespace

void Projectile::OnSpawn(glm::vec3 endPos, float time) {
  const glm::vec3 r = RandomInsideUnitSphere(runtime().random());
  audio_->OutFromHole();
  haptics_->SoftButton();

  const glm::vec3 landing = endPos + kLandingSpread * r;
  engine::tween::Jump(*tweens_, transform(), landing, kJumpPower, 1, time)
      .SetEase(engine::tween::Ease::InSine)
      .OnComplete([this] { scene().Destroy(gameObject()); });
}

}  // namespace vantrel
