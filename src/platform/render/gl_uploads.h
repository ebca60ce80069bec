#pragma once

#include <GL/gl.h>

#include <memory>

namespace engine {

class Mesh;
class Texture;

// The GL copies of meshes and textures, made on first use and refreshed when their version
// changes. A copy frees its GL objects only while the uploads that made it (and so their
// context) are alive; after that the context has taken them with it.
class GlUploads {
 public:
  // The vertex array that draws the mesh: positions at attribute 0, normals at 1.
  GLuint MeshVertexArray(const Mesh& mesh);
  GLuint TextureId(const Texture& texture);

 private:
  std::shared_ptr<void> token_ = std::make_shared<int>(0);
};

}  // namespace engine
