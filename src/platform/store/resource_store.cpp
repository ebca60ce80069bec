/*
 * Turns an asset name into a path under one root folder and reads the JSON there, handing back a
 * refusal as a failed Result. Resolve guards the way in: it checks the text of the name, then
 * follows symbolic links and compares the real path with the real root. The load methods pass its
 * Result to LoadResolved, which reads with a size limit and parses, while FindFile stops at a
 * checked path. FindAssetsRoot is a separate step that picks a root from the environment or a list
 * of candidates.
 */
#include "platform/store/resource_store.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/runtime/bounded_file.h"
#include "platform/runtime/log.h"
#include "platform/store/json_parse.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Why a relative asset name is unsafe, or empty when it is fine. Checked on the text itself so
// that nothing odd ever reaches the file system.
std::string ProblemWithName(std::string_view name) {
  // Has to come first: front() below is undefined on an empty view.
  if (name.empty()) return "the name is empty";
  if (name.find('\0') != std::string_view::npos) return "the name contains a NUL character";
  // Windows also treats a backslash as a separator, so the split on '/' below would miss a ".."
  // placed next to one.
  if (name.find('\\') != std::string_view::npos) return "use '/' to separate folders, not '\\'";
  if (name.front() == '/') return "the name must be relative to the assets folder";
  std::size_t start = 0;
  // Runs while start <= size so that a trailing '/' is caught: for "a/" the first pass takes "a"
  // and sets start to 2, and the second finds an empty part. Without a trailing '/', end is the
  // size, start moves one past it and the loop stops.
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    const std::string_view part = name.substr(start, end - start);
    if (part.empty()) return "the name has an empty folder component";
    if (part == "." || part == "..") return fmt::format("'{}' is not allowed in a name", part);
    start = end + 1;
  }
  return {};
}

