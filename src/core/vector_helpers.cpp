/*
 * Resolves each optional component with value_or: With falls back to the vector's own component,
 * the adding methods to 0, so an omitted component stays unchanged either way. Add assigns the
 * result of the three-component AddAndReturn back to its argument.
 */
#include "core/vector_helpers.h"

namespace vantrel {

glm::vec3 VectorHelpers::With(const glm::vec3& v, std::optional<float> x, std::optional<float> y,
                              std::optional<float> z) {
  // A given 0 still replaces: (1, 2, 3) with only y = 0 gives (1, 0, 3).
  return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}

glm::vec2 VectorHelpers::With(const glm::vec2& v, std::optional<float> x, std::optional<float> y) {
  return {x.value_or(v.x), y.value_or(v.y)};
}

glm::vec3 VectorHelpers::AddAndReturn(const glm::vec3& v, std::optional<float> x,
                                      std::optional<float> y, std::optional<float> z) {
  return v + glm::vec3(x.value_or(0.0f), y.value_or(0.0f), z.value_or(0.0f));
}

glm::vec2 VectorHelpers::AddAndReturn(const glm::vec2& v, std::optional<float> x,
                                      std::optional<float> y) {
  return v + glm::vec2(x.value_or(0.0f), y.value_or(0.0f));
}

void VectorHelpers::Add(glm::vec3& v, std::optional<float> x, std::optional<float> y,
                        std::optional<float> z) {
  v = AddAndReturn(v, x, y, z);
}

}  // namespace vantrel
