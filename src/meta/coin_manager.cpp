/*
 * Keeps two numbers apart: the balance, which lives in the session, and the number on the label,
 * which may lag behind it. Changes to the balance are announced, and UpdateCoin also saves them;
 * the ShowPaid family touches only the label. Label changes go through ShowNow or CountLabel, and
 * both kill the running count first, so a single count moves the label at a time. labelTarget_
 * remembers where that count will end, which lets overlapping payouts add up.
 */
#include "meta/coin_manager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/player_prefs_keys.h"
#include "meta/coin.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/templates.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/text.h"

namespace vantrel {

namespace {

constexpr int kBurstCoins = 25;
// A burst's count: it starts as the first coins spread and ends as the last ones land.
constexpr float kBurstCountSeconds = 2.18f;
// The last of the 25 coins waits 24 * 0.07 = 1.68 s and flies for 0.7 s, landing at 2.38 s; the
// count ends at 0.27 + 2.18 = 2.45 s.
constexpr float kBurstCountWait = 0.27f;

}  // namespace

CoinManager::CoinManager(Setup setup)
    : prefs_(&setup.prefs),
      tweens_(&setup.tweens),
      onChangeCoinsEvent_(&setup.onChangeCoins),
      coinText_(setup.coinText),
      coinParent_(setup.coinParent),
      coinTemplate_(std::move(setup.coinTemplate)) {
  if (!coinText_ || !coinParent_) {
    throw std::invalid_argument("the coins need their counter's label and landing point");
  }
}

void CoinManager::Init() {
  // The store reports a value it cannot read or that is out of range, and gives the default or
  // the nearest value in range; the value itself is only replaced by the next change of the
  // balance.
  std::int32_t& balance = coin(runtime());
  balance = prefs_->GetIntInRange(PlayerPrefsKeys::kCoin, 0, StoredCounterRanges::kCoin);
  ShowNow(balance);
  Announce();
}

void CoinManager::UpdateCoin(std::int64_t additionalCoins) {
  std::int32_t& balance = coin(runtime());
  // The sum stops at the limits instead of wrapping: spending 50 from a balance of 30 leaves 0.
  balance = engine::SaturatingAdd(balance, additionalCoins, StoredCounterRanges::kCoin);
  prefs_->SetInt(PlayerPrefsKeys::kCoin, balance);
  Announce();
}

void CoinManager::UpdateCoinAndSetText(int amount) {
  UpdateCoin(amount);
  ShowNow(coin(runtime()));
}

void CoinManager::UpdateCoinAndAnimateText(int amount, float time, float wait) {
  // Read before UpdateCoin overwrites it, as the count starts from the old balance.
  const std::int32_t before = coin(runtime());
  UpdateCoin(amount);
  AnimateText(before, time, wait);
}

void CoinManager::AnimateText(int start, float time, float wait) {
  // With the label at 120 on its way to 150, a gain of 30 counts from 120 to 180 and does not jump
  // to 150 first.
  CountLabel(count_.IsActive() ? shown_ : start, coin(runtime()), time, wait);
}

void CoinManager::CountLabel(std::int64_t from, std::int64_t to, float time, float wait) {
  count_.Kill();
  labelTarget_ = to;
  // The count runs over its share of the way, worked out in whole numbers of coins, so a
  // balance too large for a float still shows every digit.
  count_ = tweens_
               ->Virtual(0.0f, 1.0f, time,
                         [this, from, to](float t) {
                           // Truncated, a count from 100 to 107 shows 103 at half way.
                           const double value =
                               static_cast<double>(from) + static_cast<double>(to - from) * t;
                           SetText(static_cast<std::int64_t>(std::trunc(value)));
                         })
               .SetDelay(wait)
               .SetTarget(*this)
               .OnComplete([this, to] { SetText(to); });
}

void CoinManager::Burst(engine::Transform& startPoint) {
  if (coinTemplate_.empty()) return;
  engine::Transform* landing = coinParent_;
  const glm::vec3 from = startPoint.position();
  for (int i = 0; i < kBurstCoins; ++i) {
    engine::GameObject* coin = runtime().templates().Instantiate(
        scene(), coinTemplate_, from, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &landing->gameObject());
    if (Coin* flying = coin ? coin->GetComponent<Coin>() : nullptr) {
      flying->Spread(0.15f, static_cast<float>(i) * 0.07f, 0.35f, 0.2f);
    }
  }
}

void CoinManager::UpdateAndAnimateCoins(int additionalCoins, engine::Transform& startPoint) {
  Burst(startPoint);
  UpdateCoinAndAnimateText(additionalCoins, kBurstCountSeconds, kBurstCountWait);
}

void CoinManager::RestoreBalance(std::int32_t balance) {
  coin(runtime()) = balance;
  ShowNow(balance);
  Announce();
}

void CoinManager::ShowPaid(std::int64_t amount, float time, float wait) {
  // Added to the target and not to the number shown, so a payout that interrupts a count loses
  // nothing: at 300 heading for 400, 50 more gives 450, if the balance reaches that far.
  const std::int64_t to = std::min<std::int64_t>(labelTarget_ + amount, coin(runtime()));
  // Never below the number shown, so a payout cannot make the label count down.
  CountLabel(shown_, std::max(to, shown_), time, wait);
}

void CoinManager::ShowPaidWithBurst(std::int64_t amount, engine::Transform& startPoint) {
  Burst(startPoint);
  ShowPaid(amount, kBurstCountSeconds, kBurstCountWait);
}

void CoinManager::ShowTakenAndGivenBack(std::int64_t amount, engine::Transform& startPoint) {
  // Taken before ShowNow, which overwrites labelTarget_. Heading for 40 with an amount of 100, the
  // label drops to 0 and counts back to 40.
  const std::int64_t heading = labelTarget_;
  ShowNow(std::max<std::int64_t>(0, heading - amount));
  Burst(startPoint);
  CountLabel(shown_, heading, kBurstCountSeconds, kBurstCountWait);
}

void CoinManager::ShowNow(std::int64_t value) {
  count_.Kill();
  labelTarget_ = value;
  SetText(value);
}

void CoinManager::SetText(std::int64_t value) {
  shown_ = value;
  coinText_->SetText(std::to_string(value));
}

void CoinManager::Announce() {
  onChangeCoinsEvent_->Raise(coin(runtime()));
}

}  // namespace vantrel
