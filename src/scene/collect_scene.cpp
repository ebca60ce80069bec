#include "scene/collect_scene.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "collect/camera_field_frame.h"
#include "collect/collect_names.h"
#include "collect/destroy_objects.h"
#include "collect/edge_markers.h"
#include "collect/field_backdrop.h"
#include "collect/field_layout.h"
#include "collect/hole_controller.h"
#include "collect/hole_intake.h"
#include "collect/hole_look.h"
#include "collect/hole_parent.h"
#include "collect/magnet.h"
#include "collect/magnet_look.h"
#include "collect/my_timer.h"
#include "collect/score_trigger.h"
#include "collect/speed_trail.h"
#include "collect/timer_warning.h"
#include "core/camera_director.h"
#include "core/notification.h"
#include "core/race_hand_over.h"
#include "feedback/audio_collider.h"
#include "feedback/game_audio.h"
#include "feedback/game_haptics.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/polygon_collider_2d.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/ui_shortcuts.h"
#include "platform/ui/follow_world_point.h"
#include "platform/ui/ui_factory.h"
#include "scene/collect_content.h"
#include "scene/collect_tuning.h"
#include "scene/colour.h"
#include "scene/game_content.h"
#include "scene/hole_meshes.h"
#include "scene/icon_art.h"
#include "scene/obstacle_templates.h"
#include "scene/palette.h"
#include "scene/projectile_templates.h"
#include "scene/start_object.h"
#include "scene/ui_building.h"

