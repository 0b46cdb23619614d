/*
 * Tests the heads-up display's two running averages. nextSmoothedFrameRate gives nine tenths
 * weight to the previous integer rate and one tenth to 1 / dt, then truncates.
 * nextSmoothedFrameTime does the same with the newest frame time in milliseconds, rounded to
 * hundredths. A zero time step leaves both unchanged.
 */
#include <gtest/gtest.h>

#include "app/HeadsUpDisplay.h"

// Time steps are powers of two where the exact arithmetic matters, so 1 / dt and dt x 100000
// are exact and truncation and rounding are what decide the result.

TEST(SmoothedFrameRate, WeighsTheNewestFrameATenthAndTruncates)
{
    // Each case is one step from a previous value, with the reason printed when the step fails.
    struct Case {
        int previous;
        double dt;
        int expected;
        const char* why;
    } cases[] = {
        {0, 1.0 / 64, 6, "first frame shown: a tenth of the true 64"},
        {6, 1.0 / 64, 11, "(54 + 64) / 10 = 11.8 is truncated, not rounded up"},
        {55, 1.0 / 64, 55, "truncation settles below the true rate"},
        {100, 1.0 / 32, 93, "(900 + 32) / 10 = 93.2 on the way down"},
        {42, 0.0, 42, "a zero time step keeps the previous average"},
        {0, 0.25, 0, "(0 + 4) / 10 truncates to 0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextSmoothedFrameRate(c.previous, c.dt), c.expected) << c.why;
}

TEST(SmoothedFrameRate, ClimbsOverTheFirstFrames)
{
    // Starting at 0 and stepping at 128 frames per second: 12.8 truncates to 12, then (108 + 128)
    // / 10 = 23.6 gives 23, and then 33, 42 and 50 follow the same way.
    int rate = 0;
    int seen[5];
    for (int& value : seen)
        value = rate = nextSmoothedFrameRate(rate, 1.0 / 128);
    const int expected[5] = {12, 23, 33, 42, 50};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(seen[i], expected[i]) << "frame " << i;
}

TEST(SmoothedFrameTime, RoundsTheNewestFrameToHundredthsOfAMillisecond)
{
    struct Case {
        float previous;
        double dt;
        float expected;
        const char* why;
    } cases[] = {
        {0.0f, 1.0 / 64, 1.563f, "15.625 ms rounds half away from zero to 15.63"},
        {0.0f, 1.0 / 60, 1.667f, "16.6667 ms rounds to 16.67"},
        {0.0f, 0.0, 0.0f, "a zero time step adds nothing"},
        {10.0f, 1.0 / 64, static_cast<float>((15.63 + 90.0) / 10.0), "previous weighs nine tenths"},
        // Here a double product would give 1.83799994.
        {0.19f, 1.0 / 60, 1.83800006f, "the product by 9 is taken in single precision"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(nextSmoothedFrameTime(c.previous, c.dt), c.expected) << c.why;
}
