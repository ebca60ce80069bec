#pragma once

// A copy of the shipped assets that a test may break, one folder per test and process.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace test_assets {

namespace fs = std::filesystem;

inline fs::path SourceAssets() {
  const char* env = std::getenv("VANTREL_ASSETS");
  return env ? fs::path(env) : fs::path();
}

// A copy of the shipped data and level templates that a test may break.
class AssetsCopy {
 public:
  AssetsCopy() {
    // One folder per test and process: ctest runs the cases in parallel.
    root_ = fs::temp_directory_path() /
            ("vantrel_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++count_));
    fs::remove_all(root_);
    fs::create_directories(root_);
    for (const char* folder : {"data", "levels", "audio"}) {
      if (fs::exists(SourceAssets() / folder)) {
        fs::copy(SourceAssets() / folder, root_ / folder, fs::copy_options::recursive);
      }
    }
  }
  ~AssetsCopy() { fs::remove_all(root_); }

  const fs::path& root() const { return root_; }

  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) const {
    nlohmann::json value;
    std::ifstream(root_ / file) >> value;
    change(value);
    std::ofstream(root_ / file) << value.dump(2);
  }
  // Replaces the first `from` in the file's text with `to`: what an edit of the parsed value
  // could not write.
  void Replace(const std::string& file, const std::string& from, const std::string& to) const {
    std::ifstream in(root_ / file);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error(file + " has no " + from);
    Write(file, text.replace(at, from.size(), to));
  }
  void Write(const std::string& file, const std::string& text) const {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file, std::ios::binary) << text;
  }
  std::string Read(const std::string& file) const {
    std::ifstream in(root_ / file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

 private:
  static inline int count_ = 0;
  fs::path root_;
};

}  // namespace test_assets
