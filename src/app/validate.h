#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Checks the game's content under an assets folder as the game loads it at start-up
// (scene::ReadGameContent): every file it reads, through its readers, and the rules between
// them. Each problem is one line naming the file and the field: "<file>: <field>: <what>".
// Every check runs, so one bad file does not hide the next one. Empty when all is well.
std::vector<std::string> ValidateAssets(const std::filesystem::path& assetsRoot);

// The --validate mode: checks the assets folder the game would use, prints each problem and a
// summary on stderr, and returns the exit code (0 all well, 1 problems or no assets folder).
// With printWiring it also prints the resolved channel graph on stdout.
int RunValidate(bool printWiring = false);

}  // namespace app
