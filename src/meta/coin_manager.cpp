#include "meta/coin_manager.h"

#include "core/not_built_yet.h"

namespace VANTREL {

void CoinManager::Init() {
  NotBuiltYet(runtime(), "coins: the balance is not loaded and no counter shows it");
}

}  // namespace VANTREL
