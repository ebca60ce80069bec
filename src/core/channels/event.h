#pragma once

#include "platform/runtime/signal.h"

namespace vantrel {

// The typed events of the channel family are the engine's signal: responses stored with the
// asset or the listener that owns it (bound where the scene is built), then the listeners'
// forwarders, connected while they are enabled.
template <class... Args>
using Event = engine::Signal<Args...>;

}  // namespace vantrel
