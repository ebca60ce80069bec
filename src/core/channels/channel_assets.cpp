/*
 * Builds channel assets from their class names and owns them by asset name. One table pairs each
 * class name with its factory; Create searches it and ClassNames lists it, so the two cannot
 * disagree. A new channel class needs a row there before Create can make it.
 */
#include "core/channels/channel_assets.h"

#include <functional>

namespace vantrel {

namespace {

template <class T>
std::unique_ptr<ChannelAsset> MakeLoaded(const std::string& name) {
  auto channel = std::make_unique<T>(name);
  // Without an event, Raise would return silently and enabling a listener on the channel would
  // throw.
  channel->onEventRaise.emplace();
  return channel;
}

struct Maker {
  std::string className;
  std::function<std::unique_ptr<ChannelAsset>(const std::string&)> make;
};

const std::vector<Maker>& Makers() {
  static const std::vector<Maker> makers = {
      {"VoidEventChannel_SO", MakeLoaded<VoidEventChannelAsset>},
      {"BoolEventChannel_SO", MakeLoaded<BoolEventChannelAsset>},
      {"IntEventChannel_SO", MakeLoaded<IntEventChannelAsset>},
      {"FloatEventChannel_SO", MakeLoaded<FloatEventChannelAsset>},
      {"DoubleEventChannel_SO", MakeLoaded<DoubleEventChannelAsset>},
      {"Vector3EventChannel_SO", MakeLoaded<Vector3EventChannelAsset>},
      {"ColliderEventChannel_SO", MakeLoaded<ColliderEventChannelAsset>},
      {"ProjectileEventChannel_SO", MakeLoaded<ProjectileEventChannelAsset>},
      {"Obstacle_SOChannel_SO", MakeLoaded<ObstacleAssetChannelAsset>},
      {"Obstacle_SOandIntChannel_SO", MakeLoaded<ObstacleAssetAndIntChannelAsset>},
  };
  return makers;
}

}  // namespace

const std::vector<std::string>& ChannelAssets::ClassNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Maker& m : Makers()) out.push_back(m.className);
    return out;
  }();
  return names;
}

ChannelAsset* ChannelAssets::Create(std::string_view className, const std::string& name) {
  // Refusing a taken name keeps the existing asset alive for those who hold pointers to it.
  if (assets_.count(name) > 0) return nullptr;
  for (const Maker& m : Makers()) {
    if (m.className != className) continue;
    // The slot is made only after the class matched, so an unknown class leaves no null entry for
    // Find or size().
    auto& slot = assets_[name];
    slot = m.make(name);
    return slot.get();
  }
  return nullptr;
}

ChannelAsset* ChannelAssets::Find(const std::string& name) const {
  auto it = assets_.find(name);
  return it == assets_.end() ? nullptr : it->second.get();
}

}  // namespace vantrel
