#include "meta/keep_on_screen.h"

#include "platform/runtime/game_object.h"
#include "platform/ui/rect_transform.h"

namespace vantrel {

void ReparentKeepingScreenPlace(engine::GameObject& element, engine::GameObject& parent,
                                int siblingIndex) {
  const glm::vec3 onScreen = element.transform().position();
  element.SetParent(&parent, false);
  element.SetSiblingIndex(siblingIndex);
  auto* rect = element.GetComponent<engine::RectTransform>();
  if (!rect) {
    element.transform().SetPosition(onScreen);
    return;
  }
  // Placed in the new parent by its own anchors first, then shifted by what separates that
  // place from the old one: the anchored position moves the element one to one.
  rect->ApplyLayout();
  const glm::vec3 want = parent.transform().InverseTransformPoint(onScreen);
  const glm::vec3 shift = want - element.transform().localPosition();
  rect->SetAnchoredPosition3D(rect->anchoredPosition3D() + shift);
}

}  // namespace vantrel
