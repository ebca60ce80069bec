#include "flow/start_button.h"

#include "core/object_helpers.h"
#include "core/too_difficult_panel.h"
#include "feedback/game_audio.h"
#include "flow/managers.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene_instance.h"

namespace vantrel {

void StartButton::OnTap() {
  if (!gameObject().activeInHierarchy()) return;  // hidden until the next level's Init
  // The too-difficult offer is modal: claimed or closed before the level starts.
  if (TooDifficultPanel* offer = engine::SceneInstance<TooDifficultPanel>(runtime());
      offer && offer->isOpen()) {
    return;
  }
  audio_->Button();
  ObjectHelpers::Hide(gameObject());
  Managers::upgradeManager(runtime())->CloseUpgradePanel();
  onGameStartEvent_->Raise();
}

}  // namespace vantrel
