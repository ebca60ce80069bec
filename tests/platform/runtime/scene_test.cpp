/*
 * Exercises the scene side of the runtime: finding objects and components, instantiating
 * templates, loading scenes, and the random and trace helpers. A shared fixture builds a
 * three-level hierarchy for the search tests; the others build their own Runtime. Destruction goes
 * in two steps, first marking and then FlushDestroyed, and the searches are checked on both sides
 * of it. Loading tests step frames by hand because a scene change takes effect at a frame's end or
 * over several frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "recorder.h"

using engine::GameObject;
using engine::Runtime;
using testing::ElementsAre;
using testing_runtime::Recorder;

namespace {

class Marker : public engine::Component {};

class SceneQueries : public testing::Test {
 protected:
  Runtime runtime_;
  engine::Scene& scene_ = runtime_.scene();
  // Members are initialized in declaration order, which gives the chain UI, Panel, Button; each
  // parent must exist before its child is created.
  GameObject& ui_ = scene_.CreateObject("UI");
  GameObject& panel_ = scene_.CreateObject("Panel", &ui_);
  GameObject& button_ = scene_.CreateObject("Button", &panel_);
  void SetUp() override {
    button_.SetTag("Magnet");
    // The button receives its Marker before its parent does. Scene-wide searches below list button
    // before panel, which shows they follow the order of adding and not the hierarchy.
    button_.AddComponent<Marker>();
    panel_.AddComponent<Marker>();
  }
};

TEST_F(SceneQueries, FindByNamePathAndTag) {
  EXPECT_EQ(scene_.Find("Button"), &button_);
  EXPECT_EQ(scene_.Find("UI/Panel/Button"), &button_);
  EXPECT_EQ(scene_.Find("UI/Nope"), nullptr);
  EXPECT_EQ(scene_.FindWithTag("Magnet"), &button_);
  // Only the parent is switched off, yet the button vanishes from searches too: what counts is
  // being active through the whole chain of parents.
  panel_.SetActive(false);
  EXPECT_EQ(scene_.Find("Button"), nullptr);  // inactive objects are not found by name
  EXPECT_EQ(scene_.FindWithTag("Magnet"), nullptr);
}

TEST_F(SceneQueries, FindComponentsIncludingInactive) {
  panel_.SetActive(false);
  EXPECT_EQ(ui_.GetComponentInChildren<Marker>(), nullptr);
  // Both panel and button carry a Marker; the search from the top meets the panel first.
  EXPECT_EQ(ui_.GetComponentInChildren<Marker>(true), panel_.GetComponent<Marker>());
  EXPECT_EQ(ui_.GetComponentsInChildren<Marker>(true).size(), 2u);
  EXPECT_TRUE(scene_.FindObjectsOfType<Marker>().empty());
  EXPECT_EQ(scene_.FindObjectsOfType<Marker>(true).size(), 2u);
  // The search upwards starts at the object itself, so the button's own Marker wins over the
  // panel's. It is found even though the panel above is inactive.
  EXPECT_EQ(button_.GetComponentInParent<Marker>(), button_.GetComponent<Marker>());
}

// Searches by type are remembered between calls; what comes or goes in between must show.
TEST_F(SceneQueries, FindByTypeSeesComponentsAddedAndDestroyedSinceTheLastSearch) {
  class Other : public engine::Component {};
  // These first searches matter: they make the scene remember a list of two and an empty result,
  // both of which the additions below must bring up to date.
  EXPECT_EQ(scene_.FindObjectsOfType<Marker>().size(), 2u);
  EXPECT_EQ(scene_.FindObjectOfType<Other>(), nullptr);

  GameObject& late = scene_.CreateObject("Late");
  Marker& added = late.AddComponent<Marker>();
  Other& other = late.AddComponent<Other>();
  EXPECT_THAT(scene_.FindObjectsOfType<Marker>(),
              ElementsAre(button_.GetComponent<Marker>(), panel_.GetComponent<Marker>(), &added));
  EXPECT_EQ(scene_.FindObjectOfType<Other>(), &other);

  scene_.Destroy(*panel_.GetComponent<Marker>());
  // Three Markers existed and the panel's is now marked, leaving the button's and the late one.
  EXPECT_EQ(scene_.FindObjectsOfType<Marker>().size(), 2u);  // marked: no longer found
  scene_.FlushDestroyed();
  // Destroying the object takes both of its components along, so the Marker list and the Other
  // list must each shrink.
  scene_.Destroy(late);
  scene_.FlushDestroyed();
  EXPECT_THAT(scene_.FindObjectsOfType<Marker>(), ElementsAre(button_.GetComponent<Marker>()));
  EXPECT_EQ(scene_.FindObjectOfType<Other>(), nullptr);
}

TEST(Templates, InstantiateBuildsWholeHierarchyBeforeWaking) {
  // The log is declared before the runtime so that it is destroyed after it; the recorders still
  // write to it while the runtime is torn down.
  std::vector<std::string> log;
  Runtime runtime;
  runtime.templates().Register("Crate", [&](engine::Scene& s) -> GameObject& {
    GameObject& root = s.CreateObject("Crate");
    root.AddComponent<Recorder>(log, "root");
    GameObject& lid = s.CreateObject("Lid", &root);
    lid.transform().SetLocalPosition({0, 1, 0});
    lid.AddComponent<Recorder>(log, "lid");
    EXPECT_TRUE(log.empty());  // nothing wakes while the template is being built
    return root;
  });
  GameObject& parent = runtime.scene().CreateObject("parent");
  parent.transform().SetPosition({5, 0, 0});
  // glm::quat takes w first, so this is the identity rotation.
  GameObject* crate = runtime.templates().Instantiate(runtime.scene(), "Crate", {1, 2, 3},
                                                      glm::quat(1, 0, 0, 0), &parent);
  // This has to be an ASSERT, because the lines below dereference the pointer.
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->parent(), &parent);
  // The position passed in is a world position: with the parent at x = 5 the crate still ends up
  // at 1, not 6. The lid's local offset then adds up, y = 2 + 1 = 3.
  EXPECT_NEAR(crate->transform().position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(crate->GetChild(0)->transform().position().y, 3.0f, 1e-5f);
  // Waking goes object by object, parent first: the root gets both Awake and OnEnable before the
  // lid gets its Awake.
  EXPECT_THAT(log, ElementsAre("root.Awake", "root.OnEnable", "lid.Awake", "lid.OnEnable"));
}

// Template names come from the code and from content checked at load: an unknown one stops the
// game, with nothing built.
TEST(Templates, AnUnknownNameThrowsNamingIt) {
  Runtime runtime;
  runtime.templates().Register(
      "Crate", [](engine::Scene& s) -> GameObject& { return s.CreateObject("Crate"); });
  try {
    runtime.templates().Instantiate(runtime.scene(), "Missing", nullptr);
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "unknown template 'Missing'");
  }
  // The one registered template must not have been built in place of the missing one.
  EXPECT_EQ(runtime.scene().Find("Crate"), nullptr);
}

TEST(SceneLoading, AsyncLoadReportsProgressThenSwapsScenes) {
  std::vector<std::string> log;
  Runtime runtime;
  runtime.RegisterScene(0, "Boot", {[&](engine::Scene& s) {
                          s.CreateObject("boot").AddComponent<Recorder>(log, "boot");
                        }});
  runtime.RegisterScene(
      1, "Game",
      {[&](engine::Scene& s) { s.CreateObject("a").AddComponent<Recorder>(log, "a"); },
       [&](engine::Scene& s) { s.CreateObject("b").AddComponent<Recorder>(log, "b"); }});
  runtime.LoadScene(0);
  runtime.Frame(0.016f);
  // Drops the entries from waking the boot scene, so the log covers the load alone.
  log.clear();
  auto load = runtime.LoadSceneAsync(1);
  std::vector<float> progress;
  bool completed = false;
  // Set after the load was requested but before any frame runs; the load advances inside Frame, so
  // the callback is in place in time.
  load->completed = [&] { completed = true; };
  // The limit of ten keeps a load that fails to finish from hanging the test.
  while (!load->isDone && progress.size() < 10) {
    runtime.Frame(0.016f);
    progress.push_back(load->progress);
  }
  EXPECT_TRUE(completed);
  // The two build steps share the first 0.9, so each adds 0.45, one per frame. The third frame
  // activates the scene and jumps to 1.
  EXPECT_THAT(progress, ElementsAre(0.45f, 0.9f, 1.0f));
  EXPECT_EQ(runtime.scene().name(), "Game");
  EXPECT_EQ(runtime.scene().buildIndex(), 1);
  // The new scene wakes only when it becomes active, after the old one is gone.
  auto events = testing_runtime::WithoutFrames(log);
  EXPECT_THAT(events, ElementsAre("boot.OnDisable", "boot.OnDestroy", "a.Awake", "a.OnEnable",
                                  "b.Awake", "b.OnEnable"));
}

class LoadsOnUpdate : public engine::Component {
 public:
  // The component calling LoadScene belongs to the scene being replaced, so carrying out the load
  // at once would destroy it in the middle of its own Update.
  void Update() override { runtime().LoadScene(1); }
};

TEST(SceneLoading, LoadFromInsideAFrameWaitsForItsEnd) {
  Runtime runtime;
  runtime.RegisterScene(
      0, "A", {[](engine::Scene& s) { s.CreateObject("loader").AddComponent<LoadsOnUpdate>(); }});
  runtime.RegisterScene(1, "B", {[](engine::Scene&) {}});
  runtime.LoadScene(0);
  runtime.Frame(0.016f);  // must not destroy the scene under the running Update
  // One frame is enough: the request made during Update is carried out before Frame returns.
  EXPECT_EQ(runtime.scene().name(), "B");
}

// Only the game's code names a scene to load: an index it never registered is a misassembled
// game, which stops instead of playing on in the scene it was leaving.
TEST(SceneLoading, AnUnregisteredIndexThrowsAndKeepsTheActiveScene) {
  Runtime runtime;
  runtime.RegisterScene(0, "A", {[](engine::Scene& s) { s.CreateObject("a"); }});
  runtime.LoadScene(0);
  try {
    runtime.LoadScene(7);
    ADD_FAILURE() << "no throw";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "no scene is registered with build index 7");
  }
  // The asynchronous form rejects a bad index at the call itself instead of reporting it through
  // the returned load.
  EXPECT_THROW(runtime.LoadSceneAsync(-1), std::logic_error);
  EXPECT_EQ(runtime.scene().name(), "A");
  runtime.Frame(0.016f);  // no load was left pending
  EXPECT_EQ(runtime.scene().name(), "A");
  EXPECT_NE(runtime.scene().Find("a"), nullptr);
}

TEST(Random, SeededSequencesRepeatAndStayInRange) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  // a and b must make the same draws in the same order to stay equal. c draws along with them,
  // including the discarded integer, so its sequence is compared at matching positions.
  for (int i = 0; i < 1000; ++i) {
    const float fa = a.Range(-2.0f, 3.0f);
    EXPECT_EQ(fa, b.Range(-2.0f, 3.0f));
    if (fa != c.Range(-2.0f, 3.0f)) differs = true;
    EXPECT_GE(fa, -2.0f);
    // The float range may return its upper bound, while the integer range below excludes it:
    // Range(3, 7) yields 3 to 6.
    EXPECT_LE(fa, 3.0f);
    const int ia = a.Range(3, 7);
    EXPECT_EQ(ia, b.Range(3, 7));
    c.Range(3, 7);
    EXPECT_GE(ia, 3);
    EXPECT_LT(ia, 7);
  }
  EXPECT_TRUE(differs);
  EXPECT_EQ(a.Range(5, 5), 5);  // empty range
  EXPECT_EQ(a.Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, IntegerRangeCoversEveryValue) {
  engine::Random r(7);
  std::vector<int> hits(4, 0);
  for (int i = 0; i < 4000; ++i) ++hits[static_cast<std::size_t>(r.Range(0, 4))];
  // 4000 draws over four values average 1000 each. The bound of 850 leaves room for chance, and
  // the fixed seed makes the outcome repeatable.
  for (int h : hits) EXPECT_GT(h, 850);
}

class TraceCollector : public engine::TraceSink {
 public:
  std::vector<nlohmann::json> lines;
  // Stores a copy, so the test can inspect the event after the Trace call has returned.
  void Write(const nlohmann::json& e) override { lines.push_back(e); }
};

TEST(Trace, AddsFrameAndGameTime) {
  Runtime runtime;
  TraceCollector sink;
  runtime.SetTraceSink(&sink);
  runtime.Frame(0.5f);
  runtime.Trace({{"ev", "sdk"}, {"what", "init"}});
  ASSERT_EQ(sink.lines.size(), 1u);
  // The event passed in had no frame or t field; the runtime adds them before handing it to the
  // sink.
  EXPECT_EQ(sink.lines[0]["frame"], 1);
  // A long frame counts at most the maximum delta time of game time.
  EXPECT_NEAR(sink.lines[0]["t"].get<double>(), 1.0 / 3.0, 1e-6);
  EXPECT_EQ(sink.lines[0]["what"], "init");
}

// The type index is kept per searched type: a component of a class first seen after the
// searches began, and a derived class of a searched one, join the right lists in order.
TEST_F(SceneQueries, FindByTypeKeepsEverySearchedTypeUpToDateAsNewClassesArrive) {
  class Derived : public Marker {};
  class Unrelated : public engine::Component {};
  EXPECT_EQ(scene_.FindObjectsOfType<Marker>().size(), 2u);
  // Searching for Derived before one exists makes the scene remember an empty list for it, which
  // the later addition has to fill.
  EXPECT_TRUE(scene_.FindObjectsOfType<Derived>().empty());
  GameObject& late = scene_.CreateObject("Late");
  Unrelated& unrelated = late.AddComponent<Unrelated>();
  Derived& derived = late.AddComponent<Derived>();
  Marker& marker = late.AddComponent<Marker>();
  // A Derived counts as a Marker and takes its place by order of adding, ahead of the plain Marker
  // added after it.
  EXPECT_THAT(scene_.FindObjectsOfType<Marker>(),
              ElementsAre(button_.GetComponent<Marker>(), panel_.GetComponent<Marker>(), &derived,
                          &marker));
  EXPECT_THAT(scene_.FindObjectsOfType<Derived>(), ElementsAre(&derived));
  EXPECT_THAT(scene_.FindObjectsOfType<Unrelated>(), ElementsAre(&unrelated));
  // Five in all: the fixture's two Markers plus the unrelated, derived and plain ones on the late
  // object.
  EXPECT_THAT(scene_.FindObjectsOfType<engine::Component>().size(), 5u);
  // One removal has to reach two remembered lists, the one for Derived and the one for its base.
  scene_.Destroy(derived);
  scene_.FlushDestroyed();
  EXPECT_TRUE(scene_.FindObjectsOfType<Derived>().empty());
  EXPECT_THAT(scene_.FindObjectsOfType<Marker>(),
              ElementsAre(button_.GetComponent<Marker>(), panel_.GetComponent<Marker>(), &marker));
}

}  // namespace
