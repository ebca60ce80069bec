#include "scene/race_view.h"

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/camera_director.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_factory.h"
#include "race/race_camera.h"
#include "race/rival_markers.h"
#include "scene/channel_wiring.h"
#include "scene/colour.h"
#include "scene/race_content.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::ui::Place;

// A rival's marker: a dark plate with white text (it reads over sky, trees and road alike) and,
// round its edge, a tip that points to the rival, white inside a dark edge.
constexpr glm::vec2 kRivalPlate{230.0f, 72.0f};
constexpr float kRivalTip = 44.0f;
const glm::vec4 kRivalPlateColour = Rgb(40, 44, 66, 0.94f);
// The HUD's top plates that sit on other canvases (the coin counter) end this far below the
// screen's top.
constexpr float kHudTopBand = 150.0f;

// A part of the canvas by its path from it; the race is misassembled without it.
const engine::RectTransform& PartAt(const GameObject& canvas,
                                    std::initializer_list<std::string_view> path) {
  const GameObject* at = &canvas;
  std::string walked;
  for (const std::string_view name : path) {
    walked += "/";
    walked += name;
    at = at->FindChild(name);
    if (!at) throw std::logic_error("the rival markers keep clear of " + walked + ", not built");
  }
  const auto* rect = at->GetComponent<engine::RectTransform>();
  if (!rect) throw std::logic_error("the rival markers keep clear of " + walked + ", no rect");
  return *rect;
}

vantrel::RivalMarkers::Marker BuildRivalMarker(engine::Scene& scene, GameObject& canvas) {
  engine::RectTransform& root = engine::ui::CreateRect(scene, "Rival Marker", canvas,
                                                       Place::At({0.0f, 0.0f}, {}, kRivalPlate));
  root.SetPivot(glm::vec2(0.5f));
  engine::Image& tip = engine::ui::CreateImage(scene, "Tip", root.gameObject(),
                                               Place::At(glm::vec2(0.5f), {}, glm::vec2(kRivalTip)),
                                               kRivalPlateColour);
  tip.raycastTarget = false;
  engine::ui::CreateImage(scene, "Inside", tip.gameObject(), Place::Fill(8.0f), Rgb(255, 255, 255))
      .raycastTarget = false;
  engine::Image& plate = CreateRoundedImage(scene, "Plate", root.gameObject(), Place::Fill(),
                                            kRivalPlateColour, 0.5f * kRivalPlate.y);
  plate.raycastTarget = false;
  engine::Text& label = CreateBoldText(scene, "Text", plate.gameObject(), Place::Fill(8.0f),
                                       "2nd +0 m", 38.0f, Rgb(255, 255, 255));
  label.raycastTarget = false;
  label.shrinkToFit = true;
  root.gameObject().SetActive(false);
  return {&root, tip.rectTransform(), &label};
}

}  // namespace

void BuildRaceView(engine::Scene& scene, GameObject& canvas, vantrel::CameraDirector& director,
                   const ChannelWiring& wiring, const RaceTuning& tuning) {
  auto& raceCamera = director.gameObject().AddComponent<vantrel::RaceCamera>(
      vantrel::RaceCamera::Setup{director, wiring.Channel<vantrel::channel::StartRace>(),
                                 wiring.Channel<vantrel::channel::ChangeShift>(), tuning.camera});
  std::vector<vantrel::RivalMarkers::Marker> markers;
  // One for each rival: every spawn point but the player's.
  for (std::size_t i = 1; i < tuning.carSpawnPoints.size(); ++i) {
    markers.push_back(BuildRivalMarker(scene, canvas));
  }
  // Clear of the dial with its labels, the race's progress bars with the player's name under
  // them, and the HUD's plates at the top.
  std::vector<const engine::RectTransform*> keepClear{
      &PartAt(canvas, {"AccelerationSystem", "AcceleratorMeter"}),
      &PartAt(canvas, {"AccelerationSystem", "RaceProgress"}),
      &PartAt(canvas, {"AccelerationSystem", "Player", "Fill Area", "Handle", "Name Plate"}),
      &PartAt(canvas, {"Level Plate"}), &PartAt(canvas, {"Growth"})};
  GameObject& holder =
      engine::ui::CreateRect(scene, "RivalMarkers", canvas, Place::Fill()).gameObject();
  holder.AddComponent<vantrel::RivalMarkers>(vantrel::RivalMarkers::Setup{
      raceCamera, std::move(markers), kRivalPlate, kRivalTip, std::move(keepClear), kHudTopBand});
}

}  // namespace scene
