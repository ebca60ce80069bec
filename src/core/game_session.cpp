/*
 * Finds a run's session through the runtime passed in, with no global.
 */
#include "core/game_session.h"

#include "platform/runtime/runtime.h"

namespace vantrel {

GameSession& GameSession::Of(engine::Runtime& runtime) {
  return runtime.State<GameSession>();
}

}  // namespace vantrel
