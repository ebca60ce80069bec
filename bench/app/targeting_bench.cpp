#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "app/autoplay_targeting.h"

namespace {

// A field like a level's: piles of objects of a few sizes and values spread over the play area
// (11 x 17 units), with a hole of the given scale near one end.
struct Field {
  app::SeenHole hole;
  std::vector<app::SeenObstacle> obstacles;
};

Field LevelLikeField(int count, float holeScale) {
  Field field;
  field.hole.position = {0.0f, -2.0f};
  field.hole.scale = holeScale;
  field.hole.reachMin = {-5.5f + 0.5f * holeScale, -3.5f + 0.5f * holeScale};
  field.hole.reachMax = {5.5f - 0.5f * holeScale, 13.5f - 0.5f * holeScale};
  std::uint32_t mix = 7u;
  auto next = [&mix] {
    mix = mix * 1664525u + 1013904223u;
    return static_cast<float>(mix >> 8) / static_cast<float>(1u << 24);
  };
  constexpr int kPerPile = 12;
  glm::vec2 pile{0.0f};
  for (int i = 0; i < count; ++i) {
    if (i % kPerPile == 0) pile = {-5.0f + 10.0f * next(), -3.0f + 16.0f * next()};
    const glm::vec2 at = pile + glm::vec2(0.8f * next(), 0.8f * next());
    const float needs = 0.3f + 1.5f * next() * next();
    field.obstacles.push_back({i + 1, at, needs, 1.0f + static_cast<float>(i % 4)});
  }
  return field;
}

// One choice of the bot on a field of N objects, about half of which fit the hole, with a
// target kept from the choice before (as the bot asks every few frames).
void ChooseTargetOnALevelField(benchmark::State& state) {
  const Field field = LevelLikeField(static_cast<int>(state.range(0)), 1.0f);
  const auto first = app::ChooseTarget(field.hole, field.obstacles, std::nullopt);
  for (auto _ : state) {
    auto target = app::ChooseTarget(field.hole, field.obstacles, first);
    benchmark::DoNotOptimize(target);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ChooseTargetOnALevelField)->Arg(100)->Arg(400)->Arg(1000);

}  // namespace
