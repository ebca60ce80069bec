/*
 * Checks the everyday behaviour of the preference store: typed values read back, defaults,
 * deletion, reports, tracing and failed writes. Most cases share a fixture that opens a store on a
 * temporary folder and can reopen it, which separates what reached the file from what only the
 * running store knows. A captured log serves as a second result, since normal use must stay silent
 * and each problem must give a set number of lines. Some cases open a second, raw connection to
 * the same file to plant a value or hold a lock. The last two tests work without the fixture, on
 * an unopened store and on the default folder.
 */
#include "platform/store/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "store_test_util.h"

namespace {

using engine::PreferenceStore;
using store_test::CapturedTrace;
using store_test::LogCapture;
using store_test::RawDatabase;
using store_test::TempDir;
using ::testing::HasSubstr;

class PreferenceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { Reopen(); }
  std::filesystem::path File() const { return dir_.path() / PreferenceStore::kFileName; }
  // A new store on the same folder, as the next run of the game would open it.
  void Reopen() {
    // The old store has to close before the new one opens, because a folder still held by another
    // store cannot be opened for saving.
    owned_.reset();
    owned_ = std::make_unique<PreferenceStore>();
    ASSERT_TRUE(owned_->Open(dir_.path()));
  }

  // Members are destroyed in reverse order, so the store closes first, while the log capture and
  // the folder still exist.
  TempDir dir_;
  LogCapture log_;
  std::unique_ptr<PreferenceStore> owned_;
  // The reference is good only until the next Reopen, which destroys the store behind it.
  PreferenceStore& store() { return *owned_; }
};

struct IntCase {
  std::string key;
  std::int32_t value;
};
struct StringCase {
  std::string key;
  std::string value;
};

// Covers both ends of the 32-bit range, an empty key, a non-ASCII key and a key that would break
// SQL if it were pasted into the statement text.
const std::vector<IntCase> kIntCases = {
    {"Coin", 130},      {"AttemptCount", -1}, {"LevelCount", 0}, {"max", INT32_MAX},
    {"min", INT32_MIN}, {"Zoë's 車 🚗", 7},    {"", 5},           {"a'); DROP TABLE prefs; --", 9},
};
// The value with a nul is built with its length, 3; without it the string would end at the 'a'. An
// empty string must also count as a present value.
const std::vector<StringCase> kStringCases = {
    {"PlayerName", "Player"},
    {"CarSelector", "2-0-11"},
    {"empty", ""},
    {"unicode", "Zoë – 車 🚗 \u00a0"},
    {"embedded nul", std::string("a\0b", 3)},
    {"long", std::string(200000, 'x')},
    {"quote", "it's \"quoted\"; DELETE FROM prefs"},
};

TEST_F(PreferenceStoreTest, ValuesRoundTripAndSurviveReopening) {
  // Everything is written before anything is read, so a key that overwrote another would show up.
  for (const auto& c : kIntCases) ASSERT_TRUE(store().SetInt(c.key, c.value)) << c.key;
  for (const auto& c : kStringCases) ASSERT_TRUE(store().SetString(c.key, c.value)) << c.key;

  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "same store" : "after reopening");
    for (const auto& c : kIntCases) {
      EXPECT_TRUE(store().HasKey(c.key)) << c.key;
      // The default given here is none of the saved values, so a lost key cannot pass by chance.
      EXPECT_EQ(store().GetInt(c.key, 12345), c.value) << c.key;
    }
    for (const auto& c : kStringCases) {
      EXPECT_TRUE(store().HasKey(c.key)) << c.key;
      EXPECT_EQ(store().GetString(c.key, "default"), c.value) << c.key;
    }
    Reopen();
  }
  EXPECT_EQ(log_.Text(), "");
}

