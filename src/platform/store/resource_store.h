#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "platform/store/json_reader.h"
#include "platform/store/result.h"

namespace engine {

// Read-only JSON assets under one assets folder: level templates in <root>/levels and data
// assets in <root>/data. Names are relative, '/'-separated and without ".json"; a name that
// could reach outside the root is refused.
class ResourceStore {
 public:
  // The largest JSON file the store reads. The biggest shipped file is a few tens of
  // kilobytes; parsing costs about eight times a file's size in memory, so this keeps the
  // worst a file can cost far from running the machine out of it.
  static constexpr std::uintmax_t kMaxJsonBytes = 16u << 20;

  explicit ResourceStore(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // "Levels/Level_3 Variant" -> <root>/levels/Levels/Level_3 Variant.json
  Result<JsonDocument> LoadLevel(std::string_view name) const;
  // "upgrades" -> <root>/data/upgrades.json
  Result<JsonDocument> LoadData(std::string_view name) const;
  // Any JSON file by its name in the assets folder, extension included: "audio/audio.json".
  Result<JsonDocument> LoadJson(std::string_view name) const;
  // A file of the assets folder by its name there ("audio/go.wav"), checked as the names of
  // the store's own files are: relative, no "." or "..", inside the folder through its links,
  // and a regular file. The error names the asset and why it is refused.
  Result<std::filesystem::path> FindFile(std::string_view name) const;

 private:
  Result<JsonDocument> Load(std::string_view folder, std::string_view name) const;
  Result<JsonDocument> LoadResolved(const Result<std::filesystem::path>& resolved) const;
  Result<std::filesystem::path> Resolve(std::string_view folder, std::string_view name) const;

  std::filesystem::path root_;
};

// The assets folder to use: $VANTREL_ASSETS when set (an error naming why when it is no folder
// or holds no data folder), else <executable's folder>/assets, else the source tree's assets
// folder, the first that is a folder.
Result<std::filesystem::path> FindAssetsRoot();

}  // namespace engine
