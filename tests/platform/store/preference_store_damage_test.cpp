// A damaged preference file is kept aside byte for byte, reported with its path, and replaced
// by a new working file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"
#include "store_test_util.h"

namespace {

namespace fs = std::filesystem;
using engine::PreferenceStore;
using store_test::LogCapture;
using store_test::RawDatabase;
using store_test::TempDir;
using ::testing::HasSubstr;

// The standard fixes mt19937's output, so a given size and seed give the same bytes on every run.
// The repeat test relies on this: it builds its expected contents by calling this again with the
// same seeds. Each byte is the low eight bits of one draw.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// The files the store moved aside, main files only (not their -wal / -shm).
std::vector<fs::path> KeptAside(const fs::path& dir) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
    // A log moved aside shares its main file's prefix, so it has to be left out by its ending.
    // Otherwise one damaged file with a log would count as two.
    if (name.starts_with("prefs.sqlite3.corrupt-") && !companion) kept.push_back(entry.path());
  }
  // Directory iteration has no set order; sorting makes the result repeatable.
  std::sort(kept.begin(), kept.end());
  return kept;
}

// A real preference file with enough keys to span many pages.
void WriteRealStore(const fs::path& dir) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  // The values alone come to 300 * 200 = 60000 bytes. The letter follows the index, so key27 holds
  // 200 times 'b' (27 % 26 = 1), and the carry test can work out each expected value from the
  // key's number.
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(store.SetString("key" + std::to_string(i), std::string(200, 'a' + i % 26)));
  }
}  // closing checkpoints the log into the main file and removes it

// One way to spoil a folder and what the report must then say. The damage step runs before the
// tested store opens, and has to leave a prefs.sqlite3 there, since the test reads that file back
// as the original.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path& dir)> damage;
  const char* reason;  // part of the report
  bool carries;        // some keys are carried over into the new file
};

const DamageCase kDamageCases[] = {
    {"random bytes with a random log",
     [](const fs::path& dir) {
       // This case writes a log itself, so the comparison of the log kept aside is sure to run at
       // least here.
       store_test::WriteBytes(dir / "prefs.sqlite3", RandomBytes(4096, 1));
       store_test::WriteBytes(dir / "prefs.sqlite3-wal", RandomBytes(1000, 2));
     },
     "not a database", false},
    {"a text file",
     [](const fs::path& dir) {
       store_test::WriteBytes(dir / "prefs.sqlite3", "Coin=130\nPlayerName=Ann\n");
     },
     "not a database", false},
    {"a truncated database",
     [](const fs::path& dir) {
       WriteRealStore(dir);
       const fs::path file = dir / "prefs.sqlite3";
       const std::string bytes = store_test::ReadBytes(file);
       // Makes sure the half that is kept still spans several pages. SQLite files are whole pages
       // long, so half plus 100 bytes ends inside a page: 65536 bytes would be cut to 32868, which
       // is eight 4096-byte pages and 100 bytes. The header at the start survives, so the file is
       // still recognised as a database.
       ASSERT_GT(bytes.size(), 16384u);
       store_test::WriteBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
     },
     "malformed", true},
    {"another program's database",
     [](const fs::path& dir) {
       // A sound SQLite file, so it is refused for what it holds and not for being unreadable.
       RawDatabase other(dir / "prefs.sqlite3");
       other.Exec("CREATE TABLE scores (player TEXT, points INTEGER)");
     },
     "not a preference file of this game", false},
    {"a file from a newer version",
     [](const fs::path& dir) {
       WriteRealStore(dir);
       RawDatabase newer(dir / "prefs.sqlite3");
       // Only the version number changes. All 300 keys are still readable, yet none may be carried
       // over, because their layout is not one this store knows.
       newer.Exec("PRAGMA user_version = 2");
     },
     "unknown layout version 2", false},
    {"our id over a foreign table",
     [](const fs::path& dir) {
       RawDatabase odd(dir / "prefs.sqlite3");
       // Both header numbers are set as the store expects them, so only the columns of the table
       // can give the file away.
       odd.Exec(
           "PRAGMA application_id = 1448365136; PRAGMA user_version = 1;"
           "CREATE TABLE prefs (name TEXT)");
     },
     "unexpected table layout", false},
};