TEST_F(PreferenceStoreTest, AbsentKeysReadTheirDefaults) {
  EXPECT_FALSE(store().HasKey("TempLvl"));
  EXPECT_EQ(store().GetInt("TempLvl", 1), 1);
  EXPECT_EQ(store().GetInt("Coin"), 0);
  EXPECT_EQ(store().GetString("CarSelector", "0-0-0"), "0-0-0");
  EXPECT_EQ(store().GetString("PlayerName"), "");
  EXPECT_EQ(log_.Text(), "") << "an absent key is normal, not an error";
}

TEST_F(PreferenceStoreTest, WritesOverwriteIncludingTheType) {
  ASSERT_TRUE(store().SetInt("Coin", 10));
  ASSERT_TRUE(store().SetInt("Coin", 25));
  EXPECT_EQ(store().GetInt("Coin"), 25);

  // A key has one value of one type: the string takes the place of the int.
  ASSERT_TRUE(store().SetString("Coin", "many"));
  EXPECT_EQ(store().GetString("Coin"), "many");
  Reopen();
  EXPECT_EQ(store().GetString("Coin"), "many");
  EXPECT_EQ(log_.Text(), "");
}

TEST_F(PreferenceStoreTest, DeleteKeyRemovesOnlyThatKey) {
  ASSERT_TRUE(store().SetInt("a", 1));
  ASSERT_TRUE(store().SetString("b", "x"));
  EXPECT_TRUE(store().DeleteKey("a"));
  // Deleting a key that does not exist counts as success.
  EXPECT_TRUE(store().DeleteKey("never there"));
  Reopen();
  EXPECT_FALSE(store().HasKey("a"));
  EXPECT_EQ(store().GetInt("a", 4), 4);
  EXPECT_EQ(store().GetString("b"), "x");
}

TEST_F(PreferenceStoreTest, ReadingTheOtherTypeGivesTheDefaultAndIsReportedOncePerKey) {
  ASSERT_TRUE(store().SetString("Coin", "130"));
  ASSERT_TRUE(store().SetInt("PlayerName", 3));

  EXPECT_EQ(store().GetInt("Coin", 7), 7);
  // The repeated read adds no line, so three mismatched reads give two lines, one for each key.
  EXPECT_EQ(store().GetInt("Coin", 7), 7);
  EXPECT_EQ(store().GetString("PlayerName", "Player"), "Player");
  ASSERT_EQ(log_.lines().size(), 2u) << log_.Text();
  EXPECT_THAT(log_.lines()[0], HasSubstr("'Coin'"));
  EXPECT_THAT(log_.lines()[0], HasSubstr("holds a string"));
  EXPECT_THAT(log_.lines()[0], HasSubstr(File().string()));
  EXPECT_THAT(log_.lines()[1], HasSubstr("'PlayerName'"));
  EXPECT_THAT(log_.lines()[1], HasSubstr("holds an int"));

  // The value itself is untouched, and a new write of the key makes a new mismatch reportable.
  EXPECT_EQ(store().GetString("Coin"), "130");
  ASSERT_TRUE(store().SetString("Coin", "131"));
  EXPECT_EQ(store().GetInt("Coin", 7), 7);
  EXPECT_EQ(log_.lines().size(), 3u) << log_.Text();
}

TEST_F(PreferenceStoreTest, AnIntBeyond32BitsInTheFileReadsAsTheDefault) {
  ASSERT_TRUE(store().SetInt("Coin", 1));
  {
    RawDatabase raw(File());
    // The value is 2 to the power 40, whose low 32 bits are all zero. Cutting it down to an int
    // would give 0, which the default of -3 tells apart.
    raw.Exec("UPDATE prefs SET value = 1099511627776 WHERE key = 'Coin'");
  }
  EXPECT_EQ(store().GetInt("Coin", -3), -3);
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_THAT(log_.lines()[0], HasSubstr("'Coin'"));
}

