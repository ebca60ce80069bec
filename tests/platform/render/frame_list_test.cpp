/*
 * Checks how GatherFrame turns a scene into a FrameList: which renderers become opaque draws,
 * transparent draws or shadow casters, in what order they come, and which camera, light and
 * particle data go with them. The Gather fixture owns a runtime and one FrameList; a test fills
 * the scene, calls GatherNow and looks at the copy it returns. Draws point at meshes and materials
 * that the scene's objects hold, so the tests compare addresses while the scene is still alive.
 * Tables of cases drive the parts where one rule has many variations.
 */
#include "platform/render/frame_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/runtime.h"

namespace engine {
namespace {

// The ordering tests pass a name of their own, since the material's name is how they tell one draw
// from another.
std::shared_ptr<Material> Opaque(const std::string& name = "Opaque") {
  return Material::Create(name, glm::vec4(1.0f));
}

std::shared_ptr<Material> Transparent(const std::string& name = "Transparent") {
  auto m = Material::Create(name, {1.0f, 1.0f, 1.0f, 0.5f});
  m->blend = BlendMode::Transparent;
  return m;
}

// A box whose two halves of its index list are drawn by separate materials.
std::shared_ptr<Mesh> TwoPartBox() {
  auto mesh = Mesh::Create(MakeBox(), "TwoPartBox");
  // Each range is a first index and a count. A list of 36 indices would give {0, 18} and {18, 18},
  // six whole triangles each; a half that is no multiple of 3 would split a triangle.
  const auto half = static_cast<std::uint32_t>(mesh->data().indices.size() / 2);
  mesh->SetSubmeshes({{0, half}, {half, half}});
  return mesh;
}

// A camera at the origin looking along +z, so that an object's distance is its z.
class Gather : public ::testing::Test {
 protected:
  Camera& AddCamera() {
    GameObject& go = scene().CreateObject("Camera");
    auto& camera = go.AddComponent<Camera>();
    // The fog and background numbers all differ from one another, so a test that compares them
    // notices if top and bottom or start and end are mixed up.
    camera.fogStart = 7.0f;
    camera.fogEnd = 70.0f;
    camera.backgroundTop = {0.1f, 0.2f, 0.3f, 1.0f};
    camera.backgroundBottom = {0.4f, 0.5f, 0.6f, 1.0f};
    return camera;
  }
  MeshRenderer& AddRenderer(float z, std::shared_ptr<Material> material) {
    GameObject& go = scene().CreateObject("Shape");
    go.transform().SetPosition({0.0f, 0.0f, z});
    return go.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), std::move(material));
  }
  // Gathers into the same frame_ on every call and returns a copy. A second call in one test
  // therefore starts from a list that is already filled, which shows whether old entries are
  // cleared.
  FrameList GatherNow() {
    GatherFrame(scene(), 1.0f, frame_);
    return frame_;
  }
  Scene& scene() { return runtime_.scene(); }

  Runtime runtime_;
  FrameList frame_;
};

// One change to a plain opaque box, and the list sizes expected after it. The setup is a bare
// function pointer, so the lambdas in the table cannot capture anything.
struct RendererCase {
  const char* name;
  void (*setup)(MeshRenderer&);
  std::size_t opaque, transparent, casters;
};

class GatherRenderer : public Gather, public ::testing::WithParamInterface<RendererCase> {};

TEST_P(GatherRenderer, LandsInTheListsItBelongsTo) {
  AddCamera();
  MeshRenderer& r = AddRenderer(10.0f, Opaque());
  // Runs after the renderer has been added and before gathering, so a case can alter its object,
  // mesh, materials or flags.
  GetParam().setup(r);
  const FrameList f = GatherNow();
  EXPECT_EQ(f.opaque.size(), GetParam().opaque);
  EXPECT_EQ(f.transparent.size(), GetParam().transparent);
  EXPECT_EQ(f.shadowCasters.size(), GetParam().casters);
}