namespace scene {

namespace {

using namespace vantrel;
using engine::GameObject;
using engine::ui::Place;

constexpr const char* kSizeUpNotice = "Notice/SizeUp";

// The opening cut into the ground. Every body at the rim is tested against each edge it spans,
// so the outline is as coarse as still looks round once the rim covers it: 20 points reach in
// from the circle by 1.2% of its radius, where the rim starts.
constexpr int kHoleOutlinePoints = 20;
const float kRimInnerRadius = std::cos(glm::pi<float>() / kHoleOutlinePoints);

std::vector<glm::vec2> UnitCircle(int points) {
  std::vector<glm::vec2> circle;
  for (int i = 0; i < points; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(points);
    circle.emplace_back(std::cos(a), std::sin(a));
  }
  return circle;
}

std::shared_ptr<engine::Material> Flat(const char* name, const glm::vec4& color,
                                       engine::Shading shading = engine::Shading::Lit) {
  auto material = engine::Material::Create(name, color, shading);
  material->rim = 0.0f;
  material->glossiness = 0.0f;
  if (color.a < 1.0f) material->blend = engine::BlendMode::Transparent;
  return material;
}

engine::MeshRenderer& Draw(GameObject& go, std::shared_ptr<engine::Mesh> mesh,
                           std::shared_ptr<engine::Material> material, bool shadows) {
  auto& renderer = go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
  renderer.castShadows = shadows;
  return renderer;
}

GameObject& Child(engine::Scene& scene, const char* name, GameObject& parent,
                  const glm::vec3& local = glm::vec3(0.0f)) {
  GameObject& go = scene.CreateObject(name, &parent);
  go.transform().SetLocalPosition(local);
  return go;
}

engine::SphereCollider& Volume(GameObject& go, float radius) {
  auto& volume = go.AddComponent<engine::SphereCollider>(radius);
  volume.SetTrigger(true);
  return volume;
}

// --- The field ---------------------------------------------------------------------------------

struct Field {
  FieldLayout* layout = nullptr;
  engine::PolygonCollider2D* ground2D = nullptr;
  engine::PolygonCollider2D* hole2D = nullptr;
  engine::MeshCollider* cutGround = nullptr;
  engine::BoxCollider* flatGround = nullptr;
  std::shared_ptr<engine::Mesh> groundMesh;
  engine::Transform* borders[4] = {};  // left, right, up, down
};

Field BuildField(engine::Scene& scene, const ChannelWiring& wiring) {
  Field f;
  // The 2D plane of the cut: its objects stay unrotated and unscaled at the origin, so plane
  // points serve as their local points.
  GameObject& plane = scene.CreateObject("Plane2D");
  f.ground2D = &Child(scene, "Ground2D", plane).AddComponent<engine::PolygonCollider2D>();
  f.ground2D->SetPathCount(1);
  GameObject& hole2D = Child(scene, "Hole2D", plane);
  f.hole2D = &hole2D.AddComponent<engine::PolygonCollider2D>();
  f.hole2D->SetPathCount(1);
  f.hole2D->SetPath(0, UnitCircle(kHoleOutlinePoints));

  GameObject& root = scene.CreateObject("Field");
  f.flatGround = &Child(scene, "FlatGround", root).AddComponent<engine::BoxCollider>();
  GameObject& cut = Child(scene, "CutGround", root);
  f.cutGround = &cut.AddComponent<engine::MeshCollider>();
  f.groundMesh = engine::Mesh::Create(engine::MeshData{}, "Cut ground");
  auto groundMaterial = Flat("Ground", Rgb(150, 208, 158));
  Draw(cut, f.groundMesh, groundMaterial, false);

  const char* borderNames[4] = {"LeftBorder", "RightBorder", "UpBorder", "DownBorder"};
  for (int i = 0; i < 4; ++i) f.borders[i] = &Child(scene, borderNames[i], root).transform();

  GameObject& score = Child(scene, "ScoreTrigger", root);
  auto& scoreVolume = score.AddComponent<engine::BoxCollider>();
  scoreVolume.SetTrigger(true);
  score.AddComponent<ScoreTrigger>(&wiring.Channel<vantrel::channel::IncreaseHoleScale>());
  score.AddComponent<AudioCollider>(  // the fall-in cue
      scene.runtime().RequireService<GameAudio>("the fall-in cue"),
      scene.runtime().RequireService<GameHaptics>("the fall-in cue"));
  GameObject& floor = Child(scene, "DestructiveSurface", root);
  auto& floorBox = floor.AddComponent<engine::BoxCollider>();
  floor.AddComponent<DestroyObjects>();

  auto& backdrop = Child(scene, "Backdrop", root).AddComponent<FieldBackdrop>();
  f.layout = &root.AddComponent<FieldLayout>(
      FieldLayout::Parts{*f.borders[0], *f.borders[1], *f.borders[2], *f.borders[3], *f.flatGround,
                         *f.ground2D, scoreVolume, floorBox, groundMaterial, &backdrop});
  f.layout->Apply(LevelField{});
  return f;
}

// --- The hole ----------------------------------------------------------------------------------

engine::ParticleSystem& Particles(GameObject& go, const glm::vec4& color) {
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  particles.main().startColor = color;
  particles.main().playOnAwake = false;
  return particles;
}

// The HUD pieces the hole refers to.
struct HudParts {
  engine::OnScreenJoystick* joystick = nullptr;
  MyTimer* timer = nullptr;
  engine::Image* growthFill = nullptr;
  GameObject* controlTutorial = nullptr;
  engine::Transform* notifications = nullptr;
};

HoleParent& BuildHole(engine::Scene& scene, GameObject& go, const ChannelWiring& wiring,
                      const Field& field, CollectContent& collect, CameraDirector& camera,
                      const CollectTuning& tuning, const HudParts& hud,
                      const RaceBuilder& buildRace) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the hole");
  // The dark well and the rim stay on the opening (HoleLook).
  GameObject& well = scene.CreateObject("HoleWell");
  Draw(well, engine::Mesh::Create(MakeHoleWell(tuning.wellDepth), "Hole well"),
       Flat("Hole inside", Rgb(38, 30, 58)), false)
      .receiveShadows = false;
  GameObject& rim = scene.CreateObject("HoleRim");
  auto rimMaterial = Flat("Hole rim", Rgb(92, 78, 128));
  Draw(rim, engine::Mesh::Create(MakeHoleRim(kRimInnerRadius, 1.09f), "Hole rim"), rimMaterial,
       false);

  engine::SphereCollider& holeColl = Volume(go, tuning.holeCollRadius);
  go.AddComponent<HoleLook>(well.transform(), rim.transform());

  GameObject& fallZone = Child(scene, "FallZone", go);
  fallZone.SetLayer(kFallZoneLayer);
  Volume(fallZone, tuning.fallZoneRadius);
  GameObject& pull = Child(scene, "PullZone", go);
  pull.SetTag(kInvisibleMagnetTag);
  Volume(pull, tuning.pullZoneRadius);