TEST_F(PreferenceStoreTest, EverySuccessfulWriteIsTracedWithItsStoredValue) {
  engine::Runtime runtime;
  CapturedTrace trace;
  runtime.SetTraceSink(&trace);
  store().AttachRuntime(&runtime);

  store().SetInt("Coin", 130);
  store().SetString("PlayerName", "Zoë");
  store().SetInt("Coin", -2);
  store().DeleteKey("Coin");
  store().DeleteKey("absent");  // changes nothing, so not traced

  ASSERT_EQ(trace.events.size(), 4u);
  // Five calls give four events; a deletion is traced as a null value.
  const nlohmann::json expected[] = {
      {{"ev", "pref"}, {"key", "Coin"}, {"value", 130}},
      {{"ev", "pref"}, {"key", "PlayerName"}, {"value", "Zoë"}},
      {{"ev", "pref"}, {"key", "Coin"}, {"value", -2}},
      {{"ev", "pref"}, {"key", "Coin"}, {"value", nullptr}},
  };
  for (std::size_t i = 0; i < trace.events.size(); ++i) {
    nlohmann::json event = trace.events[i];
    // These two fields depend on the runtime, so only their presence is checked before the rest is
    // compared exactly.
    EXPECT_TRUE(event.contains("frame") && event.contains("t")) << event;
    event.erase("frame");
    event.erase("t");
    EXPECT_EQ(event, expected[i]);
  }
  // The json library treats 130 and 130.0 as equal, so the comparison above does not prove that an
  // integer was stored.
  EXPECT_TRUE(trace.events[0]["value"].is_number_integer());
  EXPECT_TRUE(trace.events[1]["value"].is_string());
}

TEST_F(PreferenceStoreTest, AFailedWriteIsReportedReturnsFalseAndIsNotTraced) {
  engine::Runtime runtime;
  CapturedTrace trace;
  runtime.SetTraceSink(&trace);
  store().AttachRuntime(&runtime);
  ASSERT_TRUE(store().SetInt("Coin", 1));
  // Drops the event of the successful write, so any event found later comes from a failed one.
  trace.events.clear();

  {
    // Another process holding the write lock, as a second copy of the game would.
    RawDatabase other(File());
    // Takes SQLite's single write lock at once, without changing anything, and holds it until the
    // rollback.
    other.Exec("BEGIN IMMEDIATE");
    EXPECT_FALSE(store().SetInt("Coin", 2));
    EXPECT_FALSE(store().SetString("PlayerName", "x"));
    other.Exec("ROLLBACK");
  }
  EXPECT_TRUE(trace.events.empty());
  ASSERT_EQ(log_.lines().size(), 2u) << log_.Text();
  EXPECT_THAT(log_.lines()[0], HasSubstr("'Coin'"));
  EXPECT_THAT(log_.lines()[0], HasSubstr(File().string()));
  EXPECT_EQ(store().GetInt("Coin"), 1);

  // The same store can write again once the lock is gone, without being reopened.
  EXPECT_TRUE(store().SetInt("Coin", 3));
  EXPECT_EQ(store().GetInt("Coin"), 3);
}

TEST(PreferenceStoreFallbackTest, AStoreThatWasNeverOpenedWorksInMemory) {
  PreferenceStore store;
  EXPECT_FALSE(store.IsPersistent());
  EXPECT_TRUE(store.SetInt("LevelCount", 2));
  EXPECT_EQ(store.GetInt("LevelCount"), 2);
}

TEST(PreferenceStoreDefaultDirTest, IsTheGamesFolderUnderTheUserDataHome) {
  TempDir home;
  const char* previous = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer that getenv returned.
  const std::string saved = previous ? previous : "";
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  const std::filesystem::path dir = PreferenceStore::DefaultDataDir();
  // Put back before the checks. A variable that was not set is removed again, since unset and
  // empty are different states.
  if (previous) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }

  // The final empty part makes the expected path end in a separator; paths with and without one
  // compare as different.
  EXPECT_EQ(dir.lexically_normal(), (home.path() / "Vantrel" / "vantrel" / "").lexically_normal());
  // Nothing in the test creates this folder, so asking for the path must have made it.
  EXPECT_TRUE(std::filesystem::is_directory(dir));
}

}  // namespace
