#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/channels/channel_assets.h"
#include "platform/store/json_reader.h"

namespace engine {
class GameObject;
class Component;
class Scene;
}  // namespace engine

namespace scene {

// One channel asset a field holds (one per kind for per-kind holders) and the responses bound to
// it, in order.
struct WiringBinding {
  std::string instance;
  std::string channel;
  std::vector<std::string> responses;
};

// One channel asset as the game runs it: who raises it and, in the order each raise reaches
// them, who answers it.
struct ChannelRoute {
  struct Raiser {
    std::string holder;    // "HoleParent"
    std::string field;     // "_setTotalScore_float"
    std::string instance;  // the kind, for per-kind holders
  };
  struct Listener {
    std::string response;       // "HoleParent.Init"
    std::string templateClass;  // empty: on the game scene; else on each instance of it
  };
  std::string channel;
  std::string channelClass;
  std::vector<Raiser> raisers;
  std::vector<Listener> listeners;
};

// One row of the wiring table.
struct WiringRow {
  std::string field;
  std::string channelClass;
  std::string holder;
  std::vector<WiringBinding> bindings;
};

// The game's channel assets and the wiring table, read from assets/data/channels.json: which
// channel asset each holder's field raises, and which responses listen to it, in table order.
class ChannelWiring {
 public:
  // Reads and checks the file: every channel of a known class and unique name, every field of
  // the game exactly once with its class, every binding on an existing channel of that class,
  // every response known and taking that payload. Throws engine::DataError naming the field.
  static void Read(const engine::JsonReader& file, ChannelWiring& into);

  vantrel::ChannelAssets& assets() { return assets_; }
  const std::vector<WiringRow>& rows() const { return rows_; }

  // The channel asset held by holder's field (and kind, for per-kind holders); never null. The
  // table is checked when it is read, so a field it lacks is a mistake in the code that builds
  // the scene: it throws std::logic_error naming the field.
  template <class T>
  T* HolderChannel(std::string_view holder, std::string_view field,
                   std::string_view instance = {}) const {
    return &CheckedChannel<T>(FindHolderChannel(holder, field, instance), holder, field);
  }

  // Every channel asset in the order of the table's first use, with its raisers and its
  // listeners in delivery order: a channel reaches its listeners in the order they were enabled,
  // and the game scene enables its own (in table order) before any template instance exists;
  // each instance's listeners (in table order) come after, as instances are created.
  std::vector<ChannelRoute> Routes() const;

  // Adds to host, in delivery order, a listener for every scene response, each calling the
  // responder found in the scene.
  void BindSceneResponses(engine::GameObject& host, const engine::Scene& scene) const;
  // Adds to a template's root, in table order, a listener for every response of templateClass,
  // calling target.
  void BindTemplateResponses(std::string_view templateClass, engine::GameObject& root,
                             engine::Component& target) const;

 private:
  template <class T>
  static T& CheckedChannel(vantrel::ChannelAsset* found, std::string_view holder,
                           std::string_view field) {
    auto* typed = dynamic_cast<T*>(found);
    if (!typed) ThrowNoChannel(holder, field);
    return *typed;
  }
  [[noreturn]] static void ThrowNoChannel(std::string_view holder, std::string_view field);
  vantrel::ChannelAsset* FindHolderChannel(std::string_view holder, std::string_view field,
                                           std::string_view instance) const;

  vantrel::ChannelAssets assets_;
  std::vector<WiringRow> rows_;
};

}  // namespace scene
