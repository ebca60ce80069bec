/*
 * Checks how level and data documents and plain files are found and read below one assets folder,
 * and how that folder is located through an environment variable. Most cases run on a temporary
 * tree built afresh, with one file placed beside the assets folder so that a path climbing out has
 * something real to reach. A load gives either a value or an error text, and the cases compare
 * that text because it must say which file or folder was meant and why it failed. ReadDocument
 * takes such a result directly, so load failures and shape failures come out the same way.
 */
#include "platform/store/resource_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store_test_util.h"

namespace {

namespace fs = std::filesystem;
using engine::ResourceStore;
using store_test::TempDir;
using store_test::WriteBytes;
using ::testing::HasSubstr;

class ResourceStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteBytes(root_ / "levels/Levels/Level_3 Variant.json", R"({"objects": 40})");
    WriteBytes(root_ / "levels/Bonus/Level_1 Variant.json", R"({"bonus": true})");
    WriteBytes(root_ / "data/upgrades.json", R"({"SizeData_SO": {"levels": []}})");
    WriteBytes(root_ / "data/cars/colors.json", R"(["red", "blue"])");
    // Lies next to the assets folder, not in it: "../../secret" below data or levels would resolve
    // to this file if the name were let through.
    WriteBytes(dir_.path() / "secret.json", R"({"outside": true})");
  }

  // The order of these members matters: root_ is built from dir_ and store_ from root_. The store
  // is made before SetUp writes anything, so its constructor gets a root that does not exist yet.
  TempDir dir_;
  fs::path root_ = dir_.path() / "assets";
  ResourceStore store_{root_};
};

TEST_F(ResourceStoreTest, LoadsLevelTemplatesAndDataAssetsFromTheirFolders) {
  const auto level = store_.LoadLevel("Levels/Level_3 Variant");
  ASSERT_TRUE(level) << level.error();
  EXPECT_EQ(level.value().value["objects"], 40);
  EXPECT_EQ(level.value().file, (root_ / "levels/Levels/Level_3 Variant.json").string());

  const auto bonus = store_.LoadLevel("Bonus/Level_1 Variant");
  ASSERT_TRUE(bonus) << bonus.error();
  EXPECT_EQ(bonus.value().value["bonus"], true);

  const auto upgrades = store_.LoadData("upgrades");
  ASSERT_TRUE(upgrades) << upgrades.error();
  EXPECT_TRUE(upgrades.value().value.contains("SizeData_SO"));

  const auto colors = store_.LoadData("cars/colors");
  ASSERT_TRUE(colors) << colors.error();
  EXPECT_EQ(colors.value().value[1], "blue");

  // The same name loaded as a level above, so only the folder searched can make it fail.
  EXPECT_FALSE(store_.LoadData("Levels/Level_3 Variant")) << "data and levels are separate folders";
}

// The name is a std::string because one case holds a NUL, which a plain C string would end at. The
// problem is only a part of the expected error.
struct BadName {
  std::string name;
  const char* problem;
};

// GoogleTest finds this by its name and argument type when it prints a parameter. Dumping as JSON
// keeps the empty name visible as "" and escapes the NUL and the backslash.
void PrintTo(const BadName& c, std::ostream* out) {
  *out << nlohmann::json(c.name).dump();
}

class ResourceStoreBadNameTest : public ResourceStoreTest,
                                 public ::testing::WithParamInterface<BadName> {};

TEST_P(ResourceStoreBadNameTest, IsRefusedWithTheReason) {
  // Both loaders must refuse the name, so a check made in only one of them fails here.
  for (const bool level : {false, true}) {
    const auto result =
        level ? store_.LoadLevel(GetParam().name) : store_.LoadData(GetParam().name);
    ASSERT_FALSE(result);
    EXPECT_THAT(result.error(), HasSubstr(GetParam().problem));
    EXPECT_THAT(result.error(), HasSubstr(root_.string())) << "names where it looked";
  }
}

