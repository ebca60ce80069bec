#pragma once

// A set of 64-bit pair keys asked on every broadphase pair and every pair of a body's parts:
// an open table (power-of-two size, linear probing, grown at half full) whose look-up is a
// multiply and, nearly always, one compare. Removal shifts the entries after it back, so no
// marks of removed keys build up.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::physics_detail {

class PairKeySet {
 public:
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  bool Contains(std::uint64_t key) const {
    if (size_ == 0) return false;
    if (key == kEmpty) return hasEmptyKey_;
    for (std::size_t i = SlotOf(key);; i = Next(i)) {
      if (slots_[i] == key) return true;
      if (slots_[i] == kEmpty) return false;
    }
  }

  // False when the key was there already.
  bool Insert(std::uint64_t key) {
    if (key == kEmpty) {
      if (hasEmptyKey_) return false;
      hasEmptyKey_ = true;
      ++size_;
      return true;
    }
    if (2 * (size_ + 1) > slots_.size()) Grow();
    std::size_t i = SlotOf(key);
    for (; slots_[i] != kEmpty; i = Next(i)) {
      if (slots_[i] == key) return false;
    }
    slots_[i] = key;
    ++size_;
    return true;
  }

  // False when the key was not there.
  bool Erase(std::uint64_t key) {
    if (key == kEmpty) {
      if (!hasEmptyKey_) return false;
      hasEmptyKey_ = false;
      --size_;
      return true;
    }
    if (slots_.empty()) return false;
    std::size_t hole = SlotOf(key);
    for (; slots_[hole] != key; hole = Next(hole)) {
      if (slots_[hole] == kEmpty) return false;
    }
    // Moves back each later key of the run that may sit in the hole, so that every key stays
    // reachable from its own slot without a gap.
    for (std::size_t i = Next(hole); slots_[i] != kEmpty; i = Next(i)) {
      const std::size_t home = SlotOf(slots_[i]);
      const bool homeAfterHole =
          hole <= i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (homeAfterHole) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = kEmpty;
    --size_;
    return true;
  }

 private:
  static constexpr std::uint64_t kEmpty = 0;

  std::size_t SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
  }
  std::size_t Next(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void Grow() {
    std::vector<std::uint64_t> old(slots_.empty() ? 64 : 2 * slots_.size(), kEmpty);
    old.swap(slots_);
    for (std::uint64_t key : old) {
      if (key == kEmpty) continue;
      std::size_t i = SlotOf(key);
      while (slots_[i] != kEmpty) i = Next(i);
      slots_[i] = key;
    }
  }

  std::vector<std::uint64_t> slots_;
  std::size_t size_ = 0;  // keys held, the empty key included
  bool hasEmptyKey_ = false;
};

}  // namespace engine::physics_detail
