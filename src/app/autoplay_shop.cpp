/*
 * Turns the lesson of the last attempt into taps: at most one on an upgrade button before a level,
 * then taps on boosters while it is played. NewLevel resets the state, Shopping is polled until it
 * returns false, and Collecting then looks at the level once a second of game time. Both phases
 * read the lesson that Learn stored, so it must be set before they run. Coins and stock are only
 * read here; the buying and using is left to what the tapped buttons do.
 */
#include "app/autoplay_shop.h"

#include <array>
#include <utility>

#include "app/autoplay_view.h"
#include "collect/hole_parent.h"  // my_timer.h needs it whole
#include "collect/level.h"
#include "collect/my_timer.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/booster_element.h"
#include "meta/booster_info_asset.h"
#include "meta/booster_manager.h"
#include "meta/coin_manager.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_button.h"
#include "meta/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_system.h"

namespace app {

namespace {

// A purchase shows in the balance at once; this long without it means the tap missed.
constexpr std::int64_t kPurchaseWaitFrames = 30;
constexpr double kPaceMargin = 0.1;
// On a 60 second timer, pace alone triggers no booster in the first 12 seconds.
constexpr double kPaceGrace = 0.2;
// A stock of this many of one booster is spent rather than left to pile up.
constexpr int kSpareStock = 2;
// The upgrade panel's buttons by kind.
constexpr int kTime = 0;
constexpr int kSize = 1;
constexpr int kPower = 2;

// A tap on a UI element where it is on the screen now.
bool TapButton(engine::Runtime& runtime, const engine::Component& element) {
  engine::Input* input = runtime.GetService<engine::Input>();
  const engine::Button* button = element.GetComponent<engine::Button>();
  // False means no tap was sent; true means only that one was injected, not that the button acted
  // on it.
  if (!input || !button) return false;
  // Nothing lays the screen out between frames when nothing draws it.
  if (auto* ui = runtime.GetService<engine::UiSystem>()) ui->Layout();
  input->InjectTap(ScreenPointOf(*button));
  return true;
}

struct UpgradeOffer {
  int price;
  bool forSale;
};

template <class Asset>
UpgradeOffer OfferOf(engine::Runtime& runtime, const Asset& asset) {
  return {asset.GetPrice(), asset.IsUpgradesAvailable() && asset.HasEnoughMoney(runtime)};
}

}  // namespace

void AutoplayShop::NewLevel() {
  // A bot that does not buy starts at Done, so its first call to Shopping already returns false.
  step_ = buys_ ? Step::Choose : Step::Done;
  firstLook_ = true;
  waitedFrames_ = 0;
  nextLook_ = runtime_->time().time + 1.0;
}

bool AutoplayShop::Shopping() {
  switch (step_) {
    case Step::Choose:
      // The switch runs one step a call, so the balance is first checked on the call after the
      // tap.
      step_ = TapUpgradeForTheLevel() ? Step::WaitForPurchase : Step::Done;
      break;
    case Step::WaitForPurchase:
      // Any change in the balance ends the wait; the amount is not compared with the price.
      if (vantrel::CoinManager::coin(*runtime_) != balanceBefore_) {
        step_ = Step::Done;
      } else if (++waitedFrames_ > kPurchaseWaitFrames) {
        // Reached on the 31st check without a change, so a missed tap cannot hold the level up for
        // good.
        engine::log::Warning("autoplay: the upgrade it tapped was not bought; playing on");
        step_ = Step::Done;
      }
      break;
    case Step::Done:
      break;
  }
  return step_ != Step::Done;
}

bool AutoplayShop::TapUpgradeForTheLevel() {
  vantrel::UpgradeManager* manager = vantrel::Managers::upgradeManager(*runtime_);
  // A closed panel counts as nothing to buy: Shopping moves to Done and does not ask again for
  // this level.
  if (!manager || !manager->isPanelOpen()) return false;
  const vantrel::UpgradeAssets& assets = manager->upgrades();
  // The order must match kTime, kSize and kPower: the same number indexes this array and picks the
  // button.
  const std::array<UpgradeOffer, 3> offers = {OfferOf(*runtime_, *assets.time),
                                              OfferOf(*runtime_, *assets.size),
                                              OfferOf(*runtime_, *assets.power)};
  // What the last attempt lacked, most telling first (kinds: 0 time, 1 size, 2 power).
  int chosen = -1;
  for (const auto& [lacked, kind] :
       {std::pair{lesson_.lostRace, kPower}, std::pair{lesson_.leftTooLarge, kSize},
        std::pair{lesson_.ranShort, kTime}}) {
    if (lacked && offers[kind].forSale) {
      chosen = kind;
      break;
    }
  }
  if (chosen < 0) {
    for (int kind = 0; kind < 3; ++kind) {
      if (!offers[kind].forSale) continue;
      // The strict comparison leaves ties with the earlier kind: prices 50, 50, 60 pick time,
      // while 50, 50, 40 pick power.
      if (chosen < 0 || offers[kind].price < offers[chosen].price) chosen = kind;
    }
  }
  vantrel::UpgradeButton* button = chosen < 0 ? nullptr : manager->upgradeButton(chosen);
  if (!button) return false;
  // Read before the tap, so that the purchase shows up as a difference from it.
  balanceBefore_ = vantrel::CoinManager::coin(*runtime_);
  return TapButton(*runtime_, *button);
}

void AutoplayShop::Collecting() {
  const double now = runtime_->time().time;
  if (now < nextLook_) return;
  // Counted from now, not from the missed mark, so a long frame is followed by one look and not a
  // burst.
  nextLook_ = now + 1.0;
  if (firstLook_) {
    // Cleared whether or not a booster gets used, so the choice by lesson has one chance a level.
    firstLook_ = false;
    const AttemptLesson lesson = lesson_;
    const bool used = UseBooster([&lesson](const std::string& name, int stock) {
      return (lesson.ranShort && name == "Timer") || (lesson.leftTooLarge && name == "Magnet") ||
             stock >= kSpareStock;
    });
    if (used) return;  // one booster a look
  }
  if (BehindPace()) UseBooster([](const std::string&, int) { return true; });
}

bool AutoplayShop::BehindPace() const {
  const auto* timer = runtime_->scene().FindObjectOfType<vantrel::MyTimer>();
  const vantrel::LevelManager* levels = vantrel::Managers::levelManager(*runtime_);
  const vantrel::Level* level = levels ? levels->currentLvl.Get() : nullptr;
  // These checks also keep both divisions below from dividing by zero.
  if (!timer || !timer->isTimerStarted() || timer->seconds() <= 0.0f || !level ||
      level->totalBaseScoreInLvl <= 0.0f) {
    return false;
  }
  // With 30 of 60 seconds left, 0.5 of the time is gone, so a swallowed share of 0.35 is behind
  // pace (below 0.4) and 0.45 is not.
  const double timeGone = 1.0 - timer->remainingSec() / timer->seconds();
  const double swallowed = levels->GetTotalValueOfGrabbed() / level->totalBaseScoreInLvl;
  return timeGone >= kPaceGrace && swallowed < timeGone - kPaceMargin;
}

bool AutoplayShop::UseBooster(const std::function<bool(const std::string&, int)>& pick) {
  const auto* bar = runtime_->scene().FindObjectOfType<vantrel::BoosterManager>();
  if (!bar || !bar->isBarShown()) return false;
  for (const vantrel::BoosterElement* element : bar->elements()) {
    if (!element->isInteractable() || element->info().count <= 0) continue;
    if (!pick(element->info().name(), element->info().count)) continue;
    // The search ends at the first match, even when the tap could not be sent.
    return TapButton(*runtime_, *element);
  }
  return false;
}

}  // namespace app