// The NUL case needs its explicit length, 8 + 1 + 4 = 13 characters. Without it the string would
// stop at "upgrades", a good name that loads.
INSTANTIATE_TEST_SUITE_P(Names, ResourceStoreBadNameTest,
                         ::testing::Values(BadName{"../x", "'..' is not allowed"},
                                           BadName{"../../secret", "'..' is not allowed"},
                                           BadName{"/etc/passwd", "must be relative"},
                                           BadName{"a/../../b", "'..' is not allowed"},
                                           BadName{"./upgrades", "'.' is not allowed"},
                                           BadName{"a\\b", "not '\\'"}, BadName{"", "empty"},
                                           BadName{std::string("upgrades\0.txt", 13), "NUL"},
                                           BadName{"cars//colors", "empty folder component"},
                                           BadName{"upgrades/", "empty folder component"}));

// Neither name contains "..", so a check of the name alone would pass both. The first link is the
// file itself; the second is a folder on the way, making up/secret lead to secret.json. Only the
// resolved path shows that they leave the assets.
TEST_F(ResourceStoreTest, ASymbolicLinkLeadingOutOfTheAssetsIsRefused) {
  fs::create_symlink(dir_.path() / "secret.json", root_ / "data/escape.json");
  fs::create_directory_symlink(dir_.path(), root_ / "data/up");

  for (const char* name : {"escape", "up/secret"}) {
    const auto result = store_.LoadData(name);
    ASSERT_FALSE(result) << name;
    EXPECT_THAT(result.error(), HasSubstr("leads outside the assets folder")) << name;
  }
}

TEST_F(ResourceStoreTest, AMissingFileIsNamed) {
  const auto result = store_.LoadLevel("Levels/Level_99 Variant");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(),
            (root_ / "levels/Levels/Level_99 Variant.json").string() + ": file not found");
}

TEST_F(ResourceStoreTest, WhatIsNoFileOrTooLargeIsRefusedBeforeItIsRead) {
  fs::create_directories(root_ / "data/folder.json");
  // An endless device: reading it to its end would never finish. The expected message is the one
  // about leaving the assets, not the one about the kind of file.
  fs::create_symlink("/dev/zero", root_ / "data/zero.json");
  {
    // The file has to exist before resize_file can grow it. One byte above the limit is the
    // smallest size that must be refused, and no content has to be written for it.
    std::ofstream(root_ / "data/huge.json").close();
    fs::resize_file(root_ / "data/huge.json", ResourceStore::kMaxJsonBytes + 1);
  }
  const struct {
    const char* name;
    const char* says;
  } cases[] = {{"folder", "not a file (a folder)"},
               {"zero", "leads outside the assets folder"},
               {"huge", "bytes, more than the 16777216 a file of the game may hold"}};
  for (const auto& c : cases) {
    const auto result = store_.LoadData(c.name);
    ASSERT_FALSE(result) << c.name;
    EXPECT_THAT(result.error(), HasSubstr(c.says)) << c.name;
  }
}

// Unlike the loaders, FindFile takes a path from the assets root with its extension. The refused
// names cover a folder, a climb to a file that does exist, an absolute path and a missing file.
TEST_F(ResourceStoreTest, FindFileGivesOnlyRegularFilesInsideTheAssets) {
  WriteBytes(root_ / "audio/go.wav", "RIFF");
  fs::create_directories(root_ / "audio/folder");
  const auto found = store_.FindFile("audio/go.wav");
  ASSERT_TRUE(found) << found.error();
  EXPECT_EQ(found.value(), root_ / "audio/go.wav");
  for (const char* name :
       {"audio/.", "audio/../../secret.json", "/etc/passwd", "audio/folder", "audio/none.wav"}) {
    EXPECT_FALSE(store_.FindFile(name)) << name;
  }
}