  // The magnet: off (radius 0) until its booster starts it.
  GameObject& magnetObject = Child(scene, "Magnet", go);
  magnetObject.SetTag(kMagnetTag);
  engine::SphereCollider& magnetVolume = Volume(magnetObject, 0.0f);
  GameObject& reach = Child(scene, "Reach", magnetObject, {0.0f, 0.02f, 0.0f});
  auto reachFill = Flat("Magnet reach", Rgb(120, 190, 255, 0.22f), engine::Shading::Unlit);
  auto reachEdge = Flat("Magnet edge", Rgb(150, 215, 255, 0.85f), engine::Shading::Unlit);
  Draw(Child(scene, "Disc", reach), engine::Mesh::Create(MakeDisc(48), "Magnet disc"), reachFill,
       false);
  Draw(Child(scene, "Edge", reach, {0.0f, 0.005f, 0.0f}),
       engine::Mesh::Create(MakeHoleRim(1.0f, 1.04f, 64), "Magnet edge"), reachEdge, false);
  GameObject& pullEffect = Child(scene, "MagnetParticles", magnetObject, {0.0f, 0.1f, 0.0f});
  engine::ParticleSystem& magnetParticles = Particles(pullEffect, Rgb(140, 205, 255));
  magnetParticles.shape().angle = 85.0f;
  magnetParticles.main().startSpeed = -2.2f;
  magnetParticles.main().startLifetime = 0.8f;
  magnetParticles.main().startSize = 0.14f;
  magnetParticles.emission().rateOverTime = 70.0f;
  magnetParticles.velocityOverLifetime().enabled = true;
  magnetParticles.velocityOverLifetime().velocity = {0.0f, 0.6f, 0.0f};
  magnetObject.AddComponent<Magnet>(tweens, magnetParticles, magnetVolume,
                                    wiring.Channel<vantrel::channel::AttractObstacles>(),
                                    tuning.radiusMultiplier, tuning.secForMagnet);
  magnetObject.AddComponent<MagnetLook>(magnetVolume, reach.transform(), reachFill, reachEdge,
                                        magnetParticles);

  // The hole's own effect while collecting, and the burst when it grows.
  GameObject& effectObject = Child(scene, "Effect", go, {0.0f, -0.3f, 0.0f});
  engine::ParticleSystem& effect = Particles(effectObject, Rgb(178, 150, 255, 0.8f));
  effect.shape().angle = 12.0f;
  effect.shape().radius = 0.35f;
  effect.main().startSpeed = 0.9f;
  effect.main().startLifetime = 0.9f;
  effect.main().startSize = 0.1f;
  effect.emission().rateOverTime = 14.0f;
  GameObject& burstObject = Child(scene, "UpgradeBurst", go, {0.0f, 0.05f, 0.0f});
  engine::ParticleSystem& burst = Particles(burstObject, Rgb(255, 226, 120));
  burst.main().loop = false;
  burst.main().duration = 0.4f;
  burst.main().startSpeed = 4.0f;
  burst.main().startLifetime = 0.6f;
  burst.main().startSize = 0.2f;
  burst.main().gravityModifier = 0.6f;
  burst.shape().angle = 70.0f;
  burst.shape().radius = 0.6f;
  burst.emission().rateOverTime = 0.0f;
  burst.emission().bursts = {{0.0f, 36}};

