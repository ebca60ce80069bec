/*
 * Builds the graph as one string, keeping routes, raisers and listeners in the order they arrive.
 */
#include "app/print_wiring.h"

#include <fmt/format.h>

namespace app {

std::string FormatWiring(const std::vector<scene::ChannelRoute>& routes) {
  std::string out;
  for (const scene::ChannelRoute& route : routes) {
    out += fmt::format("{} ({})\n", route.channel, route.channelClass);
    for (const auto& raiser : route.raisers) {
      out += fmt::format("  raised by {}.{}{}\n", raiser.holder, raiser.field,
                         raiser.instance.empty() ? "" : fmt::format(" ({})", raiser.instance));
    }
    if (route.listeners.empty()) out += "  no listener\n";
    // Counts from 1 again for each channel. The numbers follow route.listeners as it stands, so
    // that list must already be in delivery order.
    int n = 0;
    for (const auto& listener : route.listeners) {
      std::string where;
      if (!listener.templateClass.empty())
        where = fmt::format("  [on each {}, as it is created]", listener.templateClass);
      out += fmt::format("  {}. {}{}\n", ++n, listener.response, where);
    }
  }
  return out;
}

}  // namespace app
