/*
 * Checks the geometry that drawing rests on: the built-in shapes, the repairs Mesh makes to
 * incomplete data, the world bounds of a renderer and the ray test against a box. Shapes are
 * checked triangle by triangle, comparing winding with the stored normals. The other tests use
 * small inputs whose answers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/render/bounds.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/runtime.h"

namespace engine {
namespace {

struct PrimitiveCase {
  const char* name;
  PrimitiveType type;
  glm::vec3 size;
};

class Primitives : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitives, AreClosedUnderTheirSizeWithOutwardClockwiseFaces) {
  const auto& c = GetParam();
  const auto mesh = PrimitiveMesh(c.type);
  const MeshData& d = mesh->data();
  ASSERT_FALSE(d.empty());
  ASSERT_EQ(d.normals.size(), d.positions.size());
  ASSERT_EQ(d.uvs.size(), d.positions.size());
  const glm::vec3 size = mesh->bounds().size();
  EXPECT_NEAR(size.x, c.size.x, 1e-4f);
  EXPECT_NEAR(size.y, c.size.y, 1e-4f);
  EXPECT_NEAR(size.z, c.size.z, 1e-4f);
  EXPECT_EQ(mesh->bounds().center, glm::vec3(0.0f));
  for (std::size_t i = 0; i < d.indices.size(); i += 3) {
    const auto a = d.indices[i], b = d.indices[i + 1], cc = d.indices[i + 2];
    // Stops the test here, because the lines below use these indices to read positions and
    // normals.
    ASSERT_LT(std::max({a, b, cc}), d.positions.size());
    // Clockwise seen from the front in the left-handed world: (b - a) x (c - a) is the front.
    const glm::vec3 face =
        glm::cross(d.positions[b] - d.positions[a], d.positions[cc] - d.positions[a]);
    // The cross product's length is twice the triangle's area. A triangle with no area has no
    // facing to compare, so it is passed over.
    if (glm::length(face) < 1e-9f) continue;
    // Only the sign matters, so the three vertex normals are summed without being averaged or
    // normalised.
    EXPECT_GT(glm::dot(face, d.normals[a] + d.normals[b] + d.normals[cc]), 0.0f)
        << "triangle " << i / 3;
  }
  for (const auto& n : d.normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Primitives,
    ::testing::Values(PrimitiveCase{"Box", PrimitiveType::Box, glm::vec3(1.0f)},
                      PrimitiveCase{"Sphere", PrimitiveType::Sphere, glm::vec3(1.0f)},
                      PrimitiveCase{"Cylinder", PrimitiveType::Cylinder, {1.0f, 2.0f, 1.0f}},
                      PrimitiveCase{"Capsule", PrimitiveType::Capsule, {1.0f, 2.0f, 1.0f}},
                      PrimitiveCase{"Plane", PrimitiveType::Plane, {10.0f, 0.0f, 10.0f}}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& p) { return std::string(p.param.name); });

TEST(MeshData, MissingNormalsAreMadeAndBadIndicesDropped) {
  MeshData d;
  // With a at the origin, (b - a) x (c - a) is (0, 0, 1) x (1, 0, 0) = (0, 1, 0), so the normal
  // made for this triangle points up.
  d.positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}};
  d.indices = {0, 1, 2, 0, 1, 7};  // the second triangle points past the vertices
  const auto mesh = Mesh::Create(d);
  EXPECT_EQ(mesh->data().triangleCount(), 1u);
  ASSERT_EQ(mesh->data().normals.size(), 3u);
  EXPECT_NEAR(mesh->data().normals[0].y, 1.0f, 1e-6f);  // clockwise from above faces up
  const int before = mesh->version();
  mesh->SetData(MakeBox());
  EXPECT_GT(mesh->version(), before);
  // The box has at least 36 indices, so the first two ranges fit. The third would end at 130 and
  // is dropped whole rather than shortened.
  mesh->SetSubmeshes({{0, 6}, {6, 30}, {30, 100}});  // the last range runs past the indices
  EXPECT_EQ(mesh->submeshes().size(), 2u);
}

TEST(RendererBounds, FollowTheTransform) {
  Runtime runtime;
  GameObject& go = runtime.scene().CreateObject("Box");
  auto& r = go.AddComponent<MeshRenderer>(PrimitiveMesh(PrimitiveType::Box), nullptr);
  go.transform().SetPosition({1, 2, 3});
  go.transform().SetLocalScale({2, 4, 6});
  // Bounds come back by value, so they must be asked for again after each change of the transform.
  Bounds b = r.bounds();
  EXPECT_EQ(b.center, glm::vec3(1, 2, 3));
  EXPECT_EQ(b.size(), glm::vec3(2, 4, 6));
  go.transform().SetEulerAngles({0, 90, 0});  // x and z swap
  b = r.bounds();
  EXPECT_NEAR(b.size().x, 6.0f, 1e-4f);
  EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
  // Without a mesh the bounds shrink to zero size.
  r.SetMesh(nullptr);
  EXPECT_EQ(r.bounds().size(), glm::vec3(0.0f));
}

TEST(RayBox, Intersections) {
  // The second argument is the full size, so the box spans -1 to 1 on each axis. A ray from z = -5
  // meets it at 4, one that starts inside reports 0 and not its exit distance, and one running
  // exactly along a face counts as a hit.
  const Bounds box({0, 0, 0}, {2, 2, 2});
  struct Case {
    Ray ray;
    std::optional<float> expected;
  };
  const Case cases[] = {
      {{{0, 0, -5}, {0, 0, 1}}, 4.0f},         {{{0, 0, 0}, {0, 1, 0}}, 0.0f},  // from inside
      {{{0, 3, -5}, {0, 0, 1}}, std::nullopt},                                  // passes above
      {{{0, 0, 5}, {0, 0, 1}}, std::nullopt},                                   // pointing away
      {{{5, 1, 0}, {-1, 0, 0}}, 4.0f},  // grazes the top face
  };
  for (const Case& c : cases) {
    const auto hit = box.IntersectRay(c.ray);
    // Ends the test on a mismatch, so both optionals hold a value when they are dereferenced
    // below.
    ASSERT_EQ(hit.has_value(), c.expected.has_value());
    if (hit) {
      EXPECT_NEAR(*hit, *c.expected, 1e-5f);
    }
  }
}

}  // namespace
}  // namespace engine
