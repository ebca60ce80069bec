// Finding components by kind: what a component is depends on its class alone and is remembered
// per class, so the answers must hold for classes met in any order and in any number.

#include <gtest/gtest.h>

#include <utility>

#include "platform/runtime/runtime.h"

namespace {

class Shape : public engine::Component {};
class Round : public Shape {};
// A kind beside the component tree, reached only by a checked cast.
class Tappable {
 public:
  virtual ~Tappable() = default;
};
class Dial : public Round, public Tappable {};

template <int N>
class Numbered : public engine::Component {};

template <int... N>
void AddNumbered(engine::GameObject& go, std::integer_sequence<int, N...>) {
  (go.AddComponent<Numbered<N>>(), ...);
}

template <int... N>
bool EachNumberedFound(const engine::GameObject& go, std::integer_sequence<int, N...>) {
  return ((go.GetComponent<Numbered<N>>() == go.components()[N].get()) && ...);
}

TEST(ComponentLookup, FindsByClassBaseAndSideKind) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("Knob");
  Shape& plain = go.AddComponent<Shape>();
  Dial& dial = go.AddComponent<Dial>();
  EXPECT_EQ(go.GetComponent<Shape>(), &plain);
  EXPECT_EQ(go.GetComponent<Round>(), &dial);
  EXPECT_EQ(go.GetComponent<Dial>(), &dial);
  EXPECT_EQ(go.GetComponent<Tappable>(), static_cast<Tappable*>(&dial));
  EXPECT_EQ(go.GetComponents<Shape>().size(), 2u);
  EXPECT_EQ(go.GetComponent<Numbered<0>>(), nullptr);
  // The same questions again, now from what was remembered.
  EXPECT_EQ(go.GetComponent<Round>(), &dial);
  EXPECT_EQ(go.GetComponent<Tappable>(), static_cast<Tappable*>(&dial));
  EXPECT_EQ(go.GetComponent<Numbered<0>>(), nullptr);
}

TEST(ComponentLookup, ManyClassesOnOneObjectAreEachFoundOnce) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("Crowd");
  constexpr auto kinds = std::make_integer_sequence<int, 40>{};
  AddNumbered(go, kinds);
  // Every class answers every question, so the remembered answers outgrow their first table.
  EXPECT_TRUE(EachNumberedFound(go, kinds));
  EXPECT_TRUE(EachNumberedFound(go, kinds));
  EXPECT_EQ(go.GetComponent<Shape>(), nullptr);
}

TEST(ComponentLookup, SkipsWhatIsBeingDestroyed) {
  engine::Runtime runtime;
  engine::GameObject& go = runtime.scene().CreateObject("Fading");
  Round& first = go.AddComponent<Round>();
  Round& second = go.AddComponent<Round>();
  runtime.scene().Destroy(first);
  EXPECT_EQ(go.GetComponent<Round>(), &second);
  EXPECT_EQ(go.GetComponentInChildren<Shape>(), &second);
  EXPECT_EQ(go.GetComponentsInChildren<Shape>().size(), 1u);
}

}  // namespace
