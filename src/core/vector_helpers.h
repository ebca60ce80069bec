#pragma once

#include <glm/glm.hpp>
#include <optional>

namespace vantrel {

// Component-wise replacement and addition on vectors, an absent component left as it is.
class VectorHelpers {
 public:
  // A copy in which each given component replaces that component.
  static glm::vec3 With(const glm::vec3& v, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt,
                        std::optional<float> z = std::nullopt);
  static glm::vec2 With(const glm::vec2& v, std::optional<float> x = std::nullopt,
                        std::optional<float> y = std::nullopt);

  static glm::vec3 AddAndReturn(const glm::vec3& v, const glm::vec3& additional) {
    return v + additional;
  }
  // The vector plus (x, y, z), an absent component counting as 0.
  static glm::vec3 AddAndReturn(const glm::vec3& v, std::optional<float> x,
                                std::optional<float> y = std::nullopt,
                                std::optional<float> z = std::nullopt);
  static glm::vec2 AddAndReturn(const glm::vec2& v, std::optional<float> x,
                                std::optional<float> y = std::nullopt);
  // Adds (x, y, z), absent as 0, in place.
  static void Add(glm::vec3& v, std::optional<float> x, std::optional<float> y = std::nullopt,
                  std::optional<float> z = std::nullopt);
};

}  // namespace vantrel
