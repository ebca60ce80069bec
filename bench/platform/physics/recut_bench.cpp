// Cutting the hole into the ground: tessellate, build the mesh collider and swap it in.

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <benchmark/benchmark.h>

#include "collect_scene.h"
#include "platform/physics/polygon_tessellator.h"

namespace {

using bench_physics::CollectScene;
using bench_physics::HoleAt;
using bench_physics::HolePath;

// The whole re-cut, in a scene with 1,000 obstacles on the ground.
void RecutGround(benchmark::State& state) {
  CollectScene scene(0);
  int n = 0;
  for (auto _ : state) scene.Cut(++n);
  state.counters["triangles"] = static_cast<double>(scene.mesh->mesh()->triangleCount());
}
BENCHMARK(RecutGround);

// The collider's part alone: a finished mesh checked, built and swapped in.
void RecutSwapOnly(benchmark::State& state) {
  CollectScene scene(0);
  std::vector<engine::MeshData> meshes;
  for (int i = 0; i < 64; ++i)
    meshes.push_back(engine::TessellatePolygon(
                         {{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, HolePath(HoleAt(i))})
                         .mesh);
  int n = 0;
  for (auto _ : state) scene.mesh->SetMesh(meshes[++n % 64]);
}
BENCHMARK(RecutSwapOnly);

// Floor: the tessellation alone.
void RecutTessellateOnly(benchmark::State& state) {
  const std::vector<glm::vec2> ground = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
  int n = 0;
  for (auto _ : state) {
    auto result = engine::TessellatePolygon({ground, HolePath(HoleAt(++n))});
    benchmark::DoNotOptimize(result.mesh.indices.data());
  }
}
BENCHMARK(RecutTessellateOnly);

// Floor: building Bullet's quantized triangle-mesh tree alone, from a finished mesh. The ground
// does without one (a mesh this small is searched triangle by triangle); this is what it saves.
void RecutBvhBuildOnly(benchmark::State& state) {
  const engine::MeshData mesh =
      engine::TessellatePolygon({{{-10, -10}, {10, -10}, {10, 10}, {-10, 10}}, HolePath({1, 2})})
          .mesh;
  std::vector<btScalar> vertices;
  for (const glm::vec3& p : mesh.positions) vertices.insert(vertices.end(), {p.x, p.y, p.z});
  std::vector<int> indices(mesh.indices.begin(), mesh.indices.end());
  for (auto _ : state) {
    btTriangleIndexVertexArray array(static_cast<int>(indices.size() / 3), indices.data(),
                                     3 * sizeof(int), static_cast<int>(mesh.positions.size()),
                                     vertices.data(), 3 * sizeof(btScalar));
    btBvhTriangleMeshShape shape(&array, true, true);
    benchmark::DoNotOptimize(&shape);
  }
}
BENCHMARK(RecutBvhBuildOnly);

}  // namespace
