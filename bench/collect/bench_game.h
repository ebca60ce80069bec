#pragma once

// A headless game for the benchmarks: a copy of the shipped assets (optionally with level 1
// replaced), a fresh save folder, and the game booted on them.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/headless_session.h"

namespace bench_collect {

class BenchGame {
 public:
  // levelOne, when given, replaces assets/levels/Levels/Level_1 Variant.json.
  explicit BenchGame(const std::string& levelOne = {}, std::uint64_t seed = 1);
  ~BenchGame();

  app::HeadlessSession& session() { return *session_; }
  // Runs frames until pred() holds or `limit` frames have run; false if it never held.
  template <class Pred>
  bool RunUntil(Pred pred, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      session_->Frame();
    }
    return pred();
  }

 private:
  std::filesystem::path root_;
  std::unique_ptr<app::HeadlessSession> session_;
};

// A level 1 with `count` small obstacles in a block around an empty lane, where a hole can
// drive round without swallowing any.
std::string LevelWithObstacles(int count);

}  // namespace bench_collect
