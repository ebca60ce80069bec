/*
 * Finds the RectTransform beside a graphic, looking it up afresh each call.
 */
#include "platform/ui/graphic.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

}  // namespace engine
