/*
 * Asks the scene's keeper first, since it holds the live name, and falls back to the stored
 * preference, then to the default name.
 */
#include "core/player_name.h"

#include "core/player_prefs_keys.h"
#include "platform/runtime/scene_instance.h"
#include "platform/store/preference_store.h"

namespace vantrel {

std::string PlayerName(engine::Runtime& runtime, const engine::PreferenceStore& prefs) {
  if (const auto* keeper = engine::SceneInstance<PlayerNameKeeper>(runtime))
    return keeper->GetPlayerName();
  return prefs.GetString(PlayerPrefsKeys::kPlayerName, PlayerNameKeeper::kDefaultName);
}

}  // namespace vantrel
