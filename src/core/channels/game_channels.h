#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/channels/event_channel.h"

// Every channel of the game, declared once, in the order of the wiring table:
//   X(name, channel asset class, holder, holder's field, kind)
// The name is the channel's in assets/data/channels.json; the asset class fixes the payload; the
// holder is the component that raises it and the field is the holder's as the channel data names
// it. A holder made once per kind (an upgrade button, a booster) holds one channel per kind; the
// others give an empty kind. The channel assets, the typed lookups of the scene builders, the
// wiring table, the printed wiring and the boot check of channels.json all follow from this list.
#define VANTREL_GAME_CHANNELS(X)                                                                  \
  X(GameInit, VoidEventChannelAsset, "Managers", "_OnGameInit_SO_Void", "")                       \
  X(GameStart, VoidEventChannelAsset, "StartButton", "_OnGameStartEvent", "")                     \
  X(GameFinish, BoolEventChannelAsset, "GameManager", "_OnGameFinish_SO_Bool", "")                \
  X(IgnoreCollision, ColliderEventChannelAsset, "HoleController", "_ignoreColl_SO", "")           \
  X(IncreaseHoleScale, FloatEventChannelAsset, "ScoreTrigger", "_OnIncHoleScale_Float", "")       \
  X(TotalScore, FloatEventChannelAsset, "HoleParent", "_setTotalScore_float", "")                 \
  X(CollectEnd, VoidEventChannelAsset, "HoleParent", "_OnCompleteTimeOrConsumedAll", "")          \
  X(AttractObstacles, Vector3EventChannelAsset, "Magnet", "_AttractObstacles", "")                \
  X(FireObstacles, ObstacleAssetAndIntChannelAsset, "AssembleButton",                             \
    "_onFireObstaclesWithCountEvent", "")                                                         \
  X(BulletsOver, VoidEventChannelAsset, "AssembleButton", "_OnBuletOver_SO_Void", "")             \
  X(ShakeCars, VoidEventChannelAsset, "CountingPanel", "_ShakeCarsEvent", "")                     \
  X(StartRace, VoidEventChannelAsset, "CountingPanel", "_OnStartRaceEvent", "")                   \
  X(PlayerBoost, FloatEventChannelAsset, "AccelerationSystem", "_playerBoostEvent", "")           \
  X(ChangeShift, VoidEventChannelAsset, "AccelerationSystem", "_onChangeShift", "")               \
  X(EngineRpm, FloatEventChannelAsset, "AccelerationSystem", "_setRPM", "")                       \
  X(CarSpeed, FloatEventChannelAsset, "AccelerationSystem", "_setCarSpeed", "")                   \
  X(ReachEndPoint, IntEventChannelAsset, "PlayerCar", "_OnReachEndPoint", "")                     \
  X(SizeUpgraded, VoidEventChannelAsset, "UpgradeButton", "_OnUpgrade_SO_Void", "Size")           \
  X(TimeUpgraded, VoidEventChannelAsset, "UpgradeButton", "_OnUpgrade_SO_Void", "Time")           \
  X(PowerUpgraded, VoidEventChannelAsset, "UpgradeButton", "_OnUpgrade_SO_Void", "Power")         \
  X(CoinsChanged, IntEventChannelAsset, "CoinManager", "_OnChangeCoinsEvent", "")                 \
  X(TimeBoosterUsed, VoidEventChannelAsset, "BoosterElement", "_OnSelectABoosterEvent", "Time")   \
  X(MagnetBoosterUsed, VoidEventChannelAsset, "BoosterElement", "_OnSelectABoosterEvent",         \
    "Magnet")                                                                                     \
  X(SpeedBoosterUsed, VoidEventChannelAsset, "BoosterElement", "_OnSelectABoosterEvent", "Speed") \
  X(ClaimTimeBooster, VoidEventChannelAsset, "TooDifficultPanel", "_ClaimTimerBoosterEvent", "")  \
  X(ClaimMagnetBooster, VoidEventChannelAsset, "TooDifficultPanel", "_ClaimMagnetBoosterEvent",   \
    "")                                                                                           \
  X(ClaimSpeedBooster, VoidEventChannelAsset, "TooDifficultPanel", "_ClaimSpeedBoosterEvent", "") \
  X(ReachLastBullet, VoidEventChannelAsset, "LevelManager", "_OnReahLastBullet", "")

namespace vantrel::channel {

// The declared channels by position in the list.
enum class Id : std::size_t {
#define VANTREL_CHANNEL_ID(Name, AssetT, Holder, Field, Kind) Name,
  VANTREL_GAME_CHANNELS(VANTREL_CHANNEL_ID)
#undef VANTREL_CHANNEL_ID
};

// One declared channel, as the wiring table and the checks of channels.json read it.
struct Declaration {
  std::string_view name;
  std::string_view channelClass;  // the asset's class name in the channel data
  std::string_view holder;
  std::string_view field;
  std::string_view kind;  // empty unless the holder is made once per kind
};

// The declared channels, in the order of the list: kDeclared[static_cast<std::size_t>(C::id)].
inline constexpr std::array kDeclared{
#define VANTREL_CHANNEL_ROW(Name, AssetT, Holder, Field, Kind) \
  Declaration{#Name, AssetT::kClassName, Holder, Field, Kind},
    VANTREL_GAME_CHANNELS(VANTREL_CHANNEL_ROW)
#undef VANTREL_CHANNEL_ROW
};

// A type per declared channel, for the typed lookup ChannelWiring::Channel<channel::GameInit>():
// its Asset is the class the holder's field holds.
#define VANTREL_CHANNEL_TYPE(Name, AssetT, Holder, Field, Kind) \
  struct Name {                                                 \
    using Asset = AssetT;                                       \
    static constexpr Id id = Id::Name;                          \
  };
VANTREL_GAME_CHANNELS(VANTREL_CHANNEL_TYPE)
#undef VANTREL_CHANNEL_TYPE

}  // namespace vantrel::channel
