/*
 * Builds a game run in dependency order inside the constructor and stops at the first step that
 * fails, leaving ok_ false. Boot(), frontEnd() and content() are for a session whose ok() is true,
 * since a failed one may hold no content and no front end.
 */
#include "app/headless_session.h"

#include "platform/runtime/log.h"
#include "platform/store/resource_store.h"
#include "scene/game_scenes.h"

namespace app {

HeadlessSession::HeadlessSession(const Options& options, engine::TraceSink* trace,
                                 engine::Renderer* renderer, const engine::Screen& screen)
    : runtime_(options.seed.value_or(1)) {
  // Traced from the first save-store write on.
  runtime_.SetTraceSink(trace);
  services_.emplace(runtime_, options);
  if (!services_->ok()) return;
  auto loaded = scene::LoadGameContent(*runtime_.GetService<engine::ResourceStore>());
  if (!loaded) {
    engine::log::Error("{}", loaded.error());
    return;
  }
  content_ = std::move(loaded.value());
  scene::RegisterGameScenes(runtime_, *content_);
  frontEnd_.emplace(runtime_, renderer ? *renderer : nullRenderer_, screen);
  ok_ = true;
}

void HeadlessSession::Boot() {
  runtime_.LoadScene(scene::kBootSceneIndex);
}

HeadlessSession::~HeadlessSession() {
  // Also runs for a session that failed to start or was never booted.
  runtime_.UnloadScene();  // before the front end and the services go
}

}  // namespace app
