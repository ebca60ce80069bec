#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>

#include "core/channels/event_channel.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"

namespace vantrel {

// Forwards every raise of its channel to its own response list while it is enabled. Enabling
// connects at the end of the channel's list, so listeners of one channel are reached in the
// order they were enabled; disabling ends exactly the connection that enabling made, and so does
// destroying the listener.
template <class ChannelT>
class EventListener : public engine::Component {
 public:
  using ChannelType = ChannelT;
  using EventType = typename ChannelT::EventType;

  explicit EventListener(ChannelT* channel = nullptr) : channel_(channel) {}

  // Set where the scene is built, before the listener is enabled.
  void SetChannel(ChannelT* channel) { channel_ = channel; }
  ChannelT* channel() const { return channel_; }
  // The listener's response list; responses are bound where the scene is built.
  EventType& responses() { return onEventRaise_; }
  // What the responses are, for people reading the wiring ("HoleParent.Init").
  void SetResponseName(std::string response) { responseName_ = std::move(response); }
  const std::string& responseName() const { return responseName_; }

 protected:
  void OnEnable() override {
    RequireChannel();
    // A forwarder disconnected during a raise is still called by it: the handle keeps that call
    // safe should the listener be gone by then.
    subscription_ = channel_->onEventRaise->Connect(
        [self = engine::Handle<engine::Component>(this), event = &onEventRaise_](auto... args) {
          if (self) event->Invoke(args...);
        });
  }

  void OnDisable() override { subscription_.Disconnect(); }

 private:
  // A listener without a channel, or on a channel whose event is missing (an asset that was
  // never loaded), is a scene built wrong: enabling it throws std::logic_error naming both.
  void RequireChannel() const {
    if (!channel_) {
      throw std::logic_error(fmt::format("event listener on '{}' has no channel", name()));
    }
    if (!channel_->onEventRaise) {
      throw std::logic_error(fmt::format("event listener on '{}': channel '{}' has no event",
                                         name(), channel_->name()));
    }
  }

  ChannelT* channel_;
  EventType onEventRaise_;
  std::string responseName_;
  engine::Connection subscription_;  // to the channel's event, while enabled
};

#define VANTREL_LISTENER(Name, ChannelT)              \
  class Name final : public EventListener<ChannelT> { \
   public:                                            \
    using EventListener::EventListener;               \
  }

VANTREL_LISTENER(VoidEventListener, VoidEventChannelAsset);
VANTREL_LISTENER(BoolEventListener, BoolEventChannelAsset);
VANTREL_LISTENER(IntEventListener, IntEventChannelAsset);
VANTREL_LISTENER(FloatEventListener, FloatEventChannelAsset);
VANTREL_LISTENER(DoubleEventListener, DoubleEventChannelAsset);
VANTREL_LISTENER(Vector3EventListener, Vector3EventChannelAsset);
VANTREL_LISTENER(ColliderEventListener, ColliderEventChannelAsset);
VANTREL_LISTENER(ProjectileEventListener, ProjectileEventChannelAsset);
VANTREL_LISTENER(ObstacleAssetEventListener, ObstacleAssetChannelAsset);
VANTREL_LISTENER(ObstacleAssetAndIntEventListener, ObstacleAssetAndIntChannelAsset);

#undef VANTREL_LISTENER

}  // namespace vantrel
