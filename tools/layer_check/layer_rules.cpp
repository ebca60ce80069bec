/*
 * Checks a source tree against a fixed order of layers, by its quoted includes and by the
 * libraries its CMake files link. Sources and CMake lists are read as plain text with regular
 * expressions, and their paths are cut down to a top folder, whose layer decides what it may
 * reach. The same edges, between files or between libraries, then go through one search for
 * circles. Findings are gathered in a single list, and a folder without a layer is left out of the
 * layer rules but not out of the search for circles.
 */
#include "layer_rules.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace layer_check {

namespace fs = std::filesystem;

namespace {

constexpr int kPlatform = 0;

// The position in this list is the rank, lowest first, so reordering it changes what is allowed.
// Folders that share a row are peers and may not reach each other: flow may include race, but
// collect may not.
const std::vector<std::vector<std::string>>& Layers() {
  static const std::vector<std::vector<std::string>> layers = {
      {"platform"}, {"data"},  {"feedback"}, {"core"}, {"collect", "race", "meta"},
      {"flow"},     {"scene"}, {"app"}};
  return layers;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Relative(const fs::path& file, const fs::path& root) {
  // Forward slashes on every platform let these paths match the text of an include and let
  // TopFolder cut at the first one.
  return fs::relative(file, root).generic_string();
}

// The top folder of a path under src/ ("collect" for src/collect/hole.h).
std::string TopFolder(const std::string& underSrc) {
  // Without a slash the whole string comes back, so "main.cpp" directly under src/ counts as a
  // folder that has no layer.
  return underSrc.substr(0, underSrc.find('/'));
}

struct SourceFile {
  std::string underSrc;               // "collect/hole.h"
  std::vector<std::string> includes;  // quoted includes rooted at src/
};

std::vector<SourceFile> ReadSources(const fs::path& src) {
  // Anchored to the start of the line, so an include behind // is passed over, as are those in
  // angle brackets.
  static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<SourceFile> files;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    SourceFile file{Relative(entry.path(), src), {}};
    std::istringstream lines(ReadFile(entry.path()));
    for (std::string line; std::getline(lines, line);) {
      std::smatch m;
      if (std::regex_search(line, m, include)) file.includes.push_back(m[1]);
    }
    files.push_back(std::move(file));
  }
  // Directory iteration has no set order; sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end(),
            [](const SourceFile& a, const SourceFile& b) { return a.underSrc < b.underSrc; });
  return files;
}

// Whether a file of folder may reach folder other: the same folder, or a lower layer.
bool MayReach(const std::string& folder, const std::string& other) {
  const auto own = LayerOf(folder);
  const auto theirs = LayerOf(other);
  // Outside headers and unlisted folders have no rank to compare, so they pass.
  if (!own || !theirs) return true;
  return folder == other || *theirs < *own;
}

void CheckIncludeLayers(const std::vector<SourceFile>& files, std::vector<Problem>& problems) {
  for (const SourceFile& file : files) {
    const std::string own = TopFolder(file.underSrc);
    for (const std::string& included : file.includes) {
      if (MayReach(own, TopFolder(included))) continue;
      problems.push_back({"src/" + file.underSrc, "includes \"" + included + "\": " + own +
                                                      " may include only " + AllowedFor(own)});
    }
  }
}

// Circles in a directed graph, each reported once, as the path that closes it.
std::vector<std::vector<std::string>> FindCycles(
    const std::map<std::string, std::vector<std::string>>& edges) {
  std::vector<std::vector<std::string>> cycles;
  std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
  std::vector<std::string> path;
  std::function<void(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    auto it = edges.find(node);
    if (it != edges.end()) {
      for (const std::string& next : it->second) {
        // A neighbour still on the path closes a circle, which starts at that neighbour and not at
        // the start of the path. With a -> b -> c -> b the path is a, b, c and the result is b, c,
        // b.
        if (state[next] == 1) {
          auto from = std::find(path.begin(), path.end(), next);
          std::vector<std::string> cycle(from, path.end());
          cycle.push_back(next);
          cycles.push_back(std::move(cycle));
        } else if (state[next] == 0) {
          visit(next);
        }
      }
    }
    path.pop_back();
    // Nodes marked done are not entered again, so a header reached by many routes is walked once.
    state[node] = 2;
  };
  for (const auto& [node, next] : edges) {
    if (state[node] == 0) visit(node);
  }
  return cycles;
}

std::string Joined(const std::vector<std::string>& parts, const char* separator) {
  std::string out;
  for (const std::string& part : parts) out += (out.empty() ? "" : separator) + part;
  return out;
}

void CheckIncludeCycles(const std::vector<SourceFile>& files, std::vector<Problem>& problems) {
  std::set<std::string> known;
  for (const SourceFile& file : files) known.insert(file.underSrc);
  std::map<std::string, std::vector<std::string>> edges;
  for (const SourceFile& file : files) {
    auto& out = edges[file.underSrc];
    for (const std::string& included : file.includes) {
      // Only files found under src/ become nodes. Matching is by exact text, so an include written
      // relative to its own folder adds no edge unless that text is also a path from src/.
      if (known.count(included) > 0) out.push_back(included);
    }
  }
  for (const auto& cycle : FindCycles(edges)) {
    problems.push_back(
        {"src/" + cycle.front(), "includes itself in a circle: " + Joined(cycle, " -> ")});
  }
}

