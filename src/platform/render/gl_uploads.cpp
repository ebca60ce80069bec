/*
 * Keeps GL copies of meshes and textures in a slot that each mesh or texture carries itself. A
 * request fetches the copy through OwnCopy, uploads the data again if the version recorded in the
 * copy differs, and returns the GL name. The token ties a copy to the GlUploads that made it.
 * Making, refreshing and freeing copies all call GL, so the context must be current.
 */
#include "platform/render/gl_uploads.h"

#include <GL/glext.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/render/mesh.h"
#include "platform/render/texture.h"

namespace engine {

namespace {

// Must not be copied, since two owners would delete the same GL names; OwnCopy builds it in place
// inside a shared_ptr.
struct GpuMesh {
  explicit GpuMesh(std::weak_ptr<void> madeBy) : owner(std::move(madeBy)) {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
  }
  ~GpuMesh() {
    if (owner.expired()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
  std::weak_ptr<void> owner;
  // Below any version a mesh can have (they start at 0 and count up), so the first request
  // uploads.
  int version = -1;
  GLuint vao = 0, vbo = 0, ebo = 0;
};

struct GpuTexture {
  explicit GpuTexture(std::weak_ptr<void> madeBy) : owner(std::move(madeBy)) {
    glGenTextures(1, &id);
  }
  ~GpuTexture() {
    if (!owner.expired()) glDeleteTextures(1, &id);
  }
  std::weak_ptr<void> owner;
  int version = -1;
  GLuint id = 0;
};

// The copy in slot when these uploads made it; otherwise (first use, or a copy from a renderer
// that is gone) a new one, put in its place.
template <class Copy>
Copy& OwnCopy(std::shared_ptr<void>& slot, const std::shared_ptr<void>& token) {
  // The cast is unchecked: a slot must only ever hold one type of copy.
  auto copy = std::static_pointer_cast<Copy>(slot);
  // An expired owner locks to null, which never equals the live token, so a copy left by a
  // destroyed GlUploads is replaced.
  if (!copy || copy->owner.lock() != token) {
    copy = std::make_shared<Copy>(token);
    slot = copy;
  }
  return *copy;
}

}  // namespace

GLuint GlUploads::MeshVertexArray(const Mesh& mesh) {
  GpuMesh& gpu = OwnCopy<GpuMesh>(mesh.gpu(), token_);
  if (gpu.version != mesh.version()) {
    const MeshData& d = mesh.data();
    std::vector<float> interleaved;
    interleaved.reserve(d.positions.size() * 6);
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
      // Six floats a vertex: a stride of 24 bytes, with the normal 12 bytes in. Mesh::SetData
      // guarantees a normal for each position.
      interleaved.insert(interleaved.end(), {d.positions[i].x, d.positions[i].y, d.positions[i].z,
                                             d.normals[i].x, d.normals[i].y, d.normals[i].z});
    }
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_DYNAMIC_DRAW);
    // This binding is recorded in the vertex array, which therefore has to be bound already.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu.version = mesh.version();
  }
  return gpu.vao;
}

GLuint GlUploads::TextureId(const Texture& texture) {
  GpuTexture& gpu = OwnCopy<GpuTexture>(texture.gpu(), token_);
  if (gpu.version != texture.version()) {
    const Bitmap& b = texture.bitmap();
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 b.rgba.empty() ? nullptr : b.rgba.data());
    const GLint filter = texture.smooth() ? GL_LINEAR : GL_NEAREST;
    // Without mipmaps the default minifying filter would leave the texture incomplete, so it has
    // to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu.version = texture.version();
  }
  return gpu.id;
}

}  // namespace engine
