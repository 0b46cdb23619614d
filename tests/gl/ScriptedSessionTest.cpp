// A long session on the shipped level, played through the real game's frames: walking, jumping
// and shooting several times a second, the teleport plate and teleport shots, falling to death
// and reviving, and every function key, with now and then a rendered frame. Through it all the
// world stays finite, the shot lists stay short, and the console shows only the keys' messages.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "FiniteState.h"
#include "GameDriver.h"
#include "gameplay/ParticleSystem.h"
#include "render/Blending.h"
#include "render/RenderGlobals.h"

namespace {

constexpr double frame = 1.0 / 60;

std::string shippedLevel()
{
    std::ifstream file(std::string(VELLMORA_DATA_DIR) + "/levels/level1.vml");
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Every line a function key may print.
const std::set<std::string> toggleLines = {
    "Controls: ", "W, A, S, D ... move", "Space ... jump/revive", "Left click ... shoot projectile",
    "Right click ... shoot teleportation projectile (if available)",
    "Performance stats toggled on", "Performance stats toggled off", "Wireframe toggled on", "Wireframe toggled off",
    "Texture sampling quality set to  nearest neighbor", "Texture sampling quality set to  bilinear",
    "Mip mapping quality set to nearest neighbor", "Mip mapping quality set to linear", "Mip mapping disabled",
    "Bloom toggled on", "Bloom toggled off", "Shadows toggled on", "Shadows toggled off",
    "View frustum culling toggled on", "View frustum culling toggled off", "Blending toggled on",
    "Blending toggled off",
};

// Plays the session and keeps count of what happened in it.
class Session {
public:
    Session() : driver(shippedLevel(), FixtureShapes::Shipped) {}

    // One frame with `input`; every 200th is rendered. Also notes deaths, revivals and teleports,
    // and checks the world after the frame.
    void play(InputSnapshot input)
    {
        const bool wasDead = driver.body().dead;
        if (wasDead) {
            input = {};
            input.press(GameKey::Space, true);  // revive at once
        }
        const glm::vec3 before = driver.body().position;
        ++frames;
        // On the software renderer, anisotropic filtering without mipmaps (after F5 turns them
        // off) can take minutes for one frame at some views: nothing is drawn while they are off.
        const bool rendered = frames % 200 == 0 && renderGlobals.mipMappingQuality != 0;
        driver.run(input, frame, 1, rendered ? FrameParts::SimulationAndRendering : FrameParts::SimulationOnly);
        if (input.leftButton)
            shootHeld = true;
        else if (shootHeld) {
            shootHeld = false;
            ++shotsFired;
        }
        deaths += !wasDead && driver.body().dead;
        revivals += wasDead && !driver.body().dead;
        // Walking, falling and jumping move the body less than a unit per frame; only a warp, a
        // revival or a teleport moves it further, and only a teleport without the first two.
        if (!wasDead && !input.pressed(GameKey::J) && !warpReleased(input) &&
            glm::distance(before, driver.body().position) > 1.0f)
            ++teleports;
        jHeld = input.pressed(GameKey::J);
        check();
    }

    void play(const InputSnapshot& input, int count)
    {
        for (int i = 0; i < count; ++i)
            play(input);
    }

    void tap(GameKey key)
    {
        play(holding({key}));
        play({});
    }

    void click(bool left, bool right, double cursorY = 360.0)
    {
        InputSnapshot input;
        input.leftButton = left;
        input.rightButton = right;
        input.cursorY = cursorY;
        play(input);
        play({});
    }

    void check()
    {
        const auto faults = FiniteState::faultsIn(driver.player(), driver.level(), particles.simulation());
        ASSERT_TRUE(faults.empty()) << "frame " << frames << ": " << faults.front();
        longestShotList = std::max(longestShotList, driver.body().projectiles.size());
        if (const auto* teleport = dynamic_cast<const TeleportProjectileAbility*>(driver.body().ability.get()))
            longestShotList = std::max(longestShotList, teleport->shots().size());
    }

    bool warpReleased(const InputSnapshot& input) const { return jHeld && !input.pressed(GameKey::J); }

    GameDriver driver;
    int frames = 0;
    int shotsFired = 0;
    int deaths = 0;
    int revivals = 0;
    int teleports = 0;
    std::size_t longestShotList = 0;

private:
    bool shootHeld = false;
    bool jHeld = false;
};

// Random play: holds a random mix of movement keys for a random while, jumps now and then,
// clicks the left button four times a second and sometimes the right one, turns with the mouse,
// and every few seconds taps a function key or warps.
InputSnapshot randomInput(std::mt19937& random, int frameNumber, InputSnapshot& held)
{
    if (frameNumber % 20 == 0) {
        held = {};
        for (GameKey key : {GameKey::W, GameKey::A, GameKey::S, GameKey::D, GameKey::Space})
            held.press(key, random() % 3 == 0);
        held.cursorX = 640.0 + static_cast<double>(static_cast<int>(random() % 41) - 20);
        held.cursorY = 360.0 + static_cast<double>(static_cast<int>(random() % 21) - 10);
    }
    InputSnapshot input = held;
    input.leftButton = frameNumber % 15 < 2;
    input.rightButton = frameNumber % 90 < 2;
    if (frameNumber % 173 == 0)
        input.press(functionKey(1 + static_cast<int>(random() % 10)));
    if (frameNumber % 431 == 0)
        input.press(GameKey::J);
    return input;
}

}  // namespace

TEST(ScriptedSession, ThousandsOfFramesOfPlayKeepTheWorldSoundAndTheConsoleQuiet)
{
    const RenderGlobals savedGlobals = renderGlobals;
    const bool savedBlending = blendingEnabled();
    ConsoleCapture console;
    Session session;
    session.play({}, 60);  // landed on the start platform

    // Every function key, each twice so the second press undoes the first (F5 three times).
    for (int key = 1; key <= 10; ++key)
        for (int press = 0; press < (key == 5 ? 3 : 2); ++press)
            session.tap(functionKey(key));

    // Shots at the platform below and at the horizon, a few a second.
    for (int shot = 0; shot < 12; ++shot) {
        session.click(true, false, shot == 0 ? 560.0 : 360.0);
        session.play({}, 12);
    }

    // The third warp lands on the terrace of the teleport plate; walk onto it, then teleport ahead.
    for (int warp = 0; warp < 3; ++warp)
        session.tap(GameKey::J);
    session.play({}, 30);
    for (int step = 0; step < 120 && !session.driver.body().hasAbility; ++step)
        session.play(holding({GameKey::W}));
    ASSERT_TRUE(session.driver.body().hasAbility);
    for (int shot = 0; shot < 3; ++shot) {
        session.click(false, true, shot == 0 ? 400.0 : 360.0);
        session.play({}, 90);
    }
    EXPECT_GE(session.teleports, 1);

    // The fourth warp lands on the end island; walk off its far edge, die, and revive.
    session.tap(GameKey::J);
    for (int step = 0; step < 600 && session.deaths == 0; ++step)
        session.play(holding({GameKey::W}));
    EXPECT_EQ(session.deaths, 1);
    session.play({});
    EXPECT_EQ(session.revivals, 1);

    std::mt19937 random(20240611);
    InputSnapshot held;
    while (session.frames < 4000) {
        session.play(randomInput(random, session.frames, held));
        if (testing::Test::HasFatalFailure())
            break;
    }

    EXPECT_GE(session.shotsFired, 200);
    EXPECT_GE(session.deaths, 2) << "random play falls off now and then";
    EXPECT_EQ(session.revivals, session.deaths);
    // A shot leaves its list once it is 30 units from the body; the longest-lived, fired straight
    // up, climbs and falls back past the player in about 6 seconds. Four shots a second, then,
    // never fill a list past 25 or so, however long the session.
    EXPECT_LE(session.longestShotList, 30u);
    std::istringstream lines(console.text());
    std::set<std::string> seen;
    for (std::string line; std::getline(lines, line);) {
        EXPECT_TRUE(toggleLines.contains(line)) << "unexpected console line: " << line;
        seen.insert(line);
    }
    EXPECT_EQ(seen.size(), toggleLines.size()) << "every key printed each of its messages";

    renderGlobals = savedGlobals;
    setBlending(savedBlending);
}
