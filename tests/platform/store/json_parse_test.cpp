/*
 * Checks which texts ParseJson refuses and which it accepts. It returns a result holding either a
 * value or an error message, so a refusal is read from error() and not caught. The bad texts are a
 * table of input and expected message; the good ones are then read through a JsonReader or
 * directly from the parsed value.
 */
#include "platform/store/json_parse.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::HasSubstr;

constexpr const char* kParsedFile = "assets/data/race_tuning.json";

// Builds only the brackets, with nothing inside: depth 3 with square ones gives [[[]]].
std::string Nested(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

struct BadText {
  const char* what;
  std::string text;
  std::string message;  // what the error says after "<file>: "
};

// Each message names the place first, as keys joined by dots and indexes in brackets. The long
// number has 64 characters and is shown up to the 40th. In the broken text, column 11 is the
// closing brace where a value belongs. Texts with a NUL are joined from strings of explicit
// length, because a plain literal would end at the NUL.
const BadText kBadTexts[] = {
    {"a number too large for a field", R"({"gauge": {"speed": 1e400}})",
     "gauge.speed: the number 1e400 is too large to hold"},
    {"a negative one in an array", R"({"spread": [1, 2, -1e999]})",
     "spread[2]: the number -1e999 is too large to hold"},
    {"a long one, clipped", "[" + std::string(60, '9') + "e999]",
     "[0]: the number " + std::string(40, '9') + "... is too large to hold"},
    {"a key twice", R"({"speed": 1, "gauge": 2, "speed": 3})",
     "speed: this key appears twice in one object"},
    {"a key twice in a nested object", R"({"cars": [{"a": 1}, {"b": 1, "b": 2}]})",
     "cars[1].b: this key appears twice in one object"},
    {"arrays nested too deep", Nested(65, '[', ']'),
     [] {
       // 64 index steps lead from the outermost array to the 65th, the first one over the limit.
       std::string path;
       for (int i = 0; i < 64; ++i) path += "[0]";
       return path + ": nested deeper than 64 levels";
     }()},
    {"broken JSON", R"({"speed": })",
     "invalid JSON: parse error at line 1, column 11: syntax error while parsing value"},
    // The parser would stop at the NUL and take the file for good.
    {"a good file followed by a NUL and garbage",
     std::string("{\"speed\": 1}\n", 13) + std::string(1, '\0') + "{garbage",
     "invalid JSON: a NUL byte at line 2, column 1; a text file holds none"},
    {"a NUL inside a string", std::string("{\"a\": \"x", 9) + std::string(1, '\0') + "\"}",
     "invalid JSON: a NUL byte at line 1, column 9"},
    // A key holding an escaped NUL is named in full, the NUL written as an escape.
    {"an escaped NUL in a key", R"({"spe\u0000ed": 1, "spe\u0000ed": 2})",
     "spe\\u0000ed: this key appears twice in one object"},
};

TEST(ParseJson, RefusesWhatAPlainParseWouldTakeOrNotSurvive) {
  for (const BadText& c : kBadTexts) {
    const auto parsed = engine::ParseJson(c.text, kParsedFile);
    ASSERT_FALSE(parsed) << c.what;
    // A substring is enough here, since the parser adds more detail after the quoted part of a
    // syntax error.
    EXPECT_THAT(parsed.error(), HasSubstr(std::string(kParsedFile) + ": " + c.message)) << c.what;
  }
}

TEST(ParseJson, TakesNestingUpToTheLimitAndReadsItsPathLazily) {
  std::string text;
  // One level is left for the array around the 7, so the text is exactly as deep as the limit
  // allows.
  for (int i = 0; i < engine::kMaxJsonDepth - 1; ++i) text += R"({"a": )";
  text += "[7]" + std::string(engine::kMaxJsonDepth - 1, '}');
  const auto parsed = engine::ParseJson(text, kParsedFile);
  ASSERT_TRUE(parsed) << parsed.error();
  engine::JsonReader reader = parsed.value().Reader();
  // Each pass overwrites the reader it came from, yet the path checked below must still name the
  // whole way down.
  for (int i = 0; i < engine::kMaxJsonDepth - 1; ++i) reader = reader.Field("a");
  const engine::JsonReader seven = reader.Elements()[0];
  EXPECT_EQ(seven.As<int>(), 7);
  std::string path;
  // The first key has no dot before it, so three levels give a.a.a and not .a.a.a.
  for (int i = 0; i < engine::kMaxJsonDepth - 1; ++i) path += i ? ".a" : "a";
  EXPECT_EQ(seven.path(), path + "[0]");
  EXPECT_FALSE(engine::ParseJson(Nested(engine::kMaxJsonDepth + 1, '{', '}'), kParsedFile))
      << "objects nested too deep";
}

TEST(ParseJson, KeepsWhatTheGameWrites) {
  // The same key in two objects, small and negative numbers, an empty key.
  const auto parsed = engine::ParseJson(
      R"({"a": {"x": 1e-400, "y": -3}, "b": {"x": 1.5e308}, "": [1, {"x": 0}]})", kParsedFile);
  ASSERT_TRUE(parsed) << parsed.error();
  EXPECT_EQ(parsed.value().value["a"]["y"], -3);
  // 1.5e308 is just below the largest double, about 1.8e308, so it must pass. 1e-400 is too small
  // for a double but, unlike 1e400, does not count as an error.
  EXPECT_DOUBLE_EQ(parsed.value().value["b"]["x"].get<double>(), 1.5e308);
}

}  // namespace
