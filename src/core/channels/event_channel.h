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

  std::optional<EventT> OnEventRaise;

  void Raise(RaiseArgs... args) {
    if (!OnEventRaise) return;
    OnEventRaise->Invoke(args...);
  }
};

#define VANTREL_CHANNEL(Name, EventT, ...)                                    \
  class Name final : public EventChannel<EventT __VA_OPT__(, ) __VA_ARGS__> { \
   public:                                                                    \
    using EventChannel::EventChannel;                                         \
    const char* className() const override { return #Name; }                  \
  }

VANTREL_CHANNEL(VoidEventChannel_SO, VoidEvent);
VANTREL_CHANNEL(BoolEventChannel_SO, BoolEvent, bool);
VANTREL_CHANNEL(IntEventChannel_SO, IntEvent, int);
VANTREL_CHANNEL(FloatEventChannel_SO, FloatEvent, float);
// Raised with a single-precision value, widened to double before delivery.
VANTREL_CHANNEL(DoubleEventChannel_SO, DoubleEvent, float);
VANTREL_CHANNEL(Vector3EventChannel_SO, Vector3Event, glm::vec3);
VANTREL_CHANNEL(ColliderEventChannel_SO, ColliderEvent, engine::Collider*);
VANTREL_CHANNEL(ProjectileEventChannel_SO, ProjectileEvent, Projectile*);
VANTREL_CHANNEL(Obstacle_SOChannel_SO, Obstacle_SOEvent, Obstacle_SO*);
VANTREL_CHANNEL(Obstacle_SOandIntChannel_SO, Obstacle_SOandIntEvent, Obstacle_SO*, int);

#undef VANTREL_CHANNEL

}  // namespace vantrel
