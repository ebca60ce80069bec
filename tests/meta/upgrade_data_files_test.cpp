/*
 * Writes upgrade data files to disk, loads them and checks either the assets made from them or the
 * text of the error. The fixture starts each test with three valid files; a test may then rewrite
 * or remove some of them before it calls Load. A bad field is reported as file path, field path
 * and reason, and faults in several files are gathered into one error. The last test leaves the
 * fixture aside and loads the real assets folder to compare neighbouring levels.
 */
#include "core/upgrade_data_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "meta/upgrade_assets.h"
#include "platform/store/resource_store.h"
#include "upgrade_fixtures.h"

namespace {

using ::testing::HasSubstr;
using Json = nlohmann::json;

// Small valid versions of the three data files.
Json TimeFile() {
  // Parsed anew on each call, so a case can edit its copy without changing what the next case
  // gets.
  return Json::parse(R"({"_incrementData": [{"PriceToUpgrade": 10, "TimeInSec": 45},
                                            {"PriceToUpgrade": 20, "TimeInSec": 60}]})");
}
Json PowerFile() {
  // Price 0 is legal because the accepted price range starts at 0, while a multiplier must be at
  // least 0.01.
  return Json::parse(R"({"_incrementData": [{"PriceToUpgrade": 5, "PowerMultiplier": 1.0},
                                            {"PriceToUpgrade": 0, "PowerMultiplier": 1.5}]})");
}
Json SizeFile() {
  // Holds exactly three growth steps, the fewest accepted, so erasing one is enough to make the
  // file fail. At size 1.0 the speed comes to 1.0 * 2.0 + 3.0 = 5.
  return Json::parse(R"({
    "_incrementData": [{"PriceToUpgrade": 40, "HoleSize": 1.0}, {"PriceToUpgrade": 60, "HoleSize": 1.3}],
    "_runtimeSizeData": [{"HoleSize": 1.0, "ReqValForUpgrade": 5},
                         {"HoleSize": 1.3, "ReqValForUpgrade": 8},
                         {"HoleSize": 1.6, "ReqValForUpgrade": 12}],
    "_initialOffset": [0, 10, -5],
    "_speedMultiplier": 2.0,
    "_speedAdditionalFactor": 3.0})");
}

// An assets folder in a temp dir holding the three files, one of which a case may spoil.
class UpgradeFilesTest : public ::testing::Test {
 protected:
  // All three files are written even for a test about one of them, because Load reports a fault in
  // any of the three.
  void SetUp() override {
    Write("TimeData_SO", TimeFile().dump());
    Write("PowerData_SO", PowerFile().dump());
    Write("SizeData_SO", SizeFile().dump());
  }
  void Write(const std::string& name, const std::string& text) {
    store_test::WriteBytes(File(name), text);
  }
  // The same path serves for writing and for matching error text, so the expected messages follow
  // the temp folder wherever it is.
  std::filesystem::path File(const std::string& name) const {
    return dir_.path() / "data" / (name + ".json");
  }
  // Builds a new resource store on every call, so a test can rewrite a file and load again within
  // the same test.
  engine::Result<vantrel::UpgradeAssets> Load() {
    return vantrel::LoadUpgradeAssets(engine::ResourceStore(dir_.path()), prefs_);
  }

  store_test::TempDir dir_;
  engine::PreferenceStore prefs_;  // in memory
};

TEST_F(UpgradeFilesTest, ValidFilesMakeTheThreeAssets) {
  auto assets = Load();
  ASSERT_TRUE(assets) << assets.error();
  assets.value().time->Init();
  assets.value().size->Init();
  assets.value().power->Init();
  EXPECT_EQ(assets.value().time->GetTime(), 45);
  EXPECT_FLOAT_EQ(assets.value().size->GetSizeBeforePlay(), 1.0f);
  EXPECT_FLOAT_EQ(assets.value().size->GetRunTimeSpeed(), 5.0f);
  EXPECT_FLOAT_EQ(assets.value().power->GetPowerMultiplier(), 1.0f);
  // Integers may be written with a fraction of zero, as editors export them.
  Json time = TimeFile();
  // Assigning a double makes this JSON number a float, dumped as 45.0, which the loader must still
  // take as an integer. The fractional_seconds case below is the other side of the rule: 45.5 is
  // refused.
  time["_incrementData"][0]["TimeInSec"] = 45.0;
  Write("TimeData_SO", time.dump());
  EXPECT_TRUE(Load()) << Load().error();
}

struct BadFileCase {
  // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
  // and underscores.
  const char* name;
  const char* file;
  // Edits a valid document in place, so the fault it adds is the only one the loader can find.
  std::function<void(Json&)> spoil;
  const char* field;  // where the message must point
  // A piece of the reason rather than the full message, so the words around it may change without
  // breaking the case.
  const char* what;
};

