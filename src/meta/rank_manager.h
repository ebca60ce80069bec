#pragma once

#include <string>
#include <vector>

#include "core/player_name.h"
#include "meta/level_payout.h"
#include "meta/rank_data.h"
#include "platform/runtime/component.h"
#include "platform/runtime/routine.h"

namespace engine {
class GameObject;
class InputField;
class PreferenceStore;
class Runtime;
class Transform;
namespace tween {
class TweenManager;
}
}  // namespace engine

namespace vantrel {

class BoosterInfoAsset;
class Chest;
class RankElement;

// The rank panel after a race: one row per place, the player's highlighted with the player's
// name and the others with opponent names drawn from a list. Two seconds after it opens the
// player's place is paid: places 1 to 3 through their chest (first place may find a booster in
// it), lower places with a burst of coins from the player's row; then the next button after a
// win, the retry button otherwise. It also keeps the player's name, edited in a field between
// races and saved as "PlayerName".
class RankManager final : public PlayerNameKeeper {
 public:
  // The run's rank manager (none in a scene without one).
  static RankManager* instance(engine::Runtime& runtime);

  // What the ranking works with, set where the scene is built.
  struct Setup {
    engine::PreferenceStore& prefs;
    engine::tween::TweenManager& tweens;
    RankData data;
    engine::GameObject& panel;
    std::vector<RankElement*> elements;  // entry p - 1 is the row of place p
    engine::InputField& inputField;
    engine::GameObject& chestObjs;    // the chest view's content
    std::vector<Chest*> allChests;    // one per place 1 to 3
    engine::GameObject& renderImgBG;  // the backdrop behind the chest view
    engine::Transform& renderImg;     // the chest view, which flies out of the player's row
    std::vector<BoosterInfoAsset*> boosterInfos;  // what a first-place chest can hold
    engine::GameObject& nextButton;
    engine::GameObject& retryButton;
  };

  explicit RankManager(Setup setup);

  // Response to the game-init channel: panel, chests, backdrop and buttons hidden, the names
  // given out forgotten, the name field shown with the stored name.
  void Initialize();
  // Response to the game-start channel: the name field goes; a blank name is read again.
  void OnGameStart();
  // The name field's edits: kept and saved at every change.
  void OnValueChanged(const std::string& newString);
  const std::string& GetPlayerName() const override { return playerName_; }

  // Fills and shows the panel for the settled level: the player's row at its place, the
  // opponents' names as the result drew them, then shows the place's payout, which the result
  // has already saved.
  void OpenRankPanel(const LevelPayout& payout);
  void GiveRewardBasedOnRank(const LevelPayout& payout);
  // The level's money factor times the place's base reward (risen with the level's number as its
  // money is), truncated; 0 for a place without one. Asked before a win counts the level.
  int GetRewardOfRank(int rank) const;
  // A lower place's reward shown as a burst of coins from t after the label drops by it; the
  // balance does not move.
  void AnimateCoins(int reward, engine::Transform& t);
  // An opponent name not given out since the last ClearUsedNames; once every name has been
  // given out, any name of the list again.
  std::string GetRandomName();
  // The names of the rows for a player at playerRank, in place order: an opponent's name for
  // every row but the player's, which is empty.
  std::vector<std::string> DrawOpponentNames(int playerRank);
  // The booster a chest of this place holds (null for none), drawn from the run's generator once
  // a win has counted the level.
  BoosterInfoAsset* ChooseChestBooster(int playerRank);
  // Whole shuffled copies of the names until there are at least noOfNames.
  std::vector<std::string> GetRandomNames(int noOfNames);
  void ClearUsedNames() { usedNames_.clear(); }

  const std::vector<RankElement*>& rows() const { return elements_; }
  const RankData& data() const { return data_; }

 protected:
  void Awake() override;

 private:
  engine::Routine ExtraCoins(LevelPayout payout);
  void ShowButtonAfter(int playerRank);

  engine::PreferenceStore* prefs_;
  engine::tween::TweenManager* tweens_;
  RankData data_;
  engine::GameObject* panel_;
  std::vector<RankElement*> elements_;
  std::vector<std::string> usedNames_;
  std::string playerName_;
  engine::InputField* inputField_;
  engine::GameObject* chestObjs_;
  std::vector<Chest*> allChests_;
  engine::GameObject* renderImgBG_;
  engine::Transform* renderImg_;
  std::vector<BoosterInfoAsset*> boosterInfos_;
  engine::GameObject* nextButton_;
  engine::GameObject* retryButton_;
};

}  // namespace vantrel
