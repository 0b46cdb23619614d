/*
 * Draws the heads-up display into a 1280 × 720 offscreen target, reads its pixels back and checks
 * where text appears, either by the box of lit pixels or by exact comparison with the same lines
 * drawn straight through renderText. The fixture holds a level of only its end object 50 along y
 * and a player at the origin, and sets up text rendering before any test draws. Every draw clears
 * the target first, so each read holds one frame.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "OffscreenTarget.h"
#include "app/HeadsUpDisplay.h"
#include "gameplay/Player.h"
#include "text/TextRendering.h"
#include "world/Level.h"

namespace {

constexpr int hudWidth = 1280;
constexpr int hudHeight = 720;

// The heads-up target as the frame leaves it for the display: 1280 x 720, opaque black.
class HudTarget : public OffscreenTarget {
public:
    HudTarget() : OffscreenTarget(hudWidth, hudHeight) {}
};

struct Region {
    int left, bottom, right, top;  // pixels, inclusive
};

// The box of lit pixels inside `region`; `found` is false when none is lit.
struct LitBox {
    bool found = false;
    // Starts inverted, left past the right edge and right at −1, so the first lit pixel sets every
    // side.
    int left = hudWidth, right = -1, bottom = hudHeight, top = -1;
    float centreX() const { return (left + right) * 0.5f; }
};

// A pixel is lit when its red byte exceeds 64, with four bytes per pixel and rows of 1280; the
// region is clipped to the target first.
LitBox litBox(const std::vector<unsigned char>& rgba, Region region)
{
    LitBox box;
    for (int y = std::max(region.bottom, 0); y <= std::min(region.top, hudHeight - 1); ++y)
        for (int x = std::max(region.left, 0); x <= std::min(region.right, hudWidth - 1); ++x)
            if (rgba[(y * hudWidth + x) * 4] > 64) {
                box.found = true;
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
    return box;
}

const Region wholeTarget{0, 0, hudWidth - 1, hudHeight - 1};
const glm::vec3 grey{0.8f, 0.8f, 0.8f};

// A level of nothing but its end object, far from the player standing at the origin.
class HeadsUpDisplayTest : public testing::Test {
protected:
    HeadsUpDisplayTest()
        : level(Platform(shape, endPosition, "End", 1, 0, glm::vec3(0.0f)), glm::vec3(0.0f), endPosition, 0.0f, 0),
          player(level, glm::vec3(0.0f), 0.0f, shape)
    {
        initTextRendering("fonts/Gidole-Regular.ttf", Shader("shaders/textShader.vert", "shaders/textShader.frag"));
    }

    // A fresh HeadsUpDisplay each call, so no smoothed statistics carry over between draws.
    std::vector<unsigned char> drawHud(bool statistics, double dt = 1.0 / 64, int objectsDrawn = 0)
    {
        HeadsUpDisplay hud;
        target.clear();
        hud.draw(player, level, statistics, dt, objectsDrawn);
        return target.pixels();
    }

    std::vector<unsigned char> reference(std::initializer_list<std::pair<const char*, glm::vec3>> lines,
                                         float scale)
    {
        target.clear();
        for (const auto& [text, at] : lines)
            renderText(text, at.x, at.y, scale, grey);
        return target.pixels();
    }

    // endPosition and shape are declared before level and player, which are built from them,
    // because members are initialised in declaration order.
    const glm::vec3 endPosition{0.0f, 50.0f, 0.0f};
    GeometryEntry shape{glm::vec3(1.0f)};
    Level level;
    Player player;
    HudTarget target;
};

}  // namespace

TEST_F(HeadsUpDisplayTest, PlayingWithoutStatisticsShowsNothing)
{
    EXPECT_FALSE(litBox(drawHud(false), wholeTarget).found);
}

TEST_F(HeadsUpDisplayTest, DeadShowsBothMessagesCentredOnTheWindow)
{
    player.body.dead = true;
    const std::vector<unsigned char> rgba = drawHud(false);
    const glm::vec3 died = measureText("You died", 1.0f);
    const glm::vec3 restart = measureText("Press space to restart", 0.15f);
    // The display centres "You died" on 360 and drops the restart line two restart heights below
    // its baseline.
    const float diedY = 360.0f - died.y * 0.5f;
    const float restartY = diedY - restart.y * 2.0f;

    // The search starts half a restart height below diedY, reaching into the gap but not the
    // restart line.
    const LitBox diedBox = litBox(rgba, {0, static_cast<int>(diedY - restart.y * 0.5f), hudWidth - 1, hudHeight - 1});
    ASSERT_TRUE(diedBox.found);
    EXPECT_NEAR(diedBox.centreX(), 640.0f, 12.0f);
    EXPECT_NEAR((diedBox.bottom + diedBox.top) * 0.5f, 360.0f, 6.0f) << "round letters dip just below the baseline";

    // Between the two lines lies a gap as tall as the restart text; round letters of "You died"
    // dip a little below their baseline into it.
    const LitBox restartBox = litBox(rgba, {0, 0, hudWidth - 1, static_cast<int>(restartY + restart.y) + 2});
    ASSERT_TRUE(restartBox.found);
    EXPECT_NEAR(restartBox.centreX(), 640.0f, 4.0f);
    EXPECT_NEAR(restartBox.top, restartY + restart.y * 0.75f, restart.y * 0.25f);
    EXPECT_LT(restartBox.bottom, restartY) << "p hangs below the baseline";
    EXPECT_LT(restartBox.right - restartBox.left, diedBox.right - diedBox.left);
}

TEST_F(HeadsUpDisplayTest, WonShowsYouWonInThePlaceOfYouDiedEvenWhenDead)
{
    const glm::vec3 died = measureText("You died", 1.0f);
    // The won line stands where "You died" would, placed by the size of "You died", not of "You
    // won".
    const std::vector<unsigned char> expected =
        reference({{"You won", glm::vec3(640.0f - died.x * 0.5f, 360.0f - died.y * 0.5f, 0.0f)}}, 1.0f);
    ASSERT_TRUE(litBox(expected, wholeTarget).found);

    // 1.9 from the end along x counts as within reach.
    player.body.position = endPosition + glm::vec3(1.9f, 0.0f, 0.0f);
    EXPECT_EQ(drawHud(false), expected);
    player.body.dead = true;
    EXPECT_EQ(drawHud(false), expected) << "no restart line while within reach of the end";
}

TEST_F(HeadsUpDisplayTest, StatisticsShowThreeLinesTopLeftAndSmoothOnlyWhileShown)
{
    level.platforms.emplace_back(shape, glm::vec3(0.0f), "floor", 1, 0, glm::vec3(0.0f));
    HeadsUpDisplay hud;
    target.clear();
    hud.draw(player, level, true, 1.0 / 64, 25);
    const std::vector<unsigned char> shown = target.pixels();
    // The expected values fit averages that start at zero and move a tenth of the way per shown
    // frame: 1/64 s is 15.625 ms, giving 1.5625, shown as 1.563, and 64 fps gives 6.4, shown as 6.
    EXPECT_EQ(hud.smoothedFrameRate(), 6);
    EXPECT_EQ(hud.smoothedFrameTime(), 1.563f);

    const LitBox box = litBox(shown, wholeTarget);
    ASSERT_TRUE(box.found);
    EXPECT_LT(box.left, 5);
    EXPECT_GT(box.top, 715);
    EXPECT_GT(box.bottom, 630);
    EXPECT_LT(box.right, 400);
    for (int baseline : {700, 670, 640})
        EXPECT_TRUE(litBox(shown, {0, baseline, 400, baseline + 20}).found) << baseline;

    // 25 drawn while projectiles fly; the total is one platform and the end object.
    EXPECT_EQ(shown, reference({{"fps: 6", glm::vec3(0.0f, 700.0f, 0.0f)},
                                {"frametime (ms): 1.563000", glm::vec3(0.0f, 670.0f, 0.0f)},
                                {"Objects drawn: 25/2", glm::vec3(0.0f, 640.0f, 0.0f)}},
                               0.1f));

    target.clear();
    hud.draw(player, level, false, 1.0 / 8, 25);
    EXPECT_FALSE(litBox(target.pixels(), wholeTarget).found);
    EXPECT_EQ(hud.smoothedFrameRate(), 6) << "hidden statistics keep their averages";
    EXPECT_EQ(hud.smoothedFrameTime(), 1.563f);

    // A zero step leaves the rate alone but feeds 0 ms into the frame-time average, which falls to
    // 0.9 of its value.
    hud.draw(player, level, true, 0.0, 25);
    EXPECT_EQ(hud.smoothedFrameRate(), 6) << "a zero time step keeps the frame rate";
    EXPECT_FLOAT_EQ(hud.smoothedFrameTime(), 1.563f * 0.9f);
}
