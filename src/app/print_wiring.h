#pragma once

#include <string>
#include <vector>

#include "scene/channel_wiring.h"

namespace app {

// The resolved channel graph as text, a block per channel asset: its class, who raises it, and
// the responses a raise reaches, numbered in delivery order, marked where they sit on template
// instances.
std::string FormatWiring(const std::vector<scene::ChannelRoute>& routes);

}  // namespace app
