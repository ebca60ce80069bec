#pragma once

#include <cstdint>

namespace VANTREL {

// The player's coin balance, one value for the whole process. Only the balance lives here so far:
// loading it, paying and spending, and the on-screen counter arrive with the coins work.
struct CoinManager {
  static inline std::int32_t s_coin = 0;
};

}  // namespace VANTREL