// GoogleTest finds this by argument lookup and prints the case's name in failures instead of the
// raw bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceStoreDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PreferenceStoreDamageTest, IsKeptAsideReportedAndReplaced) {
  TempDir dir;
  const fs::path file = dir.path() / PreferenceStore::kFileName;
  GetParam().damage(dir.path());
  // The original bytes have to be read before the store opens, because opening moves the file away
  // and puts a new one under the same name.
  const std::string original = store_test::ReadBytes(file);
  const bool hadLog = fs::exists(file.string() + "-wal");
  const std::string originalLog = hadLog ? store_test::ReadBytes(file.string() + "-wal") : "";

  LogCapture log;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path())) << log.Text();
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], HasSubstr(file.string()));
    EXPECT_THAT(log.lines()[0], HasSubstr(GetParam().reason));
    // Compared in both directions: the phrase must appear when keys are carried and must be absent
    // when they are not.
    EXPECT_EQ(log.lines()[0].find("could still be read") != std::string::npos, GetParam().carries)
        << "only a damaged file of this game's own is read for what it still holds";
    // No case saves Coin through a store, and the text file's "Coin=130" line must not be taken
    // for a value.
    EXPECT_EQ(store.GetInt("Coin", -1), -1);
    EXPECT_TRUE(store.SetInt("Coin", 42));
  }

  const std::vector<fs::path> kept = KeptAside(dir.path());
  ASSERT_EQ(kept.size(), 1u);
  // The single line names both the original path and the place the file was moved to.
  EXPECT_THAT(log.lines()[0], HasSubstr(kept[0].string()));
  // Compared as booleans: a diff of binary files helps nobody.
  EXPECT_TRUE(store_test::ReadBytes(kept[0]) == original) << "the damaged file is kept unchanged";
  if (hadLog) {
    EXPECT_TRUE(store_test::ReadBytes(kept[0].string() + "-wal") == originalLog)
        << "its log is kept unchanged";
  }

  // Cleared so that the check below sees only what the second opening reports.
  log.Clear();
  PreferenceStore reopened;
  ASSERT_TRUE(reopened.Open(dir.path()));
  EXPECT_EQ(reopened.GetInt("Coin"), 42);
  EXPECT_EQ(log.Text(), "") << "the new file is healthy";
  EXPECT_EQ(KeptAside(dir.path()).size(), 1u);
}

std::string CaseName(const ::testing::TestParamInfo<DamageCase>& test) {
  std::string name = test.param.name;
  // GoogleTest allows only letters, digits and underscores in these names, so "another program's
  // database" becomes "another_program_s_database". The cast matters because isalnum is undefined
  // for negative char values.
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreDamageTest, ::testing::ValuesIn(kDamageCases),
                         CaseName);

// A row whose value does not match its type (a hand-edited file) is not damage of the file: that
// key alone reads as its default, named once, and every other row is kept.
TEST(PreferenceStoreBadRowTest, OnlyTheBadRowReadsAsItsDefaultAndEveryOtherKeySurvives) {
  TempDir dir;
  const fs::path file = dir.path() / PreferenceStore::kFileName;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    ASSERT_TRUE(store.SetInt("LevelCount", 12));
    ASSERT_TRUE(store.SetInt("TempLvl", 13));
    ASSERT_TRUE(store.SetInt("Coin", 640));
    ASSERT_TRUE(store.SetInt("SizeUpgrade", 2));
    ASSERT_TRUE(store.SetString("PlayerName", "Ann"));
  }
  {
    RawDatabase raw(file);
    // The table's own CHECK constraint would refuse both rows, so it is switched off for this
    // connection.
    raw.Exec(
        "PRAGMA ignore_check_constraints = ON;"
        "UPDATE prefs SET value = 'lots' WHERE key = 'Coin';"
        "INSERT INTO prefs VALUES ('PowerUpgrade', 'float', 1.5);");
  }

  LogCapture log;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.path()));
  EXPECT_EQ(store.filePath(), file);
  EXPECT_TRUE(KeptAside(dir.path()).empty()) << "the file is sound: nothing is moved aside";
  // Both lines are there before any key is read: opening the store finds the bad rows.
  ASSERT_EQ(log.lines().size(), 2u) << log.Text();
  EXPECT_THAT(log.Text(),
              HasSubstr("'Coin' in " + file.string() + " is tagged 'int' but holds text"));
  EXPECT_THAT(log.Text(), HasSubstr("'PowerUpgrade'"));

  EXPECT_EQ(store.GetInt("Coin", 0), 0);
  EXPECT_EQ(store.GetInt("PowerUpgrade", 0), 0);
  EXPECT_EQ(log.lines().size(), 2u) << "each bad row is reported once";
  EXPECT_EQ(store.GetInt("LevelCount"), 12);
  EXPECT_EQ(store.GetInt("TempLvl"), 13);
  EXPECT_EQ(store.GetInt("SizeUpgrade"), 2);
  EXPECT_EQ(store.GetString("PlayerName"), "Ann");
  EXPECT_EQ(RawDatabase(file).Query("SELECT value FROM prefs WHERE key = 'Coin'"), "lots")
      << "the bad row stays as it was until the game saves the key";

  ASSERT_TRUE(store.SetInt("Coin", 700));
  EXPECT_EQ(store.GetInt("Coin"), 700);
  // Saving Coin replaced its bad row. PowerUpgrade still breaks the constraint until it is saved
  // as an int below.
  EXPECT_EQ(RawDatabase(file).Query("PRAGMA integrity_check"), "CHECK constraint failed in prefs")
      << "only the other bad row is left";
  ASSERT_TRUE(store.SetInt("PowerUpgrade", 1));
  EXPECT_EQ(RawDatabase(file).Query("PRAGMA integrity_check"), "ok");
}

