/*
 * Connects the game's channels to the code that answers them, from a compiled-in declaration and a
 * content file. The constructor makes one asset per declared channel and groups the declaration
 * into rows with empty response lists. Read then checks the file against those rows and fills in
 * the responses alone, so it has to run before binding for the file to have an effect. Routes
 * turns the rows into listener lists in delivery order for BindSceneResponses, while
 * BindTemplateResponses picks one template class's responses straight from the rows.
 */
#include "scene/channel_wiring.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "scene/data_checks.h"
#include "scene/wiring_catalog.h"

namespace scene {

namespace {

using vantrel::channel::Declaration;
using vantrel::channel::kDeclared;

// The declaration names each channel once and each holder field (and kind) once; a holder's
// kinds sit next to each other, of one class, so that they make one row of the wiring table.
constexpr bool DeclarationIsSound() {
  // Evaluated by the static_assert below, so an unsound declaration stops the build and the
  // constructor can group entries without checking them again.
  for (std::size_t i = 0; i < kDeclared.size(); ++i) {
    for (std::size_t j = i + 1; j < kDeclared.size(); ++j) {
      const Declaration& a = kDeclared[i];
      const Declaration& b = kDeclared[j];
      if (a.name == b.name) return false;
      if (a.holder != b.holder || a.field != b.field) continue;
      // Both entries are of one holder field here, so their kinds must differ. A field whose first
      // entry has no kind holds a single channel, and a second entry for it is refused.
      if (a.kind == b.kind || a.kind.empty() || a.channelClass != b.channelClass) return false;
      // If entries 0 and 2 share a field and entry 1 does not, the pair i = 0, j = 2 looks at
      // entry 1 and fails. The constructor compares an entry with its last row alone, so a gap
      // like that would split the field over two rows.
      if (j != i + 1 && (kDeclared[j - 1].holder != a.holder || kDeclared[j - 1].field != a.field))
        return false;
    }
  }
  return true;
}
static_assert(DeclarationIsSound(), "a channel, or a holder's field and kind, is declared twice");

// Null when the name is not declared. Names are unique in the declaration, so the first match is
// the only one.
const Declaration* DeclaredChannel(std::string_view name) {
  const auto* it = std::find_if(kDeclared.begin(), kDeclared.end(),
                                [&](const Declaration& d) { return d.name == name; });
  return it == kDeclared.end() ? nullptr : it;
}

// The channels listed in the file: each declared, with its declared class, and listed once.
void ReadChannels(const engine::JsonReader& file) {
  // This list is checked but not stored: the assets already exist from the declaration. A declared
  // channel that the list leaves out is not reported.
  const auto& classes = vantrel::ChannelAssets::ClassNames();
  std::set<std::string> listed;
  for (const engine::JsonReader& entry : file.Array("channels")) {
    vantrel::RejectUnknownFields(entry, {"name", "class"});
    const auto name = entry.Get<std::string>("name");
    const auto className = entry.Get<std::string>("class");
    if (std::find(classes.begin(), classes.end(), className) == classes.end()) {
      entry.Field("class").Fail(fmt::format("unknown channel class '{}'", className));
    }
    const Declaration* declared = DeclaredChannel(name);
    // Fail throws, which keeps the null pointer from being dereferenced in the class check below.
    if (!declared) {
      entry.Field("name").Fail(fmt::format("'{}' is not a channel of the game", name));
    }
    if (declared->channelClass != className) {
      entry.Field("class").Fail(
          fmt::format("'{}' is declared a {}, not a {}", name, declared->channelClass, className));
    }
    if (!listed.insert(name).second) {
      entry.Field("name").Fail(fmt::format("channel '{}' is declared twice", name));
    }
  }
}

// A binding of the row's field: a declared channel of the field's class that this holder's
// field (and kind) holds, answered by known responses that take its payload.
void ReadBinding(const engine::JsonReader& entry, WiringRow& row) {
  vantrel::RejectUnknownFields(entry, {"instance", "channel", "responses"});
  // An absent instance reads as the empty kind, the same value the constructor stores for a field
  // declared without kinds.
  const auto instance = entry.Get<std::string>("instance", "");
  const auto channelName = entry.Get<std::string>("channel");
  const Declaration* declared = DeclaredChannel(channelName);
  if (!declared) entry.Field("channel").Fail(fmt::format("no channel named '{}'", channelName));
  if (declared->channelClass != row.channelClass) {
    entry.Field("channel").Fail(fmt::format("'{}' is a {}, but {}.{} holds a {}", channelName,
                                            declared->channelClass, row.holder, row.field,
                                            row.channelClass));
  }
  if (declared->holder != row.holder || declared->field != row.field) {
    entry.Field("channel").Fail(fmt::format("'{}' is held by {}.{}, not by {}.{}", channelName,
                                            declared->holder, declared->field, row.holder,
                                            row.field));
  }
  auto binding = std::find_if(row.bindings.begin(), row.bindings.end(),
                              [&](const WiringBinding& b) { return b.instance == instance; });
  // The channel is known to belong to this row by now, so a mismatch lies in the instance. With
  // kinds A and B holding channels x and y, an entry with instance A and channel y finds A's
  // binding, sees x there, and the message names B as the kind of y.
  if (binding == row.bindings.end() || binding->channel != channelName) {
    if (row.bindings.size() == 1 && row.bindings.front().instance.empty()) {
      entry.Field("instance")
          .Fail(fmt::format("{}.{} is held once, without \"instance\"", row.holder, row.field));
    }
    entry.Field("instance")
        .Fail(fmt::format("'{}' is the channel of the kind '{}', not '{}'", channelName,
                          declared->kind, instance));
  }
  for (const engine::JsonReader& response : entry.Array("responses")) {
    const auto name = response.As<std::string>();
    const ResponseKind* kind = FindResponse(name);
    if (!kind) response.Fail(fmt::format("unknown response '{}'", name));
    if (kind->channelClass != row.channelClass) {
      response.Fail(
          fmt::format("'{}' answers a {}, not a {}", name, kind->channelClass, row.channelClass));
    }
    // Responses keep the file's order, which the delivery order is built on. They are appended, so
    // reading twice into one wiring would bind them twice.
    binding->responses.push_back(name);
  }
}

}  // namespace

ChannelWiring::ChannelWiring() {
  std::size_t next = 0;
// Slot n holds the n-th channel of the list, and Channel<C>() casts slot C::id to C's asset type
// unchecked, so the list's order must agree with the ids. The pointers lead into assets_, which is
// why a wiring cannot be copied.
#define VANTREL_MAKE_CHANNEL(Name, AssetT, Holder, Field, Kind) \
  channels_[next++] = &assets_.Create<vantrel::AssetT>(#Name);
  VANTREL_GAME_CHANNELS(VANTREL_MAKE_CHANNEL)
#undef VANTREL_MAKE_CHANNEL
  for (const Declaration& d : kDeclared) {
    // Entries (H, f, A), (H, f, B), (H, g) give two rows: f with two bindings, then g with one.
    if (rows_.empty() || rows_.back().holder != d.holder || rows_.back().field != d.field) {
      rows_.push_back(
          {std::string(d.field), std::string(d.channelClass), std::string(d.holder), {}});
    }
    rows_.back().bindings.push_back({std::string(d.kind), std::string(d.name), {}});
  }
}

// Checks and fills in one pass: when an entry fails, the responses read before it stay in the
// wiring, so a wiring whose read threw is incomplete.
void ChannelWiring::Read(const engine::JsonReader& document, ChannelWiring& into) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kChannels);
  vantrel::RejectUnknownFields(file, {"channels", "wiring"});
  ReadChannels(file);
  std::set<std::pair<std::string, std::string>> seen;
  for (const engine::JsonReader& entry : file.Array("wiring")) {
    vantrel::RejectUnknownFields(entry, {"field", "class", "holder", "bindings"});
    const auto field = entry.Get<std::string>("field");
    const auto holder = entry.Get<std::string>("holder");
    const auto channelClass = entry.Get<std::string>("class");
    // Rows are looked up and not added, so the file cannot introduce a field that the declaration
    // lacks.
    auto row = std::find_if(into.rows_.begin(), into.rows_.end(), [&](const WiringRow& r) {
      return r.holder == holder && r.field == field;
    });
    if (row == into.rows_.end()) {
      entry.Field("field").Fail(
          fmt::format("{}.{} is not a channel field of the game", holder, field));
    }
    if (!seen.emplace(holder, field).second) {
      entry.Field("field").Fail(fmt::format("{}.{} is wired twice", holder, field));
    }
    if (channelClass != row->channelClass) {
      entry.Field("class").Fail(fmt::format("{}.{} is a {}", holder, field, row->channelClass));
    }
    std::set<std::string> kinds;
    for (const engine::JsonReader& b : entry.Array("bindings")) {
      // A repeated kind would otherwise pass ReadBinding and append its responses to the same
      // binding. Two entries without an instance count as a repeat too.
      if (!kinds.insert(b.Get<std::string>("instance", "")).second) {
        b.Fail(fmt::format("{}.{} binds that kind twice", holder, field));
      }
      ReadBinding(b, *row);
    }
  }
}

