/*
 * Checks typed reading of JSON through JsonReader, which carries the path from the top so that an
 * error can name the exact field. The tests share one document that mixes good fields with ones of
 * the wrong type or range. Good reads are checked in the fixture tests. Bad reads are a table of
 * lambdas, each of which must throw a DataError with an exact message.
 */
#include "platform/store/json_reader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::DataError;
using engine::JsonReader;

constexpr const char* kFile = "assets/data/upgrades.json";

// Tests rely on these exact values, so changing one means changing the expected results as well.
// The price "40" is a string on purpose and is used only by an error case. In the raw literal the
// last key's escape reaches the JSON parser unchanged and becomes a real NUL inside the key.
const nlohmann::json kDocument = nlohmann::json::parse(R"({
  "SizeData_SO": {
    "name": "Size",
    "levels": [
      {"price": 10, "value": 1.5},
      {"price": 20, "value": 2},
      {"price": 30.0, "value": 2.5},
      {"price": "40", "value": 3}
    ]
  },
  "enabled": true,
  "half": 2.5,
  "big": 3000000000,
  "small": -3000000000,
  "huge": 1e300,
  "mixed": [1, 2, "three"],
  "counts": [4, 5, 6],
  "nothing": null,
  "na\u0000me": 1
})");

class JsonReaderTest : public ::testing::Test {
 protected:
  JsonReader reader_{kDocument, kFile};
};

TEST_F(JsonReaderTest, ReadsTypedFieldsNestedObjectsAndArrays) {
  const JsonReader size = reader_.Object("SizeData_SO");
  EXPECT_EQ(size.path(), "SizeData_SO");
  EXPECT_EQ(size.Get<std::string>("name"), "Size");

  const std::vector<JsonReader> levels = size.Array("levels");
  // Asserted, not just expected, because the lines below index into the vector.
  ASSERT_EQ(levels.size(), 4u);
  EXPECT_EQ(levels[1].path(), "SizeData_SO.levels[1]");
  EXPECT_EQ(levels[0].Get<int>("price"), 10);
  // The number is stored as floating point, but its value is whole, so it is accepted; 2.5 is
  // refused as an integer in the error table.
  EXPECT_EQ(levels[2].Get<int>("price"), 30) << "an integral 30.0 is an integer";
  EXPECT_FLOAT_EQ(levels[0].Get<float>("value"), 1.5f);
  EXPECT_FLOAT_EQ(levels[1].Get<float>("value"), 2.0f) << "an integer is a number";
  EXPECT_DOUBLE_EQ(reader_.Get<double>("half"), 2.5);
  // 3000000000 is above the 32-bit limit of 2147483647, so this field reads as a 64-bit integer
  // and fails as an int.
  EXPECT_EQ(reader_.Get<std::int64_t>("big"), 3000000000);
  EXPECT_TRUE(reader_.Get<bool>("enabled"));
  EXPECT_EQ(reader_.GetArray<int>("counts"), (std::vector<int>{4, 5, 6}));
}

TEST_F(JsonReaderTest, OptionalFieldsFallBackOnlyWhenAbsent) {
  EXPECT_EQ(reader_.Get<int>("absent", 7), 7);
  EXPECT_EQ(reader_.Get<std::string>("absent", "x"), "x");
  // The field is present and true, so the fallback of false must not win.
  EXPECT_TRUE(reader_.Get<bool>("enabled", false));
  // A null value still counts as present; only a key that is not there lets the fallback in.
  EXPECT_TRUE(reader_.Has("nothing"));
  EXPECT_FALSE(reader_.Has("absent"));
}

TEST_F(JsonReaderTest, MembersListsAnObjectsFieldsWithTheirPaths) {
  const auto members = reader_.Object("SizeData_SO").Members();
  ASSERT_EQ(members.size(), 2u);
  // nlohmann::json keeps object keys sorted, so levels comes before name although the text has
  // them the other way round.
  EXPECT_EQ(members[0].first, "levels");
  EXPECT_EQ(members[1].second.path(), "SizeData_SO.name");
}

