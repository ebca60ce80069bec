/*
 * Runs the rank panel from level setup to payout. Initialize resets the panel and the pool of used
 * names, OnValueChanged and OnGameStart settle the player's name, and OpenRankPanel fills the rows
 * and starts the ExtraCoins routine for the player's place. That routine pays through a chest or a
 * coin burst and brings up the button that leads on. The payout figures come from the LevelPayout
 * handed in, while GetRewardOfRank, DrawOpponentNames and ChooseChestBooster supply such values to
 * callers. Opponent names all pass through usedNames_, so they do not repeat until the list runs
 * out.
 */
#include "meta/rank_manager.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "core/game_session.h"
#include "core/level_progress.h"
#include "core/object_helpers.h"
#include "core/player_prefs_keys.h"
#include "data/level_asset.h"
#include "meta/booster_info_asset.h"
#include "meta/chest.h"
#include "meta/coin_manager.h"
#include "meta/rank_element.h"
#include "meta/result_rules.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"
#include "platform/runtime/transform.h"
#include "platform/store/preference_store.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/input_field.h"

namespace vantrel {

namespace {

// An empty string counts as blank too, since all_of holds for an empty range. The character is
// taken as unsigned because isspace is undefined for negative values, which bytes of non-ASCII
// names can be.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

RankManager* RankManager::instance(engine::Runtime& runtime) {
  return engine::SceneInstance<RankManager>(runtime);
}

RankManager::RankManager(Setup setup)
    : prefs_(&setup.prefs),
      tweens_(&setup.tweens),
      data_(std::move(setup.data)),
      panel_(&setup.panel),
      elements_(std::move(setup.elements)),
      inputField_(&setup.inputField),
      chestObjs_(&setup.chestObjs),
      allChests_(std::move(setup.allChests)),
      renderImgBG_(&setup.renderImgBG),
      renderImg_(&setup.renderImg),
      boosterInfos_(std::move(setup.boosterInfos)),
      nextButton_(&setup.nextButton),
      retryButton_(&setup.retryButton) {
  // Looks at the members, not at setup, whose vectors have been moved from by now. Rows and chests
  // are later dereferenced without a null check, so a null entry has to stop construction here.
  if (std::ranges::find(elements_, nullptr) != elements_.end() ||
      std::ranges::find(allChests_, nullptr) != allChests_.end()) {
    throw std::invalid_argument("the ranking needs every row and chest it is given");
  }
}

// Registers this object as the one that instance() finds, so lookups depend on Awake having run.
void RankManager::Awake() {
  engine::SetSceneInstance(runtime(), this);
}

void RankManager::Initialize() {
  // A level set up again while a reward was still being paid starts from a clean panel.
  StopAllRoutines();
  // The flight of the chest view is a tween, not a routine, so stopping the routines does not end
  // it.
  tweens_->KillTarget(*renderImg_);
  ObjectHelpers::Hide(*panel_);
  ObjectHelpers::Hide(*chestObjs_);
  for (Chest* chest : allChests_) ObjectHelpers::Hide(chest->gameObject());
  ClearUsedNames();
  playerName_ = prefs_->GetString(PlayerPrefsKeys::kPlayerName, kDefaultName);
  ObjectHelpers::Show(inputField_->gameObject());
  // Set without notifying, so that filling the field is not taken for an edit and written back to
  // the store.
  inputField_->SetTextWithoutNotify(playerName_);
  for (RankElement* row : elements_) row->Initialize();
  ObjectHelpers::Hide(*renderImgBG_);
  ObjectHelpers::Hide(*nextButton_);
  ObjectHelpers::Hide(*retryButton_);
}

void RankManager::OnGameStart() {
  if (IsBlank(playerName_)) {
    playerName_ = prefs_->GetString(PlayerPrefsKeys::kPlayerName, kDefaultName);
  }
  ObjectHelpers::Hide(inputField_->gameObject());
}

void RankManager::OnValueChanged(const std::string& newString) {
  playerName_ = newString;
  prefs_->SetString(PlayerPrefsKeys::kPlayerName, newString);
}

void RankManager::OpenRankPanel(const LevelPayout& payout) {
  const int playerRank = payout.place;
  ObjectHelpers::Show(*panel_);
  // Rows count from 0 and places from 1, so place 3 is the row at j = 2.
  for (std::size_t j = 0; j < elements_.size(); ++j) {
    RankElement* row = elements_[j];
    if (static_cast<int>(j) == playerRank - 1) {
      row->SetData(playerName_);
      row->SetColor(data_.playerNameBgColor);
      row->HighlightPlayerName(data_.playerNameBgColor);
      // Started only from the matching row, which guarantees that ExtraCoins finds a row for the
      // place it is given.
      GiveRewardBasedOnRank(payout);
    } else {
      // The names in the payout are used first, so the panel agrees with the result; a row beyond
      // that list draws a fresh name.
      row->SetData(j < payout.opponentNames.size() ? payout.opponentNames[j] : GetRandomName());
      row->SetColor(data_.normalPlayerNameRankColor);
    }
  }
  // A place without a row pays nothing; the retry button still leads on.
  if (playerRank < 1 || playerRank > static_cast<int>(elements_.size())) {
    ObjectHelpers::Show(*retryButton_);
  }
}

// The place must have a row, because ExtraCoins indexes elements_ with it unchecked.
void RankManager::GiveRewardBasedOnRank(const LevelPayout& payout) {
  StartRoutine(ExtraCoins(payout));
}

// Each draw is added to usedNames_, so names drawn here are not handed out again by GetRandomName
// until the list is exhausted. A place outside the rows leaves no entry empty.
std::vector<std::string> RankManager::DrawOpponentNames(int playerRank) {
  std::vector<std::string> names(elements_.size());
  for (std::size_t j = 0; j < names.size(); ++j) {
    if (static_cast<int>(j) != playerRank - 1) names[j] = GetRandomName();
  }
  return names;
}

// With a base of 100, a rise of 0.05 per level, lvlCount 1 and a money factor of 1.5, the level
// number is 2: the base rises to 105, and 157.5 is truncated to 157. The 1 is added because
// lvlCount does not include the current level yet. Without a current level the reward is 0.
int RankManager::GetRewardOfRank(int rank) const {
  if (rank < 1 || rank > static_cast<int>(data_.rankWiseMoney.size())) return 0;
  const LevelProgress* levels = LevelProgress::Of(runtime());
  const LevelAsset* info = levels ? levels->CurrentLevelInfo() : nullptr;
  if (!info) return 0;
  // The rewards rise with the level as its money does.
  const int base = RisenAmount(*info, data_.rankWiseMoney[static_cast<std::size_t>(rank - 1)],
                               GameSession::Of(runtime()).lvlCount + 1);
  return RewardOfRank(info->baseMoneyMultiplicationFactor, base);
}

void RankManager::AnimateCoins(int reward, engine::Transform& t) {
  if (CoinManager* coins = engine::SceneInstance<CoinManager>(runtime()))
    coins->ShowTakenAndGivenBack(reward, t);
}

std::string RankManager::GetRandomName() {
  return DrawOpponentName(runtime().random(), data_.names, usedNames_);
}

// Shuffles by giving each name a random key and sorting on the keys. Copies are added whole: 7
// names asked of a list of 5 give 10, and 0 or fewer give none. usedNames_ is neither read nor
// changed.
std::vector<std::string> RankManager::GetRandomNames(int noOfNames) {
  std::vector<std::string> names;
  // Without this return the loop below would never end, as an empty list adds nothing to names.
  if (data_.names.empty()) return names;
  engine::Random& random = runtime().random();
  while (static_cast<int>(names.size()) < noOfNames) {
    std::vector<std::pair<std::uint32_t, std::string>> keyed;
    for (const std::string& name : data_.names) keyed.emplace_back(random.NextU32(), name);
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [key, name] : keyed) names.push_back(std::move(name));
  }
  return names;
}

BoosterInfoAsset* RankManager::ChooseChestBooster(int playerRank) {
  // A win has counted the level already: 1 is the first place on the very first level.
  const int choice =
      ChestBoosterChoice(runtime().random(), playerRank, GameSession::Of(runtime()).lvlCount,
                         static_cast<int>(boosterInfos_.size()));
  return choice < 0 ? nullptr : boosterInfos_[static_cast<std::size_t>(choice)];
}

void RankManager::ShowButtonAfter(int playerRank) {
  ObjectHelpers::Show(playerRank == 1 ? *nextButton_ : *retryButton_);
}

// The payout is taken by value because the routine is suspended for two seconds, by which time a
// reference to the caller's object could dangle.
engine::Routine RankManager::ExtraCoins(LevelPayout payout) {
  const int playerRank = payout.place;
  co_await engine::WaitForSeconds(2.0f);
  engine::Transform* coinIcon = elements_[static_cast<std::size_t>(playerRank - 1)]->coinIcon();
  if (playerRank <= 3) {
    ObjectHelpers::Show(*chestObjs_);
    Chest* chest = playerRank <= static_cast<int>(allChests_.size())
                       ? allChests_[static_cast<std::size_t>(playerRank - 1)]
                       : nullptr;
    if (chest) chest->Show();
    ObjectHelpers::Show(*renderImgBG_);
    engine::Transform* view = renderImg_;
    // A place up to 3 without a chest has no lid callback to wait for, so the button is shown
    // right away and the view does not fly.
    if (!chest) {
      ShowButtonAfter(playerRank);
      co_return;
    }
    // The view is put on the coin icon first and then moves to its local origin while growing from
    // 0.4 to full size, both in half a second.
    view->SetPosition(coinIcon->position());
    engine::tween::LocalMove(*tweens_, *view, glm::vec3(0.0f), 0.5f);
    view->SetLocalScale(glm::vec3(0.4f));
    engine::tween::Scale(*tweens_, *view, 1.0f, 0.5f)
        .SetEase(engine::tween::Ease::InExpo)
        // The tweens outlive the scene: the ranking and its chest may be gone when the view lands.
        .OnComplete([self = engine::Handle<RankManager>(this),
                     target = engine::Handle<Chest>(chest), playerRank,
                     booster = payout.chestBooster, reward = payout.placeReward] {
          if (!self || !target) return;
          // The button waits for the chest's callback. The handle is checked again inside it,
          // because the ranking can also go away while the lid opens.
          target->OpenLid(booster, playerRank, reward, 0.7f, [self, playerRank] {
            if (self) self->ShowButtonAfter(playerRank);
          });
        });
  } else {
    ObjectHelpers::Show(*retryButton_);
    AnimateCoins(payout.placeReward, *coinIcon);
  }
}

}  // namespace vantrel
