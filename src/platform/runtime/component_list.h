#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Component;

// Where a component stands in each of the scene's lists (every component, and one per frame
// phase), so that it leaves a list in constant time.
enum class ComponentListKind : std::uint8_t { All, FixedUpdate, Update, LateUpdate, Count };

// A list of components in the order they joined it. Removing one leaves a hole (nullptr) in its
// place, so an index loop running over the list meanwhile neither skips nor repeats anything;
// Compact closes the holes, keeping the order, when no loop runs.
class ComponentList {
 public:
  static constexpr std::uint32_t kNotListed = UINT32_MAX;

  explicit ComponentList(ComponentListKind kind) : kind_(kind) {}

  std::size_t size() const { return items_.size(); }
  Component* operator[](std::size_t i) const { return items_[i]; }
  const std::vector<Component*>& items() const { return items_; }
  std::size_t holes() const { return holes_; }

  inline void Add(Component& component);
  inline void Remove(Component& component);
  inline void Compact();
  // Compacts once the holes are a quarter of the list: a frame that destroys a few objects does
  // not move the whole list.
  void CompactIfSparse() {
    if (holes_ > 16 && holes_ * 4 > items_.size()) Compact();
  }

 private:
  inline std::uint32_t& SlotOf(Component& component) const;

  ComponentListKind kind_;
  std::vector<Component*> items_;
  std::size_t holes_ = 0;
};

}  // namespace engine
