#include "core/start_button.h"

#include "core/extentions.h"
#include "core/managers.h"
#include "meta/upgrade_manager.h"
#include "platform/runtime/game_object.h"

namespace VANTREL {

void StartButton::OnTap() {
  if (!gameObject().activeInHierarchy()) return;  // hidden until the next level's Init
  Extentions::Hide(gameObject());
  Managers::UpgradeManager(runtime())->CloseUpgradePanel();
  _OnGameStartEvent->Raise();
}

}  // namespace VANTREL