// The first row is the unchanged box, and the three numbers are opaque draws, transparent draws
// and shadow casters. Colour draws need a material, while casting needs only an active, enabled
// renderer with a filled mesh and castShadows on. The last argument supplies the test names, which
// GoogleTest requires to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatherRenderer,
    ::testing::Values(
        RendererCase{"Opaque", [](MeshRenderer&) {}, 1, 0, 1},
        RendererCase{"Transparent", [](MeshRenderer& r) { r.SetSharedMaterial(Transparent()); }, 0,
                     1, 1},
        RendererCase{"InactiveObject", [](MeshRenderer& r) { r.gameObject().SetActive(false); }, 0,
                     0, 0},
        RendererCase{"DisabledRenderer", [](MeshRenderer& r) { r.SetEnabled(false); }, 0, 0, 0},
        RendererCase{"MarkedForDestruction",
                     [](MeshRenderer& r) { r.scene().Destroy(r.gameObject()); }, 0, 0, 0},
        RendererCase{"NoMesh", [](MeshRenderer& r) { r.SetMesh(nullptr); }, 0, 0, 0},
        RendererCase{"EmptyMesh", [](MeshRenderer& r) { r.SetMesh(Mesh::Create(MeshData{})); }, 0,
                     0, 0},
        // A mesh with nothing to colour it still shades the ground under it.
        RendererCase{"NoMaterial", [](MeshRenderer& r) { r.SetSharedMaterials({}); }, 0, 0, 1},
        RendererCase{"EmptyMaterialSlot", [](MeshRenderer& r) { r.SetSharedMaterials({nullptr}); },
                     0, 0, 1},
        RendererCase{"CastsNoShadow", [](MeshRenderer& r) { r.castShadows = false; }, 1, 0, 0},
        RendererCase{"OneMaterialPerSubmesh",
                     [](MeshRenderer& r) {
                       // Two submeshes with two materials make two draws but a single caster:
                       // shadows are counted per renderer, not per submesh.
                       r.SetMesh(TwoPartBox());
                       r.SetSharedMaterials({Opaque(), Transparent()});
                     },
                     1, 1, 1},
        RendererCase{"MoreMaterialsThanSubmeshes",
                     [](MeshRenderer& r) {
                       // The plain box stays in place here, so the second material has no submesh
                       // to colour and adds no draw.
                       r.SetSharedMaterials({Opaque(), Transparent()});
                     },
                     1, 0, 1}),
    [](const ::testing::TestParamInfo<RendererCase>& p) { return std::string(p.param.name); });

TEST_F(Gather, DrawsCarryTheirSubmeshPlacementAndDistance) {
  AddCamera();
  MeshRenderer& r = AddRenderer(10.0f, nullptr);
  // The distance is sqrt(3 * 3 + 4 * 4) = 5, measured in a straight line and not along z. The
  // centre lies about 37 degrees off the +z axis, beyond the 30 the camera sees, but the stretched
  // box still reaches into view. Moving it further aside could cull it and leave the draw lists
  // empty.
  r.transform().SetPosition({3.0f, 0.0f, 4.0f});
  r.transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
  r.transform().SetLocalScale({2.0f, 1.0f, 0.5f});
  r.SetMesh(TwoPartBox());
  r.SetSharedMaterials({Opaque(), Transparent()});
  const FrameList f = GatherNow();
  ASSERT_EQ(f.opaque.size(), 1u);
  ASSERT_EQ(f.transparent.size(), 1u);
  const MeshDraw& first = f.opaque[0];
  const MeshDraw& second = f.transparent[0];
  EXPECT_EQ(first.range.firstIndex, r.mesh()->submeshes()[0].firstIndex);
  EXPECT_EQ(second.range.firstIndex, r.mesh()->submeshes()[1].firstIndex);
  EXPECT_EQ(second.range.indexCount, r.mesh()->submeshes()[1].indexCount);
  EXPECT_EQ(first.material, r.sharedMaterials()[0].get());
  EXPECT_EQ(second.material, r.sharedMaterials()[1].get());

  const glm::mat4 model = r.transform().localToWorldMatrix();
  EXPECT_EQ(first.model, model);
  EXPECT_EQ(first.mesh, r.mesh().get());
  EXPECT_FLOAT_EQ(first.distance, 5.0f);  // the box sits centred on its position
  // Normals of a non-uniformly scaled box stay at right angles to its faces.
  const glm::vec3 faceNormal = glm::normalize(first.normalMatrix * glm::vec3(1, 0, 0));
  // A w of 0 makes this a direction, so the model's translation has no effect on it.
  const glm::vec3 alongFace = glm::vec3(model * glm::vec4(0, 1, 1, 0));
  EXPECT_NEAR(glm::dot(faceNormal, alongFace), 0.0f, 1e-5f);

  ASSERT_EQ(f.shadowCasters.size(), 1u);
  EXPECT_EQ(f.shadowCasters[0].model, model);
  // The caster carries the renderer's world bounds, already moved, turned and scaled, not those of
  // the mesh.
  EXPECT_EQ(f.shadowCasters[0].bounds.center, r.bounds().center);
  EXPECT_EQ(f.shadowCasters[0].bounds.extents, r.bounds().extents);
}

