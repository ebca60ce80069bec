/*
 * Pins down the delivery rules of Signal and the ownership rules of Connection. An invocation
 * calls persistent responses first and then connected callbacks in order, working from the set
 * that existed when it started, so changes made by a callback show up in later or nested
 * invocations. The order tests are a table of short scripts run through one helper, which logs
 * each callback's name and payload. The tests after it cover scope, moves, a signal destroyed
 * during its own invocation, bulk disconnection and counts.
 */
#include "platform/runtime/signal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using engine::Connection;
using engine::Signal;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

// A signal whose callbacks note "<name><payload>" and may react to one payload by connecting,
// disconnecting or invoking again, so that a case reads as a short script.
class SignalScript {
 public:
  using Action = std::function<void(SignalScript&)>;

  // With no action the response just logs. Otherwise the action runs when the payload equals on,
  // which lets a nested Invoke with another payload pass without recursing forever.
  void Persistent(const std::string& name, int on = 0, Action act = {}) {
    signal.AddPersistent(Respond(name, on, std::move(act)));
  }
  void Connect(const std::string& name, int on = 0, Action act = {}) {
    // Reusing a name assigns over the stored Connection, which ends the earlier one if it was
    // still live.
    connections_[name] = signal.Connect(Respond(name, on, std::move(act)));
  }
  // A name not yet in the map gets an empty Connection here, and disconnecting that changes
  // nothing.
  void Disconnect(const std::string& name) { connections_[name].Disconnect(); }

  Signal<int> signal;
  std::vector<std::string> log;

 private:
  Signal<int>::Call Respond(const std::string& name, int on, Action act) {
    // The callback captures this, so the script has to stay at one address while its signal is in
    // use.
    return [this, name, on, act](int payload) {
      // Logged before the action runs, so entries from a nested invocation come after the entry
      // that caused it.
      log.push_back(name + std::to_string(payload));
      if (act && payload == on) act(*this);
    };
  }

  // Declared after signal and log, so the connections are ended first, while the signal still
  // exists.
  std::map<std::string, Connection> connections_;
};

// One script: arrange sets up the callbacks, the payloads are invoked in turn, and the log must
// equal expected exactly.
struct OrderCase {
  const char* name;
  std::function<void(SignalScript&)> arrange;
  std::vector<int> invocations;
  std::vector<std::string> expected;
};

// GoogleTest finds this by its name and uses it to print the parameter; without it a failure would
// show the struct's raw bytes.
void PrintTo(const OrderCase& c, std::ostream* out) {
  *out << c.name;
}

class SignalOrderTest : public testing::TestWithParam<OrderCase> {};

