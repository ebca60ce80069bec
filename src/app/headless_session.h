#pragma once

#include <memory>
#include <optional>

#include "app/engine_services.h"
#include "app/front_end.h"
#include "app/options.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/trace.h"
#include "scene/game_content.h"

namespace app {

// The game assembled as `--headless` runs it, in one object a test or a benchmark can hold: the
// engine services, the checked game content, the scenes and a front end (drawing nothing, or with
// the renderer given). Boot() loads the boot scene; frames are run by the holder.
class HeadlessSession {
 public:
  // trace, renderer: where the trace goes and what the front end draws with; each may be null
  // and must outlive the session.
  explicit HeadlessSession(const Options& options, engine::TraceSink* trace = nullptr,
                           engine::Renderer* renderer = nullptr,
                           const engine::Screen& screen = engine::Screen{});
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // False when the game could not start (no assets, a bad data file); the reason was logged.
  bool ok() const { return ok_; }
  engine::Runtime& runtime() { return runtime_; }
  FrontEnd& frontEnd() { return *frontEnd_; }
  scene::GameContent& content() { return *content_; }

  // Starts the game as the app does: the boot scene, which loads the game scene.
  void Boot();
  // One frame of the headless mode's fixed length.
  void Frame() { runtime_.Frame(kFrameSeconds); }
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  // The content outlives the runtime: the scenes listen to its channel assets to the end.
  std::unique_ptr<scene::GameContent> content_;
  engine::Runtime runtime_;
  std::optional<EngineServices> services_;
  engine::NullRenderer nullRenderer_;
  std::optional<FrontEnd> frontEnd_;
  bool ok_ = false;
};

}  // namespace app
