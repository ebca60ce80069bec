/*
 * Switches boxes between two placements as the screen turns. Add records a box with both places,
 * and LateUpdate compares the screen's shape with the last one applied, doing nothing until it
 * differs. landscape_ holds that last shape, with -1 forcing a placing.
 */
#include "platform/ui/orientation_layout.h"

#include "platform/render/screen.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/transform.h"

namespace engine {

void OrientationLayout::Add(RectTransform& box, const ui::Place& portrait,
                            const ui::Place& landscape) {
  entries_.push_back({Handle<RectTransform>(&box), portrait, landscape, std::nullopt});
  // Makes the next LateUpdate place the boxes again, the new one included, even if the screen has
  // not turned.
  landscape_ = -1;
}

void OrientationLayout::Add(RectTransform& box, const ui::Place& portrait,
                            const ui::Place& landscape, float landscapeScale) {
  entries_.push_back({Handle<RectTransform>(&box), portrait, landscape, landscapeScale});
  landscape_ = -1;
}

void OrientationLayout::LateUpdate() {
  const Screen* screen = runtime().GetService<Screen>();
  if (!screen) return;
  // A square screen counts as portrait.
  const int wide = screen->width > screen->height ? 1 : 0;
  if (wide == landscape_) return;
  landscape_ = wide;
  for (Entry& entry : entries_) {
    RectTransform* box = entry.box.Get();
    if (!box) continue;
    ui::Apply(*box, wide ? entry.landscape : entry.portrait);
    if (entry.landscapeScale) {
      // Portrait sets the scale back to 1, which undoes the landscape scale but also replaces any
      // scale set elsewhere.
      box->transform().SetLocalScale(glm::vec3(wide ? *entry.landscapeScale : 1.0f));
    }
  }
}

}  // namespace engine
