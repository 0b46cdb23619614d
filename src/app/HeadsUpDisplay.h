#pragma once

#include <glm/vec2.hpp>

class Level;
class Player;

// The text over the scene: "You won", or "You died" with "Press space to restart", and on
// request three lines of performance statistics in the top-left corner.
class HeadsUpDisplay {
public:
    // Measures the death messages once; text rendering must have been initialised before.
    HeadsUpDisplay();

    // Draws into the bound 1280 x 720 target. The statistics' averages move only on frames that
    // show them; while hidden they are neither updated nor reset.
    void draw(const Player& player, const Level& level, bool performanceStatsEnabled, double dt, int objectsDrawn);

    int smoothedFrameRate() const { return frameRate; }
    float smoothedFrameTime() const { return frameTime; }

private:
    glm::vec2 deadTextSize{0.0f};     // "You died" at scale 1; "You won" is centred with it too
    glm::vec2 restartTextSize{0.0f};  // "Press space to restart" at scale 0.15
    int frameRate = 0;                // frames per second
    float frameTime = 0.0f;           // milliseconds
};

// The statistics are exponential averages giving the newest frame a weight of 0.1, so they
// climb from 0 over the first few dozen frames after they are first shown.

// Frames per second, truncated (never rounded up). A time step of 0 keeps the previous value.
int nextSmoothedFrameRate(int previous, double dt);
// Milliseconds, with the newest frame's time rounded to two decimals (halves away from zero).
float nextSmoothedFrameTime(float previous, double dt);
