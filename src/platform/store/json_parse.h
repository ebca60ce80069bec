#pragma once

#include <string>
#include <string_view>

#include "platform/store/json_reader.h"
#include "platform/store/result.h"

namespace engine {

// The deepest nesting of objects and arrays a game file may have. The shipped files nest a
// dozen levels at most; the limit keeps every recursive reader far from the end of its stack.
inline constexpr int kMaxJsonDepth = 64;

// Parses the text of one of the game's JSON files. Besides malformed JSON it refuses what a
// plain parse would take silently or could not survive: a key written twice in one object (the
// last would win), a number too large for any numeric type, and nesting deeper than
// kMaxJsonDepth. The error reads "<file>: <field path>: <what>" where the field is known, else
// "<file>: invalid JSON: parse error at line L, column C: <what>".
Result<JsonDocument> ParseJson(std::string_view text, std::string file);

}  // namespace engine
