#include "core/result_panel.h"

#include "core/extentions.h"

namespace VANTREL {

void ResultPanel::Open() {
  Extentions::Show(gameObject());
}

void ResultPanel::Close() {
  Extentions::Hide(gameObject());
}

}  // namespace VANTREL
