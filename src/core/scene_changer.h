#pragma once

#include "core/channels/event.h"
#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/runtime/routine.h"

namespace engine {
class PublisherSdk;
class Runtime;
class Slider;
}  // namespace engine

namespace vantrel {

// The boot scene's one component: asks for 60 fps, starts the publisher SDK, and once the SDK is
// ready loads the game scene (build index 1) asynchronously behind the loading bar.
class SceneChanger : public engine::Component {
 public:
  static constexpr int kGameSceneIndex = 1;

  // The run's boot component, found in the loaded scene once and cached.
  static SceneChanger* instance(engine::Runtime& runtime);
  static void SetInstance(engine::Runtime& runtime, SceneChanger* value);

  explicit SceneChanger(engine::PublisherSdk& sdk, engine::Slider* loadingSlider = nullptr);

  // Registers the ready callback, then initialises the SDK, in that order.
  void CallPublisherSdkInitialization();
  void OnPublisherSdkReady();
  // Starts the same load; for a button.
  void ChangeScene();

  // Declared for code that wants to hear of it; nothing raises it.
  Event<> sentTrackingAuthorizationRequest;

 protected:
  void Awake() override;

 private:
  engine::Routine LoadYourAsyncScene();

  engine::PublisherSdk* sdk_;
  engine::Handle<engine::Slider> loadingSlider_;
};

}  // namespace vantrel
