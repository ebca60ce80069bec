/*
 * Boots the run: Awake sets the frame rate and starts the SDK, whose ready callback starts the
 * routine that loads the game scene and feeds the loading bar. ChangeScene starts that same
 * routine directly, without waiting for the SDK.
 */
#include "core/scene_changer.h"

#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_instance.h"
#include "platform/services/sdk.h"
#include "platform/ui/slider.h"

namespace vantrel {

SceneChanger::SceneChanger(engine::PublisherSdk& sdk, engine::Slider* slider)
    : sdk_(&sdk), loadingSlider_(slider) {}

SceneChanger* SceneChanger::instance(engine::Runtime& runtime) {
  return engine::SceneInstance<SceneChanger>(runtime);
}

void SceneChanger::SetInstance(engine::Runtime& runtime, SceneChanger* value) {
  engine::SetSceneInstance(runtime, value);
}

void SceneChanger::Awake() {
  // An instance already registered or found is kept; this object steps in only when there is none.
  if (!instance(runtime())) SetInstance(runtime(), this);
  runtime().time().targetFrameRate = 60;
  CallPublisherSdkInitialization();
}

void SceneChanger::CallPublisherSdkInitialization() {
  // Set before Initialize so that an SDK which becomes ready during that call still finds its
  // callback.
  sdk_->SetReadyCallback([self = engine::Handle<SceneChanger>(this)] {
    if (self) self->OnPublisherSdkReady();
  });
  sdk_->Initialize();
}

void SceneChanger::OnPublisherSdkReady() {
  StartRoutine(LoadYourAsyncScene());
}

void SceneChanger::ChangeScene() {
  StartRoutine(LoadYourAsyncScene());
}

engine::Routine SceneChanger::LoadYourAsyncScene() {
  co_await engine::WaitForSeconds(0.1f);
  const auto load = runtime().LoadSceneAsync(kGameSceneIndex);
  while (!load->isDone) {
    // Looked up on each pass because the slider is optional and may go away during the load.
    if (engine::Slider* slider = loadingSlider_.Get()) slider->SetValue(load->progress);
    co_await engine::NextFrame();
  }
}

}  // namespace vantrel
