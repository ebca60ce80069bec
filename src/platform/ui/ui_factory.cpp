/*
 * Builds ready-made UI objects in layers: CreateRect makes and places an object, CreateImage and
 * CreateText add a graphic to it, and the button, slider and input field are put together from
 * those. In these three the component that handles input sits on the background's object, and the
 * other parts are its descendants. The references returned are to components on scene objects, so
 * the caller does not own them.
 */
#include "platform/ui/ui_factory.h"

#include "platform/runtime/scene.h"

namespace engine::ui {

// The size is relative to the anchors: Place::Fill(8) gives anchors 0 to 1 and a size of -16,
// which leaves 8 units free on each side.
void Apply(RectTransform& rt, const Place& p) {
  rt.SetAnchors(p.anchorMin, p.anchorMax);
  rt.SetPivot(p.pivot);
  rt.SetSizeDelta(p.size);
  rt.SetAnchoredPosition(p.position);
}

Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
  GameObject& go = scene.CreateObject(std::move(name));
  go.AddComponent<RectTransform>();
  Canvas& canvas = go.AddComponent<Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

RectTransform& CreateRect(Scene& scene, std::string name, GameObject& parent, const Place& place) {
  GameObject& go = scene.CreateObject(std::move(name), &parent);
  RectTransform& rt = go.AddComponent<RectTransform>();
  Apply(rt, place);
  return rt;
}

Image& CreateImage(Scene& scene, std::string name, GameObject& parent, const Place& place,
                   const glm::vec4& color, ImageShape shape) {
  RectTransform& rt = CreateRect(scene, std::move(name), parent, place);
  Image& image = rt.gameObject().AddComponent<Image>();
  image.SetColor(color);
  image.shape = shape;
  return image;
}

Text& CreateText(Scene& scene, std::string name, GameObject& parent, const Place& place,
                 std::string text, float fontSize, const glm::vec4& color, TextAnchor alignment) {
  RectTransform& rt = CreateRect(scene, std::move(name), parent, place);
  Text& label = rt.gameObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.alignment = alignment;
  // Labels let the pointer through, so a press on a button's caption lands on the background
  // behind it. Set this back to true for a text that must take presses itself.
  label.raycastTarget = false;
  return label;
}

// The corner radius and the font size come from place.size.y, which is the real height only when
// both vertical anchors are equal.
Button& CreateButton(Scene& scene, std::string name, GameObject& parent, const Place& place,
                     std::string label, const glm::vec4& color, const glm::vec4& labelColor) {
  Image& background =
      CreateImage(scene, std::move(name), parent, place, color, ImageShape::RoundedRectangle);
  // Half the height gives fully round ends, up to a limit: a height of 80 gives 40, a height of
  // 120 gives 48.
  background.cornerRadius = std::min(place.size.y * 0.5f, 48.0f);
  GameObject& go = background.gameObject();
  Text& text = CreateText(scene, "Label", go, Place::Fill(8.0f), std::move(label),
                          std::max(place.size.y * 0.42f, 12.0f), labelColor);
  text.fontStyle = FontStyle::Bold;
  Button& button = go.AddComponent<Button>();
  button.targetGraphic = &background;
  return button;
}

Slider& CreateSlider(Scene& scene, std::string name, GameObject& parent, const Place& place,
                     const glm::vec4& background, const glm::vec4& fill) {
  Image& back =
      CreateImage(scene, std::move(name), parent, place, background, ImageShape::RoundedRectangle);
  back.cornerRadius = place.size.y * 0.5f;
  GameObject& go = back.gameObject();
  // This area keeps the full width of the bar. The fill and the handle are siblings inside it, so
  // the handle is placed along the whole bar and not along the shrinking fill.
  RectTransform& area = CreateRect(scene, "Fill Area", go, Place::Fill(0.0f));
  Image& fillImage = CreateImage(scene, "Fill", area.gameObject(), Place::Fill(0.0f), fill,
                                 ImageShape::RoundedRectangle);
  fillImage.cornerRadius = place.size.y * 0.5f;
  fillImage.raycastTarget = false;
  // The handle is anchored to the full height of the area and its size adds 0.3 of that. For a bar
  // 40 high it is 52 wide and 40 + 12 = 52 high, so it stays a circle.
  Image& handle =
      CreateImage(scene, "Handle", area.gameObject(),
                  {glm::vec2(0.0f), glm::vec2(0.0f, 1.0f), glm::vec2(0.5f), glm::vec2(0.0f),
                   glm::vec2(place.size.y * 1.3f, place.size.y * 0.3f)},
                  glm::vec4(1.0f), ImageShape::Circle);
  handle.raycastTarget = false;
  Slider& slider = go.AddComponent<Slider>();
  slider.fillRect = fillImage.rectTransform();
  slider.handleRect = handle.rectTransform();
  // The rectangles were assigned after the component was added, so no earlier update could have
  // placed them.
  slider.UpdateVisuals();
  return slider;
}

InputField& CreateInputField(Scene& scene, std::string name, GameObject& parent, const Place& place,
                             std::string placeholder, float fontSize) {
  Image& back = CreateImage(scene, std::move(name), parent, place, glm::vec4(1.0f),
                            ImageShape::RoundedRectangle);
  back.cornerRadius = 18.0f;
  GameObject& go = back.gameObject();
  // The hint and the text share margin, size and alignment, so typed text starts exactly where the
  // hint did.
  Text& hint = CreateText(scene, "Placeholder", go, Place::Fill(24.0f), std::move(placeholder),
                          fontSize, glm::vec4(0.55f, 0.57f, 0.62f, 1.0f), TextAnchor::MiddleLeft);
  Text& text = CreateText(scene, "Text", go, Place::Fill(24.0f), "", fontSize,
                          glm::vec4(0.16f, 0.18f, 0.24f, 1.0f), TextAnchor::MiddleLeft);
  InputField& field = go.AddComponent<InputField>();
  field.textComponent = &text;
  field.placeholder = &hint;
  return field;
}

}  // namespace engine::ui
