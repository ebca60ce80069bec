#pragma once

#include <functional>

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

// What a purchase takes besides the coins, and how to put it back when the purchase cannot be
// saved. Either may be empty (a booster bought for one use takes nothing that is kept).
struct PurchasedItem {
  std::function<void()> take;
  std::function<void()> giveBack;
};

// Pays price from the balance (the counter counts down over countSeconds) and takes the item,
// with the balance and whatever the item saves written in one transaction of the store: a kill at
// any moment leaves both saved or neither. When the transaction does not go through, the item is
// given back and the balance restored, so the game shows what the store holds; returns false.
// The caller has checked that the balance covers the price.
bool BuyWithCoins(engine::Runtime& runtime, engine::PreferenceStore& prefs, int price,
                  float countSeconds, const PurchasedItem& item);

}  // namespace vantrel