  auto& controller = go.AddComponent<HoleController>(HoleController::Setup{
      tweens, scene.runtime().RequireService<engine::PhysicsWorld>("the hole"),
      &wiring.Channel<vantrel::channel::IgnoreCollision>(), *field.borders[0], *field.borders[1],
      *field.borders[2], *field.borders[3], *field.hole2D, *field.ground2D, *field.cutGround,
      *field.flatGround, *hud.joystick, *collect.upgrades.size, tuning.speedMultiplier,
      tuning.timerForIncreasedSpeed, field.groundMesh});
  go.AddComponent<HoleIntake>(controller, tuning.intake);
  // The race the hole hands over to is built now, on the hole's object, so that the hole is made
  // with it.
  RaceHandOver& race = buildRace(go, *field.layout);
  // The speed booster's streak: warm sparks left along the hole's path while it runs.
  GameObject& trailObject = Child(scene, "SpeedTrail", go, {0.0f, 0.06f, 0.0f});
  engine::ParticleSystem& trail = Particles(trailObject, Rgb(255, 150, 40));
  trail.shape().angle = 80.0f;
  trail.main().startSpeed = 0.35f;
  trail.main().startLifetime = 0.8f;
  trail.main().startSize = 0.4f;
  trail.main().maxParticles = 600;
  trail.emission().rateOverTime = 140.0f;
  trail.velocityOverLifetime().enabled = true;
  trail.velocityOverLifetime().velocity = {0.0f, 0.5f, 0.0f};
  trailObject.AddComponent<SpeedTrail>(controller, trail);
  auto& parent = go.AddComponent<HoleParent>(HoleParent::Setup{
      tweens, scene.runtime().RequireService<GameAudio>("the hole"),
      wiring.Channel<vantrel::channel::TotalScore>(),
      wiring.Channel<vantrel::channel::CollectEnd>(), *collect.upgrades.size, controller, camera,
      *hud.timer, *hud.growthFill, holeColl, *hud.controlTutorial, effect, burst,
      *hud.notifications, kSizeUpNotice, *field.layout, race});
  return parent;
}

CameraDirector& BuildCameraRig(engine::Scene& scene, CollectContent& collect,
                               const CollectTuning& tuning) {
  GameObject& rig = scene.CreateObject("CameraRig");
  auto& camera = rig.AddComponent<engine::VirtualCamera>();
  camera.SetDamping(tuning.cameraDamping);
  camera.SetFieldOfView(CameraDirector::kRestingFieldOfView);
  rig.transform().SetEulerAngles(tuning.views.initialRotations);
  return rig.AddComponent<CameraDirector>(
      scene.runtime().RequireService<engine::tween::TweenManager>("the camera director"), camera,
      *collect.upgrades.size, tuning.views);
}

// --- The HUD -----------------------------------------------------------------------------------

const glm::vec4 kHoleInk = Rgb(60, 46, 92);
const glm::vec4 kGrow = Rgb(160, 120, 255);

HudParts BuildHud(engine::Scene& scene, GameObject& canvas, CollectContent& collect,
                  const CollectTuning& tuning) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the HUD");
  using engine::Image;
  using engine::ImageShape;
  HudParts hud;

  // The joystick's touch area: the screen below the labels. Hidden until play starts.
  engine::OnScreenJoystick& stick = CreateJoystick(scene, canvas, 0.84f);
  stick.gameObject().SetActive(false);
  hud.joystick = &stick;

  // The growth ring in the top left corner, beside the progress bar: fills towards the next
  // growth step around a little hole.
  Image& ring = engine::ui::CreateImage(scene, "Growth", canvas,
                                        Place::At({0.0f, 1.0f}, {36.0f, -36.0f}, {150.0f, 150.0f}),
                                        Rgb(255, 255, 255, 0.9f), ImageShape::Circle);
  ring.raycastTarget = false;
  Image& fill = CreateRadialFill(scene, "Fill", ring.gameObject(), 8.0f, kGrow);
  fill.SetFillAmount(0.0f);
  fill.raycastTarget = false;
  engine::ui::CreateImage(scene, "Hole", ring.gameObject(), Place::Fill(30.0f), kHoleInk,
                          engine::ImageShape::Circle)
      .raycastTarget = false;
  hud.growthFill = &fill;

