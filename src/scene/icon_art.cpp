/*
 * Draws small UI pictures chosen by name. A table pairs each name with a painter function, and the
 * lookups and the drawing all walk that same table. A painter stacks shapes from back to front or
 * places one font symbol, so the order of its calls decides what covers what. Shapes are placed in
 * fractions of the parent's box, with y growing upwards.
 */
#include "scene/icon_art.h"

#include <array>
#include <functional>

#include "platform/ui/ui_factory.h"
#include "scene/colour.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::Image;
using engine::ImageShape;
using engine::ui::Place;

const glm::vec4 kIconInk = Rgb(54, 63, 92);

// A shape placed by fractions of the icon's box (centre and size), so a picture scales with it.
Image& IconShape(engine::Scene& scene, GameObject& parent, const char* name, glm::vec2 centre,
                 glm::vec2 size, const glm::vec4& color, ImageShape shape = ImageShape::Circle) {
  // Half the size on either side of the centre gives the two corners: centre 0.5 and size 0.92
  // span 0.04 to 0.96 of the parent.
  const Place place{centre - size * 0.5f, centre + size * 0.5f, glm::vec2(0.5f), glm::vec2(0.0f),
                    glm::vec2(0.0f)};
  Image& image = engine::ui::CreateImage(scene, name, parent, place, color, shape);
  image.raycastTarget = false;
  return image;
}

// A symbol of the font, its size a share of the icon's height.
void IconSymbol(engine::Scene& scene, GameObject& parent, const char* text, float fontShare,
                const glm::vec4& color, const glm::vec4& outline) {
  // The height is read once, now, so the parent needs its final size before the symbol is drawn.
  // Without a RectTransform 100 stands in, and a share of 0.82 gives a font size of 82.
  const auto* box = parent.GetComponent<engine::RectTransform>();
  const float height = box ? box->size().y : 100.0f;
  engine::Text& symbol =
      CreateBoldText(scene, "Symbol", parent, Place::Fill(), text, height * fontShare, color);
  symbol.raycastTarget = false;
  symbol.outline = true;
  symbol.outlineColor = outline;
  // This width is fixed and does not follow the icon's height as the font size does.
  symbol.outlineWidth = 4.0f;
}

// The hands start at 0.49, just short of the centre, and run up to 0.79 and right to 0.71. The pin
// comes last to cover the joint where they meet.
void PaintClock(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  IconShape(scene, icon, "Rim", {0.5f, 0.5f}, {0.92f, 0.92f}, kIconInk);
  IconShape(scene, icon, "Face", {0.5f, 0.5f}, {0.74f, 0.74f}, Rgb(255, 255, 255));
  IconShape(scene, icon, "Minutes", {0.5f, 0.64f}, {0.07f, 0.3f}, kIconInk, ImageShape::Rectangle);
  IconShape(scene, icon, "Hours", {0.6f, 0.5f}, {0.22f, 0.07f}, kIconInk, ImageShape::Rectangle);
  IconShape(scene, icon, "Pin", {0.5f, 0.5f}, {0.13f, 0.13f}, Rgb(255, 128, 110));
}

void PaintHole(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  IconShape(scene, icon, "Rim", {0.5f, 0.5f}, {0.92f, 0.92f}, Rgb(92, 78, 128));
  IconShape(scene, icon, "Well", {0.5f, 0.5f}, {0.7f, 0.7f}, Rgb(38, 30, 58));
  IconShape(scene, icon, "Glint", {0.4f, 0.38f}, {0.14f, 0.14f}, Rgb(160, 120, 255));
}

// The one painter that reads the background colour; the others leave that parameter unnamed.
void PaintMagnet(engine::Scene& scene, GameObject& icon, const glm::vec4& background) {
  const glm::vec4 red = Rgb(232, 72, 72);
  const glm::vec4 steel = Rgb(214, 220, 232);
  // The bend: the lower half of a disc with its middle cut out of the background.
  Image& bend = IconShape(scene, icon, "Bend", {0.5f, 0.48f}, {0.8f, 0.8f}, red);
  bend.type = engine::ImageType::Filled;
  bend.fillMethod = engine::FillMethod::Radial360;
  bend.fillOrigin = 3;  // from the left, round the bottom, to the right
  bend.fillClockwise = false;
  // Half of a full turn leaves the upper half of the disc undrawn, which makes room for the legs.
  bend.SetFillAmount(0.5f);
  // A whole circle in the background colour, so it has to come after the bend it cuts into. Its
  // upper half lies where the bend is not drawn.
  IconShape(scene, icon, "Gap", {0.5f, 0.48f}, {0.34f, 0.34f}, background);
  for (const float x : {0.28f, 0.72f}) {
    // A leg spans 0.475 to 0.725 in height, starting just below the bend's middle at 0.48, and the
    // tip starts at 0.72. These small overlaps keep seams from showing.
    IconShape(scene, icon, "Leg", {x, 0.6f}, {0.22f, 0.25f}, red, ImageShape::Rectangle);
    IconShape(scene, icon, "Tip", {x, 0.79f}, {0.22f, 0.14f}, steel, ImageShape::Rectangle);
  }
}

void PaintBolt(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  IconSymbol(scene, icon, "\u26A1", 0.82f, Rgb(255, 206, 64), Rgb(120, 72, 10, 0.9f));
}

// The share may exceed 1 because this glyph fills only part of its line's height: an icon 100 high
// gets a font size of 105.
void PaintSpeed(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  IconSymbol(scene, icon, "\u00BB", 1.05f, Rgb(110, 200, 255), Rgb(30, 80, 140, 0.9f));
}

void PaintCoin(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  IconShape(scene, icon, "Edge", {0.5f, 0.5f}, {1.0f, 1.0f}, Rgb(214, 150, 30));
  IconShape(scene, icon, "Face", {0.5f, 0.5f}, {0.8f, 0.8f}, Rgb(255, 204, 64));
  IconShape(scene, icon, "Shine", {0.5f, 0.5f}, {0.46f, 0.46f}, Rgb(255, 226, 130));
}

void PaintHand(engine::Scene& scene, GameObject& icon, const glm::vec4&) {
  // The glyph with its outline stands about a fifth taller than its size: it fits its box.
  IconSymbol(scene, icon, "\u261D", 0.82f, Rgb(255, 255, 255), Rgb(54, 63, 92, 0.9f));
}

using IconPainter = void (*)(engine::Scene&, GameObject&, const glm::vec4&);
// The count is written out, so a new picture needs it raised too. A count larger than the list
// would leave entries with an empty name and a null painter.
constexpr std::array<std::pair<std::string_view, IconPainter>, 7> kIcons = {{
    {"clock", PaintClock},
    {"hole", PaintHole},
    {"magnet", PaintMagnet},
    {"bolt", PaintBolt},
    {"speed", PaintSpeed},
    {"coin", PaintCoin},
    {"hand", PaintHand},
}};

}  // namespace

bool IsIconName(std::string_view name) {
  for (const auto& [known, painter] : kIcons) {
    if (known == name) return true;
  }
  return false;
}

std::string IconNames() {
  std::string names;
  for (const auto& [known, painter] : kIcons) {
    if (!names.empty()) names += ", ";
    names += known;
  }
  return names;
}

// The loop does not stop at a match, so names in the table must stay distinct or several pictures
// would be drawn over each other. Nothing already under parent is removed; a second call adds a
// second picture.
void DrawIcon(engine::Scene& scene, GameObject& parent, std::string_view name,
              const glm::vec4& background) {
  for (const auto& [known, painter] : kIcons) {
    if (known == name) painter(scene, parent, background);
  }
}

}  // namespace scene
