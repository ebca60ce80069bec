#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/helper.h"
#include "platform/runtime/log.h"

namespace engine {
class Material;
class Random;
}  // namespace engine

namespace vantrel {

// Operations on the game's lists: replacing an entry, shuffling, a random pick and the last
// element, each safe on an empty list.
class ListHelpers {
 public:
  // Stores material at index in the same array and returns that array.
  static std::vector<std::shared_ptr<engine::Material>>& With(
      std::vector<std::shared_ptr<engine::Material>>& materials, int index,
      std::shared_ptr<engine::Material> material);

  // Swaps each position with a random one of the whole list (not Fisher-Yates: callers only
  // need a mixed order). A list of fewer than two draws no random number.
  template <class T>
  static void Shuffle(std::vector<T>& list, engine::Random& random) {
    const int count = static_cast<int>(list.size());
    if (count < 2) return;
    for (int index = 0; index < count; ++index) {
      const int j = Helper::RandomInt(random, 0, count);
      using std::swap;
      swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(index)]);
    }
  }

  // A uniformly chosen element; on an empty list logs "Original is Empty!" and returns T{}.
  template <class T>
  static T RandomEle(const std::vector<T>& list, engine::Random& random) {
    if (!list.empty()) {
      return list[static_cast<std::size_t>(
          Helper::RandomInt(random, 0, static_cast<int>(list.size())))];
    }
    engine::log::Info("Original is Empty!");
    return T{};
  }

  // The last element. An empty list is the caller's mistake: it is reported and T{} returned.
  template <class T>
  static T GetLastElement(const std::vector<T>& list) {
    if (!list.empty()) return list.back();
    engine::log::Error("GetLastElement called on an empty list; returning the default value");
    return T{};
  }
};

}  // namespace vantrel