// The drawn list holds positions in distances. For transparent boxes at {5, 15, 10}, far to near
// is 15, 10, 5, which gives {1, 2, 0}.
struct OrderCase {
  const char* name;
  bool transparent;
  std::vector<float> distances;  // of the renderers, in the order they are made
  std::vector<int> drawn;        // which renderers, in the order drawn
};

class GatherOrder : public Gather, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(GatherOrder, DrawsInItsOrder) {
  AddCamera();
  const OrderCase& c = GetParam();
  for (std::size_t i = 0; i < c.distances.size(); ++i) {
    // The renderer's number travels as its material's name and is read back with std::stoi below,
    // so the name must stay a plain number.
    const std::string name = std::to_string(i);
    AddRenderer(c.distances[i], c.transparent ? Transparent(name) : Opaque(name));
  }
  const FrameList f = GatherNow();
  const auto& draws = c.transparent ? f.transparent : f.opaque;
  std::vector<int> drawn;
  for (const MeshDraw& d : draws) drawn.push_back(std::stoi(d.material->name));
  EXPECT_EQ(drawn, c.drawn);
}

// Equal distances must keep scene order, so the sort has to be stable. In the long row the odd
// renderers stand at 20 and the even ones at 10: transparent draws take 1, 3, 5 and so on first,
// then 0, 2, 4. An unstable sort may pass a row of three by luck but is likelier to fail this one.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatherOrder,
    ::testing::Values(OrderCase{"TransparentFarToNear", true, {5, 15, 10}, {1, 2, 0}},
                      OrderCase{"TransparentAlreadyFarToNear", true, {30, 20, 10}, {0, 1, 2}},
                      OrderCase{"TransparentEquallyFarInSceneOrder", true, {10, 10, 10}, {0, 1, 2}},
                      OrderCase{
                          "TransparentManyTiesKeepSceneOrder",
                          true,
                          {10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 10, 20, 10, 20},
                          {1, 3, 5, 7, 9, 11, 13, 15, 17, 0, 2, 4, 6, 8, 10, 12, 14, 16}},
                      OrderCase{"OpaqueNearToFar", false, {5, 15, 10}, {0, 2, 1}},
                      OrderCase{"OpaqueEquallyFarInSceneOrder", false, {10, 10, 10}, {0, 1, 2}}),
    [](const ::testing::TestParamInfo<OrderCase>& p) { return std::string(p.param.name); });

// The ground's centre is about 8.06 from the camera, sqrt(1 + 64), nearer than the box at 12.
// Sorting by centres alone would give ground, near, far; the expected order needs the ground's
// extent to count as well.
TEST_F(Gather, AWideGroundIsDrawnAfterWhatStandsOnItsNearPart) {
  AddCamera();
  MeshRenderer& ground = AddRenderer(8.0f, Opaque("ground"));  // 10 x 10, its far side at 15
  ground.SetMesh(PrimitiveMesh(PrimitiveType::Plane));
  ground.transform().SetPosition({0.0f, -1.0f, 8.0f});
  AddRenderer(12.0f, Opaque("near"));
  AddRenderer(20.0f, Opaque("far"));
  const FrameList f = GatherNow();
  std::vector<std::string> drawn;
  for (const MeshDraw& d : f.opaque) drawn.push_back(d.material->name);
  EXPECT_EQ(drawn, (std::vector<std::string>{"near", "ground", "far"}));
}

