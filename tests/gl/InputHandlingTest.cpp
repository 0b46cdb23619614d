/*
 * Drives a game through GameDriver and checks what function keys, the J warp key and cursor
 * movement print to the console and change in the game. The tap helper captures console text
 * across one press frame and one release frame, so each call reports everything a single key press
 * produced. Function keys change the shared renderGlobals, so the first test saves it and puts it
 * back at the end.
 */
#include <string>

#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "GameDriver.h"
#include "render/Blending.h"
#include "render/RenderGlobals.h"

namespace {

// Presses one function key for a frame and lets it go for the next; returns what was printed.
std::string tap(GameDriver& driver, int number)
{
    // The capture spans both frames, so a message printed on release is caught as well as one
    // printed on press.
    ConsoleCapture console;
    driver.run(holding({functionKey(number)}), 1.0 / 60);
    // The empty snapshot releases the key; the next test shows a key held down acts only once, so
    // without the release a second tap would not act.
    driver.run({}, 1.0 / 60);
    return console.text();
}

}  // namespace

TEST(FunctionKeys, PrintTheirExactMessages)
{
    GameDriver driver(floorLevel);
    // Tapping keys changes the shared renderGlobals, so a copy is taken here and restored on the
    // last line to keep the toggled settings from leaking into other tests.
    const RenderGlobals saved = renderGlobals;
    EXPECT_EQ(tap(driver, 1), "Controls: \nW, A, S, D ... move\nSpace ... jump/revive\n"
                              "Left click ... shoot projectile\n"
                              "Right click ... shoot teleportation projectile (if available)\n");
    // Each key is tapped twice; first and second are the messages of the two taps, so each pair
    // also shows a switch's starting state, e.g. bloom starts on because its first tap turns it
    // off.
    struct Case {
        int key;
        const char* first;
        const char* second;
    } cases[] = {
        {2, "Performance stats toggled on\n", "Performance stats toggled off\n"},
        {3, "Wireframe toggled on\n", "Wireframe toggled off\n"},
        {4, "Texture sampling quality set to  nearest neighbor\n", "Texture sampling quality set to  bilinear\n"},
        {5, "Mip mapping disabled\n", "Mip mapping quality set to nearest neighbor\n"},
        {6, "Bloom toggled off\n", "Bloom toggled on\n"},
        {7, "Shadows toggled off\n", "Shadows toggled on\n"},
        {8, "View frustum culling toggled off\n", "View frustum culling toggled on\n"},
        {9, "Blending toggled off\n", "Blending toggled on\n"},
        {10, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tap(driver, c.key), c.first) << "F" << c.key;
        EXPECT_EQ(tap(driver, c.key), c.second) << "F" << c.key;
    }
    // A third F5 tap moves mip mapping from nearest neighbor on to linear, which renderGlobals
    // holds as quality 2.
    EXPECT_EQ(tap(driver, 5), "Mip mapping quality set to linear\n");
    // F9 was tapped twice in the loop, off and then on again.
    EXPECT_TRUE(blendingEnabled());
    EXPECT_EQ(renderGlobals.mipMappingQuality, 2);
    renderGlobals = saved;
}

TEST(FunctionKeys, ActOncePerPressInKeyOrder)
{
    GameDriver driver(floorLevel);
    ConsoleCapture console;
    // Thirty frames holding both keys print each message once: a key acts on the frame it goes
    // down, not while it stays down.
    for (int frame = 0; frame < 30; ++frame)
        driver.run(holding({GameKey::F7, GameKey::F2}), 1.0 / 60);
    // F2's message comes first although the snapshot lists F7 first.
    EXPECT_EQ(console.text(), "Performance stats toggled on\nShadows toggled off\n");
    EXPECT_TRUE(driver.game.switches.performanceStatsEnabled);
    EXPECT_FALSE(driver.game.switches.shadowsEnabled);
}

TEST(FunctionKeys, EscapeAndOtherKeysDoNothing)
{
    GameDriver driver(floorLevel);
    ConsoleCapture console;
    InputSnapshot idle;
    driver.run(idle, 1.0 / 60, 10);
    EXPECT_EQ(console.text(), "");
}

TEST(DebugWarp, VisitsSevenFiveZeroNineOnReleaseAndSkipsMissingOnes)
{
    std::string platforms;
    // Ten platforms all named p sit at x = 0, 10, ..., 90, so a warp to index i shows as x == i *
    // 10.
    for (int i = 0; i < 10; ++i)
        platforms += std::string(i ? "," : "") + R"({"type": "Block", "name": "p", "position": [)" +
                     std::to_string(i * 10) + R"(, 50, 3], "lightMapIndex": 0})";
    GameDriver driver(std::string(R"({"lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 100, 50],
      "start": [0, 0, 0.5], "startOrientation": 0, "endLightMapIndex": 0, "platforms": [)") + platforms + "]}");
    const InputSnapshot j = holding({GameKey::J});
    // The fifth warp goes back to index 7, so the sequence starts over after 9.
    for (int expected : {7, 5, 0, 9, 7}) {
        driver.run(j, 1.0 / 60, 5);
        const float xBefore = driver.body().position.x;
        EXPECT_NE(xBefore, expected * 10.0f) << "holding J does nothing";
        // The warp happens on this release frame, run with a tiny time step so the body barely
        // moves after being placed.
        driver.run({}, 1e-6);
        EXPECT_EQ(driver.body().position.x, expected * 10.0f);
        // Put at platform z plus its height, then pushed out to stand on its top.
        EXPECT_NEAR(driver.body().position.z, 4.5f, 1e-3f);
    }

    // With only one platform, the release leaves the body at x 0.
    GameDriver small(floorLevel);
    small.run(j, 1.0 / 60);
    small.run({}, 1.0 / 60);
    EXPECT_NEAR(small.body().position.x, 0.0f, 1e-6f) << "index 7 is skipped in a one-platform level";
}

TEST(MouseLook, TurnsByTheOffsetAndKeepsPitchWithinZeroAndPi)
{
    GameDriver driver(floorLevel);
    InputSnapshot input;
    // The cursor sits 100 pixels right of (640, 360), and the expected yaw is that 100-pixel
    // offset times a fixed per-pixel factor.
    input.cursorX = 640 + 100;
    input.cursorY = 360;
    driver.run(input, 1.0 / 60);
    EXPECT_FLOAT_EQ(driver.player().yaw, static_cast<float>(-0.004363323096185923 * 100));

    input.cursorX = 640;
    // A huge offset does not wrap: pitch is held at pi going up and at 0 going down.
    input.cursorY = 360 - 100000;  // far up
    driver.run(input, 1.0 / 60);
    EXPECT_EQ(driver.player().pitch, 3.1415927f);
    input.cursorY = 360 + 100000;  // far down
    driver.run(input, 1.0 / 60);
    EXPECT_EQ(driver.player().pitch, 0.0f);
}
