#include "scene/start_object.h"

#include "core/start_tap_area.h"
#include "feedback/game_audio.h"
#include "flow/start_button.h"
#include "platform/input/main_action.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/shortcuts.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/fit_to_world_area.h"
#include "platform/ui/follow_world_point.h"
#include "platform/ui/ui_factory.h"
#include "scene/channel_wiring.h"
#include "scene/colour.h"
#include "scene/palette.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using engine::GameObject;
using engine::ui::Place;

// Where the pad lies: on the ground just in front of the hole's starting place, where a thumb
// starts a drag.
constexpr glm::vec3 kPadSize = kStartPadSize;
// The label stands to the right of the play sign, and is drawn no bigger than the part of the
// pad between the sign and the pad's right end (where the pad's oval is still deep enough).
constexpr glm::vec3 kLabelPoint{0.3f, kPadSize.y, 0.0f};
constexpr glm::vec2 kLabelArea{1.8f, 0.8f};

std::shared_ptr<engine::Material> Unlit(const char* name, const glm::vec4& color) {
  auto material = engine::Material::Create(name, color, engine::Shading::Unlit);
  material->rim = 0.0f;
  material->glossiness = 0.0f;
  return material;
}

// A play sign lying on the pad, pointing right as on every player, a unit across.
engine::MeshData PlaySign() {
  engine::MeshData m;
  m.positions = {{-0.35f, 0.0f, 0.5f}, {0.55f, 0.0f, 0.0f}, {-0.35f, 0.0f, -0.5f}};
  m.normals.assign(3, glm::vec3(0.0f, 1.0f, 0.0f));
  m.indices = {0, 1, 2};
  return m;
}

}  // namespace

GameObject& BuildStartObject(engine::Scene& scene, const ChannelWiring& wiring,
                             GameObject& canvas) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the start object");
  GameObject& start = scene.CreateObject("StartButton");
  start.transform().SetPosition(kStartPadCentre);
  // Taps hit colliders: one box over the whole pad and its label.
  auto& tapArea = start.AddComponent<engine::BoxCollider>(glm::vec3(kPadSize.x, 0.6f, kPadSize.z));
  start.AddComponent<vantrel::StartButton>(
      wiring.Channel<vantrel::channel::GameStart>(),
      scene.runtime().RequireService<vantrel::GameAudio>("the start object"));
  start.AddComponent<engine::MainAction>();  // the keys start play wherever the mouse is

  // What is drawn breathes; the collider stays put.
  GameObject& look = scene.CreateObject("Pad", &start);
  GameObject& rim = scene.CreateObject("Rim", &look);
  rim.transform().SetLocalScale(kPadSize + glm::vec3(0.16f, 0.0f, 0.16f));
  rim.transform().SetLocalPosition({0.0f, -0.01f, 0.0f});
  rim.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh(engine::PrimitiveType::Cylinder),
                                         Unlit("Start Pad Rim", Rgb(255, 255, 255)))
      .castShadows = false;
  GameObject& pad = scene.CreateObject("Top", &look);
  pad.transform().SetLocalScale(kPadSize);  // the cylinder is 2 high: its top at kPadSize.y
  auto& padRenderer = pad.AddComponent<engine::MeshRenderer>(
      engine::PrimitiveMesh(engine::PrimitiveType::Cylinder), Unlit("Start Pad", kButton));
  padRenderer.castShadows = false;
  GameObject& sign = scene.CreateObject("Play", &look);
  sign.transform().SetLocalPosition(kPlaySignPoint + glm::vec3(0.0f, 0.005f, 0.0f));
  sign.transform().SetLocalScale(glm::vec3(0.56f));
  sign.AddComponent<engine::MeshRenderer>(engine::Mesh::Create(PlaySign(), "Play sign"),
                                          Unlit("Play Sign", Rgb(255, 255, 255)))
      .castShadows = false;
  engine::tween::Scale(tweens, look.transform(), 1.06f, 0.7f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetUpdate(true);

  // The label, on the pad to the right of the play sign, shown while the pad is.
  engine::RectTransform& holder = engine::ui::CreateRect(
      scene, "Start Label", canvas, Place::At(glm::vec2(0.5f), {}, {420.0f, 90.0f}));
  engine::Text& label = CreateBoldText(scene, "Text", holder.gameObject(), Place::Fill(),
                                       "TAP TO PLAY", 42.0f, Rgb(255, 255, 255));
  label.outline = true;
  label.outlineColor = kButtonEdge;
  label.raycastTarget = false;  // the press goes through to the pad
  holder.gameObject().AddComponent<engine::FollowWorldPoint>(start.transform(), kLabelPoint,
                                                             label.gameObject());
  label.gameObject().AddComponent<engine::FitToWorldArea>(start.transform(), kLabelPoint,
                                                          kLabelArea, label);
  // Where the label stands out past the pad (the camera draws back as the hole grows), the
  // tap area reaches under it.
  start.AddComponent<vantrel::StartTapArea>(tapArea, holder, kLabelPoint);
  return start;
}

}  // namespace scene
