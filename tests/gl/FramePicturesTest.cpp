/*
 * Drives the whole game through GameDriver on small JSON levels and judges the drawn frames by
 * their pixels: shadows, ghost platforms, bloom, the sky box, heads-up text and wireframe. Each
 * test steps the simulation, turns the view, renders, then reads back the screen or the heads-up
 * framebuffer and compares brightness near points projected from world positions. Capturing the
 * same view with an effect on and then off lets brightness ratios cancel the rest of the lighting.
 */
#include <cmath>
#include <string>

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include "GameDriver.h"
#include "ScreenPixels.h"

namespace {

constexpr double dt = 1.0 / 60;

// A floor with the player near its south edge, and whatever else the test adds.
std::string levelWith(const std::string& platforms, const std::string& triggers = "")
{
    // Callers' platform text goes inside the array after the floor, so it must open with a comma;
    // trigger text fills its own array and needs none.
    return R"({"lightMapSize": 4, "lightMapPath": "light.tga", "end": [0, 200, 50], "start": [0, -2, 0.5],
      "startOrientation": 0, "endLightMapIndex": 15,
      "platforms": [{"type": "PlatformLarge", "name": "floor", "position": [0, 0, 0], "lightMapIndex": 0})" +
           platforms + "], \"triggers\": [" + triggers + "]}";
}

// Turns the view by whole pixels of cursor offset and draws one frame.
void lookAndRender(GameDriver& driver, double dx, double dy)
{
    // The offset is measured from 640, 360, the centre of the 1280 × 720 window, so dx and dy
    // alone decide the turn.
    InputSnapshot input;
    input.cursorX = 640 + dx;
    input.cursorY = 360 + dy;
    // The first step takes the turn; the second also renders, giving the frame the test then reads
    // back.
    driver.run(input, dt);
    driver.run({}, dt, 1, FrameParts::SimulationAndRendering);
}

glm::vec2 onScreen(GameDriver& driver, glm::vec3 world)
{
    return screenPoint(driver.game.renderer().cameraProjection(), driver.player().viewMatrix(), world);
}

}  // namespace

TEST(FramePictures, ABoxShadowsTheFloorOnlyWithShadowsOn)
{
    // The sun's light travels along (3.5, 5.3, -7): a box 2.5 above the floor's top throws its
    // shadow about (1.25, 1.9) further along x and y.
    GameDriver driver(levelWith(R"(, {"type": "PlatformSmall", "name": "box", "position": [0, 0, 3.25],
                                     "lightMapIndex": 1})"),
                      FixtureShapes::Shipped);
    driver.run({}, dt, 10);
    lookAndRender(driver, 0, 160);  // look down at the floor
    // Worked from the light (3.5, 5.3, -7): each unit of drop moves 0.5 along x and about 0.757
    // along y, so 2.5 of drop gives about (1.25, 1.9) from the box's centre.
    const glm::vec2 shadowed = onScreen(driver, {1.25f, 1.9f, 0.5f});
    const glm::vec2 open = onScreen(driver, {-2.0f, 0.5f, 0.5f});
    ASSERT_TRUE(shadowed.x > 0 && shadowed.x < 1280 && shadowed.y > 0 && shadowed.y < 720);
    const ScreenPixels withShadows = ScreenPixels::ofScreen();

    driver.game.switches.shadowsEnabled = false;
    driver.run({}, dt, 1, FrameParts::SimulationAndRendering);
    const ScreenPixels withoutShadows = ScreenPixels::ofScreen();

    // Ratios against open floor cancel whatever else switching shadows off changes; the shadow
    // point must lose over a fifth of its relative brightness.
    const float ratioOn = withShadows.brightnessAround(shadowed.x, shadowed.y) /
                          withShadows.brightnessAround(open.x, open.y);
    const float ratioOff = withoutShadows.brightnessAround(shadowed.x, shadowed.y) /
                           withoutShadows.brightnessAround(open.x, open.y);
    EXPECT_LT(ratioOn, 0.8f * ratioOff) << "darker in the box's shadow";
}

