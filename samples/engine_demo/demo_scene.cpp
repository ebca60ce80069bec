/*
 * Builds a small playable scene: a fenced field, a ball steered by an on-screen joystick, shapes
 * that hop when tapped, and a panel whose button fires confetti. BuildDemoScene runs the builders
 * in a fixed order, because the user interface step looks up the roller on the ball and wires the
 * confetti and the audio into the button. After that the components run on their own: each reads
 * the frame's delta time and reaches the objects it was given through handles, which it checks
 * before use. The two field constants are shared by the ball's limits and the ground, stripes and
 * borders, so a new size carries through to them.
 */
#include "engine_demo/demo_scene.h"

#include <cmath>
#include <string>

#include "feedback/audio_manager.h"
#include "feedback/audio_manager_data.h"
#include "feedback/custom_haptic.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/on_screen_joystick.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/services/haptics.h"
#include "platform/store/preference_store.h"
#include "platform/store/resource_store.h"
#include "platform/ui/ui_factory.h"
#include "scene/colour.h"
#include "scene/ui_building.h"

namespace vantrel {

namespace {

using engine::GameObject;
using engine::ui::Place;

// Half extents, measured from the origin: the field runs from -11 to 11 in x and from -17 to 17 in
// z.
constexpr float kFieldHalfWidth = 11.0f;
constexpr float kFieldHalfDepth = 17.0f;

using scene::CreateBoldText;
using scene::CreateJoystick;
using scene::CreateRadialFill;
using scene::CreateRoundedImage;
using scene::Rgb;

// Rolls its object over the field by the joystick's direction.
class DemoRoller : public engine::Component {
 public:
  // Set by BuildUi after the component is added. Until then, or once the joystick is gone, Update
  // leaves the ball where it is.
  engine::Handle<engine::OnScreenJoystick> joystick;
  float speed = 7.0f;
  // Must stay half the scale of the player sphere (1.2). It sets both how close the ball gets to
  // the border and how fast it appears to turn.
  float radius = 0.6f;

 protected:
  void Update() override {
    const engine::OnScreenJoystick* stick = joystick.Get();
    if (!stick) return;
    const glm::vec2 d = stick->direction();
    const float dt = runtime().time().deltaTime;
    if (d == glm::vec2(0.0f) || dt <= 0.0f) return;
    engine::Transform& t = transform();
    glm::vec3 p = t.position() + glm::vec3(d.x, 0.0f, d.y) * speed * dt;
    // The centre stops one radius short of the edge, so the ball's side touches the border instead
    // of sinking into it: x stays within 10.4 and z within 16.4.
    p.x = std::clamp(p.x, -kFieldHalfWidth + radius, kFieldHalfWidth - radius);
    p.z = std::clamp(p.z, -kFieldHalfDepth + radius, kFieldHalfDepth - radius);
    // Measured after the clamp, so a ball pushed straight into a border stops turning, and one
    // pushed at an angle turns only for the part it slides along.
    const glm::vec3 moved = p - t.position();
    t.SetPosition(p);
    // Roll: turn about the axis across the motion by distance / radius.
    const float distance = glm::length(moved);
    // Pressed against a border the ball may not move at all, and normalizing a zero vector would
    // put NaN into the rotation.
    if (distance > 1e-5f) {
      // Up cross motion gives the axis of a forward roll: moving along +z turns about +x, moving
      // along +x turns about -z.
      const glm::vec3 axis = glm::normalize(glm::cross(glm::vec3(0, 1, 0), moved));
      // The angle is in radians: 0.3 units of travel over a radius of 0.6 turns the ball by 0.5.
      // The new turn multiplies from the left, so it is about an axis of the field and not one
      // that has already turned with the ball.
      t.SetRotation(glm::angleAxis(distance / radius, axis) * t.rotation());
    }
  }
};

// Hops when tapped.
class DemoHopper : public engine::Component {
 public:
  void OnTap() override {
    // Taps in mid-air are ignored, so hops cannot be stacked. With a start speed of 6 and a pull
    // of 20, a hop rises about 6 * 6 / (2 * 20) = 0.9 units and lasts about 0.6 seconds.
    if (height_ <= 0.0f) velocity_ = 6.0f;
  }

