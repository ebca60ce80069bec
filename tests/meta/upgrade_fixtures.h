#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "../platform/store/store_test_util.h"
#include "core/upgrade_records.h"
#include "meta/coin_manager.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"

namespace meta_test {

// Small hand-made tables: three time levels, three power levels, and a size kind whose growth
// steps are 1.0, 1.3, 1.6 and 2.0.
inline vantrel::UpgradeTable<vantrel::TimeData> TimeTable() {
  return {"time.json", {{{10}, 45}, {{20}, 60}, {{30}, 75}}};
}

inline vantrel::UpgradeTable<vantrel::PowerData> PowerTable() {
  return {"power.json", {{{5}, 1.0f}, {{15}, 1.5f}, {{25}, 2.0f}}};
}

inline vantrel::SizeDataTables SizeTables() {
  vantrel::SizeDataTables tables;
  tables.levels = {"size.json", {{{40}, 1.0f}, {{60}, 1.3f}, {{80}, 1.5f}, {{100}, 2.5f}}};
  tables.runtimeSizeData = {{1.0f, 5}, {1.3f, 8}, {1.6f, 12}, {2.0f, 20}};
  tables.initialOffset = {0.0f, 10.0f, -5.0f};
  tables.speedMultiplier = 2.0f;
  tables.speedAdditionalFactor = 3.0f;
  return tables;
}

// A preference store on a fresh temp folder that can be reopened as the next run would, with
// the log captured, and a run whose coin balance the tests set.
class UpgradeTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }

  void Reopen() {
    prefs_.reset();
    prefs_ = std::make_unique<engine::PreferenceStore>();
    ASSERT_TRUE(prefs_->Open(dir_.path()));
  }
  engine::PreferenceStore& prefs() { return *prefs_; }

  store_test::TempDir dir_;
  store_test::LogCapture log_;
  engine::Runtime runtime_;

 private:
  std::unique_ptr<engine::PreferenceStore> prefs_;
};

}  // namespace meta_test
