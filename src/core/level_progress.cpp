/*
 * Resolves the session's level manager handle afresh on each call.
 */
#include "core/level_progress.h"

#include "core/game_session.h"

namespace vantrel {

LevelProgress* LevelProgress::Of(engine::Runtime& runtime) {
  return GameSession::Of(runtime).levelManager.Get();
}

}  // namespace vantrel
