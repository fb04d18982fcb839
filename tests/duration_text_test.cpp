#include "analysis/duration_text.h"

#include <gtest/gtest.h>

TEST(DurationText, ReadsAsMinutesAndSecondsOrHoursPastAnHour)
{
    const struct {
        double seconds;
        const char *text;
    } cases[] = {{0, "0:00.0"},         {8, "0:08.0"},         {6.0667, "0:06.1"},    {59.96, "1:00.0"},
                 {723.44, "12:03.4"},   {3599.94, "59:59.9"},  {3599.96, "1:00:00"}, {4006.0, "1:06:46"},
                 {36000.4, "10:00:00"}, {-1, "0:00.0"}};
    for (const auto &c : cases)
        EXPECT_EQ(durationText(c.seconds), c.text) << c.seconds;
}

TEST(DurationText, TakesTheDecimalSeparatorGiven)
{
    EXPECT_EQ(durationText(723.44, ","), "12:03,4");
    EXPECT_EQ(durationText(0, ","), "0:00,0");
    EXPECT_EQ(durationText(4006.0, ","), "1:06:46");
}
