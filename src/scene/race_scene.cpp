#include "scene/race_scene.h"

#include <string>

#include "collect/hole_parent.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/store/preference_store.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/ui_factory.h"
#include "race/assemble_button.h"
#include "race/assemble_manager.h"
#include "race/race_names.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/race_content.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace VANTREL;
using engine::GameObject;
using engine::ui::Place;

const glm::vec4 kFireColour = Rgb(255, 112, 86);
const glm::vec4 kFireInk = Rgb(54, 63, 92);

// The fire panel: one big button at the bottom, and over it how many objects are left to fire.
void BuildFirePanel(engine::Scene& scene, GameObject& canvas, const ChannelWiring& wiring,
                    const RaceTuning& tuning) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the fire panel");
  engine::RectTransform& panel = engine::ui::CreateRect(scene, "FirePanel", canvas, Place::Fill());
  engine::Text& counter = CreateBoldText(scene, "Counter", panel.gameObject(),
                                         Place::At({0.5f, 0.0f}, {0.0f, 470.0f}, {600.0f, 110.0f}),
                                         "x0", 80.0f, Rgb(255, 255, 255));
  counter.outline = true;
  counter.outlineColor = Rgb(54, 63, 92, 0.75f);
  counter.outlineWidth = 5.0f;
  counter.raycastTarget = false;

  engine::Button& button = engine::ui::CreateButton(
      scene, "FireButton", panel.gameObject(),
      Place::At({0.5f, 0.0f}, {0.0f, 260.0f}, {520.0f, 190.0f}), "FIRE!", kFireColour);
  if (GameObject* label = button.gameObject().FindChild("Label")) {
    if (auto* text = label->GetComponent<engine::Text>()) {
      text->SetFontSize(96.0f);
      text->outline = true;
      text->outlineColor = kFireInk;
      text->outlineWidth = 4.0f;
    }
  }
  auto& group = button.gameObject().AddComponent<engine::CanvasGroup>();
  // A slow pulse asks for the press.
  engine::tween::Scale(tweens, button.transform(), 1.07f, 0.5f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetUpdate(true);
  auto& fire = button.gameObject().AddComponent<AssembleButton>(AssembleButton::Setup{
      *wiring.HolderChannel<Obstacle_SOandIntChannel_SO>("AssembleButton",
                                                         "_onFireObstaclesWithCountEvent"),
      *wiring.HolderChannel<VoidEventChannel_SO>("AssembleButton", "_OnBuletOver_SO_Void"), group,
      tuning._fireDelay, tuning._maxElementsToFire, &counter});
  button.onClick.AddPersistent([target = engine::Handle<AssembleButton>(&fire)] {
    if (target) target->NewButtonPress();
  });
  panel.gameObject().AddComponent<AssembleManager>(fire, &panel.transform());
}

// The spawn points sit around the hole, placed for its unit scale (the hole is back at scale 1
// when the cars are spawned), so the cars always appear in front of it, wherever it ended.
std::vector<engine::Transform*> BuildSpawnPoints(engine::Scene& scene, HoleParent& hole,
                                                 const RaceTuning& tuning) {
  GameObject& parent = scene.CreateObject("CarSpawnPoints", &hole.gameObject());
  std::vector<engine::Transform*> points;
  for (std::size_t i = 0; i < tuning._carSpawnPoints.size(); ++i) {
    GameObject& point = scene.CreateObject("SpawnPoint " + std::to_string(i), &parent);
    point.transform().SetLocalPosition(tuning._carSpawnPoints[i]);
    points.push_back(&point.transform());
  }
  return points;
}

}  // namespace

void BuildRace(engine::Scene& scene, GameContent& content, GameObject& canvas, HoleParent& hole) {
  engine::Runtime& runtime = scene.runtime();
  const RaceContent& race = *content.race;
  const RaceTuning& tuning = race.tuning;
  // A car's body meets the finish volume only.
  auto& physics = runtime.RequireService<engine::PhysicsWorld>("the race");
  for (int layer = 0; layer < 32; ++layer) {
    physics.SetLayerCollision(kCarLayer, layer, layer == kFinishLayer);
  }
  BuildFirePanel(scene, canvas, content.wiring, tuning);
  hole.SetRace(HoleParent::RaceParts{
      race.prefabs, runtime.RequireService<engine::PreferenceStore>("the car choice"),
      BuildSpawnPoints(scene, hole, tuning), tuning._minOfCarSpeed, tuning._maxCarSpeed,
      tuning._startPosOffset, tuning._easeType});
}

}  // namespace scene
