#include "core/scene_changer.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/sdk.h"
#include "platform/ui/slider.h"

namespace VANTREL {

SceneChanger::SceneChanger(engine::Slider* slider) : loadingSlider(slider) {}

SceneChanger* SceneChanger::instance() {
  if (!_instance) {
    if (engine::Runtime* runtime = engine::Runtime::Current()) {
      _instance.Reset(runtime->scene().FindObjectOfType<SceneChanger>());
    }
  }
  return _instance.Get();
}

void SceneChanger::Awake() {
  if (!instance()) SetInstance(this);
  runtime().time().targetFrameRate = 60;
  CallPublisherSdkInitialization();
}

void SceneChanger::CallPublisherSdkInitialization() {
  auto* sdk = runtime().GetService<engine::PublisherSdk>();
  if (!sdk) {
    engine::log::Error("boot: no publisher SDK service; the game scene is never loaded");
    return;
  }
  sdk->SetReadyCallback([self = engine::Handle<SceneChanger>(this)] {
    if (self) self->OnPublisherSdkReady();
  });
  sdk->Initialize();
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
    if (engine::Slider* slider = loadingSlider.Get()) slider->SetValue(load->progress);
    co_await engine::NextFrame();
  }
}

}  // namespace VANTREL
