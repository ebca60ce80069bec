/*
 * Spends the coins and takes the item inside one open transaction, then undoes both in memory if
 * the commit fails.
 */
#include "meta/purchase.h"

#include "meta/coin_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene_instance.h"
#include "platform/store/preference_store.h"

namespace vantrel {

bool BuyWithCoins(engine::Runtime& runtime, engine::PreferenceStore& prefs, int price,
                  float countSeconds, const PurchasedItem& item) {
  CoinManager* coins = engine::SceneInstance<CoinManager>(runtime);
  // Read before the spend, which changes the balance in place.
  const std::int32_t before = CoinManager::coin(runtime);
  engine::PreferenceStore::Transaction purchase(prefs);
  coins->UpdateCoinAndAnimateText(-price, countSeconds, 0.0f);
  if (item.take) item.take();
  if (purchase.Commit()) return true;
  engine::log::Error("a purchase for {} coins could not be saved; nothing was bought", price);
  if (item.giveBack) item.giveBack();
  // This also ends the running countdown, so the label returns to the old balance at once.
  coins->RestoreBalance(before);
  return false;
}

}  // namespace vantrel