  // The timer, under the progress bar's plate: a draining clock at the pill's left edge and the
  // time left at its right edge.
  Image& pill =
      CreateRoundedImage(scene, "Timer", canvas,
                         Place::At({0.5f, 1.0f}, {0.0f, -300.0f}, {320.0f, 100.0f}), kCard, 50.0f);
  pill.raycastTarget = false;
  Image& clock = engine::ui::CreateImage(scene, "Clock", pill.gameObject(),
                                         Place::At({0.0f, 0.5f}, {16.0f, 0.0f}, {72.0f, 72.0f}),
                                         kTrack, ImageShape::Circle);
  clock.raycastTarget = false;
  Image& clockFill = CreateRadialFill(scene, "Fill", clock.gameObject(), 6.0f, kAccent);
  clockFill.raycastTarget = false;
  engine::Text& time = CreateBoldText(scene, "Time", pill.gameObject(),
                                      Place::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {196.0f, 88.0f}),
                                      "00:00", 56.0f, kInk);
  time.raycastTarget = false;
  hud.timer = &pill.gameObject().AddComponent<MyTimer>(
      tweens, time, clockFill, *collect.upgrades.time, tuning.additionalTime);
  pill.gameObject().AddComponent<TimerWarning>(
      tweens, scene.runtime().RequireService<GameAudio>("the timer's tick"), *hud.timer, time,
      TimerWarning::Look{kInk, kWarning, tuning.timerWarningPulse});
  pill.gameObject().SetActive(false);

  hud.notifications =
      &engine::ui::CreateRect(scene, "Notifications", canvas,
                              Place::At({0.5f, 0.5f}, {0.0f, 330.0f}, {10.0f, 10.0f}))
           .transform();
  return hud;
}

// The steering hint of the first level: over the hole, clear of its rim, what to do; on the
// start object, a hand that presses and drags towards the hole.
constexpr float kHandSize = 140.0f;
constexpr float kMarkerSize = 110.0f;
const glm::vec4 kMarkerEdge = Rgb(28, 31, 48);
GameObject& BuildControlTutorial(engine::Scene& scene, GameObject& canvas, engine::Transform& hole,
                                 engine::Transform& startObject) {
  auto& tweens = scene.runtime().RequireService<engine::tween::TweenManager>("the steering hint");
  engine::RectTransform& hint =
      engine::ui::CreateRect(scene, "ControlTutorial", canvas, Place::Fill());
  engine::RectTransform& above = engine::ui::CreateRect(
      scene, "Text Anchor", hint.gameObject(), Place::At(glm::vec2(0.5f), {}, {760.0f, 70.0f}));
  engine::Text& text = CreateBoldText(scene, "Text", above.gameObject(), Place::Fill(),
                                      "DRAG TO MOVE THE HOLE", 46.0f, Rgb(255, 255, 255));
  text.outline = true;
  text.outlineColor = kInk;
  text.raycastTarget = false;
  above.gameObject().AddComponent<engine::FollowWorldPoint>(hole, glm::vec3(0.0f, 0.0f, 1.35f),
                                                            text.gameObject());

  // The hand the other hints point with, its fingertip on the pad's play sign (clear of the
  // label beside it), pressing there and dragging up towards the hole.
  engine::RectTransform& press = engine::ui::CreateRect(
      scene, "Finger Anchor", hint.gameObject(), Place::At(glm::vec2(0.5f), {}, glm::vec2(1.0f)));
  engine::RectTransform& moving = engine::ui::CreateRect(
      scene, "Drag", press.gameObject(), Place::At({0.5f, 0.5f}, {}, glm::vec2(kHandSize)));
  // The fingertip, a little left of the glyph's middle, on the sign.
  moving.SetPivot({0.65f, 1.0f});
  DrawIcon(scene, moving.gameObject(), "hand", kInk);
  press.gameObject().AddComponent<engine::FollowWorldPoint>(startObject, kPlaySignPoint,
                                                            moving.gameObject());
  engine::tween::AnchorPos(tweens, moving, {0.0f, 230.0f}, 0.9f)
      .SetEase(engine::tween::Ease::InOutSine)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetUpdate(true);
  return hint.gameObject();
}

