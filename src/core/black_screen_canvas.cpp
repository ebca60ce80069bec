/*
 * Toggles the overlay's own object and moves a given object under its container; the object's
 * earlier parent is not remembered.
 */
#include "core/black_screen_canvas.h"

#include "core/object_helpers.h"
#include "platform/runtime/game_object.h"

namespace vantrel {

void BlackScreenCanvas::SetBlackImgAsParentOf(engine::Transform& obj) {
  obj.gameObject().SetParent(&parent_->gameObject());
}

void BlackScreenCanvas::Open() {
  ObjectHelpers::Show(gameObject());
}

void BlackScreenCanvas::Close() {
  ObjectHelpers::Hide(gameObject());
}

}  // namespace vantrel
