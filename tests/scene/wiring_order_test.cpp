// The channel graph that --validate --print-wiring prints is the one the game runs.

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "app/print_wiring.h"
#include "core/channels/event_listener.h"
#include "flow/managers.h"
#include "support/booted_game.h"

namespace scene {
namespace {

TEST(WiringOrderTest, TheGameInitRaiseReachesItsListenersInThePrintedOrder) {
  test_support::BootedGame game;
  ASSERT_TRUE(game.StartGame());
  const std::vector<ChannelRoute> routes = game.content().wiring.Routes();
  const ChannelRoute& init = routes.front();
  ASSERT_EQ(init.channel, "GameInit");

  // A retry sets the level up again; its game-init raise comes a frame later. Each listener of
  // the channel in the scene by then (the new level's included) notes when it is reached.
  auto* channel = game.content().wiring.assets().Find<vantrel::VoidEventChannelAsset>("GameInit");
  engine::Runtime& runtime = game.runtime();
  vantrel::Managers* registry = runtime.scene().FindObjectOfType<vantrel::Managers>();
  registry->Initialize();
  std::vector<std::string> delivered;
  std::set<std::string> inScene;
  for (vantrel::VoidEventListener* listener :
       runtime.scene().FindObjectsOfType<vantrel::VoidEventListener>()) {
    if (listener->channel() != channel) continue;
    inScene.insert(listener->responseName());
    listener->responses().AddPersistent(
        [&delivered, name = listener->responseName()] { delivered.push_back(name); });
  }
  // Listeners of templates with no instance at the moment (no coin in flight) are not there.
  std::vector<std::string> printed;
  for (const ChannelRoute::Listener& listener : init.listeners) {
    if (inScene.count(listener.response)) printed.push_back(listener.response);
  }
  ASSERT_GE(printed.size(), 3u);
  game.Frames(2);
  EXPECT_EQ(delivered, printed);

  const std::string text = app::FormatWiring(routes);
  EXPECT_THAT(text, testing::HasSubstr("GameInit (VoidEventChannel_SO)\n"
                                       "  raised by Managers._OnGameInit_SO_Void\n"
                                       "  1. HoleParent.Init\n"));
  EXPECT_THAT(text, testing::HasSubstr("Level.SetUp  [on each Level, as it is created]\n"));
}

}  // namespace
}  // namespace scene