// The name as a JSON string, so that control characters and bad UTF-8 print safely.
std::string Quoted(std::string_view name) {
  // The default handler throws on invalid UTF-8; replace writes U+FFFD instead, so a bad name can
  // still be put in an error message.
  return nlohmann::json(std::string(name))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Removes a trailing separator so that component-wise comparison works.
fs::path Normalized(const fs::path& path) {
  fs::path normal = path.lexically_normal();
  // lexically_normal keeps a trailing separator, which iterates as an extra empty component:
  // "/a/assets/" would then not be a prefix of "/a/assets/x". A bare root path has no filename
  // either and is left whole.
  if (!normal.has_filename() && normal.has_parent_path() && normal != normal.root_path()) {
    normal = normal.parent_path();
  }
  return normal;
}

// True when path begins with all the components of root, root itself included. Comparing
// components rather than text keeps "/a/assets2" out of "/a/assets". Both paths must already be
// normalized.
bool IsInside(const fs::path& path, const fs::path& root) {
  const auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

}  // namespace

ResourceStore::ResourceStore(fs::path root) : root_(std::move(root)) {}

Result<JsonDocument> ResourceStore::LoadLevel(std::string_view name) const {
  return Load("levels", name);
}

Result<JsonDocument> ResourceStore::LoadData(std::string_view name) const {
  return Load("data", name);
}

Result<JsonDocument> ResourceStore::LoadJson(std::string_view name) const {
  return LoadResolved(Resolve("", name));
}

// folder is empty for a name relative to the root itself; name then carries its extension.
Result<fs::path> ResourceStore::Resolve(std::string_view folder, std::string_view name) const {
  const fs::path where = folder.empty() ? root_ : root_ / folder;
  if (const std::string problem = ProblemWithName(name); !problem.empty()) {
    return Result<fs::path>::Fail(
        fmt::format("asset {} in {}: {}", Quoted(name), where.string(), problem));
  }
  const fs::path file =
      Normalized(where / (folder.empty() ? std::string(name) : std::string(name) + ".json"));
  // Symbolic links inside the assets folder must not lead out of it either.
  std::error_code error;
  // weakly_canonical resolves the part of a path that exists and accepts a missing tail, so an
  // absent file passes here and is reported by the later read or by FindFile. The root is resolved
  // too, since it may itself be reached through a link.
  const fs::path realRoot = Normalized(fs::weakly_canonical(root_, error));
  // Skipped after a failure on the root, because a second call would overwrite the error to be
  // reported.
  const fs::path realFile = error ? fs::path() : Normalized(fs::weakly_canonical(file, error));
  if (error) {
    return Result<fs::path>::Fail(fmt::format("{}: {}", file.string(), error.message()));
  }
  if (!IsInside(realFile, realRoot)) {
    return Result<fs::path>::Fail(fmt::format("{}: leads outside the assets folder {} (to {})",
                                              file.string(), realRoot.string(), realFile.string()));
  }
  // The path is returned with its links unresolved; realFile serves only the comparison and its
  // message.
  return Result<fs::path>::Ok(file);
}

Result<fs::path> ResourceStore::FindFile(std::string_view name) const {
  Result<fs::path> resolved = Resolve("", name);
  if (!resolved) return resolved;
  std::error_code error;
  // status follows links, so a link to a regular file counts as one; Resolve has already checked
  // where it leads.
  const fs::file_status status = fs::status(resolved.value(), error);
  const std::string file = resolved.value().string();
  if (!fs::exists(status)) return Result<fs::path>::Fail(file + ": file not found");
  if (!fs::is_regular_file(status)) {
    return Result<fs::path>::Fail(
        file + (fs::is_directory(status) ? ": a folder, not a file" : ": not a regular file"));
  }
  return resolved;
}

Result<JsonDocument> ResourceStore::Load(std::string_view folder, std::string_view name) const {
  return LoadResolved(Resolve(folder, name));
}

Result<JsonDocument> ResourceStore::LoadResolved(const Result<fs::path>& resolved) const {
  // The failure is passed on before value() is used, since value() throws on a failed Result.
  if (!resolved) return Result<JsonDocument>::Fail(resolved.error());
  const Result<std::string> text = ReadBoundedFile(resolved.value(), kMaxJsonBytes);
  if (!text) return Result<JsonDocument>::Fail(text.error());
  return ParseJson(text.value(), resolved.value().string());
}

Result<fs::path> FindAssetsRoot() {
  // A folder named in the environment is what was asked for: when it is not there, playing
  // the built-in assets instead would hide the mistake.
  if (const char* env = std::getenv("VANTREL_ASSETS"); env && *env) {
    const std::string named = Printable(env);
    std::error_code error;
    const fs::file_status status = fs::status(env, error);
    if (!fs::exists(status)) {
      // A missing path can also show up in error, so that code is told apart from other failures,
      // such as a denied permission.
      if (error && error != std::errc::no_such_file_or_directory) {
        return Result<fs::path>::Fail(
            fmt::format("VANTREL_ASSETS={}: cannot be read: {}", named, error.message()));
      }
      return Result<fs::path>::Fail(fmt::format("VANTREL_ASSETS={}: no such folder", named));
    }
    if (!fs::is_directory(status)) {
      return Result<fs::path>::Fail(
          fmt::format("VANTREL_ASSETS={} is a file, not a folder", named));
    }
    if (!fs::is_directory(fs::path(env) / "data", error)) {
      return Result<fs::path>::Fail(fmt::format(
          "VANTREL_ASSETS={} holds no game assets: there is no data folder in it", named));
    }
    return Result<fs::path>::Ok(Normalized(env));
  }
  std::vector<fs::path> candidates;
  // SDL_GetBasePath needs no SDL_Init.
  if (char* base = SDL_GetBasePath()) {
    candidates.push_back(fs::path(base) / "assets");
    SDL_free(base);
  }
#ifdef VANTREL_SOURCE_ASSETS
  candidates.emplace_back(VANTREL_SOURCE_ASSETS);
#endif

  std::string tried;
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    // Unlike the folder from the environment, a candidate is not checked for a data folder. One
    // that is no folder is listed in tried for the final message.
    if (fs::is_directory(candidate, error)) return Result<fs::path>::Ok(Normalized(candidate));
    tried += fmt::format("{}{}", tried.empty() ? "" : ", ", candidate.string());
  }
  return Result<fs::path>::Fail(
      fmt::format("no assets folder found (looked for {})", tried.empty() ? "nothing" : tried));
}

}  // namespace engine
