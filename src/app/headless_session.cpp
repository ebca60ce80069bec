#include "app/headless_session.h"

#include "platform/runtime/log.h"
#include "platform/store/resource_store.h"
#include "scene/game_scenes.h"

namespace app {

HeadlessSession::HeadlessSession(const Options& options)
    : runtime_(options.seed.value_or(1)), services_(runtime_, options) {
  if (!services_.ok()) return;
  auto loaded = scene::LoadGameContent(*runtime_.GetService<engine::ResourceStore>());
  if (!loaded) {
    engine::log::Error("{}", loaded.error());
    return;
  }
  content_ = std::move(loaded.value());
  scene::RegisterGameScenes(runtime_, *content_);
  frontEnd_.emplace(runtime_, renderer_, engine::Screen{});
  runtime_.LoadScene(scene::kBootSceneIndex);
  ok_ = true;
}

HeadlessSession::~HeadlessSession() {
  runtime_.UnloadScene();  // before the front end and the services go
}

}  // namespace app
