#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/channels/events.h"

namespace vantrel {

// A shared channel asset: one kind of notification. Its identity is the asset itself, so two
// holders that reference the same asset reach the same listeners.
class ChannelAsset {
 public:
  explicit ChannelAsset(std::string name) : name_(std::move(name)) {}
  virtual ~ChannelAsset() = default;
  ChannelAsset(const ChannelAsset&) = delete;
  ChannelAsset& operator=(const ChannelAsset&) = delete;

  const std::string& name() const { return name_; }
  virtual const char* className() const = 0;

 private:
  std::string name_;
};

// A channel with a typed event. The event is part of the loaded asset (ChannelAssets creates
// it); a channel whose event is absent ignores Raise. Raise is a synchronous broadcast: nested
// raises from inside a response run to completion before it moves on.
template <class EventT, class... RaiseArgs>
class EventChannel : public ChannelAsset {
 public:
  using EventType = EventT;
  using ChannelAsset::ChannelAsset;

  std::optional<EventT> onEventRaise;

  void Raise(RaiseArgs... args) {
    if (!onEventRaise) return;
    onEventRaise->Invoke(args...);
  }
};

// StoredName is the class name the channel data (channels.json) gives the channel.
#define VANTREL_CHANNEL(Name, StoredName, EventT, ...)                        \
  class Name final : public EventChannel<EventT __VA_OPT__(, ) __VA_ARGS__> { \
   public:                                                                    \
    static constexpr const char* kClassName = StoredName;                     \
    using EventChannel::EventChannel;                                         \
    const char* className() const override { return kClassName; }             \
  }

VANTREL_CHANNEL(VoidEventChannelAsset, "VoidEventChannel_SO", VoidEvent);
VANTREL_CHANNEL(BoolEventChannelAsset, "BoolEventChannel_SO", BoolEvent, bool);
VANTREL_CHANNEL(IntEventChannelAsset, "IntEventChannel_SO", IntEvent, int);
VANTREL_CHANNEL(FloatEventChannelAsset, "FloatEventChannel_SO", FloatEvent, float);
// Raised with a single-precision value, widened to double before delivery.
VANTREL_CHANNEL(DoubleEventChannelAsset, "DoubleEventChannel_SO", DoubleEvent, float);
VANTREL_CHANNEL(Vector3EventChannelAsset, "Vector3EventChannel_SO", Vector3Event, glm::vec3);
VANTREL_CHANNEL(ColliderEventChannelAsset, "ColliderEventChannel_SO", ColliderEvent,
                engine::Collider*);
VANTREL_CHANNEL(ProjectileEventChannelAsset, "ProjectileEventChannel_SO", ProjectileEvent,
                Projectile*);
VANTREL_CHANNEL(ObstacleAssetChannelAsset, "Obstacle_SOChannel_SO", ObstacleAssetEvent,
                ObstacleAsset*);
VANTREL_CHANNEL(ObstacleAssetAndIntChannelAsset, "Obstacle_SOandIntChannel_SO",
                ObstacleAssetAndIntEvent, ObstacleAsset*, int);

#undef VANTREL_CHANNEL

}  // namespace vantrel
