/*
 * Holds the table that turns a response name such as "Level.SetUp" into code that can be bound to
 * a channel. Each entry pairs the name and its channel class with a BindCall instantiation, which
 * adds the matching listener to a host object. Entries for scene objects also carry a FindInScene
 * function to locate the responder, while entries for template objects carry the template's class
 * name and no finder. Callers look an entry up with FindResponse or walk them all with
 * ResponseKinds, get hold of the responder, and then call bind.
 */
#include "scene/wiring_catalog.h"

#include <algorithm>

#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/magnet.h"
#include "collect/my_timer.h"
#include "collect/obstacle.h"
#include "core/channels/event_listener.h"
#include "core/progress_controller.h"
#include "core/too_difficult_panel.h"
#include "flow/game_manager.h"
#include "flow/hole_race.h"
#include "meta/booster_manager.h"
#include "meta/coin.h"
#include "meta/rank_manager.h"
#include "meta/score_txt.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/scene.h"
#include "race/acceleration_system.h"
#include "race/car_model.h"
#include "race/player_car.h"

namespace scene {

namespace {

using namespace vantrel;

// A listener on host that calls (target->*Method)(payload...).
template <class Listener, class Target, auto Method>
void BindCall(engine::GameObject& host, ChannelAsset& channel, engine::Component& target,
              std::string_view response) {
  using ChannelT = typename Listener::ChannelType;
  // The cast is not checked, so the channel must really be of the class in the entry's
  // channelClass. Compare the two before calling bind: a float channel given to a void response
  // would be read as the wrong type.
  auto& listener = host.AddComponent<Listener>(static_cast<ChannelT*>(&channel));
  // Makes a string of its own from the view, so the listener's name does not depend on the
  // caller's text.
  listener.SetResponseName(std::string(response));
  // The target is cast unchecked too and must be a Target. It is held through a handle and not a
  // plain pointer, because a channel can be raised after the responder has been destroyed.
  listener.responses().AddPersistent(
      [responder = engine::Handle<Target>(static_cast<Target*>(&target))](auto... payload) {
        // A responder that is gone gives null, and the event is then ignored. The payload is
        // passed on as it comes: nothing for a void channel, one float for SetProgress.
        if (Target* t = responder.Get()) (t->*Method)(payload...);
      });
}

// Returns the responder as a plain Component, so that finders for different classes all fit the
// one function pointer type in ResponseKind. BindCall casts it back to the same Target.
template <class Target>
engine::Component* FindInScene(const engine::Scene& scene) {
  return scene.FindObjectOfType<Target>(true);
}

// These names come from the channel classes themselves, so an entry's channelClass stays equal to
// the class's own name if that changes.
constexpr std::string_view kVoid = VoidEventChannelAsset::kClassName;
constexpr std::string_view kBool = BoolEventChannelAsset::kClassName;
constexpr std::string_view kInt = IntEventChannelAsset::kClassName;
constexpr std::string_view kFloat = FloatEventChannelAsset::kClassName;
constexpr std::string_view kVector3 = Vector3EventChannelAsset::kClassName;
constexpr std::string_view kCollider = ColliderEventChannelAsset::kClassName;
constexpr std::string_view kObstacleAndInt = ObstacleAssetAndIntChannelAsset::kClassName;

// The fields of an entry are name, channel class, template class, bind and find. To add one,
// choose the listener type and the channel constant for the same payload, as FloatEventListener
// goes with kFloat, since BindCall relies on that match. A scene response has an empty template
// class and ends with FindInScene. A template response names its class and leaves find out, which
// makes it null.
const std::vector<ResponseKind>& Responses() {
  // Built on the first call and never changed afterwards, so pointers and spans into it stay
  // valid. Names are lookup keys and need not match the C++ side: "HoleParent.FireObstacles" and
  // "HoleParent.OnCompleteBullets" are answered by HoleRace. The class given to BindCall and the
  // one given to FindInScene must agree within an entry, because the found component is cast to
  // the former.
  static const std::vector<ResponseKind> responses = {
      // Game flow and level.
      {"GameManager.OnGameStartPlaying", kVoid, "",
       BindCall<VoidEventListener, GameManager, &GameManager::OnGameStartPlaying>,
       FindInScene<GameManager>},
      {"Level.SetUp", kVoid, "Level", BindCall<VoidEventListener, Level, &Level::SetUp>},
      {"TooDifficultPanel.OnGameStart", kVoid, "",
       BindCall<VoidEventListener, TooDifficultPanel, &TooDifficultPanel::OnGameStart>,
       FindInScene<TooDifficultPanel>},
      {"ProgressController.Init", kVoid, "",
       BindCall<VoidEventListener, ProgressController, &ProgressController::Init>,
       FindInScene<ProgressController>},
      {"ProgressController.SetProgress", kFloat, "",
       BindCall<FloatEventListener, ProgressController, &ProgressController::SetProgress>,
       FindInScene<ProgressController>},
      {"ProgressController.OnTimeComplete", kVoid, "",
       BindCall<VoidEventListener, ProgressController, &ProgressController::OnTimeComplete>,
       FindInScene<ProgressController>},
      // Collect phase.
      {"HoleParent.Init", kVoid, "", BindCall<VoidEventListener, HoleParent, &HoleParent::Init>,
       FindInScene<HoleParent>},
      {"HoleParent.OnGameStart", kVoid, "",
       BindCall<VoidEventListener, HoleParent, &HoleParent::OnGameStart>, FindInScene<HoleParent>},
      {"HoleParent.IncreaseScore", kFloat, "",
       BindCall<FloatEventListener, HoleParent, &HoleParent::IncreaseScore>,
       FindInScene<HoleParent>},
      {"HoleParent.FireObstacles", kObstacleAndInt, "",
       BindCall<ObstacleAssetAndIntEventListener, HoleRace, &HoleRace::FireObstacles>,
       FindInScene<HoleRace>},
      {"HoleParent.OnCompleteBullets", kVoid, "",
       BindCall<VoidEventListener, HoleRace, &HoleRace::OnCompleteBullets>, FindInScene<HoleRace>},
      {"HoleParent.OnUpgradeSizeByButton", kVoid, "",
       BindCall<VoidEventListener, HoleParent, &HoleParent::OnUpgradeSizeByButton>,
       FindInScene<HoleParent>},
      {"HoleController.MultiplySpeed", kVoid, "",
       BindCall<VoidEventListener, HoleController, &HoleController::MultiplySpeed>,
       FindInScene<HoleController>},
      {"MyTimer.OnUpgradeTimer", kVoid, "",
       BindCall<VoidEventListener, MyTimer, &MyTimer::OnUpgradeTimer>, FindInScene<MyTimer>},
      {"MyTimer.IncTimerRunTime", kVoid, "",
       BindCall<VoidEventListener, MyTimer, &MyTimer::IncTimerRunTime>, FindInScene<MyTimer>},
      {"Magnet.StartAttrating", kVoid, "",
       BindCall<VoidEventListener, Magnet, &Magnet::StartAttracting>, FindInScene<Magnet>},
      {"Obstacle.IgnoreColl", kCollider, "Obstacle",
       BindCall<ColliderEventListener, Obstacle, &Obstacle::IgnoreColl>},
      {"Obstacle.OnAttractToHole", kVector3, "Obstacle",
       BindCall<Vector3EventListener, Obstacle, &Obstacle::OnAttractToHole>},
      {"ObstacleParent.OnCompleteTime", kVoid, "ObstacleParent",
       BindCall<VoidEventListener, ObstacleParent, &ObstacleParent::OnCompleteTime>},
      // Race.
      {"AccelerationSystem.OnGameFinish", kBool, "",
       BindCall<BoolEventListener, AccelerationSystem, &AccelerationSystem::OnGameFinish>,
       FindInScene<AccelerationSystem>},
      {"AccelerationSystem.OnStartRace", kVoid, "",
       BindCall<VoidEventListener, AccelerationSystem, &AccelerationSystem::OnStartRace>,
       FindInScene<AccelerationSystem>},
      {"CarModel.ShakeCar", kVoid, "CarModel",
       BindCall<VoidEventListener, CarModel, &CarModel::ShakeCar>},
      {"CarModel.OnStartRace", kVoid, "CarModel",
       BindCall<VoidEventListener, CarModel, &CarModel::OnStartRace>},
      {"PlayerCar.Boost", kFloat, "PlayerCar",
       BindCall<FloatEventListener, PlayerCar, &PlayerCar::Boost>},
      {"PlayerCar.OnChangeShift", kVoid, "PlayerCar",
       BindCall<VoidEventListener, PlayerCar, &PlayerCar::OnChangeShift>},
      {"PlayerCar.SetRPM", kFloat, "PlayerCar",
       BindCall<FloatEventListener, PlayerCar, &PlayerCar::SetRPM>},
      {"PlayerCar.SetCarSpeed", kFloat, "PlayerCar",
       BindCall<FloatEventListener, PlayerCar, &PlayerCar::SetCarSpeed>},
      // Economy and meta.
      {"BoosterManager.OnInit", kVoid, "",
       BindCall<VoidEventListener, BoosterManager, &BoosterManager::OnInit>,
       FindInScene<BoosterManager>},
      {"BoosterManager.OnGameStart", kVoid, "",
       BindCall<VoidEventListener, BoosterManager, &BoosterManager::OnGameStart>,
       FindInScene<BoosterManager>},
      {"BoosterManager.OnCompleteTimer", kVoid, "",
       BindCall<VoidEventListener, BoosterManager, &BoosterManager::OnCompleteTimer>,
       FindInScene<BoosterManager>},
      {"BoosterManager.StopMagnetBooster", kVoid, "",
       BindCall<VoidEventListener, BoosterManager, &BoosterManager::StopMagnetBooster>,
       FindInScene<BoosterManager>},
      {"UpgradeManager.ResetButtonsData", kVoid, "",
       BindCall<VoidEventListener, UpgradeManager, &UpgradeManager::ResetButtonsData>,
       FindInScene<UpgradeManager>},
      {"UpgradeManager.OnChangeCoins", kInt, "",
       BindCall<IntEventListener, UpgradeManager, &UpgradeManager::OnChangeCoins>,
       FindInScene<UpgradeManager>},
      {"RankManager.Initialize", kVoid, "",
       BindCall<VoidEventListener, RankManager, &RankManager::Initialize>,
       FindInScene<RankManager>},
      {"RankManager.OnGameStart", kVoid, "",
       BindCall<VoidEventListener, RankManager, &RankManager::OnGameStart>,
       FindInScene<RankManager>},
      {"Coin.OnInitialize", kVoid, "Coin", BindCall<VoidEventListener, Coin, &Coin::OnInitialize>},
      {"ScoreTxt.SetText", kFloat, "", BindCall<FloatEventListener, ScoreTxt, &ScoreTxt::SetText>,
       FindInScene<ScoreTxt>},
  };
  return responses;
}

}  // namespace

// The span looks straight into the static table, so it can be kept without copying.
std::span<const ResponseKind> ResponseKinds() {
  return Responses();
}

// Compares whole names, case included, and returns null for a name the table lacks, so check the
// result before using it. "Coin.OnInitialize" gives an entry with template class "Coin" and a null
// find: its responder has to come from an object made from that template.
const ResponseKind* FindResponse(std::string_view name) {
  const auto& all = Responses();
  // A scan from the front: if two entries had the same name, the later one would never be found.
  auto it =
      std::find_if(all.begin(), all.end(), [&](const ResponseKind& r) { return r.name == name; });
  // Points at the entry inside the static table, so the caller does not own it and must not free
  // it.
  return it == all.end() ? nullptr : &*it;
}

}  // namespace scene
