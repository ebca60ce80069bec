/*
 * Registers the factories that build the race's cars from primitive pieces, then hands over to
 * RegisterTrackTemplate. For a car model, pieces are grouped by colour into meshes that are cached
 * per runtime, drawn by chassis, tyre and part objects, and the pointers to those objects are
 * gathered into the Setup of a CarModel. The player's and rivals' bodies are built apart from the
 * models: a physics box with an empty "Model" child, which the car component receives as the place
 * for its model. The factories keep references to the content and the wiring and use them at each
 * spawn.
 */
#include "scene/car_templates.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "core/channels/event_listener.h"
#include "feedback/game_audio.h"
#include "platform/audio/engine_sound.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/templates.h"
#include "platform/tween/tween_animation.h"
#include "platform/tween/tween_manager.h"
#include "race/car_model.h"
#include "race/player_car.h"
#include "race/race_names.h"
#include "scene/channel_wiring.h"
#include "scene/piece_mesh.h"
#include "scene/race_content.h"
#include "scene/track_template.h"

namespace scene {

namespace {

using engine::GameObject;

// A mesh and the materials of its submeshes. The first submesh takes the car's paint when the
// look has painted pieces.
struct PieceLook {
  std::shared_ptr<engine::Mesh> mesh;
  // Entry i belongs to submesh i, so the order here must follow the submesh numbers given out in
  // MakePieceLook.
  std::vector<std::shared_ptr<engine::Material>> materials;
  bool painted = false;
};

std::shared_ptr<engine::Material> Matte(const std::string& name, const glm::vec4& color) {
  auto material = engine::Material::Create(name, color);
  material->glossiness = 0.15f;
  material->rim = 0.2f;
  return material;
}

// Painted pieces go into submesh 0, the others one submesh per colour.
PieceLook MakePieceLook(const std::vector<Piece>& pieces, const glm::vec3& origin,
                        const std::string& name) {
  MeshAssembly assembly;
  PieceLook look;
  // A piece without a colour of its own takes the paint. This has to be known before the loop,
  // because a painted look shifts each coloured submesh up by one.
  look.painted = std::any_of(pieces.begin(), pieces.end(), [](const Piece& p) { return !p.color; });
  std::vector<glm::vec4> colours;
  if (look.painted) {
    // Until the car's colour is set (SetMats), a neutral grey.
    look.materials.push_back(Matte(name + " paint", glm::vec4(0.7f, 0.7f, 0.72f, 1.0f)));
  }
  for (const Piece& piece : pieces) {
    int submesh = 0;
    if (piece.color) {
      // Colours are matched exactly, so two shades that differ slightly get a submesh and a
      // material each.
      auto it = std::find(colours.begin(), colours.end(), *piece.color);
      if (it == colours.end()) {
        colours.push_back(*piece.color);
        look.materials.push_back(Matte(name, *piece.color));
        // The push_back made the old iterator invalid, so it is taken again; the new colour is the
        // last one.
        it = colours.end() - 1;
      }
      // With pieces coloured red, blue, red and one unpainted, the coloured ones go to submeshes
      // 1, 2, 1 and the materials are paint, red, blue. Without a painted piece they go to 0, 1,
      // 0.
      submesh = static_cast<int>(it - colours.begin()) + (look.painted ? 1 : 0);
    }
    // The mesh is built relative to origin, so the object that draws it must stand at origin for
    // the pieces to land where the spec puts them.
    assembly.Add(submesh, piece.shape, piece.position - origin, piece.rotation);
  }
  look.mesh = assembly.Build(name);
  return look;
}

// Where a part stands: the middle of its pieces on the ground, so it grows into place about
// itself and ends at local height 0.
glm::vec3 PartOrigin(const CarPartSpec& part) {
  // A plain mean of the piece positions, whatever their sizes: pieces at (1, 0.5, 2) and (3, 0.5,
  // 2) give (2, 0, 2). The part needs at least one piece, as the sum is divided by their count.
  glm::vec3 sum(0.0f);
  for (const Piece& piece : part.pieces) sum += piece.position;
  sum /= static_cast<float>(part.pieces.size());
  return {sum.x, 0.0f, sum.z};
}

// The tyre lies along x, so its spin turns it about its local x; the hub and a bar across it
// show the spin.
std::vector<Piece> TyrePieces(const TyreSpec& tyre) {
  // The hub is 0.02 wider than the tyre and the bar 0.04 wider, so they stand out 0.01 and 0.02 on
  // each side instead of sharing a face with it. For a radius of 0.3, d is 0.6, the hub is 0.36
  // across and the bar 0.3 long, so the bar stays within the hub.
  const float d = 2.0f * tyre.radius;
  const glm::vec3 axis(0.0f, 0.0f, 90.0f);
  const glm::vec3 centre(0.0f);
  return {
      {{vantrel::ObstacleShape::Cylinder, {d, tyre.width, d}}, centre, axis, tyre.color},
      {{vantrel::ObstacleShape::Cylinder, {0.6f * d, tyre.width + 0.02f, 0.6f * d}},
       centre,
       axis,
       tyre.hub},
      {{vantrel::ObstacleShape::Box, {tyre.width + 0.04f, 0.12f * d, 0.5f * d}},
       centre,
       glm::vec3(0.0f),
       tyre.color},
  };
}

struct ModelLook {
  PieceLook chassis;
  PieceLook tyre;
  std::vector<PieceLook> parts;
};

// Made once per model and run: every car of a model shares them, and a run never meets another
// run's meshes.
struct ModelLooks {
  // Keyed by the spec's address, so a spec must stay in place for as long as the run uses it.
  std::map<const CarModelSpec*, ModelLook> looks;
};

// Builds the look on the first request and returns the stored one after that. The reference stays
// good when further models are added, since a map doesn't move its entries.
const ModelLook& ModelLookOf(engine::Runtime& runtime, const CarModelSpec& model) {
  auto& looks = runtime.State<ModelLooks>().looks;
  auto it = looks.find(&model);
  if (it != looks.end()) return it->second;
  ModelLook look;
  look.chassis = MakePieceLook(model.chassis, glm::vec3(0.0f), model.name + " chassis");
  look.tyre = MakePieceLook(TyrePieces(model.tyre), glm::vec3(0.0f), model.name + " tyre");
  // Kept in the order of model.parts, because BuildCarModel pairs the two lists by index.
  for (const CarPartSpec& part : model.parts) {
    look.parts.push_back(
        MakePieceLook(part.pieces, PartOrigin(part), model.name + " " + part.name));
  }
  return looks.emplace(&model, std::move(look)).first->second;
}

// The renderer starts without a material and then takes the whole list, one for each submesh of
// the mesh.
engine::MeshRenderer& DrawPieces(GameObject& go, const PieceLook& look) {
  auto& renderer = go.AddComponent<engine::MeshRenderer>(look.mesh, nullptr);
  renderer.SetSharedMaterials(look.materials);
  return renderer;
}

engine::ParticleSystem& TyreSmoke(GameObject& go) {
  auto& smoke = go.AddComponent<engine::ParticleSystem>();
  smoke.main().playOnAwake = false;
  smoke.main().startColor = glm::vec4(0.92f, 0.92f, 0.94f, 0.5f);
  smoke.main().startLifetime = 0.5f;
  smoke.main().startSpeed = 0.5f;
  smoke.main().startSize = 0.22f;
  smoke.main().maxParticles = 60;
  // At 28 particles a second living 0.5 s, about 14 are alive at once, well under the cap of 60.
  smoke.emission().rateOverTime = 28.0f;
  smoke.shape().angle = 35.0f;
  smoke.shape().radius = 0.12f;
  smoke.velocityOverLifetime().enabled = true;
  return smoke;
}

// The puff of dust a tyre, the chassis or a part throws up as it lands.
engine::ParticleSystem& LandingDust(engine::Scene& scene, GameObject& model) {
  auto& dust = scene.CreateObject("LandingDust", &model).AddComponent<engine::ParticleSystem>();
  dust.main().playOnAwake = false;
  dust.main().loop = false;
  dust.main().startColor = glm::vec4(1.0f, 0.97f, 0.86f, 0.85f);
  dust.main().startLifetime = 0.45f;
  dust.main().startSpeed = 2.6f;
  dust.main().startSize = 0.2f;
  dust.main().gravityModifier = 0.35f;
  dust.main().maxParticles = 80;
  // With a zero rate the system gives off nothing over time; dust appears only when it is emitted
  // explicitly.
  dust.emission().rateOverTime = 0.0f;
  dust.shape().angle = 80.0f;
  dust.shape().radius = 0.3f;
  return dust;
}

// Creates the object tree first and collects what CarModel needs in setup, which is moved into the
// component near the end. Anything new for the component has to be added to setup before that
// move.
GameObject& BuildCarModel(engine::Scene& scene, const CarModelSpec& spec,
                          const ChannelWiring& wiring) {
  engine::Runtime& runtime = scene.runtime();
  auto& tweens = runtime.RequireService<engine::tween::TweenManager>("a car model");
  const ModelLook& look = ModelLookOf(runtime, spec);
  GameObject& root = scene.CreateObject(spec.name);

  GameObject& chassis = scene.CreateObject("Chassis", &root);
  engine::MeshRenderer& chassisRenderer = DrawPieces(chassis, look.chassis);

  vantrel::CarModel::Setup setup{tweens, runtime.RequireService<vantrel::GameAudio>("a car model"),
                                 chassisRenderer};
  // One full turn about local x every 0.22 s, roughly 4.5 turns a second, repeated without end.
  // Linear easing keeps the speed even from one loop to the next, and FastBeyond360 makes the 360
  // degrees count as a whole turn and not as the same angle.
  engine::tween::TweenAnimationSettings spin;
  spin.property = engine::tween::TweenAnimationSettings::Property::LocalRotate;
  spin.end = glm::vec3(360.0f, 0.0f, 0.0f);
  spin.duration = 0.22f;
  spin.ease = engine::tween::Ease::Linear;
  spin.loops = -1;
  spin.rotateMode = engine::tween::RotateMode::FastBeyond360;
  spin.relative = true;
  spin.autoPlay = false;
  int index = 0;
  for (const glm::vec3& at : spec.tyres) {
    GameObject& tyre = scene.CreateObject("Tyre " + std::to_string(index++), &root);
    tyre.transform().SetLocalPosition(at);
    DrawPieces(tyre, look.tyre);
    setup.tyres.push_back(&tyre.transform());
    setup.tyresAnim.push_back(&tyre.AddComponent<engine::tween::TweenAnimation>(spin));
  }
  index = 0;
  for (const glm::vec3& at : spec.smoke) {
    GameObject& smoke = scene.CreateObject("Smoke " + std::to_string(index++), &root);
    smoke.transform().SetLocalPosition(at);
    setup.tyreSmoke.push_back(&TyreSmoke(smoke));
  }
  GameObject& parts = scene.CreateObject("Parts", &root);
  for (std::size_t i = 0; i < spec.parts.size(); ++i) {
    GameObject& part = scene.CreateObject(spec.parts[i].name, &parts);
    // Puts back the origin that MakePieceLook took out of the part's mesh.
    part.transform().SetLocalPosition(PartOrigin(spec.parts[i]));
    engine::MeshRenderer& renderer = DrawPieces(part, look.parts[i]);
    // Only parts with a painted piece are listed for a colour change, since in the others submesh
    // 0 holds a fixed colour. The chassis renderer is passed to the setup separately.
    if (look.parts[i].painted) setup.meshesToChange.push_back(&renderer);
    setup.carParts.push_back(&part.transform());
    // Pushed in the same pass as carParts, so entry i of both lists means the same part.
    setup.partThresholds.push_back(spec.parts[i].threshold);
  }
  // Silent until the player's car switches it on.
  auto& engineSound = root.AddComponent<engine::EngineSound>(spec.engine);
  engineSound.SetEnabled(false);
  setup.engineSound = &engineSound;
  setup.landingDust = &LandingDust(scene, root);
  auto& model = root.AddComponent<vantrel::CarModel>(std::move(setup));
  wiring.BindTemplateResponses("CarModel", root, model);
  return root;
}

// A car's body: a kinematic box on the car layer, for the finish volume, and where the model
// goes.
GameObject& CarBody(engine::Scene& scene, const char* name, const RaceTuning& tuning,
                    engine::Transform*& modelParent) {
  GameObject& root = scene.CreateObject(name);
  root.SetLayer(vantrel::kCarLayer);
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.SetKinematic(true);
  body.SetUseGravity(false);
  // The box is raised by half its height so that its underside lies at the root's origin: a height
  // of 1.2 puts the centre at 0.6 and the box from 0 to 1.2.
  root.AddComponent<engine::BoxCollider>(tuning.carBodySize,
                                         glm::vec3(0.0f, 0.5f * tuning.carBodySize.y, 0.0f));
  modelParent = &scene.CreateObject("Model", &root).transform();
  return root;
}

// Speed streaks past the player's car while it races.
engine::ParticleSystem& Wind(engine::Scene& scene, GameObject& car) {
  GameObject& go = scene.CreateObject("Wind", &car);
  go.transform().SetLocalPosition({0.0f, 0.9f, 3.5f});
  go.transform().SetLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // emits backwards, along -z
  auto& wind = go.AddComponent<engine::ParticleSystem>();
  wind.main().playOnAwake = false;
  wind.main().startColor = glm::vec4(1.0f, 1.0f, 1.0f, 0.7f);
  wind.main().startLifetime = 0.35f;
  // In its 0.35 s a streak covers 14 * 0.35 = 4.9 units, so it runs from 3.5 in front of the car's
  // origin to about 1.4 behind it.
  wind.main().startSpeed = 14.0f;
  wind.main().startSize = 0.07f;
  wind.main().maxParticles = 80;
  wind.emission().rateOverTime = 70.0f;
  wind.shape().angle = 4.0f;
  wind.shape().radius = 1.6f;
  return wind;
}

}  // namespace

void RegisterRaceTemplates(engine::TemplateRegistry& registry, const RaceContent& content,
                           const ChannelWiring& wiring) {
  for (const CarModelSpec& model : content.models) {
    // Captures the spec inside content.models, not a copy. The list must not be changed after
    // this, both for this reference and for the look cache that uses the spec's address.
    registry.Register(model.templateName(), [&model, &wiring](engine::Scene& scene) -> GameObject& {
      return BuildCarModel(scene, model, wiring);
    });
  }
  const RaceTuning& tuning = content.tuning;
  registry.Register(
      content.prefabs.playerCarPrefab, [&tuning, &wiring](engine::Scene& scene) -> GameObject& {
        engine::Transform* modelParent = nullptr;
        // CarBody has to run before the Setup below is filled: it sets modelParent, which is
        // dereferenced there.
        GameObject& root = CarBody(scene, "PlayerCar", tuning, modelParent);
        auto& car = root.AddComponent<vantrel::PlayerCar>(vantrel::PlayerCar::Setup{
            scene.runtime().RequireService<engine::tween::TweenManager>("the player's car"),
            scene.runtime().RequireService<vantrel::GameAudio>("the player's car"), *modelParent,
            tuning.shifts, tuning.partsFallingCurve, Wind(scene, root),
            wiring.Channel<vantrel::channel::ReachEndPoint>()});
        wiring.BindTemplateResponses("PlayerCar", root, car);
        return root;
      });
  // Unlike the player's car, a rival takes no audio, shift tuning, wind or channel, and no
  // template responses are bound to it.
  registry.Register(content.prefabs.enemyCarPrefab, [&tuning](engine::Scene& scene) -> GameObject& {
    engine::Transform* modelParent = nullptr;
    GameObject& root = CarBody(scene, "EnemyCar", tuning, modelParent);
    root.AddComponent<vantrel::EnemyCar>(
        scene.runtime().RequireService<engine::tween::TweenManager>("a rival's car"), *modelParent);
    return root;
  });
  RegisterTrackTemplate(registry, content);
}

}  // namespace scene
