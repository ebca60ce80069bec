#include "collect/field_backdrop.h"

#include <cmath>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/runtime/clamp_to_int.h"
#include "platform/runtime/game_object.h"
#include "platform/runtime/scene.h"

namespace vantrel {

namespace {

constexpr float kKerbHeight = 0.2f;
constexpr float kMeadowLift = 0.004f;  // over the ground's margin, under everything on it
constexpr float kHorizon = 90.0f;      // how far the meadow reaches past the field
constexpr float kMeadowShade = 0.82f;  // the meadow is the field's ground, darker

// Appends a shape to a mesh, scaled, then moved.
void Append(engine::MeshData& to, const engine::MeshData& shape, const glm::vec3& at,
            const glm::vec3& scale) {
  const auto first = static_cast<std::uint32_t>(to.positions.size());
  for (std::size_t i = 0; i < shape.positions.size(); ++i) {
    to.positions.push_back(at + shape.positions[i] * scale);
    if (!shape.normals.empty()) to.normals.push_back(glm::normalize(shape.normals[i] / scale));
  }
  for (std::uint32_t index : shape.indices) to.indices.push_back(first + index);
}

// A flat box of ground between two corners, facing up at height y.
void Patch(engine::MeshData& to, const glm::vec2& min, const glm::vec2& max, float y) {
  if (max.x <= min.x || max.y <= min.y) return;
  const glm::vec2 size = max - min;
  Append(to, engine::MakePlane({1.0f, 1.0f}), {0.5f * (min.x + max.x), y, 0.5f * (min.y + max.y)},
         {size.x, 1.0f, size.y});
}

std::shared_ptr<engine::Material> Matte(const char* name, const glm::vec4& color) {
  auto m = engine::Material::Create(name, color);
  m->rim = 0.0f;
  m->glossiness = 0.0f;
  return m;
}

// Points spaced along a line from a to b, the ends left out.
template <class Fn>
void Along(const glm::vec2& a, const glm::vec2& b, float spacing, Fn&& fn) {
  const float length = glm::distance(a, b);
  // The field's borders are at most 100 from the origin (data/content_ranges.h): a side holds a
  // couple of hundred points; the bound keeps any other length from laying without end.
  const int n = engine::ClampToInt(length / spacing, 1, 100'000);
  for (int i = 0; i < n; ++i) fn(glm::mix(a, b, (static_cast<float>(i) + 0.5f) / n), i);
}

}  // namespace

FieldBackdrop::FieldBackdrop()
    : meadow_(engine::Mesh::Create({}, "Meadow")),
      kerb_(engine::Mesh::Create({}, "Kerb")),
      bushes_(engine::Mesh::Create({}, "Bushes")),
      trees_(engine::Mesh::Create({}, "Trees")),
      meadowMaterial_(Matte("Meadow", glm::vec4(1.0f))) {}

void FieldBackdrop::Awake() {
  auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material, bool shadows) {
    engine::GameObject& go = scene().CreateObject(name, &gameObject());
    auto& renderer = go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castShadows = shadows;
  };
  part("Meadow", meadow_, meadowMaterial_, false);
  part("Kerb", kerb_, Matte("Kerb", {0.94f, 0.92f, 0.86f, 1.0f}), false);
  part("Bushes", bushes_, Matte("Bush", {0.27f, 0.52f, 0.31f, 1.0f}), false);
  part("Trees", trees_, Matte("Tree Row", {0.2f, 0.42f, 0.3f, 1.0f}), false);
}

void FieldBackdrop::Apply(const LevelField& field) {
  meadowMaterial_->SetColor(glm::vec4(glm::vec3(field.groundColor) * kMeadowShade, 1.0f));
  // A retry, or a level on a field of the same size, keeps what is there.
  if (laidOut_ && field.left == laid_.left && field.right == laid_.right &&
      field.down == laid_.down && field.up == laid_.up) {
    return;
  }
  laidOut_ = true;
  laid_ = field;
  const glm::vec2 inner(field.left - kKerbGap, field.down - kKerbGap);
  const glm::vec2 innerMax(field.right + kKerbGap, field.up + kKerbGap);
  const glm::vec2 outer = inner - glm::vec2(kKerbWidth);
  const glm::vec2 outerMax = innerMax + glm::vec2(kKerbWidth);

  // The meadow: everything beyond the kerb, to the horizon.
  engine::MeshData meadow;
  const glm::vec2 far = outer - glm::vec2(kHorizon), farMax = outerMax + glm::vec2(kHorizon);
  Patch(meadow, {far.x, far.y}, {farMax.x, outer.y}, kMeadowLift);
  Patch(meadow, {far.x, outerMax.y}, {farMax.x, farMax.y}, kMeadowLift);
  Patch(meadow, {far.x, outer.y}, {outer.x, outerMax.y}, kMeadowLift);
  Patch(meadow, {outerMax.x, outer.y}, {farMax.x, outerMax.y}, kMeadowLift);
  meadow_->SetData(std::move(meadow));

  // The kerb round the field, corners included.
  engine::MeshData kerb;
  const engine::MeshData box = engine::MakeBox();
  const float y = 0.5f * kKerbHeight;
  const float w = outerMax.x - outer.x, h = outerMax.y - outer.y;
  Append(kerb, box, {0.5f * (outer.x + outerMax.x), y, outer.y + 0.5f * kKerbWidth},
         {w, kKerbHeight, kKerbWidth});
  Append(kerb, box, {0.5f * (outer.x + outerMax.x), y, outerMax.y - 0.5f * kKerbWidth},
         {w, kKerbHeight, kKerbWidth});
  Append(kerb, box, {outer.x + 0.5f * kKerbWidth, y, 0.5f * (outer.y + outerMax.y)},
         {kKerbWidth, kKerbHeight, h});
  Append(kerb, box, {outerMax.x - 0.5f * kKerbWidth, y, 0.5f * (outer.y + outerMax.y)},
         {kKerbWidth, kKerbHeight, h});
  kerb_->SetData(std::move(kerb));

  // A hedge of low bushes behind the far and the side kerbs (none on the near side, between
  // the camera and the field), and rows of tall trees further out.
  engine::MeshData bushes, trees;
  const engine::MeshData bush = engine::MakeSphere(0.5f, 10, 6);
  const engine::MeshData tree = engine::MakeCapsule(0.5f, 1.0f, 8, 3);
  auto hedge = [&](const glm::vec2& a, const glm::vec2& b) {
    Along(a, b, 1.1f, [&](const glm::vec2& p, int i) {
      const float size = 0.85f + 0.15f * static_cast<float>(i % 3);
      Append(bushes, bush, {p.x, 0.2f, p.y}, {size, 0.65f * size, size});
    });
  };
  auto row = [&](const glm::vec2& a, const glm::vec2& b) {
    Along(a, b, 2.3f, [&](const glm::vec2& p, int i) {
      const float height = 3.2f + 0.9f * static_cast<float>((i * 7) % 3);
      Append(trees, tree, {p.x, 0.5f * height, p.y}, {1.1f, height, 1.1f});
    });
  };
  const float hedgeOut = 0.9f, rowOut = 3.2f;
  hedge({outer.x, outerMax.y + hedgeOut}, {outerMax.x, outerMax.y + hedgeOut});
  hedge({outer.x - hedgeOut, outer.y}, {outer.x - hedgeOut, outerMax.y + hedgeOut});
  hedge({outerMax.x + hedgeOut, outer.y}, {outerMax.x + hedgeOut, outerMax.y + hedgeOut});
  for (float out : {rowOut, rowOut + 3.5f}) {
    row({outer.x - out, outerMax.y + out}, {outerMax.x + out, outerMax.y + out});
    row({outer.x - out, outer.y - 4.0f}, {outer.x - out, outerMax.y + out});
    row({outerMax.x + out, outer.y - 4.0f}, {outerMax.x + out, outerMax.y + out});
  }
  bushes_->SetData(std::move(bushes));
  trees_->SetData(std::move(trees));
}

}  // namespace vantrel
