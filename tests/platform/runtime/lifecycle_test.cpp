#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "recorder.h"

using engine::GameObject;
using engine::Runtime;
using testing::ElementsAre;
using testing_runtime::Recorder;
using testing_runtime::WithoutFrames;

namespace {

class LifecycleTest : public testing::Test {
 protected:
  std::vector<std::string> log;  // outlives the runtime, whose teardown still records
  Runtime runtime;
  engine::Scene& scene = runtime.scene();

  Recorder& Add(GameObject& go, const std::string& label) {
    return go.AddComponent<Recorder>(log, label);
  }
};

TEST_F(LifecycleTest, FirstFramesRunInDocumentedOrder) {
  GameObject& go = scene.CreateObject("a");
  Add(go, "a");
  EXPECT_THAT(log, ElementsAre("a.Awake", "a.OnEnable"));
  log.clear();
  runtime.Frame(0.02f);  // exactly one fixed step
  EXPECT_THAT(log, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  log.clear();
  runtime.Frame(0.01f);  // no fixed step yet
  EXPECT_THAT(log, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectSleepsUntilActivatedThenEnablesParentFirst) {
  GameObject& parent = scene.CreateObject("p");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("c", &parent);
  Add(parent, "p");
  Add(child, "c");
  EXPECT_TRUE(log.empty());
  parent.SetActive(true);
  EXPECT_THAT(log, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
  log.clear();
  parent.SetActive(false);
  EXPECT_THAT(log, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  GameObject& go = scene.CreateObject("a");
  go.SetActive(false);
  Recorder& r = Add(go, "a");
  r.SetEnabled(false);
  go.SetActive(true);
  runtime.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log), ElementsAre("a.Awake"));
  r.SetEnabled(true);
  runtime.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log), ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(LifecycleTest, StartRunsOnceEvenAfterReenabling) {
  GameObject& go = scene.CreateObject("a");
  Add(go, "a");
  runtime.Frame(0.016f);
  go.SetActive(false);
  go.SetActive(true);
  runtime.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log),
              ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DestructionWaitsForEndOfFrameAndTakesChildren) {
  GameObject& parent = scene.CreateObject("p");
  GameObject& child = scene.CreateObject("c", &parent);
  Add(parent, "p");
  Add(child, "c");
  runtime.Frame(0.016f);
  log.clear();
  engine::Handle<GameObject> childHandle(child);
  scene.Destroy(parent);
  EXPECT_TRUE(childHandle);  // still there until the frame ends
  runtime.Frame(0.016f);
  EXPECT_THAT(log, ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringBatchWakesAtEndParentFirst) {
  scene.BeginBatch();
  GameObject& root = scene.CreateObject("root");
  GameObject& leaf = scene.CreateObject("leaf", &root);
  Add(leaf, "leaf");
  Add(root, "root");
  EXPECT_TRUE(log.empty());
  scene.EndBatch();
  EXPECT_THAT(log, ElementsAre("root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"));
}

// Components that change the scene from inside their callbacks.
class Spawner : public engine::Component {
 public:
  explicit Spawner(std::vector<std::string>& log) : log_(&log) {}
  void Update() override {
    if (spawned_) return;
    spawned_ = true;
    GameObject& go = scene().CreateObject("spawned");
    go.AddComponent<Recorder>(*log_, "s");
  }

 private:
  std::vector<std::string>* log_;
  bool spawned_ = false;
};

class SelfDestroyer : public engine::Component {
 public:
  void Update() override {
    ++updates;
    scene().Destroy(gameObject());
    scene().Destroy(gameObject());  // twice is harmless
  }
  int updates = 0;
};

class Deactivator : public engine::Component {
 public:
  GameObject* target = nullptr;
  void Update() override { target->SetActive(false); }
};

TEST_F(LifecycleTest, CreatingDuringUpdateStartsNextFrame) {
  scene.CreateObject("spawner").AddComponent<Spawner>(log);
  runtime.Frame(0.01f);
  EXPECT_THAT(log, ElementsAre("s.Awake", "s.OnEnable"));
  runtime.Frame(0.005f);  // too short for a fixed step
  EXPECT_THAT(log, ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingAndDeactivatingDuringIterationIsSafe) {
  auto& killer = scene.CreateObject("killer").AddComponent<SelfDestroyer>();
  engine::Handle<SelfDestroyer> killerHandle(killer);
  GameObject& victim = scene.CreateObject("victim");
  Add(victim, "v");
  scene.CreateObject("switch").AddComponent<Deactivator>().target = &victim;
  runtime.Frame(0.016f);
  runtime.Frame(0.016f);
  EXPECT_FALSE(killerHandle);
  // Depending on order the victim may update once before it is switched off, never after.
  auto frames = std::count(log.begin(), log.end(), "v.Update");
  EXPECT_LE(frames, 1);
  EXPECT_EQ(WithoutFrames(log).back(), "v.OnDisable");
}

TEST_F(LifecycleTest, DestroyedComponentGetsNoMoreUpdates) {
  GameObject& go = scene.CreateObject("a");
  Recorder& r = Add(go, "a");
  runtime.Frame(0.016f);
  scene.Destroy(r);
  log.clear();
  runtime.Frame(0.016f);
  EXPECT_THAT(log, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

TEST(Handles, ReadEmptyAfterDestruction) {
  std::vector<std::string> log;
  Runtime runtime;
  GameObject& go = runtime.scene().CreateObject("a");
  engine::Handle<Recorder> component(go.AddComponent<Recorder>(log, "a"));
  engine::Handle<engine::Component> base(component);
  engine::Handle<GameObject> object(go);
  EXPECT_EQ(base.Get(), component.Get());
  runtime.scene().Destroy(go);
  runtime.Frame(0.016f);
  EXPECT_FALSE(component);
  EXPECT_FALSE(base);
  EXPECT_FALSE(object);
  EXPECT_EQ(object.Get(), nullptr);
}

TEST(Handles, EmptyHandlesCompareEqual) {
  engine::Handle<GameObject> a, b(nullptr);
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a);
}

}  // namespace
