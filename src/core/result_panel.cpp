/*
 * Opening the panel shows it, pays out the level's money and then opens the ranking with the
 * player's place. The data is reached through the registry's managers, and each link may be null,
 * in which case that part is skipped or a default is used.
 */
#include "core/result_panel.h"

#include <string>

#include "collect/hole_parent.h"
#include "core/extentions.h"
#include "core/game_manager.h"
#include "core/level.h"
#include "core/level_manager.h"
#include "core/managers.h"
#include "meta/coin_manager.h"
#include "meta/rank_manager.h"
#include "meta/result_rules.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/text.h"
#include "race/player_car.h"

namespace VANTREL {

ResultPanel::ResultPanel(engine::Text& coinTxt, engine::Transform& coinStartPos)
    : _coinTxt(coinTxt), _coinStartPos(coinStartPos) {}

void ResultPanel::Open() {
  Extentions::Show(gameObject());
  GiveCalculatedMoney();
  if (RankManager* ranks = RankManager::Instance(runtime())) ranks->OpenRankPanel(PlayerPlace());
}

void ResultPanel::Close() {
  Extentions::Hide(gameObject());
}

// Follows game manager, hole and car in turn; a gap anywhere in the chain gives 0 as the place.
int ResultPanel::PlayerPlace() {
  const GameManager* game = Managers::GameManager(runtime());
  const HoleParent* hole = game ? game->_holeParent.Get() : nullptr;
  const PlayerCar* car = hole ? hole->GetPlayerCar() : nullptr;
  return car ? car->rank() : 0;
}

void ResultPanel::GiveCalculatedMoney() {
  const LevelManager* levels = Managers::LevelManager(runtime());
  const Level* level = levels ? levels->_currentLvl.Get() : nullptr;
  // Without a level or its info there is nothing to work the sum out from, so the payment, the
  // label and the trace are all left out.
  if (!level || !level->_lvlInfo) return;
  const int money = CalculatedMoney(*level->_lvlInfo, levels->GetTotalValueOfGrabbed(),
                                    level->TotalBaseScoreInLvl);
  if (CoinManager* coins = Managers::CoinManager(runtime())) {
    // The start point decides only how the payment is shown; both branches hand the coin manager
    // the same sum.
    if (engine::Transform* start = _coinStartPos.Get()) {
      coins->UpdateAndAnimateCoins(money, *start);
    } else {
      coins->UpdateCoinAndAnimateText(money, 2.18f, 0.27f);
    }
  }
  // Outside the coin manager's branch, so the label and the trace still give the sum when there is
  // no coin manager.
  if (engine::Text* text = _coinTxt.Get()) text->SetText(std::to_string(money));
  runtime().Trace({{"ev", "level_money"}, {"coins", money}});
}

}  // namespace VANTREL
