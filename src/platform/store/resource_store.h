#pragma once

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
  explicit ResourceStore(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }

  // "Levels/Level_3 Variant" -> <root>/levels/Levels/Level_3 Variant.json
  Result<JsonDocument> LoadLevel(std::string_view name) const;
  // "upgrades" -> <root>/data/upgrades.json
  Result<JsonDocument> LoadData(std::string_view name) const;

 private:
  Result<JsonDocument> Load(std::string_view folder, std::string_view name) const;
  Result<std::filesystem::path> Resolve(std::string_view folder, std::string_view name) const;

  std::filesystem::path root_;
};

// The assets folder to use: $VANTREL_ASSETS when set (an error when it is not a folder), else
// <executable's folder>/assets, else the source tree's assets folder, the first that is a folder.
Result<std::filesystem::path> FindAssetsRoot();

}  // namespace engine