class UpgradeFileErrorTest : public UpgradeFilesTest,
                             public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(UpgradeFileErrorTest, NamesTheFileAndTheField) {
  const BadFileCase& c = GetParam();
  // One side is a std::string so that the text is compared; two const char* would compare
  // addresses. A name that is neither time nor power falls through to the size file, so a new kind
  // of file needs its own branch here.
  Json file = c.file == std::string("TimeData_SO")    ? TimeFile()
              : c.file == std::string("PowerData_SO") ? PowerFile()
                                                      : SizeFile();
  c.spoil(file);
  // Replaces the valid file from SetUp, while the other two stay valid.
  Write(c.file, file.dump());

  const auto assets = Load();
  ASSERT_FALSE(assets);
  // The colon after the field pins the end of its path: a message about
  // _incrementData[1].TimeInSec would not satisfy a case that expects _incrementData[1].
  EXPECT_THAT(assets.error(), HasSubstr(File(c.file).string() + ": " + c.field + ": "));
  EXPECT_THAT(assets.error(), HasSubstr(c.what));
  // Messages are separated by line breaks, so a message without one holds a single fault.
  EXPECT_EQ(assets.error().find('\n'), std::string::npos) << "only the spoilt file is reported";
}

// The ranges include both ends, and growth sizes must rise strictly, so 1.3 after 1.3 fails just
// as 0.9 after 1.0 does. In hole_that_cannot_move the speed at size 1.0 is 1.0 * 2.0 - 2.0 = 0,
// which is refused. TimeInSecs is added beside a valid TimeInSec, so the unknown name alone causes
// that error. TimeInSec itself is unknown in the size file, because each kind of level accepts
// only its own fields.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpgradeFileErrorTest,
    ::testing::Values(
        BadFileCase{"no_levels", "TimeData_SO",
                    [](Json& j) { j["_incrementData"] = Json::array(); }, "_incrementData",
                    "at least one level"},
        BadFileCase{"levels_not_an_array", "PowerData_SO",
                    [](Json& j) { j["_incrementData"] = Json::object(); }, "_incrementData",
                    "expected an array"},
        BadFileCase{"price_as_text", "TimeData_SO",
                    [](Json& j) { j["_incrementData"][1]["PriceToUpgrade"] = "20"; },
                    "_incrementData[1].PriceToUpgrade", "expected an integer"},
        BadFileCase{"negative_price", "SizeData_SO",
                    [](Json& j) { j["_incrementData"][0]["PriceToUpgrade"] = -1; },
                    "_incrementData[0].PriceToUpgrade", "-1 is out of range [0, 1000000]"},
        BadFileCase{"missing_price", "PowerData_SO",
                    [](Json& j) { j["_incrementData"][0].erase("PriceToUpgrade"); },
                    "_incrementData[0].PriceToUpgrade", "missing"},
        BadFileCase{"zero_seconds", "TimeData_SO",
                    [](Json& j) { j["_incrementData"][1]["TimeInSec"] = 0; },
                    "_incrementData[1].TimeInSec", "0 is out of range [1, 600]"},
        BadFileCase{"fractional_seconds", "TimeData_SO",
                    [](Json& j) { j["_incrementData"][0]["TimeInSec"] = 45.5; },
                    "_incrementData[0].TimeInSec", "expected an integer"},
        BadFileCase{"zero_multiplier", "PowerData_SO",
                    [](Json& j) { j["_incrementData"][1]["PowerMultiplier"] = 0; },
                    "_incrementData[1].PowerMultiplier", "0 is out of range [0.01, 100]"},
        BadFileCase{"negative_bought_size", "SizeData_SO",
                    [](Json& j) { j["_incrementData"][1]["HoleSize"] = -1.3; },
                    "_incrementData[1].HoleSize", "-1.3 is out of range [0.1, 20]"},
        BadFileCase{"two_growth_steps", "SizeData_SO",
                    [](Json& j) { j["_runtimeSizeData"].erase(2); }, "_runtimeSizeData",
                    "at least three growth steps, got 2"},
        BadFileCase{"growth_size_repeats", "SizeData_SO",
                    [](Json& j) { j["_runtimeSizeData"][2]["HoleSize"] = 1.3; },
                    "_runtimeSizeData[2].HoleSize", "must increase"},
        BadFileCase{"growth_size_shrinks", "SizeData_SO",
                    [](Json& j) { j["_runtimeSizeData"][1]["HoleSize"] = 0.9; },
                    "_runtimeSizeData[1].HoleSize", "must increase"},
        BadFileCase{"negative_threshold", "SizeData_SO",
                    [](Json& j) { j["_runtimeSizeData"][1]["ReqValForUpgrade"] = -8; },
                    "_runtimeSizeData[1].ReqValForUpgrade", "-8 is out of range [0, 1000000]"},
        BadFileCase{"offset_of_two", "SizeData_SO",
                    [](Json& j) {
                      // Two numbers leave z out. It gets no default: the wrong count is the error,
                      // reported for the whole field, whereas a bad element, as in the next case,
                      // is reported with its index.
                      j["_initialOffset"] = Json::array({0, 10});
                    },
                    "_initialOffset", "expected 3 numbers"},
        BadFileCase{"offset_with_text", "SizeData_SO",
                    [](Json& j) { j["_initialOffset"][1] = "ten"; }, "_initialOffset[1]",
                    "expected a number"},
        BadFileCase{"missing_speed_multiplier", "SizeData_SO",
                    [](Json& j) { j.erase("_speedMultiplier"); }, "_speedMultiplier", "missing"},
        BadFileCase{"negative_speed_multiplier", "SizeData_SO",
                    [](Json& j) { j["_speedMultiplier"] = -2.0; }, "_speedMultiplier",
                    "-2 is out of range [0, 100]"},
        BadFileCase{"hole_that_cannot_move", "SizeData_SO",
                    [](Json& j) { j["_speedAdditionalFactor"] = -2.0; }, "_speedAdditionalFactor",
                    "must move"},
        BadFileCase{"not_an_object", "PowerData_SO", [](Json& j) { j = Json::array(); },
                    "(top level)", "expected an object"},
        BadFileCase{"unknown_field_of_a_level", "TimeData_SO",
                    [](Json& j) { j["_incrementData"][1]["TimeInSecs"] = 60; },
                    "_incrementData[1].TimeInSecs", "unknown field"},
        BadFileCase{"unknown_field_of_the_file", "PowerData_SO",
                    [](Json& j) { j["_powerMultiplier"] = 2; }, "_powerMultiplier",
                    "unknown field"},
        BadFileCase{"unknown_field_of_a_growth_step", "SizeData_SO",
                    [](Json& j) { j["_runtimeSizeData"][0]["Price"] = 3; },
                    "_runtimeSizeData[0].Price", "unknown field"},
        BadFileCase{"another_kinds_field", "SizeData_SO",
                    [](Json& j) { j["_incrementData"][0]["TimeInSec"] = 3; },
                    "_incrementData[0].TimeInSec", "unknown field"}),
    [](const auto& c) { return std::string(c.param.name); });

