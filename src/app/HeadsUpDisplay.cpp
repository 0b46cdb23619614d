/*
 * Draws the centred win or death message and, when asked, three lines of smoothed statistics, into
 * the bound heads-up target. The constructor measures the death messages once, so it needs text
 * rendering set up first. Each shown frame moves the frame rate and frame time averages through
 * the two free functions.
 */
#include "app/HeadsUpDisplay.h"

#include <cmath>
#include <cstdio>

#include "gameplay/Player.h"
#include "text/TextRendering.h"
#include "world/Level.h"

namespace {

const glm::vec3 textColour{0.8f, 0.8f, 0.8f};
const char* deadText = "You died";
const char* restartText = "Press space to restart";
constexpr float restartScale = 0.15f;
constexpr float statisticsScale = 0.1f;

glm::vec2 extents(const char* text, float scale)
{
    const glm::vec3 size = measureText(text, scale);
    return {size.x, size.y};
}

}  // namespace

HeadsUpDisplay::HeadsUpDisplay()
    : deadTextSize(extents(deadText, 1.0f)), restartTextSize(extents(restartText, restartScale))
{
}

void HeadsUpDisplay::draw(const Player& player, const Level& level, bool performanceStatsEnabled, double dt,
                          int objectsDrawn)
{
    // "You won" uses the size of "You died", so it shares that text's left edge and height rather
    // than being centred on its own width.
    const float messageX = 640.0f - deadTextSize.x * 0.5f;
    const float messageY = 360.0f - deadTextSize.y * 0.5f;
    if (player.hasWon()) {
        renderText("You won", messageX, messageY, 1.0f, textColour);
    } else if (player.body.dead) {
        renderText(deadText, messageX, messageY, 1.0f, textColour);
        // The restart line sits two of its own heights below the message's y, since y grows
        // upwards (the statistics sit at 700 near the top).
        renderText(restartText, 640.0f - restartTextSize.x * 0.5f, messageY - restartTextSize.y * 2.0f,
                   restartScale, textColour);
    }
    if (!performanceStatsEnabled)
        return;
    frameRate = nextSmoothedFrameRate(frameRate, dt);
    frameTime = nextSmoothedFrameTime(frameTime, dt);
    // Written into a buffer on the stack, so showing the statistics allocates nothing; "%f" is the
    // form std::to_string gives a float.
    char line[64];
    std::snprintf(line, sizeof line, "fps: %d", frameRate);
    renderText(line, 0.0f, 700.0f, statisticsScale, textColour);
    std::snprintf(line, sizeof line, "frametime (ms): %f", static_cast<double>(frameTime));
    renderText(line, 0.0f, 670.0f, statisticsScale, textColour);
    std::snprintf(line, sizeof line, "Objects drawn: %d/%d", objectsDrawn, level.objectCount());
    renderText(line, 0.0f, 640.0f, statisticsScale, textColour);
}

int nextSmoothedFrameRate(int previous, double dt)
{
    if (dt == 0.0)
        return previous;
    // Example: previous 60, dt 0.02 gives (540 + 50) / 10 = 59, the cast dropping any fraction.
    return static_cast<int>((previous * 9 + 1.0 / dt) / 10.0);
}

float nextSmoothedFrameTime(float previous, double dt)
{
    // Example: dt 0.0166667 gives round(1666.67) / 100 = 16.67 ms; from previous 0 the result is
    // (16.67 + 0) / 10 = 1.667.
    const double milliseconds = std::round(dt * 100000.0) / 100.0;
    return static_cast<float>((milliseconds + static_cast<double>(previous * 9.0f)) / 10.0);
}