TEST(FramePictures, AGhostPlatformShowsNothingButStillCastsItsShadow)
{
    // The trigger starts off, so the box it switches is a ghost.
    GameDriver driver(levelWith(R"(, {"type": "PlatformSmall", "name": "ghost", "position": [0, 0, 3.25],
                                     "lightMapIndex": 1})",
                                R"({"type": "Trigger", "isTriggered": false, "triggers": ["ghost"],
                                    "position": [0, 30, 30], "lightMapIndex": 2})"),
                      FixtureShapes::Shipped);
    driver.run({}, dt, 10);
    lookAndRender(driver, 0, -60);  // look slightly up, at where the ghost floats against the sky
    const glm::vec2 ghost = onScreen(driver, {0.0f, 0.0f, 3.25f});
    // The same height 2.5 further along x, so both points show the same sky if nothing is drawn at
    // the ghost.
    const glm::vec2 besideGhost = onScreen(driver, {-2.5f, 0.0f, 3.25f});
    const ScreenPixels up = ScreenPixels::ofScreen();
    EXPECT_NEAR(up.brightnessAround(ghost.x, ghost.y), up.brightnessAround(besideGhost.x, besideGhost.y), 0.08f)
        << "only sky where the ghost floats";

    // The turns add up: -60 then 220 make the 160 of the first test, so the same floor points
    // apply.
    lookAndRender(driver, 0, 220);  // down at the floor
    const glm::vec2 shadowed = onScreen(driver, {1.25f, 1.9f, 0.5f});
    const glm::vec2 open = onScreen(driver, {-2.0f, 0.5f, 0.5f});
    const ScreenPixels down = ScreenPixels::ofScreen();
    // No capture with shadows off here: the ghost's shadow alone must darken the point by over a
    // fifth against open floor.
    EXPECT_LT(down.brightnessAround(shadowed.x, shadowed.y), 0.8f * down.brightnessAround(open.x, open.y));
}

TEST(FramePictures, BloomSpreadsTheSunsLightOnlyWhenOn)
{
    GameDriver driver(levelWith(""), FixtureShapes::Shipped);
    driver.run({}, dt, 10);
    // Face the sun: it stands towards (-3.5, -5.3, 7) from everything.
    const glm::vec3 sun = glm::normalize(glm::vec3(-3.5f, -5.3f, 7.0f));
    // Pitch is measured from straight down, so pitch − π/2 is the sun's height above the horizon.
    const double yaw = std::atan2(-sun.x, sun.y);
    const double pitch = std::acos(-sun.z);
    // Dividing the angles by the turn per pixel of offset gives the offsets that put the sun at
    // the window centre.
    lookAndRender(driver, -yaw / 0.004363323096185923, -(pitch - M_PI / 2) / 0.004363323096185923);
    const glm::vec2 centre(640, 360);
    const ScreenPixels bloomOn = ScreenPixels::ofScreen();
    driver.run(holding({GameKey::F6}), dt);  // the bloom key also tells the composition
    driver.run({}, dt, 1, FrameParts::SimulationAndRendering);
    const ScreenPixels bloomOff = ScreenPixels::ofScreen();
    // Just outside the sun's disc, bloom adds light.
    float added = 0.0f;
    // Eight samples, every 45°, on a ring 14 pixels from the centre; angle 90 reads at (640, 374).
    for (int angle = 0; angle < 360; angle += 45) {
        const int x = static_cast<int>(centre.x + 14 * std::cos(angle * M_PI / 180));
        const int y = static_cast<int>(centre.y + 14 * std::sin(angle * M_PI / 180));
        added += bloomOn.brightnessAround(x, y, 1) - bloomOff.brightnessAround(x, y, 1);
    }
    EXPECT_GT(added / 8, 0.02f);
    const float farAdded = bloomOn.brightnessAround(100, 100) - bloomOff.brightnessAround(100, 100);
    EXPECT_LT(farAdded, 0.02f) << "bloom stays near bright spots";
}

