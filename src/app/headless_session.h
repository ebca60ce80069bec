#pragma once

#include <memory>
#include <optional>

#include "app/engine_services.h"
#include "app/front_end.h"
#include "app/options.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "scene/game_content.h"

namespace app {

// The game booted as `--headless` runs it, in one object a test or a benchmark can hold: the
// engine services, the checked game content, the scenes and a front end that draws nothing,
// with the boot scene loaded. Frames are run by the holder.
class HeadlessSession {
 public:
  explicit HeadlessSession(const Options& options);
  ~HeadlessSession();
  HeadlessSession(const HeadlessSession&) = delete;
  HeadlessSession& operator=(const HeadlessSession&) = delete;

  // False when the game could not start (no assets, a bad data file); the reason was logged.
  bool ok() const { return ok_; }
  engine::Runtime& runtime() { return runtime_; }

  // One frame of the headless mode's fixed length.
  void Frame() { runtime_.Frame(kFrameSeconds); }
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

 private:
  // The content outlives the runtime: the scenes listen to its channel assets to the end.
  std::unique_ptr<scene::GameContent> content_;
  engine::Runtime runtime_;
  EngineServices services_;
  engine::NullRenderer renderer_;
  std::optional<FrontEnd> frontEnd_;
  bool ok_ = false;
};

}  // namespace app
