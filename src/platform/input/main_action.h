#pragma once

#include "platform/runtime/component.h"

namespace engine {

// Marks a screen's main action: what space, Enter and a gamepad's A press while it shows,
// wherever the mouse pointer is (Input::MainActionShowing says when it shows and which mark wins
// when several do). On a UI object it is the button on the object or the first one under it that
// can be pressed, so a hint's overlay marks whichever button it lifts into itself; on a scene
// object it is the object itself, tapped where the camera shows it.
class MainAction : public Component {};

}  // namespace engine
