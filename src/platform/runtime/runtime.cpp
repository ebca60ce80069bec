/*
 * Drives the game one frame at a time and replaces the active scene. Frame advances the clocks,
 * then calls the scene's passes, the routines and the hooks in a fixed order. Loading builds a new
 * scene from its registered steps inside an open batch, so nothing in it wakes until Activate has
 * made it the current one. During a frame a load waits in pending_, which AdvanceLoad works
 * through near the frame's end; outside a frame LoadScene swaps at once.
 */
#include "platform/runtime/runtime.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/runtime/log.h"

namespace engine {

std::size_t runtime_detail::NextTypeSlot() {
  // One counter serves the whole process, so a type has the same slot in every runtime.
  static std::atomic<std::size_t> next{0};
  return next++;
}

Runtime::Runtime(std::uint64_t seed) : random_(seed) {
  scene_ = std::make_unique<Scene>(*this, "Empty", -1);
}

Runtime::~Runtime() {
  // The scenes go first: their components may still reach the run's state while they are torn
  // down.
  pending_.reset();
  scene_.reset();
}

std::string Runtime::MissingServiceMessage(std::string_view neededBy,
                                           const std::type_info& service) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(service.name(), nullptr, nullptr, &status);
  // Copied before the buffer from __cxa_demangle is freed; if demangling fails, the raw type name
  // is used.
  const std::string name = status == 0 && demangled ? demangled : service.name();
  std::free(demangled);
  return std::string(neededBy) + " needs the " + name + " service, which this run did not register";
}

FrameHook Runtime::AddHook(Stage stage, std::function<void()> hook) {
  if (!hook) return {};
  return FrameHook(hooks_, hooks_->Add(stage, std::move(hook)));
}

void Runtime::Frame(float realDeltaSeconds) {
  realDeltaSeconds = std::max(realDeltaSeconds, 0.0f);
  inFrame_ = true;
  ++time_.frameCount;
  time_.unscaledDeltaTime = realDeltaSeconds;
  time_.unscaledTime += realDeltaSeconds;
  // Only game time is capped and scaled; the unscaled clock takes the full delta, however long the
  // frame was.
  const float scaled = std::min(realDeltaSeconds, Time::kMaximumDeltaTime) * time_.timeScale;
  time_.time += scaled;

  Scene& scene = *scene_;
  scene.RunStarts();
  // With an empty accumulator, a 0.05 s frame at time scale 1 runs two 0.02 s steps and carries
  // 0.01 s over to the next frame.
  fixedAccumulator_ += scaled;
  // A small tolerance so that 0.02 + 0.02 + ... in floats still yields the expected steps.
  while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime) {
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    time_.fixedTime += Time::kFixedDeltaTime;
    time_.deltaTime = Time::kFixedDeltaTime;
    time_.inFixedStep = true;
    scene_->RunFixedUpdate();
    hooks_->Run(Stage::FixedStep);
    time_.inFixedStep = false;
  }
  // The fixed steps left their own delta here; Update and what follows need the frame's.
  time_.deltaTime = scaled;

  hooks_->Run(Stage::Input);
  scene_->RunStarts();
  scene_->RunUpdate();
  routines_.ResumeDue(time_);
  hooks_->Run(Stage::Tweens);
  scene_->RunLateUpdate();
  hooks_->Run(Stage::Camera);
  hooks_->Run(Stage::Render);
  scene_->FlushDestroyed();
  AdvanceLoad();
  hooks_->Run(Stage::EndOfFrame);
  inFrame_ = false;
}

void Runtime::RegisterScene(int buildIndex, std::string name, std::vector<SceneStep> steps) {
  recipes_[buildIndex] = Recipe{std::move(name), std::move(steps)};
}

const Runtime::Recipe& Runtime::RecipeOf(int buildIndex) const {
  auto it = recipes_.find(buildIndex);
  if (it == recipes_.end()) {
    throw std::logic_error(fmt::format("no scene is registered with build index {}", buildIndex));
  }
  return it->second;
}

void Runtime::LoadScene(int buildIndex) {
  const Recipe& recipe = RecipeOf(buildIndex);
  auto scene = std::make_unique<Scene>(*this, recipe.name, buildIndex);
  scene->BeginBatch();
  for (auto& step : recipe.steps) step(*scene);
  if (!inFrame_) {
    Activate(std::move(scene));
    return;
  }
  // Inside a frame the running scene must survive until the frame's end.
  pending_ = std::make_unique<PendingLoad>();
  pending_->status = std::make_shared<SceneLoad>();
  pending_->status->buildIndex = buildIndex;
  pending_->scene = std::move(scene);
  // All steps have run already, so the next AdvanceLoad goes straight to the activation.
  pending_->nextStep = recipe.steps.size();
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(int buildIndex) {
  const Recipe& recipe = RecipeOf(buildIndex);
  auto status = std::make_shared<SceneLoad>();
  status->buildIndex = buildIndex;
  if (pending_) log::Warning("scene load {} replaces a load in progress", buildIndex);
  // This frees the half-built scene of an earlier load, whose status then never reaches isDone and
  // whose completed is not called.
  pending_ = std::make_unique<PendingLoad>();
  pending_->status = status;
  pending_->scene = std::make_unique<Scene>(*this, recipe.name, buildIndex);
  pending_->scene->BeginBatch();
  return status;
}

void Runtime::AdvanceLoad() {
  if (!pending_) return;
  auto& steps = recipes_[pending_->status->buildIndex].steps;
  if (pending_->nextStep < steps.size()) {
    // Three steps report 0.3, 0.6 and 0.9 on successive frames, and a fourth frame activates the
    // scene.
    steps[pending_->nextStep++](*pending_->scene);
    // Up to 0.9 while building; the last tenth is the activation.
    pending_->status->progress =
        0.9f * static_cast<float>(pending_->nextStep) / static_cast<float>(steps.size());
    return;
  }
  // pending_ is emptied first, so that a load requested by the callbacks below is kept as the new
  // pending one.
  auto load = std::move(pending_);
  Activate(std::move(load->scene));
  load->status->progress = 1.0f;
  load->status->isDone = true;
  if (load->status->completed) load->status->completed();
}

void Runtime::Activate(std::unique_ptr<Scene> scene) {
  scene_.reset();  // the old scene's objects get OnDisable and OnDestroy
  scene_ = std::move(scene);
  // Closes the batch opened by the load; Awake and OnEnable run here, when scene() already returns
  // the new scene.
  scene_->EndBatch();
}

void Runtime::UnloadScene() {
  pending_.reset();
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, "Empty", -1);
}

void Runtime::Trace(nlohmann::json event) {
  if (!trace_) return;
  nlohmann::json line = {{"frame", time_.frameCount}, {"t", time_.time}};
  // Keys of the event win over the frame and time set above.
  line.update(event);
  trace_->Write(line);
}

void Runtime::CollectMemory() {
  malloc_trim(0);
}

}  // namespace engine