struct SeenCase {
  const char* name;
  glm::vec3 position;  // of a unit box; the camera sees 30 degrees either side of +z
  bool drawn;
};

class GatherSeen : public Gather, public ::testing::WithParamInterface<SeenCase> {};

TEST_P(GatherSeen, DrawsOnlyWhatReachesIntoTheViewButShadowsAll) {
  AddCamera();
  MeshRenderer& solid = AddRenderer(0.0f, Opaque());
  solid.transform().SetPosition(GetParam().position);
  MeshRenderer& glass = AddRenderer(0.0f, Transparent());
  glass.transform().SetPosition(GetParam().position);
  const FrameList f = GatherNow();
  const std::size_t drawn = GetParam().drawn ? 1u : 0u;
  EXPECT_EQ(f.opaque.size(), drawn);
  EXPECT_EQ(f.transparent.size(), drawn);
  EXPECT_EQ(f.shadowCasters.size(), 2u);
}

// At z = 5.5, the box's far face, the view reaches 3.175 to the side.
INSTANTIATE_TEST_SUITE_P(
    Cases, GatherSeen,
    ::testing::Values(SeenCase{"Ahead", {0.0f, 0.0f, 10.0f}, true},
                      SeenCase{"CornerJustInsideTheSide", {3.6f, 0.0f, 5.0f}, true},
                      SeenCase{"JustOutsideTheSide", {3.8f, 0.0f, 5.0f}, false},
                      SeenCase{"JustOutsideTheTop", {0.0f, 3.8f, 5.0f}, false},
                      SeenCase{"Behind", {0.0f, 0.0f, -10.0f}, false},
                      SeenCase{"AroundTheEye", {0.0f, 0.0f, 0.0f}, true},
                      SeenCase{"CrossingTheFarPlane", {0.0f, 0.0f, 500.2f}, true},
                      SeenCase{"BeyondTheFarPlane", {0.0f, 0.0f, 501.0f}, false}),
    [](const ::testing::TestParamInfo<SeenCase>& p) { return std::string(p.param.name); });

TEST_F(Gather, ParticleSystemsWithParticlesFarToNear) {
  AddCamera();
  auto add = [&](float z, int particles) -> ParticleSystem& {
    GameObject& go = scene().CreateObject("Fx" + std::to_string(static_cast<int>(z)));
    go.transform().SetPosition({0.0f, 0.0f, z});
    auto& ps = go.AddComponent<ParticleSystem>();
    // With playing on awake turned off, the particles are just those Emit makes, so a count of 0
    // leaves the system empty.
    ps.main().playOnAwake = false;
    ps.Emit(particles);
    return ps;
  };
  const ParticleSystem& closest = add(5.0f, 3);
  add(20.0f, 0);  // nothing to draw
  const ParticleSystem& middle = add(12.0f, 2);
  // This one has particles and is the farthest, so it would head the list if inactive objects were
  // taken.
  add(30.0f, 4).gameObject().SetActive(false);
  const FrameList f = GatherNow();
  // Compares addresses taken while further objects were still being added, so components must not
  // move in memory once made.
  EXPECT_EQ(f.particleSystems, (std::vector<const ParticleSystem*>{&middle, &closest}));
}

