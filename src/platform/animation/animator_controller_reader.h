#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/store/json_reader.h"

namespace engine {

// Reads a state machine from its JSON description (a data asset or part of a template):
//   {"name": "fighter",
//    "parameters": [{"name": "Speed", "type": "float", "default": 0}, {"name": "Fight", "type":
//    "trigger"}], "layers": [{"name": "Base", "default": "Idle",
//                "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1,
//                            "transitions": [{"to": "Run", "exitTime": 0.5,
//                                             "conditions": [{"parameter": "Speed", "mode":
//                                             "greater", "threshold": 0.1}]}],
//                            "events": [{"time": 0.2, "function": "InvokeEvent", "int": 0}]}],
//                "anyState": [...transitions...]}]}
// Types: float, int, bool, trigger. Modes: if, ifNot, greater, less, equals, notEqual. Optional:
// "default", "loop" (true), "speed" (1), "exitTime", "threshold" (0), "int" (0), "transitions",
// "events", "anyState". A wrong shape, an unknown type or mode, a duplicate name, or a transition
// or condition that names nothing throws DataError naming the file and the field.
AnimatorController ReadAnimatorController(const JsonReader& reader);

}  // namespace engine