std::vector<ChannelRoute> ChannelWiring::Routes() const {
  std::vector<ChannelRoute> routes;
  // Template listeners wait here with the index of their route, since a reference to the route
  // could dangle as the vector grows.
  std::vector<std::pair<std::size_t, ChannelRoute::Listener>> templateListeners;
  for (const WiringRow& row : rows_) {
    for (const WiringBinding& binding : row.bindings) {
      ChannelRoute& route = routes.emplace_back();
      route.channel = binding.channel;
      route.channelClass = row.channelClass;
      route.raisers.push_back({row.holder, row.field, binding.instance});
      for (const std::string& name : binding.responses) {
        // Not null: ReadBinding lets only known responses into the rows.
        const ResponseKind* kind = FindResponse(name);
        ChannelRoute::Listener listener{name, std::string(kind->templateClass)};
        if (listener.templateClass.empty()) {
          route.listeners.push_back(std::move(listener));
        } else {
          templateListeners.emplace_back(routes.size() - 1, std::move(listener));
        }
      }
    }
  }
  // Appended after the scene's listeners: responses T1, S1, T2, S2, with T on templates and S on
  // the scene, come out as S1, S2, T1, T2.
  for (auto& [route, listener] : templateListeners) {
    routes[route].listeners.push_back(std::move(listener));
  }
  return routes;
}