TEST_P(SignalOrderTest, DeliversInOrderToTheSetTakenWhenTheInvocationStarts) {
  const OrderCase& c = GetParam();
  SignalScript script;
  c.arrange(script);
  for (int payload : c.invocations) script.signal.Invoke(payload);
  EXPECT_THAT(script.log, ElementsAreArray(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SignalOrderTest,
    testing::Values(OrderCase{"PersistentFirstThenConnectedInOrder",
                              [](SignalScript& s) {
                                // Persistent and connected callbacks are added alternately to show
                                // that the two groups are kept apart: q comes before b although it
                                // was added later.
                                s.Persistent("p");
                                s.Connect("b");
                                s.Persistent("q");
                                s.Connect("a");
                              },
                              {1},
                              {"p1", "q1", "b1", "a1"}},
                    OrderCase{"ReconnectedMovesToTheEnd",
                              [](SignalScript& s) {
                                s.Connect("a");
                                s.Connect("b");
                                s.Disconnect("a");
                                // A new connection does not get the old place back, so the second
                                // invocation order is b, then a.
                                s.Connect("a");
                              },
                              {1},
                              {"b1", "a1"}},
                    OrderCase{"ConnectedDuringInvocationOnlyGetsLaterOnes",
                              [](SignalScript& s) {
                                // c joins while payload 1 is being delivered and is left out of
                                // it, so there is no "c1".
                                s.Connect("a", 1, [](SignalScript& run) { run.Connect("c"); });
                              },
                              {1, 2},
                              {"a1", "a2", "c2"}},
                    OrderCase{"ConnectedDuringInvocationGetsANestedOne",
                              [](SignalScript& s) {
                                s.Connect("a", 1, [](SignalScript& run) {
                                  run.Connect("c");
                                  // The nested call takes a fresh set that includes c and finishes
                                  // completely before the outer one continues, giving a2, b2, c2
                                  // and then b1. The outer set predates c, so "c1" is missing.
                                  run.signal.Invoke(2);
                                });
                                s.Connect("b");
                              },
                              {1},
                              {"a1", "a2", "b2", "c2", "b1"}},
                    OrderCase{"ConnectedByAPersistentResponseOnlyGetsLaterOnes",
                              [](SignalScript& s) {
                                // Persistent responses run before connected ones, yet c still
                                // misses payload 1. The set of connections is therefore fixed
                                // before the first persistent response is called.
                                s.Persistent("p", 1, [](SignalScript& run) { run.Connect("c"); });
                              },
                              {1, 2},
                              {"p1", "p2", "c2"}},
                    OrderCase{"DisconnectedLaterInTheListStillGetsTheCurrentOne",
                              [](SignalScript& s) {
                                // b is disconnected before its turn but belongs to the set already
                                // taken, so it still logs "b1" and is gone for payload 2.
                                s.Connect("a", 1, [](SignalScript& run) { run.Disconnect("b"); });
                                s.Connect("b");
                              },
                              {1, 2},
                              {"a1", "b1", "a2"}},
                    OrderCase{"DisconnectedEarlierInTheListIsNotCalledAgain",
                              [](SignalScript& s) {
                                s.Connect("a");
                                s.Connect("b", 1, [](SignalScript& run) { run.Disconnect("a"); });
                              },
                              {1, 2},
                              {"a1", "b1", "b2"}},
                    OrderCase{"DisconnectingItselfKeepsTheRestGoing",
                              [](SignalScript& s) {
                                // Removing the entry being called must not shift the list under
                                // the loop; b still gets its turn.
                                s.Connect("a", 1, [](SignalScript& run) { run.Disconnect("a"); });
                                s.Connect("b");
                              },
                              {1, 2},
                              {"a1", "b1", "b2"}},
                    OrderCase{"DisconnectedByAPersistentResponseStillGetsTheCurrentOne",
                              [](SignalScript& s) {
                                s.Persistent("p", 1,
                                             [](SignalScript& run) { run.Disconnect("a"); });
                                s.Connect("a");
                              },
                              {1, 2},
                              {"p1", "a1", "p2"}},
                    // The nested invocation starts after the disconnect, so it leaves b out; the
                    // outer one started before it and still reaches b.
                    OrderCase{"NestedInvocationAfterADisconnectLeavesItOut",
                              [](SignalScript& s) {
                                s.Connect("a", 1, [](SignalScript& run) {
                                  run.Disconnect("b");
                                  run.signal.Invoke(2);
                                });
                                s.Connect("b");
                              },
                              {1, 3},
                              {"a1", "a2", "b1", "a3"}},
                    OrderCase{"DisconnectedAndReconnectedDuringInvocation",
                              [](SignalScript& s) {
                                // The old b still receives payload 1. The new b has to wait for
                                // payload 2 and is then last, behind c.
                                s.Connect("a", 1, [](SignalScript& run) {
                                  run.Disconnect("b");
                                  run.Connect("b");
                                });
                                s.Connect("b");
                                s.Connect("c");
                              },
                              {1, 2},
                              {"a1", "b1", "c1", "a2", "c2", "b2"}}),
    [](const testing::TestParamInfo<OrderCase>& param) { return param.param.name; });

TEST(SignalConnection, GoingOutOfScopeDisconnects) {
  Signal<> signal;
  int calls = 0;
  {
    // The Connection must be kept in a named variable; a discarded result would be destroyed at
    // once and end the connection before Invoke.
    const Connection scoped = signal.Connect([&] { ++calls; });
    EXPECT_EQ(signal.connectionCount(), 1u);
    signal.Invoke();
  }
  EXPECT_EQ(signal.connectionCount(), 0u);
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(SignalConnection, MovingKeepsItAndAssigningOverOneEndsTheOldOne) {
  Signal<> signal;
  std::string log;
  Connection first = signal.Connect([&] { log += "1"; });
  Connection moved = std::move(first);
  // The moved-from object is read on purpose: it must report itself as disconnected, not keep a
  // second hold on the callback.
  EXPECT_FALSE(first.connected());
  EXPECT_TRUE(moved.connected());
  first.Disconnect();  // the moved-from one owns nothing
  signal.Invoke();
  EXPECT_EQ(log, "1");

  // The right side connects first and the assignment then ends the old connection, so the count is
  // back at 1 and the next invocation appends just "2".
  moved = signal.Connect([&] { log += "2"; });
  EXPECT_EQ(signal.connectionCount(), 1u);
  signal.Invoke();
  EXPECT_EQ(log, "12");
}

TEST(SignalConnection, DisconnectingTwiceOrAnEmptyOneChangesNothing) {
  Signal<> signal;
  int calls = 0;
  Connection kept = signal.Connect([&] { ++calls; });
  Connection ended = signal.Connect([&] { ++calls; });
  ended.Disconnect();
  ended.Disconnect();
  // A default-constructed Connection belongs to no signal, and disconnecting it must be possible
  // all the same.
  Connection().Disconnect();
  EXPECT_FALSE(ended.connected());
  EXPECT_TRUE(kept.connected());
  EXPECT_EQ(signal.connectionCount(), 1u);
  signal.Invoke();
  EXPECT_EQ(calls, 1);
}

TEST(SignalConnection, OutlivingItsSignalIsHarmless) {
  auto signal = std::make_unique<Signal<int>>();
  Connection orphan = signal->Connect([](int) {});
  // The signal goes first here, so the Connection must be able to notice that instead of following
  // a pointer to freed memory.
  signal.reset();
  EXPECT_FALSE(orphan.connected());
  orphan.Disconnect();
  orphan.Disconnect();
}

TEST(SignalLifetime, ASignalEndedByItsOwnCallbackFinishesTheInvocation) {
  auto signal = std::make_unique<Signal<>>();
  std::vector<std::string> log;
  signal->AddPersistent([&] { log.push_back("persistent"); });
  const Connection ender = signal->Connect([&] {
    log.push_back("ender");
    // This destroys the signal while its Invoke is still on the stack. The callbacks and the list
    // being walked must stay alive without it until the invocation is over.
    signal.reset();
  });
  const Connection after = signal->Connect([&] { log.push_back("after"); });
  signal->Invoke();
  EXPECT_THAT(log, ElementsAre("persistent", "ender", "after"));
  // Being called does not mean still being connected: the signal's end had already closed this
  // connection.
  EXPECT_FALSE(after.connected());
}

TEST(SignalLifetime, ACallbackOwningAConnectionToItsOwnSignalMayBeDropped) {
  Signal<> signal;
  Connection first = signal.Connect([] {});
  // The Connection is shared so that the callback below can hold it and become its last owner.
  auto owned = std::make_shared<Connection>(signal.Connect([] {}));
  Connection owner = signal.Connect([owned] {});
  owned.reset();  // now only the owner's callback holds it
  EXPECT_EQ(signal.connectionCount(), 3u);
  first.Disconnect();
  // Dead slots now outnumber live ones: the owner's callback is dropped, and ends the connection
  // it owns as it goes.
  owner.Disconnect();
  EXPECT_EQ(signal.connectionCount(), 0u);
  signal.Invoke();
}

TEST(SignalDisconnect, ManyEndedDuringOneInvocationStillReceiveItAndNoneAfter) {
  Signal<int> signal;
  std::vector<int> calls(100, 0);
  std::vector<Connection> connections;
  connections.push_back(signal.Connect([&](int) {
    // Starts at 1 so that the callback spares its own connection. The vector is captured by
    // reference and read when the signal is invoked, by which time all 100 entries are in it.
    for (std::size_t i = 1; i < connections.size(); ++i) connections[i].Disconnect();
  }));
  for (std::size_t i = 1; i < calls.size(); ++i) {
    // i is captured by value, because each callback must keep its own index after the loop has
    // moved on.
    connections.push_back(signal.Connect([&calls, i](int) { ++calls[i]; }));
  }
  signal.Invoke(1);
  EXPECT_EQ(signal.connectionCount(), 1u);
  signal.Invoke(2);
  // One call each: the 99 callbacks were still served by the invocation that disconnected them and
  // skipped by the second.
  for (std::size_t i = 1; i < calls.size(); ++i) EXPECT_EQ(calls[i], 1) << "callback " << i;
}

TEST(SignalDisconnect, KeepsTheOrderOfTheRestWhateverIsRemoved) {
  Signal<> signal;
  std::string log;
  std::vector<Connection> connections;
  for (char name = 'a'; name <= 'j'; ++name) {
    connections.push_back(signal.Connect([&log, name] { log += name; }));
  }
  // Removes a, c, d, f, g and i, more than half of the ten. The gaps must close without reordering
  // b, e, h and j, and k then joins at the end.
  for (std::size_t i : {0u, 2u, 3u, 5u, 6u, 8u}) connections[i].Disconnect();
  connections.push_back(signal.Connect([&log] { log += 'k'; }));
  signal.Invoke();
  EXPECT_EQ(log, "behjk");
  EXPECT_EQ(signal.connectionCount(), 5u);
}

TEST(SignalCounts, CountPersistentResponsesAndLiveConnectionsAndSkipEmptyCalls) {
  Signal<const std::string&> signal;
  std::vector<std::string> got;
  signal.AddPersistent([&](const std::string& s) { got.push_back("p " + s); });
  // An empty callable is ignored and not stored, so Invoke does not try to call it and the counts
  // below stay at 1.
  signal.AddPersistent({});
  const Connection empty = signal.Connect({});
  EXPECT_FALSE(empty.connected());
  const Connection live = signal.Connect([&](const std::string& s) { got.push_back("c " + s); });
  EXPECT_EQ(signal.persistentCount(), 1u);
  EXPECT_EQ(signal.connectionCount(), 1u);
  // The literal becomes a temporary string that lives until Invoke returns, long enough for both
  // callbacks to read it by reference.
  signal.Invoke("go");
  EXPECT_THAT(got, ElementsAre("p go", "c go"));
}

TEST(SignalCounts, AnInvocationWithNothingBoundDoesNothing) {
  Signal<int> signal;
  signal.Invoke(1);
  EXPECT_EQ(signal.connectionCount(), 0u);
  EXPECT_EQ(signal.persistentCount(), 0u);
}

}  // namespace
