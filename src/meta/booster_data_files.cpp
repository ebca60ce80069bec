/*
 * Turns the boosters document into records and refuses one that breaks the bar's rules.
 * LoadBoosters passes the stored data to ReadDocument with ReadBoosters as the parser, which
 * checks the number of entries first, then each entry against the ones before it, and the bar's
 * order last. The code relies on Fail not returning: the later steps assume that the earlier
 * checks held.
 */
#include "meta/booster_data_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/json_fields.h"
#include "core/player_prefs_keys.h"
#include "data/content_ranges.h"

namespace vantrel {

namespace {

// Every other key the game saves under: a booster named like one would overwrite it.
constexpr std::array<std::string_view, 14> kOtherKeys = {PlayerPrefsKeys::kLevelCount,
                                                         PlayerPrefsKeys::kTempLvl,
                                                         PlayerPrefsKeys::kBonusLvlCount,
                                                         PlayerPrefsKeys::kAttemptCount,
                                                         PlayerPrefsKeys::kSizeUpgrade,
                                                         PlayerPrefsKeys::kPowerUpgrade,
                                                         PlayerPrefsKeys::kTimeUpgrade,
                                                         PlayerPrefsKeys::kPlayerName,
                                                         PlayerPrefsKeys::kTutorial,
                                                         PlayerPrefsKeys::kCarSelector,
                                                         PlayerPrefsKeys::kCoin,
                                                         "Sound",
                                                         "Haptic",
                                                         "FirstTimeHaptic"};

// Its size is also the number of boosters ReadBoosters demands, so a new effect here calls for a
// new entry in the data and a change to the messages that list the three names.
constexpr std::array<std::pair<std::string_view, BoosterEffect>, 3> kEffects = {{
    {"Time", BoosterEffect::Time},
    {"Magnet", BoosterEffect::Magnet},
    {"Speed", BoosterEffect::Speed},
}};

std::string NotEmpty(const engine::JsonReader& entry, std::string_view field) {
  const engine::JsonReader value = entry.Field(field);
  std::string text = value.As<std::string>();
  // Fails on the field's own reader, not the entry's, so the report points at the empty field.
  if (text.empty()) value.Fail("must not be empty");
  return text;
}

BoosterEffect ReadEffect(const engine::JsonReader& entry) {
  const engine::JsonReader value = entry.Field("effect");
  const auto name = value.As<std::string>();
  for (const auto& [known, effect] : kEffects) {
    if (name == known) return effect;
  }
  value.Fail(fmt::format("unknown effect '{}' (expected Time, Magnet or Speed)", name));
}

}  // namespace

std::vector<BoosterRecord> ReadBoosters(const engine::JsonReader& document) {
  const engine::JsonReader file = ContentReader(document, content_file::kBoosters);
  RejectUnknownFields(file, {"boosters"});
  const std::vector<engine::JsonReader> entries = file.Array("boosters");
  // Checked before the loop, so that the index 1 used after it exists. It also completes the
  // effect rule: three entries with no effect repeated cover all three effects.
  if (entries.size() != kEffects.size()) {
    file.Field("boosters")
        .Fail(fmt::format("expected one booster for each of Time, Magnet and Speed, got {}",
                          entries.size()));
  }
  std::vector<BoosterRecord> boosters;
  for (const engine::JsonReader& entry : entries) {
    RejectUnknownFields(entry, {"name", "effect", "_text", "_price", "_icon"});
    BoosterRecord record;
    record.name = NotEmpty(entry, "name");
    // An exact match against the whole key: a booster named "Sound" is refused, because its stock
    // would be saved over the sound setting.
    const bool taken =
        std::find(kOtherKeys.begin(), kOtherKeys.end(), record.name) != kOtherKeys.end();
    if (taken) {
      entry.Field("name").Fail(fmt::format(
          "'{}' is a key the game already saves under; a booster's name is its stock's key",
          record.name));
    }
    for (const BoosterRecord& earlier : boosters) {
      if (earlier.name == record.name) {
        entry.Field("name").Fail(fmt::format("booster '{}' is listed twice", record.name));
      }
      // The record's effect is not set yet, so it is read from the entry. With Time, Magnet, Time,
      // the third entry fails here against the first. The first entry has nothing to compare with,
      // so an unknown effect there is caught only by the read below the loop.
      if (earlier.effect == ReadEffect(entry)) {
        entry.Field("effect").Fail("each effect has one booster");
      }
    }
    record.effect = ReadEffect(entry);
    record.text = NotEmpty(entry, "_text");
    record.icon = NotEmpty(entry, "_icon");
    record.price = entry.Get<int>("_price");
    boosters.push_back(std::move(record));
  }
  // Time, Speed, Magnet passes every check above and fails here. BoosterManager takes the button
  // at index 1 for the magnet's hint without looking at its effect, so the order in the data has
  // to guarantee it.
  if (boosters[1].effect != BoosterEffect::Magnet) {
    entries[1].Field("effect").Fail(
        "the bar's second booster is the magnet (its hint points at the second button)");
  }
  return boosters;
}

engine::Result<std::vector<BoosterRecord>> LoadBoosters(const engine::ResourceStore& store) {
  return engine::ReadDocument<std::vector<BoosterRecord>>(store.LoadData(kBoostersFile),
                                                          ReadBoosters);
}

}  // namespace vantrel
