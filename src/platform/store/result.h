#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

// A value, or the message that says why there is none. Loaders return it so a caller can report
// the message and carry on instead of crashing.
template <class T>
class Result {
 public:
  static Result Ok(T value) {
    Result result;
    result.value_.emplace(std::move(value));
    return result;
  }
  static Result Fail(std::string error) {
    Result result;
    result.error_ = std::move(error);
    return result;
  }

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }

  // Throws std::bad_optional_access on a failed result rather than reading garbage.
  T& value() { return value_.value(); }
  const T& value() const { return value_.value(); }
  const std::string& error() const { return error_; }

 private:
  Result() = default;
  std::optional<T> value_;
  std::string error_;
};

}  // namespace engine