TEST_F(ResourceStoreTest, BadJsonNamesTheFileLineAndColumn) {
  const fs::path file = root_ / "data/broken.json";
  // Counted from 1, the stray bracket is on the third line after two spaces, the eight characters
  // of the quoted key, a colon and a space: column 13.
  WriteBytes(file, "{\n  \"price\": 10,\n  \"levels\": ]\n}\n");
  const auto result = store_.LoadData("broken");
  ASSERT_FALSE(result);
  EXPECT_THAT(result.error(), HasSubstr(file.string() + ": invalid JSON"));
  EXPECT_THAT(result.error(), HasSubstr("line 3, column 13"));

  // An empty file is an error too, reported at the very start. The same store must see the new
  // content on this second load.
  WriteBytes(file, "");
  EXPECT_THAT(store_.LoadData("broken").error(), HasSubstr("line 1, column 1"));
}

TEST_F(ResourceStoreTest, ReadDocumentTurnsEveryFailureIntoTheResultsError) {
  // Has no error handling of its own: a missing or misshapen field has to reach the caller through
  // ReadDocument.
  const auto readCount = [](const engine::JsonReader& reader) {
    return reader.Object("SizeData_SO").Array("levels").size();
  };
  const auto good = engine::ReadDocument<std::size_t>(store_.LoadData("upgrades"), readCount);
  ASSERT_TRUE(good) << good.error();
  EXPECT_EQ(good.value(), 0u);

  const auto missing = engine::ReadDocument<std::size_t>(store_.LoadData("nothing"), readCount);
  EXPECT_THAT(missing.error(), HasSubstr("nothing.json: file not found"));

  // This file loads well, since an array is valid JSON. The failure comes only when readCount asks
  // the top level for a field.
  const auto wrongShape =
      engine::ReadDocument<std::size_t>(store_.LoadData("cars/colors"), readCount);
  EXPECT_EQ(wrongShape.error(), (root_ / "data/cars/colors.json").string() +
                                    ": (top level): expected an object, got an array");
}

// The environment belongs to the whole process, so a value left behind would reach later tests.
// had_ keeps an unset variable apart from one set to an empty text, and the value is copied
// because setenv may invalidate the pointer getenv gave.
class FindAssetsRootTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* previous = std::getenv("VANTREL_ASSETS");
    had_ = previous != nullptr;
    if (had_) saved_ = previous;
  }
  void TearDown() override {
    if (had_) {
      setenv("VANTREL_ASSETS", saved_.c_str(), 1);
    } else {
      unsetenv("VANTREL_ASSETS");
    }
  }

 private:
  bool had_ = false;
  std::string saved_;
};

TEST_F(FindAssetsRootTest, TheEnvironmentVariableComesFirst) {
  TempDir assets;
  // An empty data folder is enough for the folder to count as game assets.
  fs::create_directory(assets.path() / "data");
  setenv("VANTREL_ASSETS", assets.path().c_str(), 1);
  const auto root = engine::FindAssetsRoot();
  ASSERT_TRUE(root) << root.error();
  EXPECT_EQ(root.value(), assets.path());
}

TEST_F(FindAssetsRootTest, AVariableNamingNoAssetsFolderIsAnErrorThatSaysWhy) {
  TempDir dir;
  WriteBytes(dir.path() / "a-file", "{}");
  fs::create_directory(dir.path() / "empty");
  const struct {
    fs::path named;
    std::string says;
  } cases[] = {
      {dir.path() / "no-such-assets", " no such folder"},
      {dir.path() / "a-file", " is a file, not a folder"},
      {dir.path() / "empty", " holds no game assets: there is no data folder in it"},
  };
  // A variable that is set but wrong must give an error and not a quiet fallback to another place,
  // which would hide the mistake.
  for (const auto& c : cases) {
    setenv("VANTREL_ASSETS", c.named.c_str(), 1);
    const auto root = engine::FindAssetsRoot();
    ASSERT_FALSE(root) << c.named << " fell back to " << root.value();
    EXPECT_THAT(root.error(), HasSubstr("VANTREL_ASSETS=" + c.named.string())) << c.named;
    EXPECT_THAT(root.error(), HasSubstr(c.says)) << c.named;
  }
}

}  // namespace
