// A save folder the store cannot simply use: it says so once, never loses the progress saved
// there, and the session always has a working store (on the file when it can be used, in memory
// with the saved progress when it cannot).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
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

// The progress every case starts from, saved and closed.
void SaveProgress(const fs::path& dir) {
  PreferenceStore store;
  ASSERT_TRUE(store.Open(dir));
  ASSERT_TRUE(store.SetInt("LevelCount", 9));
  ASSERT_TRUE(store.SetString("PlayerName", "Ann"));
}

struct BadInputCase {
  const char* name;
  // Spoils the folder; what it returns is kept alive while the store is opened and used.
  std::function<std::any(const fs::path& dir)> spoil;
  const char* report;  // part of the one line the store writes
  bool onFile;         // the store works on the file (its writes are saved)
  bool keepsProgress;  // the saved progress reads back in the session
};

const BadInputCase kBadInputCases[] = {
    {"a folder that cannot be made",
     [](const fs::path& dir) -> std::any {
       store_test::WriteBytes(dir / "plain-file", "not a folder");
       return {};
     },
     "Progress will NOT be saved", false, false},
    {"a file another program holds locked",
     [](const fs::path& dir) -> std::any {
       SaveProgress(dir);
       auto other = std::make_shared<RawDatabase>(dir / PreferenceStore::kFileName);
       other->Exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;");
       return other;
     },
     "playing on with the 2 preferences read from it", false, true},
    {"a folder another copy of the game is using",
     [](const fs::path& dir) -> std::any {
       SaveProgress(dir);
       auto first = std::make_shared<PreferenceStore>();
       if (!first->Open(dir)) ADD_FAILURE() << "the first copy could not open the folder";
       return first;
     },
     "in use by another copy of the game: this session plays on from the 2 preferences saved "
     "there, and its progress will NOT be saved",
     false, true},
    {"another database's log beside a sound file",
     [](const fs::path& dir) -> std::any {
       SaveProgress(dir);
       const fs::path otherDir = dir / "other";
       fs::create_directories(otherDir);
       RawDatabase other(otherDir / "scores.db");
       other.Exec(
           "PRAGMA journal_mode = WAL; CREATE TABLE scores (player TEXT, points INTEGER);"
           "INSERT INTO scores VALUES ('Bo', 10), ('Cy', 20);");
       // Its log while it is open, beside our file.
       fs::copy_file(otherDir / "scores.db-wal", dir / "prefs.sqlite3-wal");
       return {};
     },
     "does not belong to it", true, true},
};

void PrintTo(const BadInputCase& c, std::ostream* out) {
  *out << c.name;
}

class PreferenceStoreBadInputTest : public ::testing::TestWithParam<BadInputCase> {};

TEST_P(PreferenceStoreBadInputTest, SaysSoOnceAndKeepsTheSavedProgress) {
  const BadInputCase& c = GetParam();
  TempDir temp;
  const fs::path dir = std::string(c.name) == "a folder that cannot be made"
                           ? temp.path() / "plain-file" / "data"
                           : temp.path();
  std::any holder = c.spoil(temp.path());
  ASSERT_FALSE(testing::Test::HasFailure());

  LogCapture log;
  {
    PreferenceStore store;
    EXPECT_EQ(store.Open(dir), c.onFile);
    EXPECT_EQ(store.IsPersistent(), c.onFile);
    ASSERT_EQ(log.lines().size(), 1u) << log.Text();
    EXPECT_THAT(log.lines()[0], HasSubstr(c.report));
    EXPECT_THAT(log.lines()[0], HasSubstr(dir.string()));
    if (c.keepsProgress) {
      EXPECT_EQ(store.GetInt("LevelCount"), 9);
      EXPECT_EQ(store.GetString("PlayerName"), "Ann");
    }
    // The session plays on: its writes work, on the file or in memory.
    EXPECT_TRUE(store.SetInt("Coin", 77));
    EXPECT_EQ(store.GetInt("Coin"), 77);
    EXPECT_EQ(log.lines().size(), 1u) << "said once: " << log.Text();
  }
  holder.reset();
  if (!fs::is_directory(dir)) return;
  EXPECT_EQ(store_test::SavedInt(dir, "Coin", -1), c.onFile ? 77 : -1)
      << "only a store on the file saves";
  if (c.keepsProgress) {
    EXPECT_EQ(store_test::SavedInt(dir, "LevelCount", -1), 9) << "the file still holds it";
  }
  // Nothing is deleted: what was put aside is still there.
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos) {
      EXPECT_TRUE(name.ends_with("-wal") || name.ends_with("-shm")) << "only a log is put aside";
    }
  }
}

std::string BadInputName(const ::testing::TestParamInfo<BadInputCase>& test) {
  std::string name = test.param.name;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreBadInputTest, ::testing::ValuesIn(kBadInputCases),
                         BadInputName);

// The folder is free again once the copy that held it closes its store, or is killed.
TEST(PreferenceStoreFolderTest, IsFreeAgainOnceTheCopyHoldingItHasClosed) {
  TempDir dir;
  auto first = std::make_unique<PreferenceStore>();
  ASSERT_TRUE(first->Open(dir.path()));
  ASSERT_TRUE(first->SetInt("Coin", 5));
  {
    LogCapture log;
    PreferenceStore second;
    EXPECT_FALSE(second.Open(dir.path()));
    EXPECT_EQ(second.GetInt("Coin"), 5);
  }
  first.reset();
  PreferenceStore third;
  EXPECT_TRUE(third.Open(dir.path()));
  EXPECT_EQ(third.GetInt("Coin"), 5);
}

}  // namespace
