#pragma once

#include "flow/attempt_failures.h"
#include "meta/level_payout.h"

namespace engine {
class PreferenceStore;
class Runtime;
}  // namespace engine

namespace vantrel {

// Settles a level's books when its result is known. It decides what the level pays: the level
// money from what the hole collected, valued with the upgrades as they were played; the place's
// reward; the chest's booster and the opponents' names, drawn from the run's generator. It saves
// that in one transaction with the progress it pays for: after a win the upgrades' reset and the
// level count, template index and attempt; after a loss the attempt and what it failed at
// (failedAt, read only for a loss). A kill at any moment leaves
// all of it saved or none of it.
//
// When the transaction does not go through, the run is put back to what the store holds (the
// counters, the upgrades, the stock and the balance as they were) and the payout pays nothing,
// so the screens show only what is saved.
LevelPayout SettleLevel(engine::Runtime& runtime, engine::PreferenceStore& prefs, bool won,
                        int place, FailureKind failedAt);

}  // namespace vantrel
