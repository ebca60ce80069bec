#include "platform/render/gl_renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <vector>

#include "platform/render/camera.h"
#include "platform/render/gl_program.h"
#include "platform/render/gl_shaders.h"
#include "platform/render/leak_check.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/texture.h"
#include "platform/runtime/scene.h"
#include "platform/runtime/transform.h"

namespace engine {

namespace {

constexpr int kShadowMapSize = 1024;
constexpr float kShadowReach = 80.0f;  // casters farther than this from the camera cast none

// GPU copies of meshes and textures; they free their GL objects only while the renderer that
// made them (and so its context) is alive.
struct GpuMesh {
  std::weak_ptr<void> owner;
  int version = -1;
  GLuint vao = 0, vbo = 0, ebo = 0;
  ~GpuMesh() {
    if (owner.expired()) return;
    glDeleteVertexArrays(1, &vao);
    glDeleteBuffers(1, &vbo);
    glDeleteBuffers(1, &ebo);
  }
};

struct GpuTexture {
  std::weak_ptr<void> owner;
  int version = -1;
  GLuint id = 0;
  ~GpuTexture() {
    if (!owner.expired()) glDeleteTextures(1, &id);
  }
};

struct Target {
  int width = 0, height = 0;
  GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
  GLuint resolveFbo = 0, resolveColor = 0, resolveDepth = 0;
};

struct DrawItem {
  const Mesh* mesh;
  const Material* material;
  Mesh::Submesh range;
  glm::mat4 model;
  float distance;
};

glm::vec3 Rgb(const glm::vec4& c) {
  return glm::vec3(c);
}

}  // namespace

struct GlRenderer::State {
  std::shared_ptr<void> token = std::make_shared<int>(0);
  GlProgram lit, shadow, background, particles, overlay;
  GLuint emptyVao = 0;
  GLuint quadVao = 0, quadVbo = 0;
  GLuint particleVao = 0, particleVbo = 0;
  GLuint shadowFbo = 0, shadowDepth = 0;
  int samples = 0;
  Target target;
  bool hasFrame = false;
  std::vector<float> particleVertices;

  GpuMesh& Upload(const Mesh& mesh);
  GLuint Upload(const Texture& texture);
  void EnsureTarget(int w, int h);
  void FreeTarget();
};

GlRenderer::GlRenderer() : state_(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() {
  State& s = *state_;
  s.FreeTarget();
  glDeleteVertexArrays(1, &s.emptyVao);
  glDeleteVertexArrays(1, &s.quadVao);
  glDeleteBuffers(1, &s.quadVbo);
  glDeleteVertexArrays(1, &s.particleVao);
  glDeleteBuffers(1, &s.particleVbo);
  glDeleteFramebuffers(1, &s.shadowFbo);
  glDeleteTextures(1, &s.shadowDepth);
}

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& error) {
  DriverAllocations driver;
  std::unique_ptr<GlRenderer> r(new GlRenderer());
  State& s = *r->state_;
  using namespace gl_shaders;
  if (!s.lit.Build("lit", kLitVertex, kLitFragment, error) ||
      !s.shadow.Build("shadow", kShadowVertex, kShadowFragment, error) ||
      !s.background.Build("background", kBackgroundVertex, kBackgroundFragment, error) ||
      !s.particles.Build("particles", kParticleVertex, kParticleFragment, error) ||
      !s.overlay.Build("overlay", kOverlayVertex, kOverlayFragment, error)) {
    return nullptr;
  }
  glGenVertexArrays(1, &s.emptyVao);

  const float quad[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
  glGenVertexArrays(1, &s.quadVao);
  glGenBuffers(1, &s.quadVbo);
  glBindVertexArray(s.quadVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.quadVbo);
  glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);

  glGenVertexArrays(1, &s.particleVao);
  glGenBuffers(1, &s.particleVbo);
  glBindVertexArray(s.particleVao);
  glBindBuffer(GL_ARRAY_BUFFER, s.particleVbo);
  const GLsizei stride = 10 * sizeof(float);
  const GLint sizes[] = {3, 2, 4, 1};
  std::size_t offset = 0;
  for (GLuint i = 0; i < 4; ++i) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += static_cast<std::size_t>(sizes[i]);
  }
  glBindVertexArray(0);

