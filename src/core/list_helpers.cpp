/*
 * Replaces one material in the caller's own list and hands back that same list.
 */
#include "core/list_helpers.h"

namespace vantrel {

std::vector<std::shared_ptr<engine::Material>>& ListHelpers::With(
    std::vector<std::shared_ptr<engine::Material>>& materials, int index,
    std::shared_ptr<engine::Material> material) {
  // Checked while still signed, since a negative index would become a huge size_t in the cast
  // below.
  if (index < 0 || index >= static_cast<int>(materials.size())) {
    engine::log::Error("material index {} is outside the {} materials; nothing changed", index,
                       materials.size());
    return materials;
  }
  materials[static_cast<std::size_t>(index)] = std::move(material);
  return materials;
}

}  // namespace vantrel