// The markers at the screen's edge that point to the last objects out of view: a white plate in
// a dark ring with a tip on its edge, turned towards the object. Over the lit field the ring and
// the tip's dark edge stand out 4.5:1 or better, over the dark trees the plate and the tip's
// white edge do; the tip's middle takes the accent. Their anchors are the canvas's bottom left
// corner, where the markers place them.
void BuildEdgeMarkers(engine::Scene& scene, GameObject& canvas, engine::VirtualCamera& camera,
                      HoleParent& hole, int fewLeft) {
  std::vector<engine::RectTransform*> markers;
  for (int i = 0; i < fewLeft; ++i) {
    engine::RectTransform& marker = engine::ui::CreateRect(
        scene, "Edge Marker", canvas, Place::At({0.0f, 0.0f}, {}, glm::vec2(kMarkerSize)));
    marker.SetPivot(glm::vec2(0.5f));
    engine::ui::CreateImage(scene, "Ring", marker.gameObject(), Place::Fill(), kMarkerEdge,
                            engine::ImageShape::Circle)
        .raycastTarget = false;
    // Its far corner stands 0.3 of the marker beyond the ring: a dark edge inside a thin white
    // one (one of the two stands out over light ground, the other over dark trees), the accent
    // in the middle.
    engine::Image& tip = engine::ui::CreateImage(
        scene, "Tip", marker.gameObject(),
        Place::At({1.0f, 0.5f}, {-0.11f * kMarkerSize, 0.0f}, glm::vec2(0.58f * kMarkerSize)),
        Rgb(255, 255, 255));
    // Turned about its own middle, so that a corner points out along the marker.
    tip.rectTransform()->SetPivot(glm::vec2(0.5f));
    tip.transform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    tip.raycastTarget = false;
    engine::Image& edge = engine::ui::CreateImage(scene, "Edge", tip.gameObject(),
                                                  Place::Fill(0.045f * kMarkerSize), kMarkerEdge);
    edge.raycastTarget = false;
    engine::ui::CreateImage(scene, "Inside", edge.gameObject(), Place::Fill(0.09f * kMarkerSize),
                            kAccent)
        .raycastTarget = false;
    engine::ui::CreateImage(scene, "Plate", marker.gameObject(), Place::Fill(0.06f * kMarkerSize),
                            Rgb(255, 255, 255), engine::ImageShape::Circle)
        .raycastTarget = false;
    engine::ui::CreateImage(scene, "Dot", marker.gameObject(), Place::Fill(0.2f * kMarkerSize),
                            kAccent, engine::ImageShape::Circle)
        .raycastTarget = false;
    marker.gameObject().SetActive(false);
    markers.push_back(&marker);
  }
  canvas.AddComponent<EdgeMarkers>(EdgeMarkers::Setup{camera, hole, std::move(markers), fewLeft});
}

}  // namespace

HoleParent& BuildCollect(engine::Scene& scene, GameContent& content, GameObject& canvas,
                         engine::Transform& startObject, const RaceBuilder& buildRace) {
  CollectContent& collect = *content.collect;
  const CollectTuning& tuning = content.collectTuning;
  Field field = BuildField(scene, content.wiring);
  CameraDirector& camera = BuildCameraRig(scene, collect, tuning);
  HudParts hud = BuildHud(scene, canvas, collect, tuning);
  // The hole's object first: the steering hint follows it, and the hole refers to the hint.
  GameObject& hole = scene.CreateObject("Hole");
  hud.controlTutorial = &BuildControlTutorial(scene, canvas, hole.transform(), startObject);
  camera.gameObject().AddComponent<CameraFieldFrame>(*camera.GetComponent<engine::VirtualCamera>(),
                                                     *field.layout, hole.transform(),
                                                     tuning.fieldFrame);
  HoleParent& parent =
      BuildHole(scene, hole, content.wiring, field, collect, camera, tuning, hud, buildRace);
  BuildEdgeMarkers(scene, canvas, *camera.GetComponent<engine::VirtualCamera>(), parent,
                   tuning.fieldFrame.edgeMarkersFrom);
  return parent;
}

void RegisterCollectTemplates(engine::TemplateRegistry& registry, const GameContent& content) {
  RegisterObstacleTemplates(registry, *content.collect, content.wiring);
  RegisterProjectileTemplates(registry, *content.collect);
  registry.Register(kSizeUpNotice, [](engine::Scene& scene) -> GameObject& {
    GameObject& root = scene.CreateObject("SizeUpNotice");
    auto& rect = root.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({600.0f, 120.0f});
    engine::Text& text =
        CreateBoldText(scene, "Text", root, Place::Fill(), "SIZE UP!", 86.0f, Rgb(255, 236, 140));
    // A dark, solid edge and a shadow: the notice fades out over the trees as well as the field.
    text.outline = true;
    text.outlineColor = Rgb(52, 32, 104);
    text.outlineWidth = 8.0f;
    text.shadow = true;
    root.AddComponent<Notification>(
        scene.runtime().RequireService<engine::tween::TweenManager>("the size-up notice"));
    return root;
  });
}

}  // namespace scene
