// A booster's saved stock: read within its range, counted without overflow, and a bad stored
// value kept until the stock changes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>

#include "../platform/store/store_test_util.h"
#include "meta/booster_info_asset.h"
#include "platform/store/preference_store.h"

namespace vantrel {
namespace {

using ::testing::HasSubstr;

struct StockCase {
  std::int32_t stored;
  std::int32_t loaded;
  std::int32_t afterOneMore;
  std::int32_t afterOneUsed;  // from the loaded stock
  bool reported;
};

TEST(BoosterStockTest, IsReadWithinItsRangeAndCountsWithoutOverflow) {
  const StockCase cases[] = {
      {3, 3, 4, 2, false},
      {0, 0, 1, 0, false},  // nothing to use: stays at 0
      {-5, 0, 1, 0, true},
      {99'999, 99'999, 99'999, 99'998, false},  // the top: one more is not counted
      {2147483647, 99'999, 99'999, 99'998, true},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.stored);
    engine::PreferenceStore prefs;
    prefs.SetInt("TimeBooster", c.stored);
    store_test::LogCapture log;
    BoosterInfoAsset more({"TimeBooster", BoosterEffect::Time, "", "", 50}, prefs);
    more.Load();
    EXPECT_EQ(more.count, c.loaded);
    EXPECT_EQ(prefs.GetInt("TimeBooster"), c.stored) << "reading writes nothing";
    EXPECT_EQ(!log.lines().empty(), c.reported) << log.Text();
    if (c.reported) {
      EXPECT_THAT(log.Text(), HasSubstr("'TimeBooster'"));
    }
    more.IncCount();
    EXPECT_EQ(more.count, c.afterOneMore);
    EXPECT_EQ(prefs.GetInt("TimeBooster"), c.afterOneMore);

    prefs.SetInt("TimeBooster", c.stored);
    BoosterInfoAsset used({"TimeBooster", BoosterEffect::Time, "", "", 50}, prefs);
    used.OnDecBoosterCount();
    EXPECT_EQ(used.count, c.afterOneUsed);
  }
}

}  // namespace
}  // namespace vantrel