namespace {

// Reads an image file's centre pixel as RGB in 0 to 1, or −1 in every channel when it can't be
// loaded, which fails any comparison with a colour in 0 to 1.
glm::vec3 imageCentre(const char* path)
{
    int width = 0, height = 0, channels = 0;
    unsigned char* pixels = SOIL_load_image(path, &width, &height, &channels, SOIL_LOAD_RGB);
    if (pixels == nullptr)
        return glm::vec3(-1.0f);
    // Row height/2, column width/2, three bytes per pixel: for a 4 × 2 image, i = (1 × 4 + 2) × 3
    // = 18.
    const size_t i = (static_cast<size_t>(height / 2) * static_cast<size_t>(width) + static_cast<size_t>(width / 2)) * 3;
    const glm::vec3 colour(pixels[i], pixels[i + 1], pixels[i + 2]);
    SOIL_free_image_data(pixels);
    return colour / 255.0f;
}

void expectColourNear(glm::vec3 actual, glm::vec3 expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 0.05f) << what;
    EXPECT_NEAR(actual.g, expected.g, 0.05f) << what;
    EXPECT_NEAR(actual.b, expected.b, 0.05f) << what;
}

}  // namespace

TEST(FramePictures, TheSkyShowsTopAboveAndFrontAlongYAndStaysPutWhileWalking)
{
    GameDriver driver(levelWith(""), FixtureShapes::Shipped);
    driver.run({}, dt, 10);
    lookAndRender(driver, 0, 0);
    const ScreenPixels ahead = ScreenPixels::ofScreen();
    expectColourNear(ahead.at(640, 360), imageCentre("textures/skybox/front.jpg"), "along +y");
    // Recorded before half a second of walking forward; the same pixel must keep its colour
    // afterwards.
    const glm::vec3 skyPixel = ahead.at(300, 650);

    driver.runFor(holding({GameKey::W}), 0.5, dt);
    driver.run({}, dt, 1, FrameParts::SimulationAndRendering);
    expectColourNear(ScreenPixels::ofScreen().at(300, 650), skyPixel, "walking leaves the sky");

    lookAndRender(driver, 0, -100000);  // straight up
    expectColourNear(ScreenPixels::ofScreen().at(640, 360), imageCentre("textures/skybox/top.jpg"), "straight up");
}

TEST(FramePictures, TheHeadsUpTextShowsDeathInTheMiddleAndStatisticsTopLeft)
{
    // No floor under the start: the player falls to its death.
    GameDriver driver(R"({"lightMapSize": 1, "lightMapPath": "light.tga", "end": [0, 200, 50],
      "start": [0, 0, 0.5], "startOrientation": 0, "endLightMapIndex": 0})",
                      FixtureShapes::Shipped);
    driver.run({}, dt, 1, FrameParts::SimulationAndRendering);
    const ScreenPixels alive = ScreenPixels::ofFramebuffer(driver.game.renderer().hudTarget().framebuffer);
    EXPECT_EQ(alive.litFraction(0, 0, 1280, 720), 0.0f) << "nothing while playing";

    while (!driver.body().dead)
        driver.run({}, dt);
    // Holding F2 on the frame drawn after death shows the statistics; rows count upwards, so 630
    // to 720 is the top strip, and the top-right corner must stay dark.
    driver.run(holding({GameKey::F2}), dt, 1, FrameParts::SimulationAndRendering);
    const ScreenPixels dead = ScreenPixels::ofFramebuffer(driver.game.renderer().hudTarget().framebuffer);
    EXPECT_GT(dead.litFraction(440, 260, 840, 460), 0.05f) << "You died";
    EXPECT_GT(dead.litFraction(0, 630, 300, 720), 0.02f) << "statistics";
    EXPECT_EQ(dead.litFraction(900, 0, 1280, 200), 0.0f);
}

TEST(FramePictures, WireframeDrawsLinesButTheCompositionStaysFilled)
{
    GameDriver driver(levelWith(""), FixtureShapes::Shipped);
    driver.run({}, dt, 10);
    driver.run(holding({GameKey::F3}), dt, 1, FrameParts::SimulationAndRendering);
    const ScreenPixels lines = ScreenPixels::ofScreen();
    // Lit means brighter than 0.05; each half is half the window, so a sum under 0.6 leaves most
    // of it dark.
    const float left = lines.litFraction(0, 0, 640, 720, 0.05f);
    const float right = lines.litFraction(640, 0, 1280, 720, 0.05f);
    EXPECT_GT(left, 0.002f) << "scene lines on both halves: the composition quad was filled";
    EXPECT_GT(right, 0.002f);
    EXPECT_LT(left + right, 0.6f) << "mostly black between the lines";
}
