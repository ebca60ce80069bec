/*
 * Books the result of a finished level as one unit: either all of it is saved or none is paid. The
 * pay is worked out first, from the state as it was played; then a snapshot is taken, and
 * upgrades, counters, chest booster and coins are changed inside one store transaction. If the
 * commit fails, the snapshot puts the run's values back and the payout is emptied.
 */
#include "flow/level_settlement.h"

#include <array>
#include <nlohmann/json.hpp>

#include "collect/level.h"
#include "data/level_asset.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "meta/booster_info_asset.h"
#include "meta/coin_manager.h"
#include "meta/rank_manager.h"
#include "meta/result_rules.h"
#include "meta/upgrade_assets.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace vantrel {

namespace {

// Must run before the win is counted: lvlCount + 1 is the number of the level just played only
// until IncrementLevelCount. Without a level or its info the pay is 0.
std::int32_t LevelMoney(engine::Runtime& runtime, const LevelManager& levels) {
  const Level* level = levels.currentLvl.Get();
  if (!level || !level->lvlInfo) return 0;
  return CalculatedMoney(*level->lvlInfo, levels.GetTotalValueOfGrabbed(),
                         level->totalBaseScoreInLvl, LevelManager::lvlCount(runtime) + 1);
}

// What the settlement may change in the run, kept to put back when its save fails.
class RunSnapshot {
 public:
  // Copies the values on construction, so it has to be made before the first change.
  RunSnapshot(engine::Runtime& runtime, UpgradeManager* upgrades)
      : runtime_(&runtime), upgrades_(upgrades) {
    const GameSession& session = GameSession::Of(runtime);
    lvlCount_ = session.lvlCount;
    lvlIndex_ = session.lvlIndex;
    attempt_ = session.attemptCount;
    balance_ = CoinManager::coin(runtime);
    if (upgrades_) {
      const UpgradeAssets& assets = upgrades_->upgrades();
      // Time, size, power: PutBack reads the array by the same positions.
      levels_ = {assets.time->GetCurrentLvl(), assets.size->GetCurrentLvl(),
                 assets.power->GetCurrentLvl()};
    }
  }
  // The booster is known only after the win or loss is counted, so its stock is kept separately,
  // just before it is raised.
  void KeepStock(BoosterInfoAsset& booster) {
    booster_ = &booster;
    stock_ = booster.count;
  }
  // Skips what was not captured: upgrades without a manager, and the stock when no booster was
  // chosen.
  void PutBack() const {
    GameSession& session = GameSession::Of(*runtime_);
    session.lvlCount = lvlCount_;
    session.lvlIndex = lvlIndex_;
    session.attemptCount = attempt_;
    if (upgrades_) {
      UpgradeAssets& assets = upgrades_->upgrades();
      assets.time->RestoreLevel(levels_[0]);
      assets.size->RestoreLevel(levels_[1]);
      assets.power->RestoreLevel(levels_[2]);
    }
    if (booster_) booster_->RestoreCount(stock_);
    if (CoinManager* coins = Managers::coinManager(*runtime_)) coins->RestoreBalance(balance_);
  }

 private:
  engine::Runtime* runtime_;
  UpgradeManager* upgrades_;
  int lvlCount_ = 0;
  int lvlIndex_ = 1;
  int attempt_ = 1;
  std::int32_t balance_ = 0;
  std::array<int, 3> levels_{};
  BoosterInfoAsset* booster_ = nullptr;
  std::int32_t stock_ = 0;
};

}  // namespace

LevelPayout SettleLevel(engine::Runtime& runtime, engine::PreferenceStore& prefs, bool won,
                        int place, FailureKind failedAt) {
  LevelManager* levels = Managers::levelManager(runtime);
  UpgradeManager* upgrades = Managers::upgradeManager(runtime);
  CoinManager* coins = Managers::coinManager(runtime);
  // A bonus level has no ranking, so it draws no opponents and gives no place reward or chest.
  RankManager* ranks = LevelManager::isBonusLvl(runtime) ? nullptr : RankManager::instance(runtime);

  LevelPayout payout;
  payout.won = won;
  payout.place = place;
  // Valued before a win resets the power upgrade: what was collected is what was played.
  payout.levelMoney = levels ? LevelMoney(runtime, *levels) : 0;
  if (ranks) {
    payout.opponentNames = ranks->DrawOpponentNames(place);
    payout.placeReward = ranks->GetRewardOfRank(place);
  }

  // Read before the counters move, so the error below names the level that was played even after a
  // win.
  const int levelNumber = LevelManager::lvlCount(runtime) + 1;
  RunSnapshot snapshot(runtime, upgrades);
  // Opened before the first change so that the writes made through this store up to Commit stand
  // or fall together.
  engine::PreferenceStore::Transaction books(prefs);
  if (upgrades) upgrades->OnGameFinish(won);
  if (levels) {
    if (won) {
      levels->IncrementLevelCount();
    } else {
      levels->IncAttemptCounts(failedAt);
    }
  }
  // A win has counted the level already, as the chest's choice expects.
  if (ranks && payout.RewardIsPaid()) payout.chestBooster = ranks->ChooseChestBooster(place);
  if (payout.chestBooster) {
    // Has to come before IncCount, or the raised stock would be what PutBack restores.
    snapshot.KeepStock(*payout.chestBooster);
    payout.chestBooster->IncCount();
  }
  if (coins && payout.Gain() != 0) coins->UpdateCoin(payout.Gain());
  if (books.Commit()) {
    // Traced only after the commit, so a payout event stands for a saved result.
    runtime.Trace({{"ev", "payout"},
                   {"won", won},
                   {"place", place},
                   {"failed_at", won                             ? ""
                                 : failedAt == FailureKind::Race ? "race"
                                                                 : "collect"},
                   {"level_money", payout.levelMoney},
                   {"reward", payout.placeReward},
                   {"booster", payout.chestBooster ? payout.chestBooster->name() : ""}});
    return payout;
  }
  engine::log::Error(
      "the result of level {} could not be saved; nothing of it is paid and the level is set up "
      "as the store holds it",
      levelNumber);
  snapshot.PutBack();
  // The caller gets no amounts to show as paid, while won, place and the opponents' names still
  // describe the race as it ended.
  payout.levelMoney = 0;
  payout.placeReward = 0;
  payout.chestBooster = nullptr;
  return payout;
}

}  // namespace vantrel
