#include "core/start_button.h"

#include "core/extentions.h"
#include "core/skipped_step.h"

namespace VANTREL {

void StartButton::OnTap() {
  if (!gameObject().activeInHierarchy()) return;  // hidden until the next level's Init
  Extentions::Hide(gameObject());
  ReportSkippedOnce("StartButton: upgrade panel",
                    "UpgradeManager is not in this build; the upgrade panel is not closed");
  if (_OnGameStartEvent) _OnGameStartEvent->Raise();
}

}  // namespace VANTREL
