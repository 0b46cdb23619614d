#pragma once

#include <array>
#include <cstddef>

// The keys the game listens to, in the order the function keys are handled.
enum class GameKey { W, A, S, D, Space, J, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, Count };

// What the keyboard and mouse say at the start of one frame. The frame loop fills it by polling
// the window; a test fills it by hand.
struct InputSnapshot {
    std::array<bool, static_cast<size_t>(GameKey::Count)> keys{};
    bool leftButton = false;
    bool rightButton = false;
    double cursorX = 640.0;  // window pixels; the cursor is put back at the centre every frame
    double cursorY = 360.0;

    bool pressed(GameKey key) const { return keys[static_cast<size_t>(key)]; }
    void press(GameKey key, bool down = true) { keys[static_cast<size_t>(key)] = down; }
};

constexpr GameKey functionKey(int number)  // 1 to 10
{
    return static_cast<GameKey>(static_cast<int>(GameKey::F1) + number - 1);
}
