#include "app/autoplay_report.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace app {

namespace {

std::string Decimal(double v) {
  std::string text = fmt::format("{:.1f}", v);
  return text == "-0.0" ? "0.0" : text;
}

template <class T>
std::string OrNull(const std::optional<T>& v) {
  if (!v) return "null";
  if constexpr (std::is_same_v<T, bool>) {
    return *v ? "true" : "false";
  } else {
    return fmt::format("{}", *v);
  }
}

}  // namespace

std::string FormatReportLine(const LevelReport& r) {
  // Written by hand to keep the field order and the one-decimal numbers; the template path goes
  // through the JSON library so any character in it is escaped properly.
  return fmt::format(
      "{{\"level\":{},\"template\":{},\"bonus\":{},\"attempt\":{},\"swallowed\":{},"
      "\"objects\":{},\"collected\":{},\"total\":{},\"rank\":{},\"won\":{},\"coins\":{},"
      "\"game_s\":{},\"wall_ms\":{}}}",
      r.level, nlohmann::json(r.templatePath).dump(), r.bonus ? "true" : "false", r.attempt,
      r.swallowed, r.objects, Decimal(r.collected), Decimal(r.total), OrNull(r.rank), OrNull(r.won),
      r.coins, Decimal(r.gameSeconds), r.wallMs);
}

}  // namespace app
