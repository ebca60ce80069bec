#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::tween {

// What a tween is known by for kills: nothing, an int (typically an instance id) or a string. An
// int and a string never match each other, even when the string spells the number.
class TweenId {
 public:
  TweenId() = default;
  TweenId(int id) : value_(id) {}
  TweenId(std::string id) : value_(std::move(id)) {}
  TweenId(std::string_view id) : value_(std::string(id)) {}
  TweenId(const char* id) : value_(std::string(id)) {}

  bool empty() const { return value_.index() == 0; }
  bool operator==(const TweenId&) const = default;
  std::size_t Hash() const { return std::hash<decltype(value_)>{}(value_); }
  // For log lines: the number or the text.
  std::string ToString() const {
    if (const int* i = std::get_if<int>(&value_)) return std::to_string(*i);
    if (const std::string* s = std::get_if<std::string>(&value_)) return *s;
    return {};
  }

 private:
  std::variant<std::monostate, int, std::string> value_;
};

struct TweenIdHash {
  std::size_t operator()(const TweenId& id) const { return id.Hash(); }
};

}  // namespace engine::tween
