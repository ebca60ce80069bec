#pragma once

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace app {

// Numbers on the command line: whole numbers (or, for a float, decimals) within a range, with a
// short message for anything else, e.g. "'abc' is not a number" or "'-1' is out of range (0 to
// 100)". Nothing is wrapped or saturated.
// A decimal number as text: digits, a sign, a point and an exponent, nothing else (no "inf",
// "nan" or hexadecimal), read as the closest long double. An underflow (1e-50) is a number next
// to 0; an overflow (1e5000) and an infinity ("-inf") are numbers too large for any range.
struct DecimalText {
  bool number = false;
  bool overflow = false;
  long double value = 0.0L;
};

inline DecimalText ReadDecimal(std::string_view text) {
  DecimalText d;
  const std::string_view magnitude = text.starts_with('-') ? text.substr(1) : text;
  if (magnitude == "inf" || magnitude == "infinity") {
    d.number = d.overflow = true;
    return d;
  }
  if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string_view::npos) {
    return d;
  }
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  d.value = std::strtold(copy.c_str(), &end);
  d.number = end == copy.c_str() + copy.size();
  d.overflow = d.number && errno == ERANGE && std::fabs(d.value) >= 1.0L;
  return d;
}

template <class T>
std::string CheckNumber(std::string_view text, T min, T max) {
  const auto outOfRange = [&] {
    return fmt::format("'{}' is out of range ({} to {})", text, min, max);
  };
  std::string_view digits = text;
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if constexpr (std::is_floating_point_v<T>) {
    const DecimalText d = ReadDecimal(digits);
    if (!d.number) return fmt::format("'{}' is not a number", text);
    if (d.overflow || d.value < min || d.value > max) return outOfRange();
    return {};
  } else {
    // A sign then digits only: "-1" for an unsigned number is a number out of range.
    std::string_view body = digits.starts_with('-') ? digits.substr(1) : digits;
    if (body.empty() || body.find_first_not_of("0123456789") != std::string_view::npos) {
      return fmt::format("'{}' is not a number", text);
    }
    if constexpr (std::is_unsigned_v<T>) {
      if (digits.starts_with('-'))
        return body.find_first_not_of('0') == body.npos ? "" : outOfRange();
    }
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return outOfRange();
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) {
      return fmt::format("'{}' is not a number", text);
    }
    if (value < min || value > max) return outOfRange();
    return {};
  }
}

// The value of text that CheckNumber accepted.
template <class T>
T ToNumber(std::string_view text) {
  if (text.starts_with('+')) text.remove_prefix(1);
  if constexpr (std::is_floating_point_v<T>) {
    // Checked to lie between the option's ends, so it converts.
    return static_cast<T>(ReadDecimal(text).value);
  } else {
    if constexpr (std::is_unsigned_v<T>) {
      if (text.starts_with('-')) return T{0};  // "-0"
    }
    T value{};
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
}

// A check for an option read as text, to be turned into its number with ToNumber after parsing.
template <class T>
CLI::Validator NumberIn(T min, T max) {
  return CLI::Validator([min, max](const std::string& text) { return CheckNumber(text, min, max); },
                        fmt::format("{} to {}", min, max));
}

}  // namespace app