 protected:
  // The resting height differs per shape, so it is taken from where the shape was placed. Moving
  // the shape vertically later has no lasting effect, as the next hop writes y from this value.
  void Start() override { baseY_ = transform().position().y; }
  void Update() override {
    const float dt = runtime().time().deltaTime;
    // At rest the position is left alone. Both tests are needed: right after a tap the height is
    // still zero, and near the top of a hop the speed may pass through zero.
    if (velocity_ == 0.0f && height_ <= 0.0f) return;
    velocity_ -= 20.0f * dt;
    height_ = std::max(0.0f, height_ + velocity_ * dt);
    // Landing sets the speed to exactly zero, which the comparison at the top of Update relies on
    // to see the shape as resting.
    if (height_ <= 0.0f) velocity_ = 0.0f;
    glm::vec3 p = transform().position();
    p.y = baseY_ + height_;
    transform().SetPosition(p);
  }

 private:
  float baseY_ = 0.0f, height_ = 0.0f, velocity_ = 0.0f;
};

// Charges the fill bar over time; the button fires confetti and empties it.
class DemoPanel : public engine::Component {
 public:
  engine::Handle<engine::Image> charge;
  engine::Handle<engine::Image> ring;
  engine::Handle<engine::Text> status;
  engine::Handle<engine::ParticleSystem> confetti;
  engine::Handle<engine::GameObject> player;

  // Without the bar or the particle system nothing happens at all: the charge is kept and the
  // burst is not counted.
  void Fire() {
    engine::Image* bar = charge.Get();
    engine::ParticleSystem* fx = confetti.Get();
    if (!bar || !fx) return;
    const glm::vec4 colors[] = {Rgb(255, 138, 128), Rgb(255, 214, 102), Rgb(128, 203, 255),
                                Rgb(178, 235, 170), Rgb(206, 160, 255)};
    // The count is read before it goes up, so the first burst takes the first colour and the sixth
    // starts the round again.
    fx->main().startColor = colors[bursts_ % 5];
    // The player ball spins as it rolls, so the emitter stays upright apart from it.
    if (engine::GameObject* ball = player.Get()) {
      fx->transform().SetPosition(ball->transform().position() + glm::vec3(0.0f, 0.6f, 0.0f));
    }
    // An empty bar gives 12 pieces and a full one 60; at 0.35 it is 12 + 16.8, cut down to 28. The
    // fill has to be read here, before the bar is emptied below.
    fx->Emit(static_cast<int>(12 + 48 * bar->fillAmount()));
    ++bursts_;
    bar->SetFillAmount(0.0f);
    if (engine::Text* s = status.Get()) s->SetText("Bursts: " + std::to_string(bursts_));
  }

 protected:
  void Update() override {
    const float dt = runtime().time().deltaTime;
    // An empty bar takes three seconds to fill.
    if (engine::Image* bar = charge.Get()) bar->SetFillAmount(bar->fillAmount() + dt / 3.0f);
    if (engine::Image* r = ring.Get()) {
      // The ring goes round once every four seconds: at 5 seconds, 5 / 4 = 1.25 leaves a quarter
      // filled. The remainder is taken in double and narrowed afterwards, so the result keeps its
      // precision as the time grows.
      r->SetFillAmount(static_cast<float>(std::fmod(runtime().time().time / 4.0, 1.0)));
    }
  }

