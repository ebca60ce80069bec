#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <utility>

namespace engine {

enum class Shading { Lit, Unlit };
enum class BlendMode { Opaque, Transparent };

// How a surface looks. Shared between renderers: changing a shared material changes every
// renderer that uses it.
class Material {
 public:
  static std::shared_ptr<Material> Create(std::string name, const glm::vec4& color,
                                          Shading shading = Shading::Lit) {
    auto m = std::make_shared<Material>();
    m->name = std::move(name);
    m->color_ = color;
    m->shading = shading;
    return m;
  }
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

  std::string name = "Material";
  Shading shading = Shading::Lit;
  BlendMode blend = BlendMode::Opaque;
  float rim = 0.35f;        // strength of the soft light on silhouettes (lit only)
  float glossiness = 0.2f;  // 0 matte, 1 shiny highlight (lit only)

  const glm::vec4& color() const { return color_; }
  void SetColor(const glm::vec4& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool transparent() const { return blend == BlendMode::Transparent; }

 private:
  glm::vec4 color_{1.0f};
};

}  // namespace engine
