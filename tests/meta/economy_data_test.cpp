// The economy's data files: the shipped ones read, and each mistake is named with its field.

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "meta/booster_data_files.h"
#include "scene/meta_content.h"

namespace meta_test {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Parsed anew on each call, so a case may break its copy without touching the next one's. The
// order matters to the cases below: they address Timer as 0, Magnet as 1 and Speed as 2.
nlohmann::json ShippedBoosters() {
  return nlohmann::json::parse(R"({"boosters": [
    {"name": "Timer", "effect": "Time", "_text": "TIME", "_price": 75, "_icon": "clock"},
    {"name": "Magnet", "effect": "Magnet", "_text": "MAGNET", "_price": 100, "_icon": "magnet"},
    {"name": "Speed", "effect": "Speed", "_text": "SPEED", "_price": 60, "_icon": "speed"}]})");
}

// The hint, notice and coin cases below each change one leaf of this document, so a field renamed
// here must be renamed in the lambda that edits it too.
nlohmann::json ShippedLook() {
  return nlohmann::json::parse(R"({
    "upgradeButtons": {"Time": {"label": "TIME", "icon": "clock"},
                       "Size": {"label": "SIZE", "icon": "hole"},
                       "Power": {"label": "POWER", "icon": "bolt"}},
    "upgradeHint": {"_oldSortOrder": 1, "_newSortOrder": 6, "_handOffset": [60, -195, 0]},
    "notEnoughMoney": {"text": "NOT ENOUGH COINS"},
    "coin": {"size": 72}})");
}

// The message of reading json with read, or "" when it reads.
template <class Read>
std::string ErrorOf(const nlohmann::json& json, const char* file, Read read) {
  // Only DataError counts as a refusal. An exception of another type passes through and fails the
  // calling test instead of being taken for a message.
  try {
    // The value read is dropped, since only acceptance or refusal matters here. The file name goes
    // into the reader because the expected messages start from it, as in "boosters.json:
    // boosters".
    read(engine::JsonReader(json, file));
  } catch (const engine::DataError& error) {
    // Copied into a string here, because the text belongs to the exception and goes with it at the
    // end of the handler.
    return error.what();
  }
  return "";
}

TEST(EconomyDataTest, TheExamplesReadAsWritten) {
  const auto boosters = scene::ReadBoosterLooks(engine::JsonReader(ShippedBoosters(), "b.json"));
  // An assertion rather than an expectation, because the next lines index up to element 2 and
  // would read past the end of a shorter list.
  ASSERT_EQ(boosters.size(), 3u);
  EXPECT_EQ(boosters[1].name, "Magnet");
  EXPECT_EQ(boosters[1].effect, vantrel::BoosterEffect::Magnet);
  EXPECT_EQ(boosters[2].price, 60);
  const scene::EconomyLook look =
      scene::ReadEconomyLook(engine::JsonReader(ShippedLook(), "l.json"));
  // Index 2 is Power, so the buttons follow Time, Size, Power. That order cannot come from walking
  // the object: nlohmann::json keeps keys sorted, which would put Time last and give "clock".
  EXPECT_EQ(look.upgradeButtons[2].icon, "bolt");
  EXPECT_EQ(look.upgradeHint.newSortOrder, 6);
  // Exact comparison works because 60, -195 and 0 are whole numbers that a float holds exactly.
  EXPECT_EQ(look.upgradeHint.handOffset, glm::vec3(60.0f, -195.0f, 0.0f));
  EXPECT_EQ(look.notEnoughMoneyText, "NOT ENOUGH COINS");
}

// One mistake: which document to start from, the edit that spoils it, and what the refusal has to
// say.
struct BadEconomyCase {
  // Becomes the end of the test's name, so it must be unique in the suite and hold only letters,
  // digits and underscores.
  const char* name;
  bool boosters;  // else the look
  std::function<void(nlohmann::json&)> breakIt;
  // Fragments that must all occur in the message, in whatever order. The rest of the wording can
  // change without breaking the case.
  std::vector<std::string> expected;
};

