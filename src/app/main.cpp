#include <cstdio>
#include <exception>

#include "app/game_app.h"
#include "app/options.h"

int main(int argc, char** argv) {
  app::Options options;
  if (auto exitCode = app::ParseOptions(argc, argv, options)) return *exitCode;
  try {
    return app::RunGame(options);
  } catch (const std::exception& error) {
    // A misassembled game (a service or manager the scene needs is missing) stops here.
    std::fprintf(stderr, "vantrel: %s\n", error.what());
    return 1;
  }
}
