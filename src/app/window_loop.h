#pragma once

#include "app/options.h"
#include "platform/runtime/runtime.h"

namespace app {

// Opens the game window (or an offscreen GL context with --offscreen), builds the start scene
// and runs frames until the game quits, the window closes or --frames is reached; writes the
// --screenshot. Returns the process exit code.
int RunWindowLoop(const Options& options, engine::Runtime& runtime);

}  // namespace app