class BadEconomyDataTest : public testing::TestWithParam<BadEconomyCase> {};

TEST_P(BadEconomyDataTest, IsNamedWithItsField) {
  const BadEconomyCase& c = GetParam();
  // The same flag picks the document here and the reader below. If the two disagreed, the refusal
  // would come from the wrong document and not from the edit.
  nlohmann::json json = c.boosters ? ShippedBoosters() : ShippedLook();
  c.breakIt(json);
  const std::string error = c.boosters ? ErrorOf(json, "boosters.json", scene::ReadBoosterLooks)
                                       : ErrorOf(json, "economy_ui.json", scene::ReadEconomyLook);
  // An empty string means the spoiled document was accepted. Stopping here reports that once
  // rather than as a failed search for each fragment.
  ASSERT_FALSE(error.empty());
  for (const std::string& part : c.expected) EXPECT_THAT(error, HasSubstr(part));
}

// Indices in the expected paths are those after the edit. Swapping the first two boosters, for
// example, leaves Timer's "Time" effect at index 1, so the complaint is about boosters[1].effect;
// erasing index 2 leaves two entries, hence "got 2". The range case goes one below the lower
// limit: -1 against [0, 1000000].
INSTANTIATE_TEST_SUITE_P(
    Files, BadEconomyDataTest,
    testing::Values(
        BadEconomyCase{"BoosterNamedLikeTheBalance",
                       true,
                       [](nlohmann::json& j) { j["boosters"][0]["name"] = "Coin"; },
                       {"boosters.json", "boosters[0].name", "already saves under"}},
        BadEconomyCase{"TwoBoostersOfOneName",
                       true,
                       [](nlohmann::json& j) { j["boosters"][2]["name"] = "Timer"; },
                       {"boosters[2].name", "listed twice"}},
        BadEconomyCase{"AnUnknownEffect",
                       true,
                       [](nlohmann::json& j) { j["boosters"][0]["effect"] = "Freeze"; },
                       {"boosters[0].effect", "Freeze"}},
        BadEconomyCase{"TheMagnetNotSecond",
                       true,
                       [](nlohmann::json& j) { std::swap(j["boosters"][0], j["boosters"][1]); },
                       {"boosters[1].effect", "second"}},
        BadEconomyCase{"ANegativePrice",
                       true,
                       [](nlohmann::json& j) { j["boosters"][1]["_price"] = -1; },
                       {"boosters[1]._price", "-1 is out of range [0, 1000000]"}},
        BadEconomyCase{"AnUnknownPicture",
                       true,
                       [](nlohmann::json& j) { j["boosters"][2]["_icon"] = "rocket"; },
                       {"boosters[2]._icon", "rocket", "clock"}},
        BadEconomyCase{"TwoBoostersOnly",
                       true,
                       [](nlohmann::json& j) { j["boosters"].erase(2); },
                       {"boosters.json: boosters", "got 2"}},
        BadEconomyCase{"AMisspeltField",
                       true,
                       [](nlohmann::json& j) { j["boosters"][0]["_prize"] = 5; },
                       {"boosters[0]._prize", "unknown field"}},
        BadEconomyCase{"AnUnknownUpgradePicture",
                       false,
                       [](nlohmann::json& j) { j["upgradeButtons"]["Size"]["icon"] = "rocket"; },
                       {"economy_ui.json", "upgradeButtons.Size.icon", "rocket"}},
        BadEconomyCase{"AMissingHandOffset",
                       false,
                       [](nlohmann::json& j) { j["upgradeHint"].erase("_handOffset"); },
                       {"upgradeHint._handOffset"}},
        BadEconomyCase{"AnEmptyNotice",
                       false,
                       [](nlohmann::json& j) { j["notEnoughMoney"]["text"] = ""; },
                       {"notEnoughMoney.text", "empty"}},
        BadEconomyCase{"ACoinOfNoSize",
                       false,
                       [](nlohmann::json& j) { j["coin"]["size"] = 0; },
                       {"coin.size"}}),
    [](const auto& test) { return std::string(test.param.name); });