// Two files are bad in different ways, so loading has to go on after the first fault for both to
// show up in one error. The intact power file must not be mentioned.
TEST_F(UpgradeFilesTest, MissingAndBrokenFilesAreAllReportedTogether) {
  std::filesystem::remove(File("TimeData_SO"));
  // The text stops inside the array, so it fails as JSON before any field can be checked.
  Write("SizeData_SO", R"({"_incrementData": [)");
  const auto assets = Load();
  ASSERT_FALSE(assets);
  EXPECT_THAT(assets.error(), HasSubstr(File("TimeData_SO").string() + ": file not found"));
  EXPECT_THAT(assets.error(), HasSubstr(File("SizeData_SO").string() + ": invalid JSON"));
  EXPECT_THAT(assets.error(), ::testing::Not(HasSubstr("PowerData_SO")));
}

// The shipped tables: they load, and every level bought is worth more and costs more than the
// one before, as the upgrade panel promises.
TEST(ShippedUpgradeData, LoadsAndEveryLevelIsAnImprovement) {
  const auto root = engine::FindAssetsRoot();
  ASSERT_TRUE(root) << root.error();
  const engine::ResourceStore store(root.value());

  const auto time = vantrel::LoadTimeData(store);
  const auto power = vantrel::LoadPowerData(store);
  const auto size = vantrel::LoadSizeData(store);
  // ASSERT rather than EXPECT, because value() is read below and a failed load has no table to
  // give.
  ASSERT_TRUE(time) << time.error();
  ASSERT_TRUE(power) << power.error();
  ASSERT_TRUE(size) << size.error();

  // Compares each level with the one before, starting at index 1, so a table of one level passes
  // with nothing to compare. Both checks are strict: two neighbours with the same price fail. The
  // value argument picks the field that counts as worth for that kind, while the price field is
  // common to all three.
  auto expectRising = [](const auto& levels, auto value, const char* what) {
    for (std::size_t i = 1; i < levels.size(); ++i) {
      EXPECT_GT(value(levels[i]), value(levels[i - 1])) << what << " at level " << i;
      EXPECT_GT(levels[i].priceToUpgrade, levels[i - 1].priceToUpgrade) << what << " price " << i;
    }
  };
  expectRising(
      time.value().incrementData, [](const auto& l) { return l.timeInSec; }, "time");
  expectRising(
      power.value().incrementData, [](const auto& l) { return l.powerMultiplier; }, "power");
  expectRising(
      size.value().levels.incrementData, [](const auto& l) { return l.holeSize; }, "size");
  // A bought size never jumps past every growth step: there is always growth left to play for.
  EXPECT_LT(size.value().levels.incrementData.back().holeSize,
            size.value().runtimeSizeData.back().holeSize);
}

}  // namespace
