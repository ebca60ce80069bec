// Writes grouped in one transaction of the preference store: all of them or none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "store_test_util.h"

namespace {

using engine::PreferenceStore;
using store_test::CapturedTrace;
using store_test::LogCapture;
using store_test::RawDatabase;
using store_test::TempDir;
using ::testing::HasSubstr;

class PreferenceTransactionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runtime_.SetTraceSink(&trace_);
    Reopen();
    ASSERT_TRUE(store().SetInt("Coin", 100));
    ASSERT_TRUE(store().SetInt("TimeUpgrade", 2));
    trace_.events.clear();
  }
  std::filesystem::path File() const { return dir_.path() / PreferenceStore::kFileName; }
  // A new store on the same folder, as the next run of the game would open it.
  void Reopen() {
    owned_.reset();
    owned_ = std::make_unique<PreferenceStore>();
    ASSERT_TRUE(owned_->Open(dir_.path()));
    owned_->AttachRuntime(&runtime_);
  }
  PreferenceStore& store() { return *owned_; }
  std::vector<std::string> Traced() const {
    std::vector<std::string> out;
    for (const auto& e : trace_.events)
      out.push_back(e["key"].get<std::string>() + "=" + e["value"].dump());
    return out;
  }

  TempDir dir_;
  LogCapture log_;
  CapturedTrace trace_;
  engine::Runtime runtime_;
  std::unique_ptr<PreferenceStore> owned_;
};

TEST_F(PreferenceTransactionTest, ACommittedGroupIsSavedTogetherAndTracedPerKeyAtTheCommit) {
  {
    PreferenceStore::Transaction purchase(store());
    EXPECT_TRUE(store().SetInt("Coin", 55));
    EXPECT_TRUE(store().SetInt("TimeUpgrade", 3));
    EXPECT_TRUE(store().SetString("PlayerName", "Ann"));
    EXPECT_TRUE(store().DeleteKey("TimeUpgrade"));
    EXPECT_TRUE(store().SetInt("TimeUpgrade", 3));
    // The group reads back at once, and nothing is traced before it is on disk.
    EXPECT_EQ(store().GetInt("Coin"), 55);
    EXPECT_TRUE(trace_.events.empty());
    EXPECT_TRUE(purchase.Commit());
  }
  EXPECT_THAT(Traced(), testing::ElementsAre("Coin=55", "TimeUpgrade=3", "PlayerName=\"Ann\"",
                                             "TimeUpgrade=null", "TimeUpgrade=3"));
  Reopen();
  EXPECT_EQ(store().GetInt("Coin"), 55);
  EXPECT_EQ(store().GetInt("TimeUpgrade"), 3);
  EXPECT_EQ(store().GetString("PlayerName"), "Ann");
  EXPECT_TRUE(log_.lines().empty()) << log_.Text();
}

TEST_F(PreferenceTransactionTest, AGroupLeftWithoutCommitLeavesNothingAndTracesNothing) {
  {
    PreferenceStore::Transaction purchase(store());
    store().SetInt("Coin", 55);
    store().SetInt("TimeUpgrade", 3);
  }
  EXPECT_EQ(store().GetInt("Coin"), 100);
  EXPECT_EQ(store().GetInt("TimeUpgrade"), 2);
  EXPECT_TRUE(trace_.events.empty());
  // Writes after it are their own transactions again.
  EXPECT_TRUE(store().SetInt("Coin", 7));
  Reopen();
  EXPECT_EQ(store().GetInt("Coin"), 7);
  EXPECT_EQ(store().GetInt("TimeUpgrade"), 2);
}

TEST_F(PreferenceTransactionTest, AGroupThatCannotTakeTheWriteLockSavesNoneAndSaysSo) {
  {
    // Another process holding the write lock, as a second copy of the game would.
    RawDatabase other(File());
    other.Exec("BEGIN IMMEDIATE");
    PreferenceStore::Transaction purchase(store());
    EXPECT_FALSE(store().SetInt("Coin", 55));
    EXPECT_FALSE(store().SetInt("TimeUpgrade", 3));
    EXPECT_FALSE(purchase.Commit());
    other.Exec("ROLLBACK");
  }
  EXPECT_TRUE(trace_.events.empty());
  EXPECT_THAT(log_.Text(), HasSubstr("BEGIN IMMEDIATE"));
  EXPECT_THAT(log_.Text(), HasSubstr("none of its writes is saved"));
  EXPECT_THAT(log_.Text(), HasSubstr(File().string()));
  EXPECT_EQ(store().GetInt("Coin"), 100);
  EXPECT_EQ(store().GetInt("TimeUpgrade"), 2);
  // The store works on once the lock is free.
  PreferenceStore::Transaction again(store());
  EXPECT_TRUE(store().SetInt("Coin", 55));
  EXPECT_TRUE(again.Commit());
  EXPECT_EQ(store().GetInt("Coin"), 55);
}

TEST_F(PreferenceTransactionTest, AGroupOpenedInsideAnotherJoinsIt) {
  {
    PreferenceStore::Transaction outer(store());
    store().SetInt("Coin", 55);
    {
      PreferenceStore::Transaction inner(store());
      store().SetInt("TimeUpgrade", 3);
      EXPECT_TRUE(inner.Commit());  // taken into the outer group, not yet on disk
    }
    EXPECT_TRUE(trace_.events.empty());
  }  // the outer one ends without a commit: the inner write goes too
  EXPECT_EQ(store().GetInt("Coin"), 100);
  EXPECT_EQ(store().GetInt("TimeUpgrade"), 2);

  {
    PreferenceStore::Transaction outer(store());
    store().SetInt("Coin", 55);
    { PreferenceStore::Transaction inner(store()); }  // dropped: the whole group is spoilt
    EXPECT_FALSE(store().SetInt("TimeUpgrade", 3));
    EXPECT_FALSE(outer.Commit());
  }
  EXPECT_EQ(store().GetInt("Coin"), 100);
  EXPECT_TRUE(trace_.events.empty());
}

TEST(PreferenceTransactionMemoryTest, AStoreInMemoryGroupsItsWritesToo) {
  PreferenceStore store;
  ASSERT_TRUE(store.SetInt("Coin", 10));
  {
    PreferenceStore::Transaction dropped(store);
    store.SetInt("Coin", 3);
  }
  EXPECT_EQ(store.GetInt("Coin"), 10);
  PreferenceStore::Transaction kept(store);
  store.SetInt("Coin", 4);
  EXPECT_TRUE(kept.Commit());
  EXPECT_EQ(store.GetInt("Coin"), 4);
}

}  // namespace