// The limits below are tested against these values: five names where at least 4 are needed, five
// rewards where 1 to 9 are allowed, and names of at most 12 characters.
nlohmann::json ARanking() {
  return nlohmann::json::parse(R"({"_rankWiseMoney": [60, 40, 25, 15, 10],
    "_playerNameBgColor": [1, 0.9, 0.6], "_normalPlayerNameRankColor": [0.93, 0.94, 0.97],
    "nameLength": 12, "_names": ["Ana", "Bolt", "Kofi", "Luna", "Zoë"]})");
}

TEST(RankingDataTest, ReadsAsWrittenAndNamesEachMistakeWithItsField) {
  const vantrel::RankData data = scene::ReadRankData(engine::JsonReader(ARanking(), "r.json"));
  EXPECT_EQ(data.rankWiseMoney, (std::vector<int>{60, 40, 25, 15, 10}));
  // The name with a letter outside ASCII checks that UTF-8 text comes through the reader
  // unchanged.
  EXPECT_EQ(data.names.back(), "Zoë");
  EXPECT_EQ(data.nameLength, 12);
  // Each entry pairs an edit with the fragments its message must hold. "Konstantinopel", for
  // instance, has 14 characters against a nameLength of 12, and "  " is refused as blank although
  // it is not empty.
  const std::pair<std::function<void(nlohmann::json&)>, std::vector<std::string>> bad[] = {
      {[](nlohmann::json& j) {
         // Erasing index 0 twice removes Ana and then Bolt, which has moved to the front. Three
         // names remain, one below the minimum.
         j["_names"].erase(0);
         j["_names"].erase(0);
       },
       {"ranking.json: _names", "at least 4"}},
      {[](nlohmann::json& j) { j["_names"][3] = "Ana"; }, {"_names[3]", "listed twice"}},
      {[](nlohmann::json& j) { j["_names"][1] = "  "; }, {"_names[1]", "blank"}},
      {[](nlohmann::json& j) { j["_names"][2] = "Konstantinopel"; },
       {"_names[2]", "longer than nameLength"}},
      {[](nlohmann::json& j) { j["_rankWiseMoney"][4] = -5; },
       {"_rankWiseMoney[4]", "-5 is out of range [0, 100000]"}},
      {[](nlohmann::json& j) { j["_rankWiseMoney"] = nlohmann::json::array(); },
       {"_rankWiseMoney", "1 to 9"}},
      {[](nlohmann::json& j) { j["nameLength"] = 0; }, {"nameLength", "0 is out of range [1, 24]"}},
      {[](nlohmann::json& j) {
         // A braced list of plain numbers becomes a JSON array, so the colour keeps its three
         // parts and only the first, 2, is out of range.
         j["_playerNameBgColor"] = {2, 0, 0};
       },
       {"_playerNameBgColor[0]", "2 is out of range [0, 1]"}},
      {[](nlohmann::json& j) { j["names"] = j["_names"]; }, {"names", "unknown field"}},
  };
  for (const auto& [breakIt, expected] : bad) {
    // A fresh document for each entry, so that mistakes do not pile up and an earlier one cannot
    // answer for a later one.
    nlohmann::json json = ARanking();
    breakIt(json);
    const std::string error = ErrorOf(json, "ranking.json", scene::ReadRankData);
    // These entries have no names, so the spoiled document is printed to show which one was
    // accepted. The assertion also ends the loop, leaving later entries untried.
    ASSERT_FALSE(error.empty()) << json.dump();
    for (const std::string& part : expected) EXPECT_THAT(error, HasSubstr(part));
  }
}

}  // namespace
}  // namespace meta_test