struct ErrorCase {
  const char* what;
  // Makes the one bad read of the case; the value it would return is dropped, since only the
  // exception matters.
  std::function<void(const JsonReader&)> read;
  std::string message;  // after "<file>: "
};

// A wrong type in an element is reported at its index, so mixed fails at [2] after two good
// integers. A fallback does not excuse a wrong type: enabled is present, so it is checked. 1e300
// fits a double but not a float, whose limit is about 3.4e38. At the top the path is empty, and a
// fixed label takes its place. The key with a NUL is built with its length of 5, or it would be
// cut to two characters.
const ErrorCase kErrorCases[] = {
    {"string where an integer belongs",
     [](const JsonReader& r) { r.Object("SizeData_SO").Array("levels")[3].Get<int>("price"); },
     "SizeData_SO.levels[3].price: expected an integer, got a string"},
    {"fraction as an integer", [](const JsonReader& r) { r.Get<int>("half"); },
     "half: expected an integer, got 2.5"},
    {"integer out of range", [](const JsonReader& r) { r.Get<int>("big"); },
     "big: 3000000000 is out of range [-2147483648, 2147483647]"},
    {"negative integer out of range", [](const JsonReader& r) { r.Get<int>("small"); },
     "small: -3000000000 is out of range [-2147483648, 2147483647]"},
    {"float out of range", [](const JsonReader& r) { r.Get<float>("huge"); },
     "huge: 1e+300 is too large for a float"},
    {"string as a number", [](const JsonReader& r) { r.Object("SizeData_SO").Get<float>("name"); },
     "SizeData_SO.name: expected a number, got a string"},
    {"number as a string", [](const JsonReader& r) { r.Get<std::string>("half"); },
     "half: expected a string, got a number"},
    {"null as a bool", [](const JsonReader& r) { r.Get<bool>("nothing"); },
     "nothing: expected true or false, got null"},
    {"missing field", [](const JsonReader& r) { r.Object("SizeData_SO").Get<int>("maxLevel"); },
     "SizeData_SO.maxLevel: missing required field"},
    {"optional field of the wrong type", [](const JsonReader& r) { r.Get<int>("enabled", 3); },
     "enabled: expected an integer, got a boolean"},
    {"not an object", [](const JsonReader& r) { r.Object("enabled"); },
     "enabled: expected an object, got a boolean"},
    {"field of an array", [](const JsonReader& r) { r.Field("counts").Get<int>("x"); },
     "counts: expected an object, got an array"},
    {"not an array", [](const JsonReader& r) { r.Array("SizeData_SO"); },
     "SizeData_SO: expected an array, got an object"},
    {"bad array element", [](const JsonReader& r) { r.GetArray<int>("mixed"); },
     "mixed[2]: expected an integer, got a string"},
    {"broken rule", [](const JsonReader& r) { r.Object("SizeData_SO").Fail("needs 5 levels"); },
     "SizeData_SO: needs 5 levels"},
    {"top level", [](const JsonReader& r) { r.Fail("is empty"); }, "(top level): is empty"},
    {"a control character in a key or a message, escaped so that it prints whole",
     [](const JsonReader& r) { r.Field(std::string("na\0me", 5)).Fail("bad\ttab"); },
     "na\\u0000me: bad\\u0009tab"},
};

// gtest finds this by argument lookup, so it has to be in the same namespace as ErrorCase; a
// failure then shows the description instead of raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) {
  *out << c.what;
}

class JsonReaderErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(JsonReaderErrorTest, NamesTheFileAndTheFieldPath) {
  const JsonReader reader(kDocument, kFile);
  // The exception is caught by hand so that its text can be compared. Another exception type is
  // not caught here and makes gtest fail the test.
  try {
    GetParam().read(reader);
    FAIL() << "no error for: " << GetParam().what;
  } catch (const DataError& error) {
    // The whole message is compared, so a change of wording in the reader has to be made in the
    // table too.
    EXPECT_EQ(std::string(error.what()), std::string(kFile) + ": " + GetParam().message);
  }
}

// No naming function is passed, so gtest numbers the tests from 0 in table order, and inserting a
// case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Cases, JsonReaderErrorTest, ::testing::ValuesIn(kErrorCases));

}  // namespace