  glGenTextures(1, &s.shadowDepth);
  glBindTexture(GL_TEXTURE_2D, s.shadowDepth);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
               GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &s.shadowFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, s.shadowDepth, 0);
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    error = "the shadow map framebuffer is incomplete";
    return nullptr;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);

  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  s.samples = std::min(4, static_cast<int>(maxSamples));
  if (s.samples < 2) s.samples = 0;
  return r;
}

int GlRenderer::multisamples() const {
  return state_->samples;
}

GpuMesh& GlRenderer::State::Upload(const Mesh& mesh) {
  auto gpu = std::static_pointer_cast<GpuMesh>(mesh.gpu());
  if (!gpu || gpu->owner.lock() != token) {
    gpu = std::make_shared<GpuMesh>();
    gpu->owner = token;
    glGenVertexArrays(1, &gpu->vao);
    glGenBuffers(1, &gpu->vbo);
    glGenBuffers(1, &gpu->ebo);
    mesh.gpu() = gpu;
  }
  if (gpu->version != mesh.version()) {
    const MeshData& d = mesh.data();
    std::vector<float> interleaved;
    interleaved.reserve(d.positions.size() * 6);
    for (std::size_t i = 0; i < d.positions.size(); ++i) {
      interleaved.insert(interleaved.end(), {d.positions[i].x, d.positions[i].y, d.positions[i].z,
                                             d.normals[i].x, d.normals[i].y, d.normals[i].z});
    }
    glBindVertexArray(gpu->vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu->vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
                 interleaved.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu->ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(d.indices.size() * sizeof(std::uint32_t)),
                 d.indices.data(), GL_DYNAMIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindVertexArray(0);
    gpu->version = mesh.version();
  }
  return *gpu;
}

GLuint GlRenderer::State::Upload(const Texture& texture) {
  auto gpu = std::static_pointer_cast<GpuTexture>(texture.gpu());
  if (!gpu || gpu->owner.lock() != token) {
    gpu = std::make_shared<GpuTexture>();
    gpu->owner = token;
    glGenTextures(1, &gpu->id);
    texture.gpu() = gpu;
  }
  if (gpu->version != texture.version()) {
    const Bitmap& b = texture.bitmap();
    glBindTexture(GL_TEXTURE_2D, gpu->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, b.width, b.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 b.rgba.empty() ? nullptr : b.rgba.data());
    const GLint filter = texture.smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gpu->version = texture.version();
  }
  return gpu->id;
}

void GlRenderer::State::FreeTarget() {
  glDeleteFramebuffers(1, &target.msaaFbo);
  glDeleteRenderbuffers(1, &target.msaaColor);
  glDeleteRenderbuffers(1, &target.msaaDepth);
  glDeleteFramebuffers(1, &target.resolveFbo);
  glDeleteTextures(1, &target.resolveColor);
  glDeleteRenderbuffers(1, &target.resolveDepth);
  target = Target();
}

void GlRenderer::State::EnsureTarget(int w, int h) {
  if (target.width == w && target.height == h && target.resolveFbo) return;
  FreeTarget();
  target.width = w;
  target.height = h;
  glGenFramebuffers(1, &target.resolveFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFbo);
  glGenTextures(1, &target.resolveColor);
  glBindTexture(GL_TEXTURE_2D, target.resolveColor);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.resolveColor,
                         0);
  if (samples == 0) {
    glGenRenderbuffers(1, &target.resolveDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.resolveDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              target.resolveDepth);
    return;
  }
  glGenFramebuffers(1, &target.msaaFbo);
  glBindFramebuffer(GL_FRAMEBUFFER, target.msaaFbo);
  glGenRenderbuffers(1, &target.msaaColor);
  glBindRenderbuffer(GL_RENDERBUFFER, target.msaaColor);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            target.msaaColor);
  glGenRenderbuffers(1, &target.msaaDepth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.msaaDepth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.msaaDepth);
}

