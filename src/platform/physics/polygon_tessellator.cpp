#include "platform/physics/polygon_tessellator.h"

#include <GL/glu.h>
#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "platform/physics/detail/ring_tessellation.h"

namespace engine {

namespace {

// Vertex data handed to the tessellator: our vertex index plus one (null means "none" to it).
void* IndexTag(std::size_t index) {
  return reinterpret_cast<void*>(static_cast<std::uintptr_t>(index + 1));
}
std::size_t TagIndex(void* tag) {
  return static_cast<std::size_t>(reinterpret_cast<std::uintptr_t>(tag)) - 1;
}

struct Collector {
  std::vector<glm::dvec2> vertices;  // input points, then the ones made where paths cross
  std::vector<std::uint32_t> triangles;
  std::vector<std::uint32_t> remap;
  std::string error;

  void Clear() {
    vertices.clear();
    triangles.clear();
    error.clear();
  }
};

void GLAPIENTRY OnBegin(GLenum type, void* data) {
  // With an edge-flag callback registered the tessellator only emits separate triangles.
  if (type != GL_TRIANGLES) {
    auto* c = static_cast<Collector*>(data);
    if (c->error.empty()) c->error = "the tessellator produced a primitive other than triangles";
  }
}

void GLAPIENTRY OnEdgeFlag(GLboolean, void*) {}

void GLAPIENTRY OnVertex(void* vertex, void* data) {
  static_cast<Collector*>(data)->triangles.push_back(static_cast<std::uint32_t>(TagIndex(vertex)));
}

void GLAPIENTRY OnCombine(GLdouble coords[3], void* [4], GLfloat[4], void** out, void* data) {
  auto* c = static_cast<Collector*>(data);
  c->vertices.emplace_back(coords[0], coords[2]);
  *out = IndexTag(c->vertices.size() - 1);
}

void GLAPIENTRY OnError(GLenum code, void* data) {
  auto* c = static_cast<Collector*>(data);
  if (!c->error.empty()) return;
  const auto* text = reinterpret_cast<const char*>(gluErrorString(code));
  c->error = fmt::format("the tessellator failed: {}", text ? text : "unknown error");
}

template <class Fn>
_GLUfuncptr Callback(Fn fn) {
  return reinterpret_cast<_GLUfuncptr>(fn);
}

// One tessellator object per thread, set up once: creating one costs more than a small shape.
GLUtesselator* SharedTessellator() {
  struct Deleter {
    void operator()(GLUtesselator* t) const { gluDeleteTess(t); }
  };
  thread_local std::unique_ptr<GLUtesselator, Deleter> tess = [] {
    std::unique_ptr<GLUtesselator, Deleter> t(gluNewTess());
    if (!t) return t;
    gluTessProperty(t.get(), GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // Triangles counter-clockwise about +y, which is clockwise seen from above in our
    // left-handed world: the mesh's front faces point up.
    gluTessNormal(t.get(), 0.0, 1.0, 0.0);
    gluTessCallback(t.get(), GLU_TESS_BEGIN_DATA, Callback(&OnBegin));
    gluTessCallback(t.get(), GLU_TESS_EDGE_FLAG_DATA, Callback(&OnEdgeFlag));
    gluTessCallback(t.get(), GLU_TESS_VERTEX_DATA, Callback(&OnVertex));
    gluTessCallback(t.get(), GLU_TESS_COMBINE_DATA, Callback(&OnCombine));
    gluTessCallback(t.get(), GLU_TESS_ERROR_DATA, Callback(&OnError));
    return t;
  }();
  return tess.get();
}

std::string CheckFinite(const PolygonPaths& paths) {
  for (std::size_t p = 0; p < paths.size(); ++p) {
    for (std::size_t i = 0; i < paths[p].size(); ++i) {
      const glm::vec2& v = paths[p][i];
      if (!std::isfinite(v.x) || !std::isfinite(v.y))
        return fmt::format("path {} point {} is not a finite number", p, i);
    }
  }
  return {};
}

// Keeps only the vertices the triangles use, in first-use order, laid into the x-z plane.
MeshData BuildMesh(Collector& c) {
  MeshData mesh;
  std::vector<std::uint32_t>& remap = c.remap;
  remap.assign(c.vertices.size(), UINT32_MAX);
  mesh.indices.reserve(c.triangles.size());
  mesh.positions.reserve(c.vertices.size());
  for (std::uint32_t index : c.triangles) {
    if (remap[index] == UINT32_MAX) {
      remap[index] = static_cast<std::uint32_t>(mesh.positions.size());
      const glm::dvec2& v = c.vertices[index];
      mesh.positions.emplace_back(static_cast<float>(v.x), 0.0f, static_cast<float>(v.y));
    }
    mesh.indices.push_back(remap[index]);
  }
  mesh.normals.assign(mesh.positions.size(), glm::vec3(0.0f, 1.0f, 0.0f));
  return mesh;
}

}  // namespace

TessellationResult TessellatePolygon(const PolygonPaths& paths) {
  TessellationResult result;
  if (std::string bad = CheckFinite(paths); !bad.empty()) {
    result.error = std::move(bad);
    return result;
  }
  // The ground with the hole well inside it, re-cut every step, has a quicker way that also
  // gives bodies at the rim fewer triangles to test.
  if (paths.size() == 2 &&
      physics_detail::TessellateRectangleWithConvexHole(paths[0], paths[1], result.mesh)) {
    return result;
  }
  GLUtesselator* tess = SharedTessellator();
  if (!tess) {
    result.error = "no tessellator could be created";
    return result;
  }

  // Reused from call to call: the shape is re-cut every physics step.
  thread_local Collector c;
  c.Clear();
  std::size_t total = 0;
  for (const auto& path : paths) total += path.size();
  c.vertices.reserve(total + 16);
  c.triangles.reserve(3 * (total + 2 * paths.size()));
  std::string skipped;

  gluTessBeginPolygon(tess, &c);
  for (std::size_t p = 0; p < paths.size(); ++p) {
    const auto& path = paths[p];
    if (path.size() < 3) {
      if (!path.empty() && skipped.empty())
        skipped =
            fmt::format("path {} has {} point(s); a closed path needs at least 3", p, path.size());
      continue;
    }
    gluTessBeginContour(tess);
    for (const glm::vec2& v : path) {
      c.vertices.emplace_back(v.x, v.y);
      GLdouble coords[3] = {v.x, 0.0, v.y};  // copied by the tessellator
      gluTessVertex(tess, coords, IndexTag(c.vertices.size() - 1));
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);

  if (!c.error.empty()) {
    result.error = c.error;
    return result;
  }
  if (c.triangles.size() % 3 != 0) {
    result.error = "the tessellator produced an incomplete triangle";
    return result;
  }
  result.mesh = BuildMesh(c);
  if (!skipped.empty()) {
    result.error = std::move(skipped);
  } else if (result.mesh.empty() && !paths.empty()) {
    result.error = "the paths enclose no area";
  }
  return result;
}

}  // namespace engine
