#include "platform/tween/tween_animation.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween_manager.h"

namespace engine::tween {

namespace {

using Json = nlohmann::json;

// Reads optional fields of one object, keeping the first problem met.
class FieldReader {
 public:
  FieldReader(const Json& json, std::string_view source) : json_(json), source_(source) {}

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  void Fail(std::string_view field, std::string_view problem) {
    if (ok()) error_ = fmt::format("{}: {}: {}", source_, field, problem);
  }

  const Json* Find(const char* field, bool required) {
    auto it = json_.find(field);
    if (it != json_.end()) return &*it;
    if (required) Fail(field, "missing");
    return nullptr;
  }

  void Number(const char* field, float& out, bool required = false) {
    if (const Json* v = Find(field, required)) {
      if (v->is_number())
        out = v->get<float>();
      else
        Fail(field, "expected a number");
    }
  }

  void Integer(const char* field, int& out) {
    if (const Json* v = Find(field, false)) {
      if (v->is_number_integer())
        out = v->get<int>();
      else
        Fail(field, "expected an integer");
    }
  }

  void Bool(const char* field, bool& out) {
    if (const Json* v = Find(field, false)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fail(field, "expected true or false");
    }
  }

  template <class E, std::size_t N>
  void Choice(const char* field, E& out, const std::array<std::pair<const char*, E>, N>& names,
              bool required = false) {
    const Json* v = Find(field, required);
    if (!v) return;
    if (v->is_string()) {
      for (const auto& [name, value] : names) {
        if (*v == name) {
          out = value;
          return;
        }
      }
    }
    std::string expected;
    for (const auto& [name, value] : names)
      expected += (expected.empty() ? "" : ", ") + std::string(name);
    Fail(field, "expected one of " + expected);
  }

 private:
  const Json& json_;
  std::string_view source_;
  std::string error_;
};

constexpr std::array<std::pair<const char*, TweenAnimationSettings::Property>, 3> kProperties = {{
    {"LocalMove", TweenAnimationSettings::Property::LocalMove},
    {"LocalRotate", TweenAnimationSettings::Property::LocalRotate},
    {"Scale", TweenAnimationSettings::Property::Scale},
}};
constexpr std::array<std::pair<const char*, LoopType>, 3> kLoopTypes = {{
    {"Restart", LoopType::Restart},
    {"Yoyo", LoopType::Yoyo},
    {"Incremental", LoopType::Incremental},
}};
constexpr std::array<std::pair<const char*, RotateMode>, 2> kRotateModes = {{
    {"Fast", RotateMode::Fast},
    {"FastBeyond360", RotateMode::FastBeyond360},
}};

}  // namespace

std::optional<TweenAnimationSettings> TweenAnimationSettings::FromJson(const Json& json,
                                                                       std::string& error,
                                                                       std::string_view source) {
  if (!json.is_object()) {
    error = fmt::format("{}: expected an object", source);
    return std::nullopt;
  }
  TweenAnimationSettings s;
  FieldReader in(json, source);
  in.Choice("property", s.property, kProperties, true);
  if (const Json* end = in.Find("end", true)) {
    if (end->is_array() && end->size() == 3 && (*end)[0].is_number() && (*end)[1].is_number() &&
        (*end)[2].is_number()) {
      s.end = {(*end)[0].get<float>(), (*end)[1].get<float>(), (*end)[2].get<float>()};
    } else {
      in.Fail("end", "expected three numbers");
    }
  }
  in.Number("duration", s.duration, true);
  if (in.ok() && s.duration < 0.0f) in.Fail("duration", "must not be negative");
  in.Number("delay", s.delay);
  if (const Json* ease = in.Find("ease", false)) {
    if (ease->is_string()) {
      if (auto named = EaseFromName(ease->get<std::string>()))
        s.ease = *named;
      else
        in.Fail("ease", fmt::format("unknown ease \"{}\"", ease->get<std::string>()));
    } else if (ease->is_object()) {
      std::string curveError;
      s.curve = EaseCurve::FromJson(*ease, curveError, fmt::format("{}: ease", source));
      if (!s.curve && in.ok()) {
        error = curveError;
        return std::nullopt;
      }
    } else {
      in.Fail("ease", "expected an ease name or an ease curve");
    }
  }
  in.Integer("loops", s.loops);
  if (in.ok() && s.loops < -1) in.Fail("loops", "must be -1 (endless) or more");
  in.Choice("loopType", s.loopType, kLoopTypes);
  in.Choice("rotateMode", s.rotateMode, kRotateModes);
  in.Bool("relative", s.relative);
  in.Bool("ignoreTimeScale", s.ignoreTimeScale);
  in.Bool("autoPlay", s.autoPlay);
  if (const Json* id = in.Find("id", false)) {
    if (id->is_string())
      s.id = id->get<std::string>();
    else if (id->is_number_integer())
      s.id = id->get<int>();
    else
      in.Fail("id", "expected a string or an integer");
  }
  if (!in.ok()) {
    error = in.error();
    return std::nullopt;
  }
  return s;
}

void TweenAnimation::Start() {
  if (settings_.autoPlay) RecreateAndPlay();
}

void TweenAnimation::RecreateAndPlay() {
  tween_.Kill();
  TweenManager* tweens = TweenManager::Of(runtime());
  if (!tweens) {
    log::Error("tween animation on \"{}\": the runtime has no tween manager", name());
    return;
  }
  const TweenAnimationSettings& s = settings_;
  switch (s.property) {
    case TweenAnimationSettings::Property::LocalMove:
      tween_ = LocalMove(*tweens, transform(), s.end, s.duration);
      break;
    case TweenAnimationSettings::Property::LocalRotate:
      tween_ = LocalRotate(*tweens, transform(), s.end, s.duration, s.rotateMode);
      break;
    case TweenAnimationSettings::Property::Scale:
      tween_ = Scale(*tweens, transform(), s.end, s.duration);
      break;
  }
  tween_.SetDelay(s.delay)
      .SetLoops(s.loops, s.loopType)
      .SetRelative(s.relative)
      .SetUpdate(s.ignoreTimeScale)
      .SetId(s.id);
  if (s.curve)
    tween_.SetEase(*s.curve);
  else
    tween_.SetEase(s.ease);
}

}  // namespace engine::tween
