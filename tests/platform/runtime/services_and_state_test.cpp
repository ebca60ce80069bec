// Services and run states are found by their type, each runtime with its own.

#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/runtime.h"

namespace {

struct Audio {
  int volume = 0;
};
struct Store {
  std::string name;
};
struct Session {
  int level = 0;
  // Points at a flag outside the object, so a test can still read it after the destructor has run;
  // left null, the destructor reports nothing.
  bool* destroyed = nullptr;
  ~Session() {
    if (destroyed) *destroyed = true;
  }
};

TEST(RuntimeServices, EachTypeHasItsOwnServiceInEachRuntime) {
  engine::Runtime a;
  engine::Runtime b;
  Audio audio;
  Store store{"prefs"};
  EXPECT_EQ(a.GetService<Audio>(), nullptr) << "nothing registered yet";
  // The service is registered by address and the same address comes back, so the object must
  // outlive its use through the runtime.
  a.SetService(&audio);
  EXPECT_EQ(a.GetService<Audio>(), &audio);
  EXPECT_EQ(a.GetService<Store>(), nullptr) << "another type is not the one registered";
  EXPECT_EQ(b.GetService<Audio>(), nullptr) << "another runtime does not share it";
  b.SetService(&store);
  EXPECT_EQ(b.GetService<Store>(), &store);
  EXPECT_EQ(a.GetService<Store>(), nullptr);
  // The type has to be spelled out because nullptr carries none to deduce; storing null clears the
  // entry.
  a.SetService<Audio>(nullptr);
  EXPECT_EQ(a.GetService<Audio>(), nullptr) << "taken away again";
}

TEST(RuntimeServices, AMissingRequiredServiceNamesTheTypeAndWhoNeedsIt) {
  engine::Runtime runtime;
  try {
    runtime.RequireService<Store>("the shop");
    FAIL() << "no throw";
  } catch (const engine::MissingService& e) {
    // The test looks for fragments and not the whole text, since the way a type's name is printed
    // can differ between compilers.
    const std::string message = e.what();
    EXPECT_NE(message.find("the shop"), std::string::npos) << message;
    EXPECT_NE(message.find("Store"), std::string::npos) << message;
  }
  Store store;
  runtime.SetService(&store);
  EXPECT_EQ(&runtime.RequireService<Store>("the shop"), &store);
}

TEST(RuntimeState, MadeOnceForEachRuntimeAndGoneWithIt) {
  bool destroyed = false;
  // Declared outside the inner block, so it is still alive when the first runtime and its state
  // are destroyed.
  engine::Runtime other;
  {
    engine::Runtime runtime;
    Session& session = runtime.State<Session>();
    session.destroyed = &destroyed;
    session.level = 4;
    EXPECT_EQ(&runtime.State<Session>(), &session) << "the same object on every call";
    // The state is created on first request and returned by reference, so the level set through
    // session is visible in later calls.
    EXPECT_EQ(runtime.State<Session>().level, 4);
    EXPECT_NE(&other.State<Session>(), &session) << "another runtime has its own";
    EXPECT_EQ(other.State<Session>().level, 0);
    EXPECT_EQ(runtime.State<Audio>().volume, 0) << "another type starts fresh";
    EXPECT_FALSE(destroyed);
  }
  // The closing brace destroyed the runtime, and the flag shows that its Session went with it.
  EXPECT_TRUE(destroyed);
}

}  // namespace