TEST_F(Gather, WithoutACameraOnlyTheDefaultBackgroundIsLeft) {
  Camera& camera = AddCamera();
  AddRenderer(10.0f, Opaque());
  AddRenderer(12.0f, Transparent());
  GameObject& fx = scene().CreateObject("Fx");
  fx.AddComponent<ParticleSystem>().Emit(5);

  FrameList f = GatherNow();
  EXPECT_TRUE(f.hasCamera);
  EXPECT_EQ(f.opaque.size(), 1u);
  EXPECT_EQ(f.particleSystems.size(), 1u);
  // The camera's colours have four components; the conversion to vec3 drops alpha.
  EXPECT_EQ(f.backgroundTop, glm::vec3(camera.backgroundTop));
  EXPECT_EQ(f.backgroundBottom, glm::vec3(camera.backgroundBottom));
  EXPECT_EQ(f.fog, glm::vec2(7.0f, 70.0f));

  // The same list, gathered again once the camera is gone, keeps nothing from before.
  camera.gameObject().SetActive(false);
  f = GatherNow();
  EXPECT_FALSE(f.hasCamera);
  EXPECT_TRUE(f.opaque.empty());
  EXPECT_TRUE(f.transparent.empty());
  EXPECT_TRUE(f.shadowCasters.empty());
  EXPECT_TRUE(f.particleSystems.empty());
  // Expected values come from a fresh settings object, so this test follows if the defaults
  // change.
  const CameraSettings defaults;
  EXPECT_EQ(f.backgroundTop, glm::vec3(defaults.backgroundTop));
  EXPECT_EQ(f.backgroundBottom, glm::vec3(defaults.backgroundBottom));
}

// The first four values describe the light put in the scene; castsShadows is the result expected.
struct LightCase {
  const char* name;
  bool present, active, shadows;
  float shadowStrength;
  bool castsShadows;
};

class GatherLight : public Gather, public ::testing::WithParamInterface<LightCase> {};

TEST_P(GatherLight, TakesTheActiveLightOrTheDefault) {
  const LightCase& c = GetParam();
  AddCamera();
  const glm::vec3 direction = glm::normalize(glm::vec3(0.0f, -1.0f, 1.0f));
  if (c.present) {
    GameObject& go = scene().CreateObject("Sun");
    // LookAt takes a point. The light stands at the origin, so looking at the point named
    // direction makes it face along that very vector.
    go.transform().LookAt(direction);
    auto& light = go.AddComponent<Light>();
    light.color = {1.0f, 0.5f, 0.0f};
    light.intensity = 2.0f;
    light.skyAmbient = glm::vec3(0.25f);
    light.shadows = c.shadows;
    light.shadowStrength = c.shadowStrength;
    go.SetActive(c.active);
  }
  const FrameLight l = GatherNow().light;
  EXPECT_EQ(l.castsShadows, c.castsShadows);
  if (c.present && c.active) {
    EXPECT_NEAR(glm::distance(l.direction, direction), 0.0f, 1e-5f);
    // The gathered colour already includes intensity: (1, 0.5, 0) times 2.
    EXPECT_EQ(l.color, glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(l.skyAmbient, glm::vec3(0.25f));
    EXPECT_EQ(l.shadowStrength, c.shadowStrength);
  } else {
    const LightSettings defaults;
    EXPECT_NEAR(glm::length(l.direction), 1.0f, 1e-5f);
    // For a unit vector this means pointing more than 30 degrees below the horizontal.
    EXPECT_LT(l.direction.y, -0.5f);  // from above
    EXPECT_EQ(l.color, defaults.color * defaults.intensity);
    EXPECT_EQ(l.skyAmbient, defaults.skyAmbient);
    EXPECT_EQ(l.groundAmbient, defaults.groundAmbient);
  }
}

// Shadows need an active light, its shadows switch on and a strength above 0. Only the Shadowing
// row meets all three; the three rows after it each take one away.
INSTANTIATE_TEST_SUITE_P(Cases, GatherLight,
                         ::testing::Values(LightCase{"NoLight", false, false, false, 0.0f, false},
                                           LightCase{"Shadowing", true, true, true, 0.6f, true},
                                           LightCase{"ShadowsOff", true, true, false, 0.6f, false},
                                           LightCase{"NoStrength", true, true, true, 0.0f, false},
                                           LightCase{"Inactive", true, false, true, 0.6f, false}),
                         [](const ::testing::TestParamInfo<LightCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
}  // namespace engine
