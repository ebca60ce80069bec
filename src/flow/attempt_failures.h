#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/too_difficult_panel.h"

namespace engine {
class PreferenceStore;
}

namespace vantrel {

// What a failed attempt at a level failed at.
enum class FailureKind {
  Race,     // the race was lost with enough collected for the gear shifts to win it
  Collect,  // the collect phase left more of the level than a good shift makes up in the race
};

// The level's last failed attempts, oldest first, kept under "AttemptFailures" beside the attempt
// count as their names joined by commas ("race,collect,race"), the last three at most. A win
// clears them; a save from before they were kept has none, and the offer is then the boosters.
struct AttemptFailures {
  static constexpr std::size_t kKept = 3;

  std::vector<FailureKind> kinds;

  // "race,collect": empty for none; nullopt when the text is not such a list.
  static std::optional<AttemptFailures> Parse(std::string_view text);
  std::string Format() const;
  // The record with one more failure, the oldest dropped past kKept.
  AttemptFailures With(FailureKind kind) const;
  // The help that fits: the head start when lost races outnumber the collect phases that fell
  // short, otherwise (also with nothing recorded) the boosters.
  TooDifficultHelp FittingHelp() const;
};

// The stored record; a stored text that is not a record is said once per call site's run and read
// as none (the game's next write of the record replaces it).
AttemptFailures ReadAttemptFailures(const engine::PreferenceStore& prefs, bool& reportedBad);
// Adds one failure to the stored record (inside the caller's transaction, when it has one).
void RecordAttemptFailure(engine::PreferenceStore& prefs, FailureKind kind, bool& reportedBad);
// A win starts the next level with no failures.
void ClearAttemptFailures(engine::PreferenceStore& prefs);

}  // namespace vantrel
