/*
 * Gathers the headers and the gtest fixture that the collect tests share when they drive a booted
 * game.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "collect/hole_controller.h"
#include "collect/hole_parent.h"
#include "collect/level.h"
#include "collect/obstacle.h"
#include "flow/game_manager.h"
#include "flow/level_manager.h"
#include "flow/managers.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/store/preference_store.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"
#include "support/booted_game.h"

namespace collect_test {

using test_support::BootedGame;

// The game headless, a fresh run for every test.
class GameTest : public testing::Test {
 protected:
  // Constructed with the fixture, so a derived SetUp can already call StartGame on it, and
  // destroyed with it after the test.
  BootedGame game_;
};

}  // namespace collect_test
