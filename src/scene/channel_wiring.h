#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/channels/channel_assets.h"
#include "core/channels/game_channels.h"
#include "platform/store/json_reader.h"

namespace engine {
class GameObject;
class Component;
class Scene;
}  // namespace engine

namespace scene {

// One declared channel a holder's field holds (one per kind for per-kind holders) and the
// responses channels.json binds to it, in order.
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

// One row of the wiring table: a holder's field, with its channel (one per kind for per-kind
// holders).
struct WiringRow {
  std::string field;
  std::string channelClass;
  std::string holder;
  std::vector<WiringBinding> bindings;
};

// The game's channels and the wiring table. The channels, their holders and fields are those
// of the declaration (core/channels/game_channels.h), made when the wiring is; the responses
// bound to each come from assets/data/channels.json.
class ChannelWiring {
 public:
  // Every declared channel asset, each with no response yet.
  ChannelWiring();
  ChannelWiring(const ChannelWiring&) = delete;
  ChannelWiring& operator=(const ChannelWiring&) = delete;

  // Reads and checks the file: every channel it lists, every holder field it wires and every
  // binding is declared, of the declared class, holder, field and kind, and wired once; every
  // response is known and takes that payload. A declared channel the file does not wire has no
  // listener. Throws engine::DataError naming the field.
  static void Read(const engine::JsonReader& file, ChannelWiring& into);

  vantrel::ChannelAssets& assets() { return assets_; }
  const vantrel::ChannelAssets& assets() const { return assets_; }
  // One row per declared holder field, in the order of the declaration.
  const std::vector<WiringRow>& rows() const { return rows_; }

  // The declared channel C, as its holder holds it: ChannelWiring::Channel<channel::GameInit>().
  template <class C>
  typename C::Asset& Channel() const {
    return static_cast<typename C::Asset&>(*channels_[static_cast<std::size_t>(C::id)]);
  }

  // Every channel asset in the order of the declaration, with its raisers and its listeners in
  // delivery order: a channel reaches its listeners in the order they were enabled, and the game
  // scene enables its own (in table order) before any template instance exists; each instance's
  // listeners (in table order) come after, as instances are created.
  std::vector<ChannelRoute> Routes() const;

  // Adds to host, in delivery order, a listener for every scene response, each calling the
  // responder found in the scene; a responder missing from the scene is a scene built wrong:
  // that throws std::logic_error naming it.
  void BindSceneResponses(engine::GameObject& host, const engine::Scene& scene) const;
  // Adds to a template's root, in table order, a listener for every response of templateClass,
  // calling target.
  void BindTemplateResponses(std::string_view templateClass, engine::GameObject& root,
                             engine::Component& target) const;

 private:
  vantrel::ChannelAssets assets_;
  std::array<vantrel::ChannelAsset*, vantrel::channel::kDeclared.size()> channels_{};
  std::vector<WiringRow> rows_;
};

}  // namespace scene
