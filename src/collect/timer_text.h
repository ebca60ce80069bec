#pragma once

#include <string>

namespace vantrel {

// The level timer's text: the time left rounded up to whole seconds, as minutes and seconds in
// "{0:00}:{1:00}" (90.2 s shows 01:31, 59.5 s shows 01:00, 0 shows 00:00).
std::string TimerText(float remainingSec);

}  // namespace vantrel
