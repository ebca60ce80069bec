/*
 * Resolves the session's game manager handle afresh on each call.
 */
#include "core/level_result.h"

#include "core/game_session.h"

namespace vantrel {

LevelResult* LevelResult::Of(engine::Runtime& runtime) {
  return GameSession::Of(runtime).gameManager.Get();
}

}  // namespace vantrel
