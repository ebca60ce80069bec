/*
 * Checks that the timer text rounds seconds up before splitting them, so 90.2 becomes 91 and shows
 * 01:31, and that negative time shows 00:00.
 */
#include "collect/timer_text.h"

#include <gtest/gtest.h>

namespace {

TEST(TimerTextTest, ShowsTheTimeLeftRoundedUpAsMinutesAndSeconds) {
  const std::pair<float, const char*> cases[] = {
      {90.2f, "01:31"}, {59.5f, "01:00"}, {60.0f, "01:00"}, {60.5f, "01:01"},  {30.0f, "00:30"},
      {0.01f, "00:01"}, {0.0f, "00:00"},  {-0.3f, "00:00"}, {600.0f, "10:00"},
  };
  for (const auto& [seconds, text] : cases) EXPECT_EQ(vantrel::TimerText(seconds), text) << seconds;
}

}  // namespace
