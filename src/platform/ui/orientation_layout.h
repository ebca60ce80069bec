#pragma once

#include <optional>
#include <vector>

#include "platform/runtime/component.h"
#include "platform/runtime/handle.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_factory.h"

namespace engine {

// Places boxes by the screen's shape: each box has one place on a screen taller than wide and
// one on a wider screen (where a canvas fitted halfway between width and height is 1920 x 1080
// units instead of 1080 x 1920, so a column of cards does not fit). Applied before the first
// frame is drawn and again whenever the screen turns.
class OrientationLayout : public Component {
 public:
  void Add(RectTransform& box, const ui::Place& portrait, const ui::Place& landscape);
  // The same, and on a wider screen the box is drawn at landscapeScale with what it holds (big
  // headlines over the world that a short screen has no room for at their full size).
  void Add(RectTransform& box, const ui::Place& portrait, const ui::Place& landscape,
           float landscapeScale);

  // Whether the last placing was the wide one.
  bool landscape() const { return landscape_ == 1; }

 protected:
  void LateUpdate() override;

 private:
  struct Entry {
    Handle<RectTransform> box;
    ui::Place portrait, landscape;
    std::optional<float> landscapeScale;  // the box's scale is left alone without one
  };
  std::vector<Entry> entries_;
  int landscape_ = -1;  // not placed yet
};

}  // namespace engine
