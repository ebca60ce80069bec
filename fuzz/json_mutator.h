#pragma once

// A mutator that knows JSON, for the targets whose input is a game file. libFuzzer's own
// mutations flip bytes, which mostly breaks the syntax: a file that no longer parses never
// reaches the checks on its numbers or between its fields. This one parses the input, changes
// one thing in it and writes it back:
// - a number becomes an extreme one (0, -1, the int and float limits, 1e-50, 3e7, 1e30...),
//   a multiple or a fraction of itself, or a copy of another number of the same file (which
//   is how one field comes to pass another: a fall zone past the pull zone);
// - a key is renamed to another key of the file or dropped;
// - an array loses an element, gains a copy of one, or is emptied;
// - a value becomes null, a string, an empty object or an empty array.
// Inputs that do not parse, and one mutation in eight, go to libFuzzer's own mutator.

#include <cstddef>
#include <cstdint>

namespace fuzz {

// For LLVMFuzzerCustomMutator: the first prefixBytes bytes (a target's selector) are left as
// they are, except by libFuzzer's own mutations; the rest is the JSON text.
std::size_t MutateJson(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned int seed,
                       std::size_t prefixBytes);

}  // namespace fuzz

// A JSON target's custom mutator: MutateJson with the target's selector bytes.
#define VANTREL_JSON_MUTATOR(prefixBytes)                                                  \
  extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,     \
                                                 std::size_t maxSize, unsigned int seed) { \
    return fuzz::MutateJson(data, size, maxSize, seed, prefixBytes);                       \
  }
