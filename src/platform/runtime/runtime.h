#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/runtime/frame_hook.h"
#include "platform/runtime/random.h"
#include "platform/runtime/routine_scheduler.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/runtime/time.h"
#include "platform/runtime/trace.h"

namespace engine {

// A scene is built in steps; an asynchronous load runs one step per frame.
using SceneStep = std::function<void(Scene&)>;

// Progress of an asynchronous scene load.
struct SceneLoad {
  int buildIndex = -1;
  float progress = 0.0f;  // 0..1; 1 once the new scene is active
  bool isDone = false;
  std::function<void()> completed;  // called once the new scene is active
};

// A service that a component cannot work without is missing: the scene cannot be built.
class MissingService : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace runtime_detail {
// Numbers the types that services and run states are kept under, from 0 in the order they are
// first asked for: a look-up is then an index into a short list instead of hashing the type.
std::size_t NextTypeSlot();
template <class T>
std::size_t TypeSlot() {
  static const std::size_t slot = NextTypeSlot();
  return slot;
}
}  // namespace runtime_detail

// The engine: the frame loop and clock, the active scene, scenes by build index, routines,
// templates, the random generator, the trace, the services game code looks up and the state
// that belongs to this run. Nothing of it is shared with another runtime in the same process.
class Runtime {
 public:
  explicit Runtime(std::uint64_t seed = 1);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  RoutineScheduler& routines() { return routines_; }
  TemplateRegistry& templates() { return templates_; }
  Scene& scene() { return *scene_; }

  // One frame, in this order:
  //  1. Start of the objects made since the last frame;
  //  2. the fixed steps for the scaled time that has built up (0.02 s each, at most a third of a
  //     second of game time a frame): FixedUpdate, then the FixedStep hooks (the physics step,
  //     then its trigger and collision callbacks);
  //  3. Input hooks (taps, pointer, keys, gamepad);
  //  4. Start of the objects made during the fixed steps or the input;
  //  5. Update;
  //  6. routines whose waits have finished;
  //  7. Tweens hooks;
  //  8. LateUpdate;
  //  9. Camera hooks (virtual cameras move the scene camera);
  // 10. Render hooks;
  // 11. end-of-frame destruction;
  // 12. scene loading: one build step of an asynchronous load, or the swap to the loaded scene;
  // 13. EndOfFrame hooks.
  void Frame(float realDeltaSeconds);

  // Runs hook at the stage in every frame while the returned handle is kept; the hooks of a
  // stage run in the order they were added.
  [[nodiscard]] FrameHook AddHook(Stage stage, std::function<void()> hook);
  std::size_t hookCount() const { return hooks_->count(); }

  // Scenes by build index. A load of an index that was never registered is a misassembled game:
  // it throws std::logic_error naming the index.
  void RegisterScene(int buildIndex, std::string name, std::vector<SceneStep> steps);
  // Replaces the active scene now (inside a frame: at the frame's end).
  void LoadScene(int buildIndex);
  // Builds the scene one step a frame behind the active one, then swaps them at a frame's end.
  std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);

  // Trace of what leaves the game; frame and game time are added here.
  void SetTraceSink(TraceSink* sink) { trace_ = sink; }
  void Trace(nlohmann::json event);

  // Services that game code looks up by type (preference store, SDK, audio...). Not owned.
  template <class T>
  void SetService(T* service) {
    const std::size_t slot = runtime_detail::TypeSlot<T>();
    if (slot >= services_.size()) services_.resize(slot + 1, nullptr);
    services_[slot] = service;
  }
  template <class T>
  T* GetService() const {
    const std::size_t slot = runtime_detail::TypeSlot<T>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }
  // A service the caller cannot work without: throws MissingService naming it and the caller
  // when it was not registered, so a misassembled game stops at boot with that message.
  template <class T>
  T& RequireService(std::string_view neededBy) const {
    if (T* service = GetService<T>()) return *service;
    throw MissingService(MissingServiceMessage(neededBy, typeid(T)));
  }

  // The object of type T that belongs to this run (a game's session state, caches of scene
  // singletons): made on first use, destroyed with the runtime, after its scene.
  template <class T>
  T& State() {
    const std::size_t index = runtime_detail::TypeSlot<T>();
    if (index >= states_.size()) states_.resize(index + 1);
    std::shared_ptr<void>& slot = states_[index];
    if (!slot) slot = std::shared_ptr<void>(std::make_shared<T>());
    return *static_cast<T*>(slot.get());
  }

  // Tears the active scene down now (OnDisable, OnDestroy) and leaves an empty one. Call it
  // before the services that scene components use go away.
  void UnloadScene();

  // The next instance id of this run's objects (from 1).
  int NextInstanceId() { return nextInstanceId_++; }

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // Hands unused heap back to the system (between levels).
  void CollectMemory();

 private:
  struct Recipe {
    std::string name;
    std::vector<SceneStep> steps;
  };
  struct PendingLoad {
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<Scene> scene;
    std::size_t nextStep = 0;
  };

  static std::string MissingServiceMessage(std::string_view neededBy,
                                           const std::type_info& service);
  const Recipe& RecipeOf(int buildIndex) const;  // throws for an unregistered index
  void AdvanceLoad();
  void Activate(std::unique_ptr<Scene> scene);

  Time time_;
  Random random_;
  RoutineScheduler routines_;
  TemplateRegistry templates_;
  // Shared with the FrameHook handles, which may outlive the runtime.
  std::shared_ptr<hook_detail::HookTable> hooks_ = std::make_shared<hook_detail::HookTable>();
  std::unordered_map<int, Recipe> recipes_;
  std::unique_ptr<PendingLoad> pending_;
  std::vector<void*> services_;  // by type slot
  TraceSink* trace_ = nullptr;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
  int nextInstanceId_ = 1;
  std::vector<std::shared_ptr<void>> states_;  // by type slot
  std::unique_ptr<Scene> scene_;  // last member: destroyed first, while the rest still exists
};

}  // namespace engine
