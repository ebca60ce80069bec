#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/runtime/component.h"

namespace engine::detail {

// A yes or no per dynamic type, found by the address of the type's type_info in an open table
// that grows at half full: a lookup is a multiply and, nearly always, one compare.
class TypeAnswers {
 public:
  // The answer kept for type, or nullptr when it was never given.
  const bool* Find(const std::type_info* type) const {
    for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (s.type == type) return &s.answer;
      if (!s.type) return nullptr;
    }
  }

  void Add(const std::type_info* type, bool answer) {
    if (2 * (used_ + 1) > slots_.size()) Grow();
    Put(type, answer);
    ++used_;
  }

 private:
  struct Slot {
    const std::type_info* type = nullptr;
    bool answer = false;
  };

  std::size_t SlotOf(const std::type_info* type) const {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 40) & (slots_.size() - 1);
  }

  void Put(const std::type_info* type, bool answer) {
    std::size_t i = SlotOf(type);
    while (slots_[i].type) i = (i + 1) & (slots_.size() - 1);
    slots_[i] = Slot{type, answer};
  }

  void Grow() {
    std::vector<Slot> old(2 * slots_.size());
    old.swap(slots_);
    for (const Slot& s : old) {
      if (s.type) Put(s.type, s.answer);
    }
  }

  std::vector<Slot> slots_ = std::vector<Slot>(16);
  std::size_t used_ = 0;
};

// Whether a component is a T, remembered per dynamic type: a dynamic_cast that misses walks the
// class tree comparing type names, which adds up when objects are searched each frame. Main
// thread only, like the rest of the scene.
template <class T>
bool IsA(const Component& component) {
  if constexpr (std::is_base_of_v<T, Component>) {
    return true;  // every component is one
  } else {
    static TypeAnswers known;
    const std::type_info* type = &typeid(component);
    if (const bool* answer = known.Find(type)) return *answer;
    const bool answer = dynamic_cast<const T*>(&component) != nullptr;
    known.Add(type, answer);
    return answer;
  }
}

// A component known to be a T, as a T: a plain cast where the class tree allows one (the common
// case), a checked one otherwise (an interface beside Component).
template <class T>
T* AsKnown(Component* c) {
  if constexpr (requires { static_cast<T*>(c); }) {
    return static_cast<T*>(c);
  } else {
    return dynamic_cast<T*>(c);
  }
}

}  // namespace engine::detail
