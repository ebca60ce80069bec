/*
 * Checks that a picture written as PNG loads back with the same colours, and that WritePng and
 * LoadBitmap report failure through a result whose error text names the path. Each test works in
 * its own temporary folder, which the fixture makes beforehand and removes with its contents
 * afterwards. Good input comes from a small computed gradient; bad input is made by writing chosen
 * bytes or by cutting a good PNG short.
 */
#include "platform/render/bitmap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

class BitmapFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("bitmap_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const auto path = dir_ / name;
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed to a reader.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  // Width and height differ and each colour channel has its own formula, so swapped axes or
  // channels show up. The last pixel, (4, 2), gets 160, 160 and 15, so nothing overflows a byte.
  static Bitmap Gradient() {
    Bitmap b(5, 3);
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        std::uint8_t* p = b.pixel(x, y);
        p[0] = static_cast<std::uint8_t>(40 * x);
        p[1] = static_cast<std::uint8_t>(80 * y);
        p[2] = static_cast<std::uint8_t>(7 + x * y);
        p[3] = 10;  // dropped on writing
      }
    }
    return b;
  }

  std::filesystem::path dir_;
};

TEST_F(BitmapFile, WrittenPictureReadsBackPixelForPixel) {
  const Bitmap picture = Gradient();
  const auto written = WritePng(dir_ / "gradient.png", picture);
  ASSERT_TRUE(written) << written.error();
  EXPECT_EQ(written.value(), dir_ / "gradient.png");

  const auto read = LoadBitmap(written.value());
  ASSERT_TRUE(read) << read.error();
  const Bitmap& back = read.value();
  ASSERT_EQ(back.width, picture.width);
  ASSERT_EQ(back.height, picture.height);
  for (int y = 0; y < back.height; ++y) {
    for (int x = 0; x < back.width; ++x) {
      for (int c = 0; c < 3; ++c) EXPECT_EQ(back.pixel(x, y)[c], picture.pixel(x, y)[c]);
      EXPECT_EQ(back.pixel(x, y)[3], 255);  // written without alpha: read back opaque
    }
  }
}

// A picture that cannot be read fails with a message that names the file and what is wrong.
TEST_F(BitmapFile, UnreadablePictureFailsNamingTheFile) {
  const Bitmap picture = Gradient();
  ASSERT_TRUE(WritePng(dir_ / "whole.png", picture));
  std::ifstream whole(dir_ / "whole.png", std::ios::binary);
  const std::string png((std::istreambuf_iterator<char>(whole)), {});
  // The cut copy below keeps 40 bytes; were the whole file no longer than that, the copy would
  // still be a good picture.
  ASSERT_GT(png.size(), 40u);

  struct Case {
    std::filesystem::path path;
    const char* what;
  };
  const Case cases[] = {
      {dir_ / "missing.png", "no such picture file"},
      {dir_, "no such picture file"},  // a folder
      {Write("text.png", "this is not a picture"), "not a picture that can be read"},
      {Write("empty.png", ""), "not a picture that can be read"},
      {Write("cut.png", png.substr(0, 40)), "not a picture that can be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    const auto read = LoadBitmap(c.path);
    ASSERT_FALSE(read);
    // With a start position of 0, rfind can match only at the very front, so this is a starts-with
    // test.
    EXPECT_EQ(read.error().rfind(c.path.string() + ": ", 0), 0u) << read.error();
    EXPECT_NE(read.error().find(c.what), std::string::npos) << read.error();
  }
}

TEST_F(BitmapFile, PictureThatCannotBeWrittenFailsNamingThePath) {
  const auto empty = WritePng(dir_ / "empty.png", Bitmap());
  ASSERT_FALSE(empty);
  EXPECT_NE(empty.error().find((dir_ / "empty.png").string()), std::string::npos);
  EXPECT_NE(empty.error().find("empty picture"), std::string::npos) << empty.error();
  EXPECT_FALSE(std::filesystem::exists(dir_ / "empty.png"));

  // WritePng is not expected to make missing parent folders.
  const auto nowhere = dir_ / "no such folder" / "shot.png";
  const auto written = WritePng(nowhere, Gradient());
  ASSERT_FALSE(written);
  EXPECT_NE(written.error().find(nowhere.string()), std::string::npos) << written.error();
}

}  // namespace
}  // namespace engine
