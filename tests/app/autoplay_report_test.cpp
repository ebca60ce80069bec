// The autoplay report line: tools read it, so its text is an interface.

#include "app/autoplay_report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace app {
namespace {

// Pins the text FormatReportLine makes of a LevelReport, down to key order and number format. Each
// test starts from ExampleReport, a level won at rank 1, and changes only the fields it is about.
// Some checks search the raw text because parsing it as JSON would lose the order of the keys and
// the digits as written.
LevelReport ExampleReport() {
  LevelReport r;
  r.level = 1;
  r.templatePath = "Levels/Level_1 Variant";
  r.attempt = 1;
  r.swallowed = 40;
  r.objects = 40;
  r.collected = 52.0;
  r.total = 52.0;
  r.rank = 1;
  r.won = true;
  r.coins = 130;
  r.gameSeconds = 61.3;
  r.wallMs = 240;
  return r;
}

TEST(AutoplayReport, WritesTheDocumentedLineExactly) {
  // ExampleReport leaves bonus unset, so the false expected here pins the field's default as well.
  EXPECT_EQ(FormatReportLine(ExampleReport()),
            R"({"level":1,"template":"Levels/Level_1 Variant","bonus":false,"attempt":1,)"
            R"("swallowed":40,"objects":40,"collected":52.0,"total":52.0,"rank":1,"won":true,)"
            R"("coins":130,"game_s":61.3,"wall_ms":240})");
}

TEST(AutoplayReport, NoRaceYetGivesNullRankAndResult) {
  LevelReport r = ExampleReport();
  r.rank.reset();
  r.won.reset();
  const auto line = nlohmann::json::parse(FormatReportLine(r));
  EXPECT_TRUE(line["rank"].is_null());
  EXPECT_TRUE(line["won"].is_null());
  // The rank is still empty here: a lost race must come out as false, not null, even without a
  // rank.
  r.won = false;
  EXPECT_FALSE(nlohmann::json::parse(FormatReportLine(r))["won"].get<bool>());
}

TEST(AutoplayReport, NumbersKeepOneDecimalAndTheLineStaysValidJson) {
  LevelReport r = ExampleReport();
  r.templatePath = "Bonus/Level_6 \"Variant\"";
  r.bonus = true;
  r.collected = 7.25;  // rounds to one decimal
  r.total = 0.0;
  r.gameSeconds = 12.0;
  const std::string text = FormatReportLine(r);
  // 7.25 is exact in binary, a tie between 7.2 and 7.3; the text must show the even digit.
  EXPECT_NE(text.find(R"("collected":7.2,"total":0.0,)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("game_s":12.0,)"), std::string::npos) << text;
  const auto line = nlohmann::json::parse(text);
  EXPECT_EQ(line["template"], "Bonus/Level_6 \"Variant\"");
  EXPECT_TRUE(line["bonus"].get<bool>());
  const std::vector<std::string> order = {"level",   "template",  "bonus",  "attempt", "swallowed",
                                          "objects", "collected", "total",  "rank",    "won",
                                          "coins",   "game_s",    "wall_ms"};
  std::size_t at = 0;
  for (const std::string& key : order) {
    // Searching from the previous key's position makes a key that stands too early count as
    // missing.
    const std::size_t found = text.find("\"" + key + "\":", at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order";
    at = found;
  }
}

}  // namespace
}  // namespace app