// What src/**/CMakeLists.txt say: which folder each library is made in, and what it links.
struct Libraries {
  std::map<std::string, std::string> folderOf;  // library -> top folder under src/
  std::map<std::string, std::string> fileOf;    // library -> its CMakeLists.txt
  std::map<std::string, std::vector<std::string>> links;
};

// The words of each call `name(...)` in a CMake file, comments dropped.
std::vector<std::vector<std::string>> Calls(const std::string& text, const std::string& name) {
  std::string plain;
  std::istringstream lines(text);
  // Comments go first, so that a call commented out is not counted and a parenthesis in a comment
  // cannot end a call early. The line breaks stay, as they separate arguments.
  for (std::string line; std::getline(lines, line);) plain += line.substr(0, line.find('#')) + "\n";
  std::vector<std::vector<std::string>> calls;
  // The arguments run to the first closing parenthesis, across lines if need be. The name is
  // pasted into the pattern as it is, so it must hold no regex characters.
  const std::regex call("\\b" + name + R"re(\s*\(([^)]*)\))re");
  for (auto it = std::sregex_iterator(plain.begin(), plain.end(), call);
       it != std::sregex_iterator(); ++it) {
    std::istringstream words((*it)[1].str());
    std::vector<std::string> args;
    for (std::string word; words >> word;) args.push_back(word);
    // Callers read args[0] without a check, so calls with no words are left out.
    if (!args.empty()) calls.push_back(std::move(args));
  }
  return calls;
}

Libraries ReadLibraries(const fs::path& root) {
  Libraries libraries;
  const fs::path src = root / "src";
  std::vector<fs::path> lists;
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    if (entry.is_regular_file() && entry.path().filename() == "CMakeLists.txt")
      lists.push_back(entry.path());
  }
  std::sort(lists.begin(), lists.end());
  for (const fs::path& list : lists) {
    const std::string text = ReadFile(list);
    const std::string folder = TopFolder(Relative(list, src));
    for (const auto& args : Calls(text, "add_library")) {
      libraries.folderOf[args[0]] = folder;
      libraries.fileOf[args[0]] = Relative(list, root);
    }
    for (const auto& args : Calls(text, "target_link_libraries")) {
      auto& links = libraries.links[args[0]];
      for (std::size_t i = 1; i < args.size(); ++i) {
        // The prefix keeps the project's own libraries and drops keywords such as PUBLIC as well
        // as outside libraries. Several calls for one target add up.
        if (args[i].rfind("vantrel_", 0) == 0) links.push_back(args[i]);
      }
    }
  }
  return libraries;
}

void CheckLinks(const fs::path& root, std::vector<Problem>& problems) {
  const Libraries libraries = ReadLibraries(root);
  std::map<std::string, std::vector<std::string>> edges;
  for (const auto& [library, links] : libraries.links) {
    auto own = libraries.folderOf.find(library);
    if (own == libraries.folderOf.end()) continue;
    for (const std::string& linked : links) {
      auto other = libraries.folderOf.find(linked);
      if (other == libraries.folderOf.end()) continue;
      // The edge is added before the layer check, so a forbidden link can also show up as part of
      // a circle.
      edges[library].push_back(linked);
      if (!MayReach(own->second, other->second)) {
        problems.push_back({libraries.fileOf.at(library), library + " links " + linked + ": " +
                                                              own->second + " may link only " +
                                                              AllowedFor(own->second)});
      }
    }
  }
  for (const auto& cycle : FindCycles(edges)) {
    // The lookup cannot miss: a library gets edges only if it is in folderOf, and fileOf is filled
    // along with it.
    problems.push_back({libraries.fileOf.at(cycle.front()),
                        "libraries link in a circle: " + Joined(cycle, " -> ")});
  }
}

}  // namespace

std::optional<int> LayerOf(const std::string& folder) {
  const auto& layers = Layers();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    if (std::find(layers[i].begin(), layers[i].end(), folder) != layers[i].end())
      return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string LayerName(int layer) {
  // There is no range check, so the layer must be an index that LayerOf could return.
  return Joined(Layers()[static_cast<std::size_t>(layer)], ", ");
}

// Builds the list shown in the messages from the rows below the folder plus the folder itself,
// leaving out its peers. For "race" that gives "platform, data, feedback, core, race".
std::string AllowedFor(const std::string& folder) {
  const auto layer = LayerOf(folder);
  if (!layer) return "anything";
  std::vector<std::string> names;
  for (int i = kPlatform; i < *layer; ++i) names.push_back(LayerName(i));
  names.push_back(folder);
  return Joined(names, ", ");
}

// The root must contain src/, since iterating over a folder that does not exist throws. An empty
// result means that no rule was broken.
std::vector<Problem> CheckTree(const fs::path& root) {
  std::vector<Problem> problems;
  const std::vector<SourceFile> files = ReadSources(root / "src");
  CheckIncludeLayers(files, problems);
  CheckIncludeCycles(files, problems);
  CheckLinks(root, problems);
  return problems;
}

}  // namespace layer_check
