#pragma once

#include "app/options.h"

namespace app {

// Boots the engine and runs the game until it quits or the frame budget is spent. Returns the
// process exit code.
int RunGame(const Options& options);

}  // namespace app
