#pragma once

#include <cstdint>
#include <string>

#include "core/channels/event_channel.h"
#include "core/game_session.h"
#include "platform/runtime/component.h"
#include "platform/tween/tween.h"

namespace engine {
class PreferenceStore;
class Runtime;
class Text;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

// The player's coin balance and its counter. Every earning and spending goes through here: the
// balance is saved at every change and announced on the coin channel, and the counter's label
// either follows at once or counts from the old balance to the new one. A gain can fly in as a
// burst of coins from a point on screen into the counter.
class CoinManager : public engine::Component {
 public:
  // The run's coin balance.
  static std::int32_t& coin(engine::Runtime& runtime) { return GameSession::Of(runtime).coin; }

  // What the coins work with, set where the scene is built. The label and the landing point are
  // the counter's, and required.
  struct Setup {
    engine::PreferenceStore& prefs;
    engine::tween::TweenManager& tweens;
    IntEventChannelAsset& onChangeCoins;
    engine::Text* coinText;
    // Parent of the flying coins; its origin, on the counter's icon, is where they land.
    engine::Transform* coinParent;
    std::string coinTemplate;  // the flying coin; without one a gain shows no burst
  };

  explicit CoinManager(Setup setup);

  // Third step of the registry's initialisation: loads the balance ("Coin", 0 when absent; a
  // value that is not a 32-bit integer is reported and read as 0, and stays in the store until
  // the next change of the balance), shows it and announces it.
  void Init();
  // Changes the balance (held in 0 to the 32-bit maximum), saves it and announces it; the label
  // is left alone.
  void UpdateCoin(std::int64_t additionalCoins);
  // UpdateCoin, then the label shows the balance at once.
  void UpdateCoinAndSetText(int amount);
  // UpdateCoin, then the label counts from the old balance to the new one.
  void UpdateCoinAndAnimateText(int amount, float time, float wait);
  // The label counts from start to the balance over time seconds, starting after wait seconds,
  // showing whole coins only and ending on the exact balance. A count that is still running
  // hands over: the new one starts from what the label shows, so the label always ends on the
  // balance as it is, however counts overlap.
  void AnimateText(int start, float time, float wait = 0.0f);
  // The coin burst: 25 coins fly from startPoint into the counter while the label counts up.
  void UpdateAndAnimateCoins(int additionalCoins, engine::Transform& startPoint);
  // Puts the balance back to what it was before a purchase whose save did not go through (the
  // store still holds that balance): label and channel follow at once, nothing is written.
  void RestoreBalance(std::int32_t balance);

  // Showing a payout that is already in the balance (a level's payouts are saved when it
  // settles, the result screens show them afterwards). Nothing is written; the label never
  // counts past the balance.
  // The label counts up by amount from where it is heading, over time seconds after wait.
  void ShowPaid(std::int64_t amount, float time, float wait);
  // The level money's way: 25 coins fly from startPoint while the label counts up by amount
  // over 2.18 s, after 0.27 s.
  void ShowPaidWithBurst(std::int64_t amount, engine::Transform& startPoint);
  // A lower place's way: the label drops by amount at once (not below 0), then counts back up
  // to where it was heading while 25 coins fly from startPoint. The balance itself never moves.
  void ShowTakenAndGivenBack(std::int64_t amount, engine::Transform& startPoint);

  // The number the label shows (the balance, once every count has ended).
  std::int64_t shownCoins() const { return shown_; }

 private:
  // Counts the label from `from` to `to` (replacing any running count).
  void CountLabel(std::int64_t from, std::int64_t to, float time, float wait);
  // The label shows value at once, with no count running.
  void ShowNow(std::int64_t value);
  void SetText(std::int64_t value);
  void Burst(engine::Transform& startPoint);
  void Announce();

  engine::PreferenceStore* prefs_;
  engine::tween::TweenManager* tweens_;
  IntEventChannelAsset* onChangeCoinsEvent_;
  engine::Text* coinText_;
  engine::Transform* coinParent_;
  std::string coinTemplate_;
  engine::tween::Tween count_;  // the label's running count, if any
  std::int64_t shown_ = 0;
  std::int64_t labelTarget_ = 0;  // where the label is heading: a running count's end, or shown_
};

}  // namespace vantrel