// A file of ours that is damaged part way: it is still kept aside unchanged, and what can be
// read of it, exactly as it was, starts the new file.
TEST(PreferenceStoreDamageCarryTest, TheKeysThatCanStillBeReadAreCarriedOverUnchanged) {
  TempDir dir;
  const fs::path file = dir.path() / PreferenceStore::kFileName;
  {
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
    // Saved before the 300 others so that these two rows lie near the start of the file, in the
    // part that survives the cut.
    ASSERT_TRUE(store.SetInt("Coin", 640));
    ASSERT_TRUE(store.SetInt("LevelCount", 12));
  }
  WriteRealStore(dir.path());  // 300 more keys, spanning many pages
  const std::string bytes = store_test::ReadBytes(file);
  store_test::WriteBytes(file, bytes.substr(0, bytes.size() / 2 + 100));
  const std::string original = store_test::ReadBytes(file);

  LogCapture log;
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir.path()));
  ASSERT_EQ(log.lines().size(), 1u) << log.Text();
  EXPECT_THAT(log.lines()[0], HasSubstr("preferences that could still be read"));
  // The first keys in the file's order, in its first pages.
  EXPECT_EQ(store.GetInt("Coin"), 640);
  EXPECT_EQ(store.GetInt("LevelCount"), 12);
  int carried = 0;
  for (int i = 0; i < 300; ++i) {
    const std::string key = "key" + std::to_string(i);
    // Which keys survive depends on how the pages were filled, so a missing key is accepted, but
    // one that is present must have its whole value.
    if (!store.HasKey(key)) continue;
    ++carried;
    EXPECT_EQ(store.GetString(key), std::string(200, static_cast<char>('a' + i % 26))) << key;
  }
  // Coin and LevelCount are not counted here, so at least one of the 300 later keys must have come
  // over too.
  EXPECT_GT(carried, 0);
  EXPECT_LT(carried, 300) << "half of the file is gone";
  const std::vector<fs::path> kept = KeptAside(dir.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(store_test::ReadBytes(kept[0]) == original) << "the damaged file is kept unchanged";
  EXPECT_EQ(RawDatabase(file).Query("PRAGMA integrity_check"), "ok");
}

TEST(PreferenceStoreDamageRepeatTest, EveryDamagedFileIsKeptEvenWithinOneSecond) {
  TempDir dir;
  const fs::path file = dir.path() / PreferenceStore::kFileName;
  LogCapture log;
  for (unsigned i = 0; i < 3; ++i) {
    // A different seed each time makes the three files distinguishable. The store of each pass
    // closes at the end of the loop body, before the next pass overwrites the file.
    store_test::WriteBytes(file, RandomBytes(2048, 10 + i));
    PreferenceStore store;
    ASSERT_TRUE(store.Open(dir.path()));
  }
  const std::vector<fs::path> kept = KeptAside(dir.path());
  // If two files were moved to the same name, one would replace the other and fewer than three
  // would be left.
  ASSERT_EQ(kept.size(), 3u);
  std::vector<std::string> contents;
  for (const fs::path& path : kept) contents.push_back(store_test::ReadBytes(path));
  // The order of the names need not be the order of the damage, so both lists are sorted and
  // compared as sets of contents.
  std::sort(contents.begin(), contents.end());
  std::vector<std::string> expected = {RandomBytes(2048, 10), RandomBytes(2048, 11),
                                       RandomBytes(2048, 12)};
  std::sort(expected.begin(), expected.end());
  EXPECT_TRUE(contents == expected) << "each damaged file is kept unchanged";
}

}  // namespace
