/*
 * Looks up the allowed range of a numeric field by matching its path against the patterns of a
 * table. Paths lose their array indices, are split at the dots and are compared step by step; Find
 * remembers each outcome, while FieldMatches tests a single pattern without the cache.
 */
#include "platform/store/number_ranges.h"

#include <utility>

namespace engine {

namespace {

// The path with every array index left out: "levels[3].price" -> "levels[].price".
std::string WithoutIndices(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (std::size_t i = 0; i < path.size(); ++i) {
    out += path[i];
    // The index is skipped but both brackets stay, so a path already written with "[]" comes out
    // unchanged.
    if (path[i] != '[') continue;
    while (i + 1 < path.size() && path[i + 1] != ']') ++i;
  }
  return out;
}

std::vector<std::string_view> Steps(std::string_view path) {
  std::vector<std::string_view> steps;
  std::size_t start = 0;
  // Using <= gives an empty path one empty step, and a trailing dot a last empty one.
  while (start <= path.size()) {
    const std::size_t dot = path.find('.', start);
    const std::size_t end = dot == std::string_view::npos ? path.size() : dot;
    steps.push_back(path.substr(start, end - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return steps;
}

// One step of a pattern against one of a path: equal, or "*" followed by what the step ends
// with ("*[]" for any key holding an array).
bool StepMatches(std::string_view pattern, std::string_view step) {
  if (pattern.starts_with('*')) {
    const std::string_view rest = pattern.substr(1);
    // The star needs at least one character: "*[]" matches "size[]" but not "[]".
    return step.size() > rest.size() && step.ends_with(rest);
  }
  return pattern == step;
}

bool StepsMatch(const std::vector<std::string_view>& pattern,
                const std::vector<std::string_view>& path) {
  if (!pattern.empty() && pattern.front() == "**") {
    // Any number of steps first: the rest must match the path's last steps.
    const std::size_t rest = pattern.size() - 1;
    // Keeps the unsigned subtraction below from wrapping when the path is shorter than the rest.
    if (path.size() < rest) return false;
    for (std::size_t i = 0; i < rest; ++i) {
      if (!StepMatches(pattern[1 + i], path[path.size() - rest + i])) return false;
    }
    return true;
  }
  if (pattern.size() != path.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (!StepMatches(pattern[i], path[i])) return false;
  }
  return true;
}

}  // namespace

NumberRanges::NumberRanges(std::string file, std::vector<NumberRange> ranges)
    : file_(std::move(file)), ranges_(std::move(ranges)) {}

// A mutex cannot be moved, so the new table starts with its own and an empty cache.
NumberRanges::NumberRanges(NumberRanges&& other) noexcept
    : file_(std::move(other.file_)), ranges_(std::move(other.ranges_)) {}

const NumberRange* NumberRanges::Find(std::string_view path) const {
  const std::string plain = WithoutIndices(path);
  const std::lock_guard<std::mutex> lock(mutex_);
  if (const auto it = found_.find(plain); it != found_.end()) return it->second;
  const std::vector<std::string_view> steps = Steps(plain);
  const NumberRange* match = nullptr;
  // The first match wins, so a specific field must stand before a wildcard that also covers it.
  for (const NumberRange& range : ranges_) {
    if (StepsMatch(Steps(range.field), steps)) {
      match = &range;
      break;
    }
  }
  // Misses are kept too, as nullptr.
  found_.emplace(plain, match);
  return match;
}

bool FieldMatches(std::string_view pattern, std::string_view path) {
  const std::string plain = WithoutIndices(path);
  return StepsMatch(Steps(pattern), Steps(plain));
}

}  // namespace engine
