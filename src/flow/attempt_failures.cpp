/*
 * Keeps a level's recent failures as a short text under one preference key and picks the help to
 * offer from them. Recording is a read, With, Format and write in one go, and Parse is the strict
 * inverse of Format. Text that does not parse is treated as an empty record.
 */
#include "flow/attempt_failures.h"

#include "core/player_prefs_keys.h"
#include "platform/runtime/log.h"
#include "platform/store/preference_store.h"

namespace vantrel {

namespace {

constexpr std::string_view kRaceWord = "race";
constexpr std::string_view kCollectWord = "collect";

}  // namespace

// Accepts exact words only, with no spaces or empty items: "race," fails because the rest after
// the comma is an empty word. A fourth word also fails, even if all four are valid.
std::optional<AttemptFailures> AttemptFailures::Parse(std::string_view text) {
  AttemptFailures record;
  if (text.empty()) return record;
  while (true) {
    const std::size_t comma = text.find(',');
    // Without a comma the length is npos, so substr takes the whole rest and the last word needs
    // no case of its own.
    const std::string_view word = text.substr(0, comma);
    if (word == kRaceWord) {
      record.kinds.push_back(FailureKind::Race);
    } else if (word == kCollectWord) {
      record.kinds.push_back(FailureKind::Collect);
    } else {
      return std::nullopt;
    }
    if (record.kinds.size() > kKept) return std::nullopt;
    if (comma == std::string_view::npos) return record;
    text.remove_prefix(comma + 1);
  }
}

std::string AttemptFailures::Format() const {
  std::string text;
  for (FailureKind kind : kinds) {
    if (!text.empty()) text += ',';
    text += kind == FailureKind::Race ? kRaceWord : kCollectWord;
  }
  return text;
}

AttemptFailures AttemptFailures::With(FailureKind kind) const {
  AttemptFailures next = *this;
  next.kinds.push_back(kind);
  // One erase is enough as long as the record held at most kKept before. Race, race, collect plus
  // collect becomes race, collect, collect.
  if (next.kinds.size() > kKept) next.kinds.erase(next.kinds.begin());
  return next;
}

TooDifficultHelp AttemptFailures::FittingHelp() const {
  std::ptrdiff_t races = 0;
  for (FailureKind kind : kinds) races += kind == FailureKind::Race ? 1 : 0;
  const std::ptrdiff_t collects = static_cast<std::ptrdiff_t>(kinds.size()) - races;
  // A tie goes to the boosters: race, collect is 1 against 1, while race, race, collect is 2
  // against 1 and gives the head start.
  return races > collects ? TooDifficultHelp::HeadStart : TooDifficultHelp::Boosters;
}

AttemptFailures ReadAttemptFailures(const engine::PreferenceStore& prefs, bool& reportedBad) {
  if (!prefs.HasKey(PlayerPrefsKeys::kAttemptFailures)) return {};
  const std::string stored = prefs.GetString(PlayerPrefsKeys::kAttemptFailures);
  if (std::optional<AttemptFailures> record = AttemptFailures::Parse(stored)) return *record;
  // The flag belongs to the caller, who must keep it between calls for the warning to appear once.
  if (!reportedBad) {
    reportedBad = true;
    engine::log::Warning(
        "the stored failed attempts \"{}\" ({}) are not up to {} of \"race\" and \"collect\" "
        "joined by commas; they are read as none, and the too-difficult offer is the boosters",
        stored, PlayerPrefsKeys::kAttemptFailures, AttemptFailures::kKept);
  }
  return {};
}

void RecordAttemptFailure(engine::PreferenceStore& prefs, FailureKind kind, bool& reportedBad) {
  prefs.SetString(PlayerPrefsKeys::kAttemptFailures,
                  ReadAttemptFailures(prefs, reportedBad).With(kind).Format());
}

void ClearAttemptFailures(engine::PreferenceStore& prefs) {
  if (prefs.HasKey(PlayerPrefsKeys::kAttemptFailures)) {
    prefs.DeleteKey(PlayerPrefsKeys::kAttemptFailures);
  }
}

}  // namespace vantrel
