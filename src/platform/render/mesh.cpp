/*
 * Holds mesh geometry in a form that can be drawn without further checks: one normal per vertex,
 * and whole triangles whose indices lie inside the vertex array. SetData establishes this and
 * raises the version, by which GlUploads notices a change.
 */
#include "platform/render/mesh.h"

#include <utility>

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(MeshData data, std::string name) {
  std::shared_ptr<Mesh> mesh(new Mesh());
  mesh->name_ = std::move(name);
  mesh->SetData(std::move(data));
  return mesh;
}

void Mesh::SetData(MeshData data) {
  data_ = std::move(data);
  // Runs before the bad triangles are dropped, which is why ComputeNormals checks the indices
  // itself.
  if (data_.normals.size() != data_.positions.size()) ComputeNormals(data_);
  if (!data_.uvs.empty() && data_.uvs.size() != data_.positions.size()) data_.uvs.clear();
  // Indices that point past the vertices would read outside the buffers: drop those triangles.
  const auto count = static_cast<std::uint32_t>(data_.positions.size());
  std::vector<std::uint32_t> kept;
  kept.reserve(data_.indices.size());
  // One or two indices left over at the end are dropped as well: of 8, the first 6 are looked at.
  for (std::size_t i = 0; i + 2 < data_.indices.size(); i += 3) {
    if (data_.indices[i] < count && data_.indices[i + 1] < count && data_.indices[i + 2] < count) {
      kept.insert(kept.end(), data_.indices.begin() + i, data_.indices.begin() + i + 3);
    }
  }
  data_.indices = std::move(kept);
  // Any earlier split is lost, so SetSubmeshes has to be called again after SetData.
  submeshes_ = {Submesh{0, static_cast<std::uint32_t>(data_.indices.size())}};
  if (data_.positions.empty()) {
    bounds_ = Bounds();
  } else {
    glm::vec3 lo = data_.positions[0], hi = data_.positions[0];
    for (const auto& p : data_.positions) {
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
  }
  ++version_;
}

void Mesh::SetSubmeshes(std::vector<Submesh> submeshes) {
  const auto total = static_cast<std::uint32_t>(data_.indices.size());
  submeshes_.clear();
  for (const auto& s : submeshes) {
    // Subtracting avoids overflow: 6 + 4294967295 would wrap to 5 and seem to fit.
    if (s.firstIndex <= total && s.indexCount <= total - s.firstIndex) submeshes_.push_back(s);
  }
}

void ComputeNormals(MeshData& data) {
  data.normals.assign(data.positions.size(), glm::vec3(0.0f));
  for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
    const auto a = data.indices[i], b = data.indices[i + 1], c = data.indices[i + 2];
    if (a >= data.positions.size() || b >= data.positions.size() || c >= data.positions.size()) {
      continue;
    }
    // Clockwise seen from the front in a left-handed world: (b - a) x (c - a) points out.
    const glm::vec3 n =
        glm::cross(data.positions[b] - data.positions[a], data.positions[c] - data.positions[a]);
    // The cross product's length is twice the triangle's area, so larger triangles weigh more.
    data.normals[a] += n;
    data.normals[b] += n;
    data.normals[c] += n;
  }
  for (auto& n : data.normals) {
    const float len = glm::length(n);
    // Unused vertices and sums that cancel out have no direction to normalize and get straight up.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
}

}  // namespace engine
