/*
 * Pins down the small shared helpers: random ranges and weighted choice, vector and list
 * utilities, showing and hiding objects, snapping points to a navigation mesh, bounds, materials,
 * particles and ordinal suffixes. Pure functions are checked on plain values, while tests that
 * need random numbers, a scene or a service build a runtime of their own, so no state passes from
 * one test to the next. Random tests use fixed seeds, which makes a run repeatable. Misuse such as
 * an empty list or a bad index is checked through captured log lines as well as the returned
 * value.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "../platform/store/store_test_util.h"
#include "core/helper.h"
#include "core/list_helpers.h"
#include "core/object_helpers.h"
#include "core/place_ordinal.h"
#include "core/vector_helpers.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/primitives.h"
#include "platform/runtime/runtime.h"

using testing::ElementsAre;

namespace vantrel {
namespace {

// Integer ranges leave out their upper end and float ranges may reach theirs. The draw from 0 to 1
// must therefore give 0 each time, and the draw from -2 to 3 yields -2 to 2. The two flags prove
// that both extremes really occur; without them a helper that returned a constant 0 would pass.
TEST(HelperRangeTest, RangesKeepTheirEnds) {
  engine::Runtime runtime(7);
  bool sawLow = false, sawHigh = false;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_EQ(Helper::RandomInt(runtime.random(), 0, 1), 0);
    EXPECT_EQ(Helper::RandomFloat(runtime.random(), 2.0f, 2.0f), 2.0f);
    const int n = Helper::RandomInt(runtime.random(), -2, 3);
    EXPECT_GE(n, -2);
    EXPECT_LT(n, 3);
    sawLow |= n == -2;
    sawHigh |= n == 2;
    const float f = Helper::RandomFloat(runtime.random(), -1.0f, 1.0f);
    EXPECT_GE(f, -1.0f);
    EXPECT_LE(f, 1.0f);
  }
  EXPECT_TRUE(sawLow);
  EXPECT_TRUE(sawHigh);
}

// One row for the weighted choice: r is a position along the weights laid end to end, and expected
// is the index whose stretch holds it, or -1 when there are no weights.
struct WeightCase {
  std::vector<float> weights;
  float r;
  int expected;
};

class ChooseProbabilityAtTest : public testing::TestWithParam<WeightCase> {};

TEST_P(ChooseProbabilityAtTest, PicksTheWeightThatHoldsR) {
  const WeightCase& c = GetParam();
  EXPECT_EQ(Helper::ChooseProbabilityAt(c.weights, c.r), c.expected);
}

// With weights 1, 1, 2 the stretches start at 0, 1 and 2, and a boundary belongs to the entry that
// starts there, so 0.999 gives 0 and 1.0 gives 1. The full sum, 4.0, still gives the last index
// instead of running past the end. A leading zero weight is passed over even at r = 0, as {0, 3}
// shows.
INSTANTIATE_TEST_SUITE_P(
    Weights, ChooseProbabilityAtTest,
    testing::Values(WeightCase{{1, 1, 2}, 0.0f, 0}, WeightCase{{1, 1, 2}, 0.999f, 0},
                    WeightCase{{1, 1, 2}, 1.0f, 1}, WeightCase{{1, 1, 2}, 1.999f, 1},
                    WeightCase{{1, 1, 2}, 2.0f, 2}, WeightCase{{1, 1, 2}, 4.0f, 2},
                    WeightCase{{0, 0}, 0.0f, 1},  // zero weights: the loop ends on the last
                    WeightCase{{0, 3}, 0.0f, 1}, WeightCase{{}, 0.0f, -1}));

// The weights add up to 4, so the expected shares are 1/4, 0, 1/4 and 2/4. Over 40000 draws the
// standard deviation of a share is at most 0.0025, which makes the 0.015 tolerance six deviations
// wide; fewer draws would need a wider one.
TEST(ChooseProbabilityTest, FrequenciesFollowTheWeights) {
  engine::Runtime runtime(3);
  const std::array<float, 4> weights = {1, 0, 1, 2};
  std::array<int, 4> hits{};
  const int draws = 40000;
  for (int i = 0; i < draws; ++i)
    ++hits[static_cast<std::size_t>(Helper::ChooseProbability(runtime.random(), weights))];
  EXPECT_NEAR(hits[0] / double(draws), 0.25, 0.015);
  // Exact, unlike its neighbours: an entry of weight zero between two others must not be hit even
  // once.
  EXPECT_EQ(hits[1], 0);
  EXPECT_NEAR(hits[2] / double(draws), 0.25, 0.015);
  EXPECT_NEAR(hits[3] / double(draws), 0.50, 0.015);
  EXPECT_EQ(Helper::ChooseProbability(runtime.random(), {}), -1);
}

// An absent component means "leave as is" for With and "add nothing" for the adding helpers, so
// trailing arguments can be dropped.
TEST(VectorHelpersTest, WithAndAddTouchOnlyTheGivenComponents) {
  const glm::vec3 v(1, 2, 3);
  EXPECT_EQ(VectorHelpers::With(v, std::nullopt, 5.0f), glm::vec3(1, 5, 3));
  EXPECT_EQ(VectorHelpers::With(v), v);
  EXPECT_EQ(VectorHelpers::With(glm::vec2(1, 2), std::nullopt, 7.0f), glm::vec2(1, 7));
  EXPECT_EQ(VectorHelpers::AddAndReturn(v, std::nullopt, std::nullopt, 1.0f), glm::vec3(1, 2, 4));
  EXPECT_EQ(VectorHelpers::AddAndReturn(v, glm::vec3(1, 1, 1)), glm::vec3(2, 3, 4));
  EXPECT_EQ(VectorHelpers::AddAndReturn(glm::vec2(1, 2), 0.5f), glm::vec2(1.5f, 2));
  // Add changes its argument in place, hence the copy: (1, 2, 3) plus -1 in x and 2 in z becomes
  // (0, 2, 5). The variants above return a new vector.
  glm::vec3 w = v;
  VectorHelpers::Add(w, -1.0f, std::nullopt, 2.0f);
  EXPECT_EQ(w, glm::vec3(0, 2, 5));
}

TEST(ListHelpersTest, ShuffleOfOneDrawsNothingAndLongerListsKeepTheirElements) {
  engine::Runtime runtime(11);
  // A copy of the generator, taken before the shuffle. If the shuffle drew a number, the original
  // would be a step ahead and the next values of the two would differ.
  engine::Random before = runtime.random();
  std::vector<int> one = {42};
  ListHelpers::Shuffle(one, runtime.random());
  EXPECT_EQ(runtime.random().NextU32(), before.NextU32());  // no number was drawn
  std::vector<int> many = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  ListHelpers::Shuffle(many, runtime.random());
  // Sorting a copy and finding 0 to 9 again shows that nothing was lost or doubled, while the
  // shuffled list stays available for the order check.
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_THAT(sorted, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
  // Holds for seed 11 only by the order it happens to produce; a change to the generator or to the
  // number of draws could in principle bring back the sorted order.
  EXPECT_NE(many, sorted);  // for this seed the order changed
}

TEST(ListHelpersTest, EmptyListsReportAndReturnTheDefault) {
  engine::Runtime runtime;
  // Has to exist before the calls below, since their messages are part of the result: one line per
  // empty list, in call order.
  store_test::LogCapture capture;
  const std::vector<std::string> empty;
  EXPECT_EQ(ListHelpers::RandomEle(empty, runtime.random()), "");
  EXPECT_EQ(ListHelpers::GetLastElement(std::vector<int>{}), 0);
  ASSERT_EQ(capture.lines().size(), 2u);
  EXPECT_EQ(capture.lines()[0], "Original is Empty!");
  EXPECT_THAT(capture.lines()[1], testing::HasSubstr("empty list"));
  EXPECT_EQ(ListHelpers::GetLastElement(std::vector<int>{4, 5, 6}), 6);
}

// The chance that 200 even draws miss a given letter is (2/3) to the power 200, practically nil.
// Letters are collected in order of first appearance, so they are sorted before the comparison.
TEST(ListHelpersTest, RandomEleReachesEveryElement) {
  engine::Runtime runtime(5);
  const std::vector<char> list = {'a', 'b', 'c'};
  std::string seen;
  for (int i = 0; i < 200; ++i) {
    const char c = ListHelpers::RandomEle(list, runtime.random());
    if (seen.find(c) == std::string::npos) seen += c;
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(seen, "abc");
}

TEST(ObjectHelpersTest, ShowAndHideSetActivityAndSkipEmptyEntries) {
  engine::Runtime runtime;
  engine::GameObject& a = runtime.scene().CreateObject("a");
  engine::GameObject& b = runtime.scene().CreateObject("b");
  // The null sits between the two objects, so b changes only if the loop carries on past the empty
  // entry.
  const std::array<engine::GameObject*, 3> both = {&a, nullptr, &b};
  ObjectHelpers::Hide(both);
  EXPECT_FALSE(a.activeSelf());
  EXPECT_FALSE(b.activeSelf());
  ObjectHelpers::Show(a);
  EXPECT_TRUE(a.activeSelf());
  ObjectHelpers::Show(both);
  EXPECT_TRUE(b.activeSelf());
}

struct SampleCase {
  const char* what;
  glm::vec3 from;
  float maxDist;
  glm::vec3 expected;
};

// Runs each sample row against the same two-polygon mesh; the row's text is printed with a failed
// coordinate.
class DoSamplePosTest : public testing::TestWithParam<SampleCase> {};

TEST_P(DoSamplePosTest, SnapsToTheNearestWalkablePoint) {
  engine::Runtime runtime;
  engine::NavMesh mesh;
  // A 10x10 floor at y = 0 and a raised 2x2 platform at y = 1 beside it, in another area.
  ASSERT_TRUE(mesh.AddPolygon({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}}));
  ASSERT_TRUE(mesh.AddPolygon({{12, 1, 0}, {14, 1, 0}, {14, 1, 2}, {12, 1, 2}}, 3));
  // The helper is handed only the runtime, so the mesh has to be registered as a service before
  // the call.
  runtime.SetService<engine::NavMesh>(&mesh);
  const SampleCase& c = GetParam();
  const glm::vec3 got = ObjectHelpers::DoSamplePos(c.from, c.maxDist, runtime);
  EXPECT_NEAR(got.x, c.expected.x, 1e-5f) << c.what;
  EXPECT_NEAR(got.y, c.expected.y, 1e-5f) << c.what;
  EXPECT_NEAR(got.z, c.expected.z, 1e-5f) << c.what;
}

// The limit is a straight distance in space. The corner point (11, 0, 11) lies about 1.41 from
// (10, 0, 10), within 2, while (-5, 0, 5) is 5 from the edge with only 3 allowed and comes back
// untouched. The last point is 1 above the platform, within 1.5, and lands on it although that
// polygon is in area 3.
INSTANTIATE_TEST_SUITE_P(
    Floor, DoSamplePosTest,
    testing::Values(SampleCase{"above the floor", {3, 2, 4}, 5, {3, 0, 4}},
                    SampleCase{"beside the floor", {-2, 0, 5}, 3, {0, 0, 5}},
                    SampleCase{"past a corner", {11, 0, 11}, 2, {10, 0, 10}},
                    SampleCase{"too far: unchanged", {-5, 0, 5}, 3, {-5, 0, 5}},
                    SampleCase{"other area is walkable too", {13, 2, 1}, 1.5f, {13, 1, 1}}));

// Without a mesh service the helper falls back to its input, however large the search distance.
TEST(DoSamplePosNoMeshTest, ReturnsThePointItself) {
  engine::Runtime runtime;
  EXPECT_EQ(ObjectHelpers::DoSamplePos({1, 2, 3}, 100.0f, runtime), glm::vec3(1, 2, 3));
}

// A polygon needs at least three points, and an area must fit a bit of the 32-bit mask, so 32 is
// refused. Refused polygons leave the mesh empty. A triangle in area 2 is then found through bit 2
// but not through bit 1, even though the sampled point lies on it.
TEST(NavMeshTest, RefusesBadPolygonsAndHonoursTheAreaMask) {
  engine::NavMesh mesh;
  EXPECT_FALSE(mesh.AddPolygon({{0, 0, 0}, {1, 0, 0}}));
  EXPECT_FALSE(mesh.AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 32));
  EXPECT_TRUE(mesh.empty());
  ASSERT_TRUE(mesh.AddPolygon({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, 2));
  EXPECT_FALSE(mesh.SamplePosition({0.2f, 0, 0.2f}, 1.0f, 1u << 1).has_value());
  EXPECT_TRUE(mesh.SamplePosition({0.2f, 0, 0.2f}, 1.0f, 1u << 2).has_value());
}

// The expand value is added to the whole size, not to each side: 0.5 gives a box 0.5 wide,
// reaching 0.25 from its centre.
TEST(GetBoundsTest, LoneObjectIsAPointAtItsPositionGrownByExpand) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("lone");
  go.transform().SetPosition({1, 2, 3});
  const engine::Bounds box = ObjectHelpers::GetBounds(go, 0.5f);
  EXPECT_EQ(box.center, glm::vec3(1, 2, 3));
  EXPECT_EQ(box.size(), glm::vec3(0.5f));
}

// The box starts as a point at the average position and then takes in the renderers. The root, at
// x = -10, has none, so it shifts the average but is not itself enclosed, and the minimum x stays
// 0. Had the hidden child counted, the top would be at 50.5 instead of 0.5.
TEST(GetBoundsTest, GrowsByActiveRenderersAndKeepsTheAveragePosition) {
  engine::Runtime runtime;
  engine::GameObject& root = runtime.scene().CreateObject("root");
  root.transform().SetPosition({-10, 0, 0});
  engine::GameObject& cube = runtime.scene().CreateObject("cube", &root);
  cube.transform().SetPosition({10, 0, 0});
  cube.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh(engine::PrimitiveType::Box),
                                          nullptr);
  engine::GameObject& hidden = runtime.scene().CreateObject("hidden", &root);
  hidden.transform().SetPosition({0, 50, 0});
  hidden.AddComponent<engine::MeshRenderer>(engine::PrimitiveMesh(engine::PrimitiveType::Box),
                                            nullptr);
  hidden.SetActive(false);
  const engine::Bounds box = ObjectHelpers::GetBounds(root);
  // Average of the root and the cube is the origin; the cube spans 9.5..10.5 in x.
  EXPECT_NEAR(box.min().x, 0.0f, 1e-5f);
  EXPECT_NEAR(box.max().x, 10.5f, 1e-5f);
  EXPECT_NEAR(box.max().y, 0.5f, 1e-5f);  // the inactive child does not count
}

TEST(GetBoundsTest, ColliderCountsWhereThereIsNoRenderer) {
  engine::Runtime runtime;
  engine::GameObject& root = runtime.scene().CreateObject("root");
  engine::GameObject& solid = runtime.scene().CreateObject("solid", &root);
  solid.transform().SetPosition({0, 0, 4});
  solid.AddComponent<engine::BoxCollider>(glm::vec3(2.0f));
  const engine::Bounds box = ObjectHelpers::GetBounds(root, 1.0f);
  // From the average (0, 0, 2) to the far side of the box (z 3..5), then 0.5 more each side.
  EXPECT_NEAR(box.min().z, 1.5f, 1e-5f);
  EXPECT_NEAR(box.max().z, 5.5f, 1e-5f);
  // The average has x = 0 and the box reaches 1 in x; half of the expand value of 1 makes it 1.5.
  EXPECT_NEAR(box.max().x, 1.5f, 1e-5f);
}

// Both slots start out red, so changing the wrong slot or both would show. Index 2 is the first
// one past the end: it must be reported, and must not grow the list.
TEST(MaterialHelpersTest, ChangeMatReplacesOneEntryAndBadIndicesChangeNothing) {
  engine::Runtime runtime;
  auto red = engine::Material::Create("red", {1, 0, 0, 1});
  auto blue = engine::Material::Create("blue", {0, 0, 1, 1});
  auto& renderer = runtime.scene().CreateObject("r").AddComponent<engine::MeshRenderer>();
  renderer.SetSharedMaterials({red, red});
  ObjectHelpers::ChangeMat(renderer, 1, blue);
  EXPECT_EQ(renderer.sharedMaterials()[0], red);
  EXPECT_EQ(renderer.sharedMaterials()[1], blue);
  store_test::LogCapture log;
  ObjectHelpers::ChangeMat(renderer, 2, blue);
  EXPECT_EQ(renderer.sharedMaterials().size(), 2u);
  EXPECT_THAT(log.Text(), testing::HasSubstr("material index 2 is outside the 2 materials"));
}

TEST(ParticleHelpersTest, StartColourOfEverySystem) {
  engine::Runtime runtime;
  auto& a = runtime.scene().CreateObject("a").AddComponent<engine::ParticleSystem>();
  auto& b = runtime.scene().CreateObject("b").AddComponent<engine::ParticleSystem>();
  const std::array<engine::ParticleSystem*, 2> both = {&a, &b};
  ObjectHelpers::ChangeParticlesStartColor(both, {0.2f, 0.4f, 0.6f, 1.0f});
  EXPECT_EQ(a.main().startColor, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
  EXPECT_EQ(b.main().startColor, glm::vec4(0.2f, 0.4f, 0.6f, 1.0f));
}

// The teens take "th" whatever their last digit; every other place goes by its last digit.
TEST(PlaceOrdinalTest, SuffixFollowsTheLastDigitExceptInTheTeens) {
  // The rows for 111 and 112 show that the teens are recognised by the last two digits, not by the
  // whole number, while 101 goes back to "st".
  const std::vector<std::pair<int, std::string>> cases = {
      {1, "st"},  {2, "nd"},   {3, "rd"},   {4, "th"},   {5, "th"},
      {11, "th"}, {12, "th"},  {13, "th"},  {21, "st"},  {22, "nd"},
      {23, "rd"}, {111, "th"}, {101, "st"}, {112, "th"}, {0, "th"}};
  for (const auto& [place, suffix] : cases) EXPECT_EQ(OrdinalSuffix(place), suffix) << place;
}

}  // namespace
}  // namespace vantrel
