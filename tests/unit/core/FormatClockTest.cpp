// The mission clock's text at the edges the label can meet: a time limit that is not a whole number of
// seconds, the last fraction of a second, the time out, and values no level sets.
#include <gtest/gtest.h>

#include <limits>

#include "core/Log.h"

namespace cd {
namespace {

TEST(FormatClockTest, ShowsMinutesAndSecondsCountedUpToTheNextWholeSecond) {
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {110.9998f, "1:51"}, {111.0f, "1:51"},
        {59.01f, "1:00"},    {9.0f, "0:09"},
        {0.2f, "0:01"},      {0.0f, "0:00"},
        {-2.5f, "0:00"},     {600.0f, "10:00"},
        {1e9f, "1440:00"},   {std::numeric_limits<float>::quiet_NaN(), "0:00"},
    };
    char buffer[32];
    for (const auto& c : cases)
        EXPECT_EQ(FormatClock(c.seconds, buffer), c.text) << c.seconds;
}

}  // namespace
}  // namespace cd
