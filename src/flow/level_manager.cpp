/*
 * Picks the level to play from the stored counters, builds it, tallies what is swallowed in it,
 * and moves the counters on when it ends. Init copies the store into the run's session, settles on
 * an index whose template exists, and swaps the level instance. AddObstacle then fills the
 * per-kind tally, from which the value queries are worked out on demand. The win and loss methods
 * change the session and the store together but load nothing, so a new level appears only at the
 * next Init.
 */
#include "flow/level_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "collect/level.h"
#include "core/player_prefs_keys.h"
#include "data/obstacle_asset.h"
#include "flow/managers.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "race/assemble_manager.h"

namespace vantrel {

namespace {

// A stored record of failed attempts that cannot be read is said once per run.
struct BadAttemptFailuresReported {
  // Kept in the runtime's state and passed by both Init and IncAttemptCounts, so the two share one
  // report.
  bool reported = false;
};

}  // namespace

std::string LevelManager::TemplatePath(int index, bool bonus) {
  return fmt::format("{0}/Level_{1} Variant", bonus ? "Bonus" : "Levels", index);
}

// The store, hole, panel and text are held as pointers to what the setup refers to, so they must
// outlive this manager. The sequence, tally and callback are moved in and owned here.
LevelManager::LevelManager(Setup setup)
    : prefs_(&setup.prefs),
      sequence_(std::move(setup.sequence)),
      grabbedItem_(std::move(setup.grabbedItem)),
      hole_(&setup.hole),
      onLastObstacle_(std::move(setup.onLastObstacle)),
      tooDiffPanel_(&setup.tooDiffPanel),
      lvlCountTxt_(&setup.lvlCountTxt),
      onReachLastBullet_(setup.onReachLastBullet) {}

// Goes by template index, not by levels won, so a bonus index is a bonus level again each time the
// sequence comes back to it.
bool LevelManager::IsBonusIndex(int index) const {
  const auto& bonus = sequence_.bonusLvlCounts;
  return std::find(bonus.begin(), bonus.end(), index) != bonus.end();
}

bool LevelManager::HasTemplate(int index) const {
  // The path depends on the index being bonus or not: a bonus index whose template exists only
  // under "Levels" counts as missing.
  return runtime().templates().Has(TemplatePath(index, IsBonusIndex(index)));
}

int LevelManager::ReadTemplateIndex() {
  // Keeps the range {1, total} from being empty when the data gives zero or less.
  const int total = std::max(sequence_.totalLevels, 1);
  // A bad stored counter is played as the nearest valid one; only the game's own writes
  // replace it.
  const int index = prefs_->GetIntInRange(PlayerPrefsKeys::kTempLvl, 1, {1, total});
  if (HasTemplate(index)) return index;
  // The nearest index whose template exists, the lower one first on a tie.
  for (int d = 1; d < total; ++d) {
    // With total 5 and index 2 missing, the order is 1, 3, then 4, then 5; 0 and -1 fall outside
    // the range and are skipped.
    for (int candidate : {index - d, index + d}) {
      if (candidate < 1 || candidate > total || !HasTemplate(candidate)) continue;
      engine::log::Error(
          "level template '{}' (index {}) is missing; playing index {} instead "
          "(stored progress kept)",
          TemplatePath(index, IsBonusIndex(index)), index, candidate);
      return candidate;
    }
  }
  engine::log::Error(
      "level template '{}' (index {}) is missing and no other level template "
      "exists; the level is not started (stored progress kept)",
      TemplatePath(index, IsBonusIndex(index)), index);
  // The missing index is still returned; InstantiateCurrentLevel looks the template up again and
  // leaves the level empty.
  return index;
}

void LevelManager::Init() {
  GameSession& session = GameSession::Of(runtime());
  hole_->SetPosition(glm::vec3(0.0f));
  session.lvlCount =
      prefs_->GetIntInRange(PlayerPrefsKeys::kLevelCount, 0, StoredCounterRanges::kLevelCount);
  session.lvlIndex = ReadTemplateIndex();
  // lvlCount counts from 0, so a stored 0 is shown as "Level 1".
  lvlCountTxt_->SetText("Level " + std::to_string(session.lvlCount + 1));
  session.attemptCount =
      prefs_->GetIntInRange(PlayerPrefsKeys::kAttemptCount, 1, StoredCounterRanges::kAttemptCount);
  // The too-difficult offer comes after three failed attempts, with the help that fits them.
  if (session.attemptCount > 3) {
    // attemptCount is 1 on the first try and grows by one with each loss, so three losses make it
    // 4, the first value that gets here.
    tooDiffPanel_->OpenPanel(
        ReadAttemptFailures(*prefs_, runtime().State<BadAttemptFailuresReported>().reported)
            .FittingHelp());
  } else {
    tooDiffPanel_->ClosePanel();
  }
  // That is the level shown as "Level 3", on its second attempt only.
  session.isMagnetBoosterTutOn = session.lvlCount == 2 && session.attemptCount == 2;
  totalGrabbedCount = 0;
  if (Level* previous = currentLvl.Get()) scene().Destroy(previous->gameObject());
  // Emptied before the new level is made, so that if none can be started the level queries answer
  // null or 0 instead of reaching the old one.
  currentLvl.Reset();
  for (GrabbedItem& item : grabbedItem_) item.Reset();
  // Must follow the index and precede InstantiateCurrentLevel, which builds the template path from
  // both.
  session.isBonusLvl = IsBonusIndex(session.lvlIndex);
  InstantiateCurrentLevel();
}

void LevelManager::InstantiateCurrentLevel() {
  const GameSession& session = GameSession::Of(runtime());
  const std::string path = TemplatePath(session.lvlIndex, session.isBonusLvl);
  // Cleared first so that each early return below leaves the path empty, as currentTemplatePath()
  // promises.
  currentPath_.clear();
  if (!runtime().templates().Has(path)) return;  // reported while reading the index
  engine::GameObject* root = runtime().templates().Instantiate(
      scene(), path, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &gameObject());
  Level* level = root ? root->GetComponent<Level>() : nullptr;
  if (!level) {
    engine::log::Error("level template '{}' has no Level at its root; the level is not started",
                       path);
    // Without this the instance would stay in the scene with no handle to remove it by at the next
    // Init.
    if (root) scene().Destroy(*root);
    return;
  }
  currentLvl.Reset(level);
  currentPath_ = path;
}

void LevelManager::IncrementLevelCount() {
  GameSession& session = GameSession::Of(runtime());
  session.attemptCount = 1;
  session.lvlCount = engine::SaturatingAdd(session.lvlCount, 1, StoredCounterRanges::kLevelCount);
  session.lvlIndex += 1;
  // With totalLevels 10 and repeatLvlCount 4, a win at index 10 gives 11, which becomes 4.
  // lvlCount keeps rising meanwhile, so the shown level number does not repeat.
  if (session.lvlIndex > sequence_.totalLevels) session.lvlIndex = sequence_.repeatLvlCount;
  prefs_->SetInt(PlayerPrefsKeys::kLevelCount, session.lvlCount);
  prefs_->SetInt(PlayerPrefsKeys::kTempLvl, session.lvlIndex);
  prefs_->SetInt(PlayerPrefsKeys::kAttemptCount, session.attemptCount);
  ClearAttemptFailures(*prefs_);
}

void LevelManager::IncAttemptCounts(FailureKind failedAt) {
  GameSession& session = GameSession::Of(runtime());
  session.attemptCount =
      engine::SaturatingAdd(session.attemptCount, 1, StoredCounterRanges::kAttemptCount);
  prefs_->SetInt(PlayerPrefsKeys::kAttemptCount, session.attemptCount);
  RecordAttemptFailure(*prefs_, failedAt, runtime().State<BadAttemptFailuresReported>().reported);
}

void LevelManager::DecreaseCount() {
  GameSession& session = GameSession::Of(runtime());
  session.lvlCount -= 1;
  if (session.lvlCount < 0) session.lvlCount = sequence_.totalLevels;
  prefs_->SetInt(PlayerPrefsKeys::kLevelCount, session.lvlCount);
}

void LevelManager::AddObstacle(ObstacleAsset* obstacleAsset) {
  if (!obstacleAsset) {
    engine::log::Error("LevelManager.AddObstacle: an obstacle without a kind is not counted");
    return;
  }
  const int index = obstacleAsset->index;
  // The kind's index addresses the tally directly: with 5 entries, 0 to 4 are accepted.
  if (index < 0 || index >= static_cast<int>(grabbedItem_.size())) {
    engine::log::Error(
        "LevelManager.AddObstacle: kind '{}' has index {}, but the tally has {} "
        "entries; the object is not counted",
        obstacleAsset->name, index, grabbedItem_.size());
    return;
  }
  grabbedItem_[static_cast<std::size_t>(index)].count += 1;
  totalGrabbedCount += 1;
  // Swallowing the last object ends the collect phase, as the end of the level time does;
  // objects still falling afterwards are counted but pass the total.
  const Level* level = currentLvl.Get();
  // Equality, not "at least", keeps the callback from running again: with 20 objects the 20th
  // calls it and the 21st does not.
  if (level && totalGrabbedCount == level->totalObstacles && onLastObstacle_) onLastObstacle_();
}

const LevelAsset* LevelManager::CurrentLevelInfo() const {
  const Level* level = currentLvl.Get();
  return level ? level->lvlInfo : nullptr;
}

float LevelManager::TotalBaseScoreInLvl() const {
  const Level* level = currentLvl.Get();
  return level ? level->totalBaseScoreInLvl : 0.0f;
}

int LevelManager::TotalObstacles() const {
  const Level* level = currentLvl.Get();
  return level ? level->totalObstacles : 0;
}

// Each kind's value is asked for at the time of the call, so the same tally can be worth something
// else once that value changes. Three objects worth 2 and four worth 0.5 give 8; entries without
// an asset add nothing.
float LevelManager::GetTotalValueOfGrabbed() const {
  float total = 0.0f;
  for (const GrabbedItem& item : grabbedItem_) {
    if (item.obstacleAsset)
      total += static_cast<float>(item.count) * item.obstacleAsset->GetCalculatedValue();
  }
  return total;
}

// Compares value, not the number of objects. With no level the target is 0, which an empty tally
// already meets.
bool LevelManager::HasCollectedAll() const {
  const Level* level = currentLvl.Get();
  return GetTotalValueOfGrabbed() >= (level ? level->totalBaseScoreInLvl : 0.0f);
}

void LevelManager::OpenAttackingPanel() {
  // The fire panel consumes copies, so the tally stays whole for the race speeds.
  std::vector<GrabbedItem> copies = grabbedItem_;
  Managers::attackingUIManager(runtime())->Open(std::move(copies));
}

}  // namespace vantrel
