/*
 * Reads a tween's settings from JSON and plays them on a component's own transform. Read checks
 * the fields and fails on the offending one. TweenAnimation keeps the result and builds a fresh
 * tween from it through the shortcuts whenever RecreateAndPlay runs, be it from Start or from
 * other code. Its tween_ is a weak handle, so killing a tween that has already ended does nothing.
 */
#include "platform/tween/tween_animation.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/store/json_reader.h"
#include "platform/tween/tween_manager.h"

namespace engine::tween {

namespace {

template <class E, std::size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

// One of names, by its name in field.
template <class E, std::size_t N>
E ReadChoice(const JsonReader& reader, std::string_view field, const Names<E, N>& names) {
  const std::string text = reader.Get<std::string>(field);
  for (const auto& [name, value] : names) {
    if (text == name) return value;
  }
  // Lists the accepted names for the message, such as "Fast, FastBeyond360". Fail has to throw,
  // since no value is returned after it.
  std::string expected;
  for (const auto& [name, value] : names)
    expected += (expected.empty() ? "" : ", ") + std::string(name);
  reader.Field(field).Fail("expected one of " + expected);
}

// The fallback covers a missing field; a field with an unknown name still fails.
template <class E, std::size_t N>
E ReadChoice(const JsonReader& reader, std::string_view field, const Names<E, N>& names,
             E fallback) {
  return reader.Has(field) ? ReadChoice(reader, field, names) : fallback;
}

constexpr Names<TweenAnimationSettings::Property, 3> kProperties = {{
    {"LocalMove", TweenAnimationSettings::Property::LocalMove},
    {"LocalRotate", TweenAnimationSettings::Property::LocalRotate},
    {"Scale", TweenAnimationSettings::Property::Scale},
}};
constexpr Names<LoopType, 3> kLoopTypes = {{
    {"Restart", LoopType::Restart},
    {"Yoyo", LoopType::Yoyo},
    {"Incremental", LoopType::Incremental},
}};
constexpr Names<RotateMode, 2> kRotateModes = {{
    {"Fast", RotateMode::Fast},
    {"FastBeyond360", RotateMode::FastBeyond360},
}};

}  // namespace

TweenAnimationSettings TweenAnimationSettings::Read(const JsonReader& reader) {
  TweenAnimationSettings s;
  s.property = ReadChoice(reader, "property", kProperties);
  const std::vector<float> end = reader.GetArray<float>("end");
  if (end.size() != 3) reader.Field("end").Fail("expected three numbers");
  s.end = {end[0], end[1], end[2]};
  s.duration = reader.Get<float>("duration");
  // Zero passes: the tween then shows its end at its first step and completes.
  if (s.duration < 0.0f) reader.Field("duration").Fail("must not be negative");
  s.delay = reader.Get<float>("delay", s.delay);
  // A name sets ease and leaves curve empty; an object sets curve, which RecreateAndPlay then
  // prefers.
  if (reader.Has("ease")) {
    const JsonReader ease = reader.Field("ease");
    if (ease.json().is_string()) {
      const std::string name = ease.As<std::string>();
      if (auto named = EaseFromName(name))
        s.ease = *named;
      else
        ease.Fail(fmt::format("unknown ease \"{}\"", name));
    } else if (ease.json().is_object()) {
      s.curve = EaseCurve::Read(ease);
    } else {
      ease.Fail("expected an ease name or an ease curve");
    }
  }
  s.loops = reader.Get<int>("loops", s.loops);
  // Zero passes too and plays once, like 1.
  if (s.loops < -1) reader.Field("loops").Fail("must be -1 (endless) or more");
  s.loopType = ReadChoice(reader, "loopType", kLoopTypes, s.loopType);
  s.rotateMode = ReadChoice(reader, "rotateMode", kRotateModes, s.rotateMode);
  s.relative = reader.Get<bool>("relative", s.relative);
  s.ignoreTimeScale = reader.Get<bool>("ignoreTimeScale", s.ignoreTimeScale);
  s.autoPlay = reader.Get<bool>("autoPlay", s.autoPlay);
  if (reader.Has("id")) {
    const JsonReader id = reader.Field("id");
    // The JSON type is kept: "7" and 7 reach the id as a string and an int, and 1.5 is refused.
    if (id.json().is_string())
      s.id = id.As<std::string>();
    else if (id.json().is_number_integer())
      s.id = id.As<int>();
    else
      id.Fail("expected a string or an integer");
  }
  return s;
}

void TweenAnimation::Start() {
  if (settings_.autoPlay) RecreateAndPlay();
}

void TweenAnimation::RecreateAndPlay() {
  // The old tween goes first, or both would write the same property. On the first run the handle
  // is empty and this does nothing.
  tween_.Kill();
  TweenManager& tweens =
      runtime().RequireService<TweenManager>(fmt::format("tween animation on \"{}\"", name()));
  const TweenAnimationSettings& s = settings_;
  switch (s.property) {
    case TweenAnimationSettings::Property::LocalMove:
      tween_ = LocalMove(tweens, transform(), s.end, s.duration);
      break;
    case TweenAnimationSettings::Property::LocalRotate:
      tween_ = LocalRotate(tweens, transform(), s.end, s.duration, s.rotateMode);
      break;
    case TweenAnimationSettings::Property::Scale:
      tween_ = Scale(tweens, transform(), s.end, s.duration);
      break;
  }
  // The start of a tween reads the delay and the relative flag, so these have to be in place
  // before its first update.
  tween_.SetDelay(s.delay)
      .SetLoops(s.loops, s.loopType)
      .SetRelative(s.relative)
      .SetUpdate(s.ignoreTimeScale)
      .SetId(s.id);
  // One or the other: setting the named ease after the curve would clear the curve.
  if (s.curve)
    tween_.SetEase(*s.curve);
  else
    tween_.SetEase(s.ease);
}

}  // namespace engine::tween