void GlRenderer::Render(const Scene& scene, const Screen& screen, const OverlayList& overlay) {
  // The driver compiles shader variants lazily, at the first draws that need them.
  DriverAllocations driver;
  State& s = *state_;
  const int w = std::max(screen.width, 1), h = std::max(screen.height, 1);
  s.EnsureTarget(w, h);

  const Camera* camera = Camera::main(scene);
  const CameraSettings fallback;  // colours only, when the scene has no camera
  const glm::vec3 top = Rgb(camera ? camera->backgroundTop : fallback.backgroundTop);
  const glm::vec3 bottom = Rgb(camera ? camera->backgroundBottom : fallback.backgroundBottom);

  // Gather what to draw.
  std::vector<DrawItem> opaque, transparent;
  glm::mat4 viewProjection(1.0f);
  glm::vec3 eye(0.0f);
  glm::mat4 view(1.0f);
  if (camera) {
    eye = camera->transform().position();
    view = camera->viewMatrix();
    viewProjection = camera->projectionMatrix(screen.aspect()) * view;
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
      const Mesh* mesh = r->mesh().get();
      if (!mesh || mesh->data().empty()) continue;
      const glm::mat4 model = r->transform().localToWorldMatrix();
      const float distance = glm::distance(eye, r->bounds().center);
      const auto& materials = r->sharedMaterials();
      const auto& ranges = mesh->submeshes();
      for (std::size_t i = 0; i < materials.size() && i < ranges.size(); ++i) {
        if (!materials[i]) continue;
        DrawItem item{mesh, materials[i].get(), ranges[i], model, distance};
        (materials[i]->transparent() ? transparent : opaque).push_back(item);
      }
    }
  }

  // Shadow map from the first light, fitted around the casters near the camera.
  const Light* light = scene.FindObjectOfType<Light>();
  glm::mat4 lightViewProjection(1.0f);
  bool shadows = false;
  if (camera && light && light->shadows && light->shadowStrength > 0.0f) {
    Bounds casters;
    bool any = false;
    for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
      if (!r->castShadows || !r->mesh() || r->mesh()->data().empty()) continue;
      const Bounds b = r->bounds();
      if (glm::distance(b.center, eye) > kShadowReach) continue;
      if (!any)
        casters = b;
      else
        casters.Encapsulate(b);
      any = true;
    }
    if (any) {
      const glm::vec3 dir = glm::normalize(light->transform().forward());
      const float radius = std::max(glm::length(casters.extents), 0.5f) + 0.5f;
      const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
      const glm::mat4 lightView =
          glm::lookAtLH(casters.center - dir * radius * 2.0f, casters.center, up);
      lightViewProjection =
          glm::orthoLH_NO(-radius, radius, -radius, radius, 0.01f, radius * 4.0f) * lightView;
      shadows = true;

      glBindFramebuffer(GL_FRAMEBUFFER, s.shadowFbo);
      glViewport(0, 0, kShadowMapSize, kShadowMapSize);
      glEnable(GL_DEPTH_TEST);
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
      glDisable(GL_CULL_FACE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(1.5f, 3.0f);
      s.shadow.Use();
      glUniformMatrix4fv(s.shadow.Location("uLightViewProjection"), 1, GL_FALSE,
                         glm::value_ptr(lightViewProjection));
      for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
        if (!r->castShadows || !r->mesh() || r->mesh()->data().empty()) continue;
        GpuMesh& gpu = s.Upload(*r->mesh());
        const glm::mat4 model = r->transform().localToWorldMatrix();
        glUniformMatrix4fv(s.shadow.Location("uModel"), 1, GL_FALSE, glm::value_ptr(model));
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(r->mesh()->data().indices.size()),
                       GL_UNSIGNED_INT, nullptr);
      }
      glDisable(GL_POLYGON_OFFSET_FILL);
    }
  }

  // The frame.
  glBindFramebuffer(GL_FRAMEBUFFER, s.samples ? s.target.msaaFbo : s.target.resolveFbo);
  glViewport(0, 0, w, h);
  glDepthMask(GL_TRUE);
  glClearColor(bottom.r, bottom.g, bottom.b, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  s.background.Use();
  glUniform3fv(s.background.Location("uTop"), 1, glm::value_ptr(top));
  glUniform3fv(s.background.Location("uBottom"), 1, glm::value_ptr(bottom));
  glBindVertexArray(s.emptyVao);
  glDrawArrays(GL_TRIANGLES, 0, 3);

  if (camera) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // clockwise seen from the front, left-handed world
    s.lit.Use();
    GlProgram& p = s.lit;
    glUniformMatrix4fv(p.Location("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(p.Location("uLightViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(lightViewProjection));
    glUniform3fv(p.Location("uCameraPosition"), 1, glm::value_ptr(eye));
    const LightSettings defaults;
    const LightSettings& l = light ? *light : defaults;
    const glm::vec3 lightDir = light ? glm::normalize(light->transform().forward())
                                     : glm::normalize(glm::vec3(0.3f, -1.0f, 0.5f));
    glUniform3fv(p.Location("uLightDirection"), 1, glm::value_ptr(lightDir));
    const glm::vec3 lightColor = l.color * l.intensity;
    glUniform3fv(p.Location("uLightColor"), 1, glm::value_ptr(lightColor));
    glUniform3fv(p.Location("uSkyAmbient"), 1, glm::value_ptr(l.skyAmbient));
    glUniform3fv(p.Location("uGroundAmbient"), 1, glm::value_ptr(l.groundAmbient));
    glUniform1i(p.Location("uShadows"), shadows ? 1 : 0);
    glUniform1f(p.Location("uShadowStrength"), l.shadowStrength);
    glUniform2f(p.Location("uShadowTexel"), 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, s.shadowDepth);
    glUniform1i(p.Location("uShadowMap"), 0);
    glUniform3fv(p.Location("uBackgroundTop"), 1, glm::value_ptr(top));
    glUniform3fv(p.Location("uBackgroundBottom"), 1, glm::value_ptr(bottom));
    glUniform2f(p.Location("uViewport"), static_cast<float>(w), static_cast<float>(h));
    glUniform2f(p.Location("uFog"), camera->fogStart, camera->fogEnd);

    auto draw = [&](const DrawItem& item) {
      GpuMesh& gpu = s.Upload(*item.mesh);
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
      glUniformMatrix4fv(p.Location("uModel"), 1, GL_FALSE, glm::value_ptr(item.model));
      glUniformMatrix3fv(p.Location("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
      glUniform4fv(p.Location("uColor"), 1, glm::value_ptr(item.material->color()));
      glUniform1i(p.Location("uUnlit"), item.material->shading == Shading::Unlit ? 1 : 0);
      glUniform1f(p.Location("uRim"), item.material->rim);
      glUniform1f(p.Location("uGloss"), item.material->glossiness);
      glBindVertexArray(gpu.vao);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(item.range.indexCount), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(item.range.firstIndex * sizeof(std::uint32_t)));
    };
    for (const auto& item : opaque) draw(item);

    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    std::stable_sort(transparent.begin(), transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    for (const auto& item : transparent) draw(item);

    // Particles: systems far to near, particles far to near within each.
    std::vector<const ParticleSystem*> systems;
    for (ParticleSystem* ps : scene.FindObjectsOfType<ParticleSystem>()) {
      if (ps->particleCount() > 0) systems.push_back(ps);
    }
    if (!systems.empty()) {
      std::sort(systems.begin(), systems.end(),
                [&](const ParticleSystem* a, const ParticleSystem* b) {
                  return glm::distance(a->transform().position(), eye) >
                         glm::distance(b->transform().position(), eye);
                });
      glDisable(GL_CULL_FACE);
      s.particles.Use();
      glUniformMatrix4fv(s.particles.Location("uViewProjection"), 1, GL_FALSE,
                         glm::value_ptr(viewProjection));
      const glm::vec3 right(view[0][0], view[1][0], view[2][0]);
      const glm::vec3 up(view[0][1], view[1][1], view[2][1]);
      glUniform3fv(s.particles.Location("uCameraRight"), 1, glm::value_ptr(right));
      glUniform3fv(s.particles.Location("uCameraUp"), 1, glm::value_ptr(up));
      glBindVertexArray(s.particleVao);
      glBindBuffer(GL_ARRAY_BUFFER, s.particleVbo);
      for (const ParticleSystem* ps : systems) {
        std::vector<const Particle*> order;
        for (const auto& pt : ps->particles()) order.push_back(&pt);
        std::sort(order.begin(), order.end(), [&](const Particle* a, const Particle* b) {
          return glm::distance(a->position, eye) > glm::distance(b->position, eye);
        });
        auto& v = s.particleVertices;
        v.clear();
        static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const Particle* pt : order) {
          const float t = std::clamp(pt->age / pt->lifetime, 0.0f, 1.0f);
          const float fadeIn = std::min(1.0f, t * 8.0f);
          const float alpha = pt->color.a * fadeIn * (1.0f - t * t);
          const float size = pt->size * (1.0f - 0.4f * t);
          for (const auto& c : corners) {
            v.insert(v.end(), {pt->position.x, pt->position.y, pt->position.z, c[0], c[1],
                               pt->color.r, pt->color.g, pt->color.b, alpha, size});
          }
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size() / 10));
      }
    }
    glDepthMask(GL_TRUE);
  }

  // Overlay in screen pixels.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (!overlay.empty()) {
    GlProgram& o = s.overlay;
    o.Use();
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(w), 0.0f, static_cast<float>(h));
    glUniform1i(o.Location("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(s.quadVao);
    for (const OverlayQuad& q : overlay) {
      const glm::mat4 m = pixels * q.transform;
      glUniformMatrix4fv(o.Location("uTransform"), 1, GL_FALSE, glm::value_ptr(m));
      glUniform4fv(o.Location("uRect"), 1, glm::value_ptr(q.rect));
      glUniform4fv(o.Location("uColor"), 1, glm::value_ptr(q.color));
      glUniform4fv(o.Location("uUv"), 1, glm::value_ptr(q.uv));
      const bool textured = q.texture && !q.texture->bitmap().empty();
      glUniform1i(o.Location("uTextured"), textured ? 1 : 0);
      if (textured) glBindTexture(GL_TEXTURE_2D, s.Upload(*q.texture));
      glUniform1i(o.Location("uShape"), static_cast<int>(q.shape));
      glUniform1f(o.Location("uRadius"), q.cornerRadius);
      glUniform1i(o.Location("uFill"), static_cast<int>(q.fill));
      glUniform1i(o.Location("uFillOrigin"), q.fillOrigin);
      glUniform1i(o.Location("uFillClockwise"), q.fillClockwise ? 1 : 0);
      glUniform1f(o.Location("uFillAmount"), q.fillAmount);
      glDrawArrays(GL_TRIANGLES, 0, 6);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);

  // Resolve, then show it in the window.
  if (s.samples) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.msaaFbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.target.resolveFbo);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.resolveFbo);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  s.hasFrame = true;
}

bool GlRenderer::ReadPixels(Bitmap& out) {
  State& s = *state_;
  if (!s.hasFrame) return false;
  const int w = s.target.width, h = s.target.height;
  Bitmap raw(w, h);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, s.target.resolveFbo);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  // GL rows run bottom-up; bitmaps top-down.
  out = Bitmap(w, h);
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    std::copy_n(&raw.rgba[static_cast<std::size_t>(h - 1 - y) * row], row,
                &out.rgba[static_cast<std::size_t>(y) * row]);
  }
  return true;
}

}  // namespace engine
