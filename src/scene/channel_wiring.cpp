#include "scene/channel_wiring.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/json_fields.h"
#include "data/content_ranges.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/log.h"
#include "platform/runtime/scene.h"
#include "scene/data_checks.h"
#include "scene/wiring_catalog.h"

namespace scene {

namespace {

void ReadChannels(const engine::JsonReader& file, vantrel::ChannelAssets& assets) {
  const auto& classes = vantrel::ChannelAssets::ClassNames();
  for (const engine::JsonReader& entry : file.Array("channels")) {
    vantrel::RejectUnknownFields(entry, {"name", "class"});
    const auto name = entry.Get<std::string>("name");
    const auto className = entry.Get<std::string>("class");
    if (std::find(classes.begin(), classes.end(), className) == classes.end()) {
      entry.Field("class").Fail(fmt::format("unknown channel class '{}'", className));
    }
    if (!assets.Create(className, name)) {
      entry.Field("name").Fail(fmt::format("channel '{}' is declared twice", name));
    }
  }
}

WiringBinding ReadBinding(const engine::JsonReader& entry, const ChannelField& field,
                          const vantrel::ChannelAssets& assets) {
  vantrel::RejectUnknownFields(entry, {"instance", "channel", "responses"});
  WiringBinding binding;
  binding.instance = entry.Get<std::string>("instance", "");
  binding.channel = entry.Get<std::string>("channel");
  const vantrel::ChannelAsset* channel = assets.Find(binding.channel);
  if (!channel) {
    entry.Field("channel").Fail(fmt::format("no channel named '{}'", binding.channel));
  }
  if (channel->className() != field.channelClass) {
    entry.Field("channel").Fail(fmt::format("'{}' is a {}, but {}.{} holds a {}", binding.channel,
                                            channel->className(), field.holder, field.field,
                                            field.channelClass));
  }
  for (const engine::JsonReader& response : entry.Array("responses")) {
    const auto name = response.As<std::string>();
    const ResponseKind* kind = FindResponse(name);
    if (!kind) response.Fail(fmt::format("unknown response '{}'", name));
    if (kind->channelClass != field.channelClass) {
      response.Fail(
          fmt::format("'{}' answers a {}, not a {}", name, kind->channelClass, field.channelClass));
    }
    binding.responses.push_back(name);
  }
  return binding;
}

void CheckInstances(const engine::JsonReader& bindings, const ChannelField& field,
                    const WiringRow& row) {
  std::vector<std::string_view> got;
  for (const WiringBinding& b : row.bindings) got.push_back(b.instance);
  std::vector<std::string_view> want = field.instances;
  if (want.empty()) want.push_back("");
  std::sort(got.begin(), got.end());
  std::sort(want.begin(), want.end());
  if (got == want) return;
  if (field.instances.empty()) {
    bindings.Fail("expected exactly one binding, without \"instance\"");
  }
  bindings.Fail(
      fmt::format("expected one binding for each of: {}", fmt::join(field.instances, ", ")));
}

}  // namespace

void ChannelWiring::Read(const engine::JsonReader& document, ChannelWiring& into) {
  const engine::JsonReader file =
      vantrel::ContentReader(document, vantrel::content_file::kChannels);
  vantrel::RejectUnknownFields(file, {"channels", "wiring"});
  ReadChannels(file, into.assets_);
  std::set<std::pair<std::string, std::string>> seen;
  for (const engine::JsonReader& entry : file.Array("wiring")) {
    vantrel::RejectUnknownFields(entry, {"field", "class", "holder", "bindings"});
    WiringRow row;
    row.field = entry.Get<std::string>("field");
    row.holder = entry.Get<std::string>("holder");
    row.channelClass = entry.Get<std::string>("class");
    const auto fields = ChannelFields();
    auto known = std::find_if(fields.begin(), fields.end(), [&](const ChannelField& f) {
      return f.holder == row.holder && f.field == row.field;
    });
    if (known == fields.end()) {
      entry.Field("field").Fail(
          fmt::format("{}.{} is not a channel field of the game", row.holder, row.field));
    }
    if (!seen.emplace(row.holder, row.field).second) {
      entry.Field("field").Fail(fmt::format("{}.{} is wired twice", row.holder, row.field));
    }
    if (row.channelClass != known->channelClass) {
      entry.Field("class").Fail(
          fmt::format("{}.{} is a {}", row.holder, row.field, known->channelClass));
    }
    const engine::JsonReader bindings = entry.Field("bindings");
    for (const engine::JsonReader& b : entry.Array("bindings")) {
      row.bindings.push_back(ReadBinding(b, *known, into.assets_));
    }
    CheckInstances(bindings, *known, row);
    into.rows_.push_back(std::move(row));
  }
  for (const ChannelField& f : ChannelFields()) {
    if (!seen.count({std::string(f.holder), std::string(f.field)})) {
      file.Field("wiring").Fail(fmt::format("no row for {}.{}", f.holder, f.field));
    }
  }
}

vantrel::ChannelAsset* ChannelWiring::FindHolderChannel(std::string_view holder,
                                                        std::string_view field,
                                                        std::string_view instance) const {
  for (const WiringRow& row : rows_) {
    if (row.holder != holder || row.field != field) continue;
    for (const WiringBinding& b : row.bindings) {
      if (b.instance == instance) return assets_.Find(b.channel);
    }
  }
  return nullptr;
}

void ChannelWiring::ThrowNoChannel(std::string_view holder, std::string_view field) {
  throw std::logic_error(
      fmt::format("the wiring table has no channel of that class for {}.{}", holder, field));
}

std::vector<ChannelRoute> ChannelWiring::Routes() const {
  std::vector<ChannelRoute> routes;
  const auto routeOf = [&routes, this](const std::string& channel) -> ChannelRoute& {
    for (ChannelRoute& r : routes) {
      if (r.channel == channel) return r;
    }
    routes.push_back({channel, assets_.Find(channel)->className(), {}, {}});
    return routes.back();
  };
  std::vector<std::pair<std::string, ChannelRoute::Listener>> templateListeners;
  for (const WiringRow& row : rows_) {
    for (const WiringBinding& binding : row.bindings) {
      ChannelRoute& route = routeOf(binding.channel);
      route.raisers.push_back({row.holder, row.field, binding.instance});
      for (const std::string& name : binding.responses) {
        const ResponseKind* kind = FindResponse(name);
        ChannelRoute::Listener listener{name, std::string(kind->templateClass)};
        if (listener.templateClass.empty()) {
          route.listeners.push_back(std::move(listener));
        } else {
          templateListeners.emplace_back(binding.channel, std::move(listener));
        }
      }
    }
  }
  for (auto& [channel, listener] : templateListeners) {
    routeOf(channel).listeners.push_back(std::move(listener));
  }
  return routes;
}

void ChannelWiring::BindSceneResponses(engine::GameObject& host, const engine::Scene& scene) const {
  for (const ChannelRoute& route : Routes()) {
    vantrel::ChannelAsset* channel = assets_.Find(route.channel);
    for (const ChannelRoute::Listener& listener : route.listeners) {
      if (!listener.templateClass.empty()) continue;
      const ResponseKind* kind = FindResponse(listener.response);
      engine::Component* target = kind->find(scene);
      if (!target) {
        engine::log::Error("wiring {}: no {} in the scene; '{}' is not bound", route.channel,
                           kind->componentClass(), listener.response);
        continue;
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
        if (!kind || kind->templateClass != templateClass) continue;
        kind->bind(root, *assets_.Find(binding.channel), target, name);
      }
    }
  }
}

}  // namespace scene
