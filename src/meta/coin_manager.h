#pragma once

#include <cstdint>

#include "core/game_session.h"
#include "platform/runtime/component.h"

namespace engine {
class Runtime;
}

namespace VANTREL {

// The player's coin balance and its counter.
class CoinManager : public engine::Component {
 public:
  // The run's coin balance.
  static std::int32_t& s_coin(engine::Runtime& runtime) { return GameSession::Of(runtime).s_coin; }

  // Third step of the registry's initialisation: loads and shows the balance.
  void Init();
};

}  // namespace VANTREL