void ChannelWiring::BindSceneResponses(engine::GameObject& host, const engine::Scene& scene) const {
  for (const ChannelRoute& route : Routes()) {
    vantrel::ChannelAsset* channel = assets_.Find(route.channel);
    for (const ChannelRoute::Listener& listener : route.listeners) {
      // These are bound by BindTemplateResponses, once an instance exists to answer.
      if (!listener.templateClass.empty()) continue;
      const ResponseKind* kind = FindResponse(listener.response);
      engine::Component* target = kind->find(scene);
      if (!target) {
        // Listeners bound before this point stay on the host.
        throw std::logic_error(fmt::format("wiring {}: no {} in the scene to answer '{}'",
                                           route.channel, kind->componentClass(),
                                           listener.response));
      }
      kind->bind(host, *channel, *target, listener.response);
    }
  }
}

void ChannelWiring::BindTemplateResponses(std::string_view templateClass, engine::GameObject& root,
                                          engine::Component& target) const {
  for (const WiringRow& row : rows_) {
    for (const WiringBinding& binding : row.bindings) {
      for (const std::string& name : binding.responses) {
        const ResponseKind* kind = FindResponse(name);
        // The class passed in must not be empty: scene responses carry an empty one, so they would
        // match and be bound to this target.
        if (!kind || kind->templateClass != templateClass) continue;
        kind->bind(root, *assets_.Find(binding.channel), target, name);
      }
    }
  }
}

}  // namespace scene
