#pragma once

#include <string>

#include "platform/runtime/component.h"

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

// Keeps the name the player goes by: the ranking, where it is edited between races and saved as
// "PlayerName". The race's gauge shows it.
class PlayerNameKeeper : public engine::Component {
 public:
  static constexpr const char* kDefaultName = "Player";

  virtual const std::string& GetPlayerName() const = 0;
};

// The kept name; in a scene without a keeper, the saved one.
std::string PlayerName(engine::Runtime& runtime, const engine::PreferenceStore& prefs);

}  // namespace vantrel