 private:
  int bursts_ = 0;
};

// Creates a material for each call, named after the object, so that BuildWorld can change the
// shine of the ground or the ball without touching the other shapes. The yaw is in degrees.
GameObject& Shape(engine::Scene& scene, const char* name, engine::PrimitiveType type,
                  const glm::vec3& position, const glm::vec3& scale, const glm::vec4& color,
                  float yaw = 0.0f) {
  GameObject& go = scene.CreateObject(name);
  go.transform().SetPosition(position);
  go.transform().SetLocalScale(scale);
  go.transform().SetEulerAngles({0.0f, yaw, 0.0f});
  auto material = engine::Material::Create(std::string(name) + " Material", color);
  go.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh(type), material);
  return go;
}

// Hands the ball back through player, which is set only near the end, just before the follow
// camera needs it.
void BuildWorld(engine::Scene& scene, GameObject*& player) {
  GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.backgroundTop = Rgb(141, 190, 240);
  camera.backgroundBottom = Rgb(252, 226, 208);
  camera.fogStart = 22.0f;
  camera.fogEnd = 60.0f;

  GameObject& sun = scene.CreateObject("Sun");
  sun.transform().SetEulerAngles({52.0f, -35.0f, 0.0f});
  sun.AddComponent<engine::Light>();

  // The plane mesh is 10 units across at scale 1, hence the division by 5: a half width of 11
  // gives scale 2.2, which is 22 units.
  GameObject& ground =
      Shape(scene, "Ground", engine::PrimitiveType::Plane, {0, 0, 0},
            {kFieldHalfWidth / 5.0f, 1.0f, kFieldHalfDepth / 5.0f}, Rgb(150, 208, 170));
  ground.GetComponent<engine::MeshRenderer>()->castShadows = false;
  ground.GetComponent<engine::MeshRenderer>()->sharedMaterial()->rim = 0.0f;
  ground.GetComponent<engine::MeshRenderer>()->sharedMaterial()->glossiness = 0.0f;
  // Mown stripes across the field give the eye a sense of depth.
  auto stripe = engine::Material::Create("Stripe", Rgb(140, 200, 162));
  stripe->rim = 0.0f;
  stripe->glossiness = 0.0f;
  // Centres run from -15 to 13 in steps of 4, which makes eight stripes. Each is 2 units deep, so
  // equal bands of plain ground lie between them.
  for (float z = -kFieldHalfDepth + 2.0f; z < kFieldHalfDepth; z += 4.0f) {
    GameObject& s = scene.CreateObject("Stripe", &ground);
    // Lifted slightly off the ground, since two surfaces at the same height would flicker against
    // each other.
    s.transform().SetPosition({0.0f, 0.01f, z});
    // The scale is relative to the ground, the stripe's parent. Width 1 therefore spans the whole
    // field, and in depth 2 / 34 of the ground's 34 units is 2 units.
    s.transform().SetLocalScale({1.0f, 1.0f, 2.0f / (kFieldHalfDepth * 2.0f)});
    auto& r = s.AddComponent<engine::MeshRenderer>(
        engine::PrimitiveMesh(engine::PrimitiveType::Plane), stripe);
    r.castShadows = false;
  }
  // A darker border strip around the field.
  Shape(scene, "Border North", engine::PrimitiveType::Box, {0, 0.25f, kFieldHalfDepth + 0.4f},
        {kFieldHalfWidth * 2 + 1.6f, 0.5f, 0.8f}, Rgb(118, 176, 150));
  Shape(scene, "Border South", engine::PrimitiveType::Box, {0, 0.25f, -kFieldHalfDepth - 0.4f},
        {kFieldHalfWidth * 2 + 1.6f, 0.5f, 0.8f}, Rgb(118, 176, 150));
  // The side strips are as long as the field and end where the north and south strips begin; those
  // are 1.6 longer than the field is wide, to close the corners. Each strip is 0.8 thick and
  // centred 0.4 outside the edge, so its inner face lies on the edge.
  Shape(scene, "Border West", engine::PrimitiveType::Box, {-kFieldHalfWidth - 0.4f, 0.25f, 0},
        {0.8f, 0.5f, kFieldHalfDepth * 2}, Rgb(118, 176, 150));
  Shape(scene, "Border East", engine::PrimitiveType::Box, {kFieldHalfWidth + 0.4f, 0.25f, 0},
        {0.8f, 0.5f, kFieldHalfDepth * 2}, Rgb(118, 176, 150));

  struct Item {
    const char* name;
    engine::PrimitiveType type;
    glm::vec3 position, scale;
    glm::vec4 color;
    float yaw;
  };
  // Each y rests its shape on the ground: half the y scale for boxes and spheres, the full y scale
  // for cylinders and the capsule, whose meshes are 2 units tall. Change the two together.
  const Item items[] = {
      {kDemoMarkerBox,
       engine::PrimitiveType::Box,
       {-3.2f, 0.8f, 4.5f},
       glm::vec3(1.6f),
       Rgb(246, 128, 116),
       20.0f},
      {"Sky Sphere",
       engine::PrimitiveType::Sphere,
       {3.4f, 0.9f, 3.0f},
       glm::vec3(1.8f),
       Rgb(120, 182, 242),
       0.0f},
      {"Sun Cylinder",
       engine::PrimitiveType::Cylinder,
       {0.6f, 0.9f, 8.5f},
       {1.4f, 0.9f, 1.4f},
       Rgb(255, 206, 102),
       0.0f},
      {"Lilac Capsule",
       engine::PrimitiveType::Capsule,
       {-4.5f, 1.0f, 10.5f},
       glm::vec3(1.0f),
       Rgb(190, 160, 240),
       0.0f},
      {"Peach Box",
       engine::PrimitiveType::Box,
       {4.6f, 0.6f, 9.0f},
       {1.2f, 1.2f, 2.4f},
       Rgb(255, 176, 140),
       -25.0f},
      {"Mint Sphere",
       engine::PrimitiveType::Sphere,
       {-3.4f, 0.55f, -2.5f},
       glm::vec3(1.1f),
       Rgb(150, 226, 200),
       0.0f},
      {"Rose Cylinder",
       engine::PrimitiveType::Cylinder,
       {3.3f, 0.5f, -4.0f},
       {1.0f, 0.5f, 1.0f},
       Rgb(244, 150, 190),
       0.0f},
  };
  for (const Item& item : items) {
    GameObject& go =
        Shape(scene, item.name, item.type, item.position, item.scale, item.color, item.yaw);
    go.AddComponent<DemoHopper>();
  }

  player = &Shape(scene, kDemoPlayer, engine::PrimitiveType::Sphere, {0.0f, 0.6f, 0.0f},
                  glm::vec3(1.2f), Rgb(255, 255, 252));
  player->GetComponent<engine::MeshRenderer>()->sharedMaterial()->glossiness = 0.6f;

  GameObject& vcamObject = scene.CreateObject("Follow Camera");
  vcamObject.transform().SetEulerAngles({42.0f, 0.0f, 0.0f});
  auto& vcam = vcamObject.AddComponent<engine::VirtualCamera>();
  vcam.SetFollow(&player->transform());
  // Seen from 11 up and 10.5 back, the ball lies about 46 degrees down, while the camera is
  // pitched 42. The ball thus sits a little below the middle of the view, leaving more room for
  // the field ahead.
  vcam.SetFollowOffset({0.0f, 11.0f, -10.5f});
  vcam.SetDamping(glm::vec3(0.35f));
  vcam.SetFieldOfView(55.0f);
}

engine::ParticleSystem& BuildConfetti(engine::Scene& scene, GameObject& player) {
  (void)player;
  GameObject& go = scene.CreateObject("Confetti");
  auto& fx = go.AddComponent<engine::ParticleSystem>();
  // The system emits nothing by itself: it does not start on its own and its rate is zero.
  // Confetti comes only from the Emit call in DemoPanel::Fire.
  fx.main().playOnAwake = false;
  fx.main().loop = false;
  fx.main().startSpeed = 7.0f;
  fx.main().startLifetime = 1.4f;
  fx.main().startSize = 0.35f;
  fx.main().gravityModifier = 0.9f;
  fx.emission().rateOverTime = 0.0f;
  fx.shape().angle = 35.0f;
  return fx;
}

// The player must already carry its DemoRoller, because the result of the lookup is used without a
// check. The audio must outlive the button, whose click handler keeps a reference to it.
void BuildUi(engine::Scene& scene, engine::ParticleSystem& confetti, GameObject& player,
             GameAudio& audio) {
  using namespace engine;
  Canvas& canvas = ui::CreateCanvas(scene, "Demo Canvas");
  GameObject& root = canvas.gameObject();

  // The joystick's touch area: everything below the panel.
  player.GetComponent<DemoRoller>()->joystick = &CreateJoystick(scene, root, 0.78f);

  Image& panel = CreateRoundedImage(scene, "Panel", root,
                                    Place::At({0.5f, 1.0f}, {0.0f, -56.0f}, {980.0f, 330.0f}),
                                    Rgb(255, 255, 255, 0.88f), 44.0f);
  GameObject& p = panel.gameObject();
  CreateBoldText(scene, "Title", p, Place::At({0.0f, 1.0f}, {52.0f, -36.0f}, {640.0f, 84.0f}),
                 "Vantrel", 72.0f, Rgb(54, 63, 92), TextAnchor::MiddleLeft);
  Text& hint = ui::CreateText(
      scene, "Hint", p, Place::At({0.0f, 1.0f}, {52.0f, -124.0f}, {640.0f, 50.0f}),
      "Drag below to roll the ball", 34.0f, Rgb(104, 112, 138), TextAnchor::MiddleLeft);
  (void)hint;
  Text& status =
      ui::CreateText(scene, "Status", p, Place::At({0.0f, 0.0f}, {52.0f, 92.0f}, {400.0f, 44.0f}),
                     "Bursts: 0", 30.0f, Rgb(104, 112, 138), TextAnchor::MiddleLeft);

  // The charge bar: a rounded track with a filled bar on top.
  Image& track = CreateRoundedImage(scene, "Charge Track", p,
                                    Place::At({0.0f, 0.0f}, {52.0f, 40.0f}, {520.0f, 36.0f}),
                                    Rgb(226, 231, 242), 18.0f);
  // Fills the whole track as its child; the fill amount then decides how much of it is drawn, so
  // the bar's size never changes.
  Image& fill = CreateRoundedImage(scene, "Charge Fill", track.gameObject(), Place::Fill(),
                                   Rgb(255, 150, 112), 18.0f);
  fill.type = ImageType::Filled;
  fill.fillMethod = FillMethod::Horizontal;
  // Starts partly charged, so a press right away already gives a visible burst, and the bar is
  // full after about two seconds.
  fill.SetFillAmount(0.35f);

  Button& button = ui::CreateButton(scene, "Burst Button", p,
                                    Place::At({1.0f, 0.5f}, {-56.0f, -20.0f}, {280.0f, 120.0f}),
                                    "Burst!", Rgb(255, 128, 110));
  button.gameObject().GetComponentInChildren<Text>()->shadow = true;

  // A small radial clock beside the title.
  Image& ringBack =
      ui::CreateImage(scene, "Clock", p, Place::At({0.0f, 0.0f}, {596.0f, 28.0f}, {60.0f, 60.0f}),
                      Rgb(226, 231, 242), ImageShape::Circle);
  ringBack.raycastTarget = false;
  Image& ring =
      CreateRadialFill(scene, "Clock Fill", ringBack.gameObject(), 8.0f, Rgb(128, 186, 255));
  ring.raycastTarget = false;

  Image& pill = CreateRoundedImage(scene, "Keys", root,
                                   Place::At({0.5f, 0.0f}, {0.0f, 48.0f}, {960.0f, 76.0f}),
                                   Rgb(54, 63, 92, 0.55f), 38.0f);
  // The label's backing lies over the joystick's touch area, so it must let touches through for a
  // drag that starts there to steer.
  pill.raycastTarget = false;
  ui::CreateText(scene, "Label", pill.gameObject(), Place::Fill(),
                 "Arrows, WASD or a gamepad steer too. Tap a shape to hop.", 30.0f,
                 Rgb(255, 255, 255));

  auto& controller = p.AddComponent<DemoPanel>();
  controller.charge = &fill;
  controller.ring = &ring;
  controller.status = &status;
  controller.confetti = &confetti;
  controller.player = &player;
  // The handler holds the panel by handle and looks it up at each click, so a click after the
  // panel is gone still sounds but fires nothing.
  Handle<DemoPanel> target(&controller);
  button.onClick.AddPersistent([target, &audio] {
    audio.Button();
    if (DemoPanel* d = target.Get()) d->Fire();
  });
}

}  // namespace

void BuildDemoScene(engine::Scene& scene) {
  GameObject* player = nullptr;
  BuildWorld(scene, player);
  player->AddComponent<DemoRoller>();
  engine::ParticleSystem& confetti = BuildConfetti(scene, *player);
  // The game's sound and haptics, so the demo's button clicks like the game's.
  engine::Runtime& runtime = scene.runtime();
  auto& prefs = runtime.RequireService<engine::PreferenceStore>("the demo's sound");
  const AudioData sounds =
      ReadAudioData(runtime.RequireService<engine::ResourceStore>("the demo's sound"));
  // Problems in the sound data are logged and do not stop the demo, which carries on with whatever
  // was read.
  for (const std::string& problem : sounds.problems) engine::log::Error("{}", problem);
  GameObject& audioObject = scene.CreateObject("AudioManager");
  // Made before the audio manager, which takes it as an argument.
  auto& haptics = scene.CreateObject("CustomHaptic")
                      .AddComponent<CustomHaptic>(
                          runtime, prefs, runtime.RequireService<engine::Haptics>("the demo"));
  AudioManager& audio = AddAudioManager(audioObject, sounds, prefs, haptics);
  BuildUi(scene, confetti, *player, audio);
}

}  // namespace vantrel
