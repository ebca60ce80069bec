#include "core/game_session.h"

#include "platform/runtime/runtime.h"

namespace VANTREL {

GameSession& GameSession::Of(engine::Runtime& runtime) {
  return runtime.State<GameSession>();
}

}  // namespace VANTREL
