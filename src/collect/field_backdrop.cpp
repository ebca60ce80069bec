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
constexpr float kKerbPieceLength = 1.2f;  // the kerb is laid in pieces, so a road can cross it
constexpr float kMeadowLift = 0.004f;     // over the ground's margin, under everything on it
constexpr float kHorizon = 90.0f;         // how far the meadow reaches past the field
constexpr float kMeadowShade = 0.82f;     // the meadow is the field's ground, darker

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
  for (int i = 0; i < n; ++i) fn(glm::mix(a, b, (static_cast<float>(i) + 0.5f) / n), i, n);
}

}  // namespace

FieldBackdrop::FieldBackdrop()
    : meadow_(engine::Mesh::Create({}, "Meadow")),
      meadowMaterial_(Matte("Meadow", glm::vec4(1.0f))) {
  const char* names[3] = {"Kerb", "Bushes", "Trees"};
  for (int i = 0; i < 3; ++i) standing_[i] = engine::Mesh::Create({}, names[i]);
}

void FieldBackdrop::Awake() {
  const std::shared_ptr<engine::Material> looks[3] = {Matte("Kerb", {0.94f, 0.92f, 0.86f, 1.0f}),
                                                      Matte("Bush", {0.27f, 0.52f, 0.31f, 1.0f}),
                                                      Matte("Tree Row", {0.2f, 0.42f, 0.3f, 1.0f})};
  auto part = [&](const char* name, std::shared_ptr<engine::Mesh> mesh,
                  std::shared_ptr<engine::Material> material) {
    engine::GameObject& go = scene().CreateObject(name, &gameObject());
    auto& renderer = go.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
    renderer.castShadows = false;
  };
  part("Meadow", meadow_, meadowMaterial_);
  const char* names[3] = {"Kerb", "Bushes", "Trees"};
  for (int i = 0; i < 3; ++i) part(names[i], standing_[i], looks[i]);
}

void FieldBackdrop::Apply(const LevelField& field) {
  meadowMaterial_->SetColor(glm::vec4(glm::vec3(field.groundColor) * kMeadowShade, 1.0f));
  // A retry, or a level on a field of the same size, keeps what is there once it stands again.
  if (laidOut_ && field.left == laid_.left && field.right == laid_.right &&
      field.down == laid_.down && field.up == laid_.up) {
    if (anyCleared_) {
      cleared_.assign(pieces_.size(), false);
      Build();
    }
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

  pieces_.clear();
  // The kerb round the field, corners included, in pieces along each side.
  const float y = 0.5f * kKerbHeight;
  auto kerb = [&](const glm::vec2& a, const glm::vec2& b, bool alongX) {
    Along(a, b, kKerbPieceLength, [&](const glm::vec2& p, int, int n) {
      const float length = glm::distance(a, b) / static_cast<float>(n);
      pieces_.push_back({Kind::Kerb,
                         {p.x, y, p.y},
                         alongX ? glm::vec3(length, kKerbHeight, kKerbWidth)
                                : glm::vec3(kKerbWidth, kKerbHeight, length)});
    });
  };
  const float half = 0.5f * kKerbWidth;
  kerb({outer.x, outer.y + half}, {outerMax.x, outer.y + half}, true);
  kerb({outer.x, outerMax.y - half}, {outerMax.x, outerMax.y - half}, true);
  kerb({outer.x + half, outer.y + kKerbWidth}, {outer.x + half, outerMax.y - kKerbWidth}, false);
  kerb({outerMax.x - half, outer.y + kKerbWidth}, {outerMax.x - half, outerMax.y - kKerbWidth},
       false);

  // A hedge of low bushes behind the far and the side kerbs (none on the near side, between
  // the camera and the field), and rows of tall trees further out.
  auto hedge = [&](const glm::vec2& a, const glm::vec2& b) {
    Along(a, b, 1.1f, [&](const glm::vec2& p, int i, int) {
      const float size = 0.85f + 0.15f * static_cast<float>(i % 3);
      pieces_.push_back({Kind::Bush, {p.x, 0.2f, p.y}, {size, 0.65f * size, size}});
    });
  };
  auto row = [&](const glm::vec2& a, const glm::vec2& b) {
    Along(a, b, 2.3f, [&](const glm::vec2& p, int i, int) {
      const float height = 3.2f + 0.9f * static_cast<float>((i * 7) % 3);
      pieces_.push_back({Kind::Tree, {p.x, 0.5f * height, p.y}, {1.1f, height, 1.1f}});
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
  cleared_.assign(pieces_.size(), false);
  Build();
}

void FieldBackdrop::ClearArea(const glm::vec2& min, const glm::vec2& max) {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    const glm::vec2 at(p.at.x, p.at.z), half(0.5f * p.scale.x, 0.5f * p.scale.z);
    if (at.x + half.x > min.x && at.x - half.x < max.x && at.y + half.y > min.y &&
        at.y - half.y < max.y) {
      cleared_[i] = true;
    }
  }
  Build();
}

void FieldBackdrop::Build() {
  anyCleared_ = false;
  engine::MeshData standing[3];
  const engine::MeshData shapes[3] = {engine::MakeBox(), engine::MakeSphere(0.5f, 10, 6),
                                      engine::MakeCapsule(0.5f, 1.0f, 8, 3)};
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Piece& p = pieces_[i];
    if (cleared_[i]) {
      anyCleared_ = true;
      continue;
    }
    const auto kind = static_cast<int>(p.kind);
    Append(standing[kind], shapes[kind], p.at, p.scale);
  }
  for (int k = 0; k < 3; ++k) standing_[k]->SetData(std::move(standing[k]));
}

std::vector<engine::Bounds> FieldBackdrop::StandingBounds() const {
  std::vector<engine::Bounds> out;
  const glm::mat4 toWorld = transform().localToWorldMatrix();
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    if (!cleared_[i])
      out.push_back(engine::Bounds(pieces_[i].at, pieces_[i].scale).Transformed(toWorld));
  }
  return out;
}

}  // namespace vantrel
