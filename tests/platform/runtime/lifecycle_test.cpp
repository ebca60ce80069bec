/*
 * Checks when the scene calls a component's callbacks and in which order, from creation through
 * frames to destruction. Recorder components write their label and callback name into a shared
 * log, and the tests compare that log after each step. Small helper components change the scene
 * from inside Update, to show that creating, destroying and deactivating are allowed while a phase
 * is running. Further tests cover handles, which read empty once their target is gone, and the
 * counter that tells when component lookups may have changed.
 */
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
  std::vector<std::string> log_;  // outlives the runtime, whose teardown still records
  Runtime runtime_;
  // Bound to the runtime's own scene, so it must be declared after runtime_.
  engine::Scene& scene_ = runtime_.scene();

  Recorder& Add(GameObject& go, const std::string& label) {
    return go.AddComponent<Recorder>(log_, label);
  }
};

TEST_F(LifecycleTest, FirstFramesRunInDocumentedOrder) {
  GameObject& go = scene_.CreateObject("a");
  Add(go, "a");
  // Awake and OnEnable run inside AddComponent on an active object; Start waits for the next
  // frame.
  EXPECT_THAT(log_, ElementsAre("a.Awake", "a.OnEnable"));
  log_.clear();
  runtime_.Frame(0.02f);  // exactly one fixed step
  EXPECT_THAT(log_, ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  log_.clear();
  runtime_.Frame(0.01f);  // no fixed step yet
  EXPECT_THAT(log_, ElementsAre("a.Update", "a.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectSleepsUntilActivatedThenEnablesParentFirst) {
  GameObject& parent = scene_.CreateObject("p");
  parent.SetActive(false);
  GameObject& child = scene_.CreateObject("c", &parent);
  Add(parent, "p");
  Add(child, "c");
  // Nothing wakes under an inactive parent, though the child itself was never switched off.
  EXPECT_TRUE(log_.empty());
  parent.SetActive(true);
  EXPECT_THAT(log_, ElementsAre("p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"));
  log_.clear();
  parent.SetActive(false);
  EXPECT_THAT(log_, ElementsAre("p.OnDisable", "c.OnDisable"));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrStarted) {
  GameObject& go = scene_.CreateObject("a");
  go.SetActive(false);
  Recorder& r = Add(go, "a");
  // Disabled while its object is still inactive, so activation brings Awake but neither OnEnable
  // nor, in the frame after, Start.
  r.SetEnabled(false);
  go.SetActive(true);
  runtime_.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log_), ElementsAre("a.Awake"));
  r.SetEnabled(true);
  runtime_.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log_), ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(LifecycleTest, StartRunsOnceEvenAfterReenabling) {
  GameObject& go = scene_.CreateObject("a");
  Add(go, "a");
  runtime_.Frame(0.016f);
  go.SetActive(false);
  go.SetActive(true);
  runtime_.Frame(0.016f);
  EXPECT_THAT(WithoutFrames(log_),
              ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnEnable"));
}

TEST_F(LifecycleTest, DestructionWaitsForEndOfFrameAndTakesChildren) {
  GameObject& parent = scene_.CreateObject("p");
  GameObject& child = scene_.CreateObject("c", &parent);
  Add(parent, "p");
  Add(child, "c");
  runtime_.Frame(0.016f);
  log_.clear();
  engine::Handle<GameObject> childHandle(child);
  scene_.Destroy(parent);
  EXPECT_TRUE(childHandle);  // still there until the frame ends
  runtime_.Frame(0.016f);
  // No Update is logged for this frame: objects marked for destruction are skipped at once, and
  // their last callbacks come when the frame ends, the parent's before the child's.
  EXPECT_THAT(log_, ElementsAre("p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy"));
  EXPECT_FALSE(childHandle);
  EXPECT_EQ(scene_.objectCount(), 0u);
}

TEST_F(LifecycleTest, ComponentAddedDuringBatchWakesAtEndParentFirst) {
  scene_.BeginBatch();
  GameObject& root = scene_.CreateObject("root");
  GameObject& leaf = scene_.CreateObject("leaf", &root);
  // The leaf's component is added first on purpose: waking follows the hierarchy, not the order of
  // addition.
  Add(leaf, "leaf");
  Add(root, "root");
  EXPECT_TRUE(log_.empty());
  scene_.EndBatch();
  EXPECT_THAT(log_, ElementsAre("root.Awake", "root.OnEnable", "leaf.Awake", "leaf.OnEnable"));
}

// Components that change the scene from inside their callbacks.
class Spawner : public engine::Component {
 public:
  explicit Spawner(std::vector<std::string>& log) : log_(&log) {}
  void Update() override {
    // Spawns once only; a second object would put extra entries into the log the test compares.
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
  // The target is used unchecked, so it must be set before the first frame.
  void Update() override { target->SetActive(false); }
};

TEST_F(LifecycleTest, CreatingDuringUpdateStartsNextFrame) {
  scene_.CreateObject("spawner").AddComponent<Spawner>(log_);
  runtime_.Frame(0.01f);
  // The spawned object wakes within the spawner's Update, but its Start and Update wait for the
  // next frame, even though the current one has phases left to run.
  EXPECT_THAT(log_, ElementsAre("s.Awake", "s.OnEnable"));
  runtime_.Frame(0.005f);  // too short for a fixed step
  EXPECT_THAT(log_, ElementsAre("s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyingAndDeactivatingDuringIterationIsSafe) {
  auto& killer = scene_.CreateObject("killer").AddComponent<SelfDestroyer>();
  engine::Handle<SelfDestroyer> killerHandle(killer);
  GameObject& victim = scene_.CreateObject("victim");
  Add(victim, "v");
  scene_.CreateObject("switch").AddComponent<Deactivator>().target = &victim;
  runtime_.Frame(0.016f);
  runtime_.Frame(0.016f);
  EXPECT_FALSE(killerHandle);
  // Depending on order the victim may update once before it is switched off, never after.
  auto frames = std::count(log_.begin(), log_.end(), "v.Update");
  EXPECT_LE(frames, 1);
  // OnDisable must be the last entry apart from per-frame ones, so no Start follows the
  // switch-off.
  EXPECT_EQ(WithoutFrames(log_).back(), "v.OnDisable");
}

TEST_F(LifecycleTest, DestroyedComponentGetsNoMoreUpdates) {
  GameObject& go = scene_.CreateObject("a");
  Recorder& r = Add(go, "a");
  runtime_.Frame(0.016f);
  // Destroys the component alone; its object lives on and can still be asked for it below.
  scene_.Destroy(r);
  log_.clear();
  runtime_.Frame(0.016f);
  EXPECT_THAT(log_, ElementsAre("a.OnDisable", "a.OnDestroy"));
  EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
}

TEST(Handles, ReadEmptyAfterDestruction) {
  // Declared before the runtime so that it outlives the recorder, which may still write during
  // teardown.
  std::vector<std::string> log;
  Runtime runtime;
  GameObject& go = runtime.scene().CreateObject("a");
  engine::Handle<Recorder> component(go.AddComponent<Recorder>(log, "a"));
  // A handle to a derived class converts to one of its base; both refer to the same component and
  // empty together.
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

// Only Update is overridden here: the scene leaves it out of the other phases.
class UpdateOnly : public engine::Component {
 public:
  UpdateOnly(std::vector<std::string>& log, std::string label)
      : log_(&log), label_(std::move(label)) {}

 protected:
  void Update() override { log_->push_back(label_); }

 private:
  std::vector<std::string>* log_;
  std::string label_;
};

// Components without per-frame work drop out of the frame's phases, and those with work keep
// running in the order they were added, through destruction of many around them (the lists
// close their gaps) and additions after.
TEST_F(LifecycleTest, PhasesKeepTheOrderOfAdditionThroughDestructionAndAdditions) {
  std::vector<std::string> log;
  std::vector<GameObject*> objects;
  for (int i = 0; i < 40; ++i) {
    const std::string name = std::to_string(i);
    GameObject& go = scene_.CreateObject(std::string("o").append(name));
    go.AddComponent<engine::Component>();  // nothing to do in any phase
    go.AddComponent<UpdateOnly>(log, std::to_string(i));
    objects.push_back(&go);
  }
  runtime_.Frame(0.02f);
  runtime_.Frame(0.02f);
  for (int i = 0; i < 40; ++i) {
    // Keeps 1, 5, 9 and so on up to 37, ten of the forty, so the survivors have gaps of three
    // between them.
    if (i % 4 != 1) scene_.Destroy(*objects[static_cast<std::size_t>(i)]);
  }
  runtime_.Frame(0.02f);  // gone at the frame's end
  scene_.CreateObject("late").AddComponent<UpdateOnly>(log, "late");
  // Object 5 is old but this component is new, so "5b" must run after "late": the order is that of
  // the components, not of their objects.
  objects[5]->AddComponent<UpdateOnly>(log, "5b");
  log.clear();
  runtime_.Frame(0.02f);
  EXPECT_THAT(log,
              ElementsAre("1", "5", "9", "13", "17", "21", "25", "29", "33", "37", "late", "5b"));
}

// The scene's structure count moves with everything GetComponent results depend on.
TEST_F(LifecycleTest, StructureVersionChangesWithComponentsParentsAndDestruction) {
  GameObject& a = scene_.CreateObject("a");
  GameObject& b = scene_.CreateObject("b");
  std::uint64_t seen = scene_.structureVersion();
  // Each call also takes the current count as the new baseline, so it reports just what happened
  // since the call before.
  auto changed = [&] {
    const bool moved = scene_.structureVersion() != seen;
    seen = scene_.structureVersion();
    return moved;
  };
  engine::Component& c = a.AddComponent<engine::Component>();
  EXPECT_TRUE(changed());
  b.SetParent(&a);
  EXPECT_TRUE(changed());
  b.SetActive(false);
  a.transform().SetPosition({1.0f, 2.0f, 3.0f});
  // Switching an object off or moving it does not alter which components a lookup finds, so the
  // count stays.
  EXPECT_FALSE(changed());
  scene_.Destroy(c);
  EXPECT_TRUE(changed());
  scene_.FlushDestroyed();
  // Destruction counts twice: when the component is marked, as lookups skip it from then on, and
  // again when the flush really removes it. The reference c must not be used after that.
  EXPECT_TRUE(changed());
  scene_.Destroy(b);
  EXPECT_TRUE(changed());
}

}  // namespace
