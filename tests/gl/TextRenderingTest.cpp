/*
 * Tests loading a font into the global `glyphs` map, measuring text, laying out glyph quads, and
 * drawing. The fixture loads the font with the text shader before each test. Drawing tests render
 * into a SmallTarget, read its pixels back, and find the lit area by the red channel. The last
 * test loads a missing font, then checks that nothing is measured or drawn while the projection is
 * still set.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "OffscreenTarget.h"
#include "text/TextLayout.h"
#include "text/TextRendering.h"

namespace {

// A small colour target standing in for the heads-up target: the 1280 x 720 text space is
// squeezed into 320 x 180 pixels, a quarter in each direction.
class SmallTarget : public OffscreenTarget {
public:
    // 320 × 180 is 1280 × 720 divided by 4 on each side.
    static constexpr int width = 320;
    static constexpr int height = 180;

    SmallTarget() : OffscreenTarget(width, height) {}
};

// The box of pixels whose red channel shows coverage, in target pixels; empty when none is lit.
struct LitBox {
    // Starts inverted so the first lit pixel sets all four edges; right below 0 means nothing is
    // lit.
    int left = SmallTarget::width, right = -1, bottom = SmallTarget::height, top = -1;
    bool empty() const { return right < 0; }
};

LitBox litBox(const std::vector<unsigned char>& rgba)
{
    LitBox box;
    for (int y = 0; y < SmallTarget::height; ++y)
        for (int x = 0; x < SmallTarget::width; ++x)
            if (rgba[(y * SmallTarget::width + x) * 4] > 64) {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::min(box.bottom, y);
                box.top = std::max(box.top, y);
            }
    return box;
}

// From the leftmost to the rightmost lit pixel of row y.
int litSpan(const std::vector<unsigned char>& rgba, int y)
{
    int left = SmallTarget::width, right = -1;
    for (int x = 0; x < SmallTarget::width; ++x)
        if (rgba[(y * SmallTarget::width + x) * 4] > 64) {
            left = std::min(left, x);
            right = x;
        }
    // A row with no lit pixel spans 0.
    return right < 0 ? 0 : right - left + 1;
}

const glm::vec3 white{1.0f, 1.0f, 1.0f};

class TextRendering : public testing::Test {
protected:
    void SetUp() override { initTextRendering("fonts/Gidole-Regular.ttf", textShader()); }

    static Shader textShader() { return Shader("shaders/textShader.vert", "shaders/textShader.frag"); }
};

}  // namespace

TEST_F(TextRendering, LoadsTheFirst128CodesAsTightlyPackedRows)
{
    // One entry for each code from 0 through 127.
    EXPECT_EQ(glyphs.size(), 128u);
    EXPECT_EQ(glyphs.begin()->first, '\0');
    EXPECT_EQ(glyphs.rbegin()->first, '\x7f');
    const Glyph& y = glyphs.at('Y');
    EXPECT_GT(y.size.y, 150) << "rasterised at 256 pixels per em";
    EXPECT_NE(y.texture, 0u);
    GLint alignment = 0;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // Glyph bitmaps are single-byte rows, so loading must leave GL's unpack alignment at 1.
    EXPECT_EQ(alignment, 1);
}

TEST_F(TextRendering, BytesWithoutAGlyphMeasureNothingAndGetAnEmptyEntry)
{
    for (const std::string text : {std::string(), std::string("\x80"), std::string("\xff\xc3\xa9")}) {
        // Measuring adds a zero entry for each byte with no glyph, which is why the loop below
        // finds one for every byte.
        EXPECT_EQ(measureText(text, 1.0f), glm::vec3(0.0f)) << "bytes: " << text.size();
        for (char byte : text) {
            ASSERT_EQ(glyphs.count(byte), 1u);
            const Glyph& entry = glyphs.at(byte);
            EXPECT_EQ(entry.texture, 0u);
            EXPECT_EQ(entry.size, glm::ivec2(0));
            EXPECT_EQ(entry.bearing, glm::ivec2(0));
            EXPECT_EQ(entry.advance, 0u);
        }
    }
    SmallTarget target;
    renderText("\x80\xff", 400.0f, 300.0f, 1.0f, white);
    EXPECT_TRUE(litBox(target.pixels()).empty());
}

TEST_F(TextRendering, MeasuresWholePixelAdvancesAndTheTallestBitmap)
{
    const glm::vec3 space = measureText(" ", 1.0f);
    EXPECT_GT(space.x, 0.0f);
    EXPECT_EQ(space.y, 0.0f) << "a space has no bitmap";
    EXPECT_EQ(measureText("d d", 1.0f).y, measureText("d", 1.0f).y);

    for (float scale : {1.0f, 0.15f}) {
        float width = 0.0f;
        int tallest = 0;
        for (char c : std::string("You died")) {
            // Advance is in 1/64 pixel units; integer division drops the fraction before scaling.
            width += static_cast<float>(glyphs.at(c).advance / 64) * scale;
            tallest = std::max(tallest, glyphs.at(c).size.y);
        }
        const glm::vec3 size = measureText("You died", scale);
        EXPECT_EQ(size.x, width) << scale;
        // The height is the tallest bitmap times the scale, not a font line height.
        EXPECT_EQ(size.y, static_cast<float>(tallest) * scale) << scale;
        EXPECT_EQ(size.z, 0.0f);
    }
}

TEST(TextLayout, QuadHangsBelowTheBaselineByTheBitmapsDescent)
{
    Glyph p;
    p.size = {100, 190};
    p.bearing = {12, 140};
    // 130 × 64 + 63 = 8383, and 8383 / 64 = 130, so at scale 0.5 the pen moves 65.
    p.advance = 130 * 64 + 63;  // the fraction is dropped
    // Worked at scale 0.5: x = 50 + 12 × 0.5 = 56, right = 56 + 100 × 0.5 = 106, top = 300 + 140 ×
    // 0.5 = 370, bottom = 300 − (190 − 140) × 0.5 = 275.
    const GlyphQuad quad = glyphQuad(p, 50.0f, 300.0f, 0.5f);
    const glm::vec4 topLeft{56.0f, 370.0f, 0.0f, 0.0f};
    const glm::vec4 bottomLeft{56.0f, 275.0f, 0.0f, 1.0f};
    const glm::vec4 bottomRight{106.0f, 275.0f, 1.0f, 1.0f};
    const glm::vec4 topRight{106.0f, 370.0f, 1.0f, 0.0f};
    const GlyphQuad expected{topLeft, bottomLeft, bottomRight, topLeft, bottomRight, topRight};
    EXPECT_EQ(quad, expected);
    EXPECT_EQ(penAdvance(p, 0.5f), 65.0f);
}

TEST_F(TextRendering, DrawsTheGlyphsUprightWhereTheyAreMeasured)
{
    SmallTarget target;
    const glm::vec3 colour{1.0f, 0.5f, 0.25f};
    renderText("You died", 100.0f, 300.0f, 1.0f, colour);
    const std::vector<unsigned char> rgba = target.pixels();
    const LitBox box = litBox(rgba);
    ASSERT_FALSE(box.empty());
    const glm::vec3 size = measureText("You died", 1.0f);
    // Target pixels are four text-space pixels; allow two for filtering at the edges.
    EXPECT_NEAR(box.left, (100.0f + glyphs.at('Y').bearing.x) / 4.0f, 2.0f);
    // The lowest lit row is the baseline 300 in text space, 75 in target pixels.
    EXPECT_NEAR(box.bottom, 300.0f / 4.0f, 2.0f) << "no descenders: the text stands on its baseline";
    EXPECT_NEAR(box.top, (300.0f + size.y) / 4.0f, 2.0f);
    EXPECT_LE(box.right, (100.0f + size.x) / 4.0f);
    EXPECT_GT(box.right, (100.0f + size.x) / 4.0f - 10.0f);

    // The colour comes out scaled by coverage over the black target.
    int brightest = 0;
    // Steps by 4 so `brightest` always indexes a red byte.
    for (size_t i = 0; i < rgba.size(); i += 4)
        if (rgba[i] > rgba[brightest])
            brightest = static_cast<int>(i);
    EXPECT_GT(rgba[brightest], 240);
    // Green and blue come out at a half and a quarter of red, as in the colour (1, 0.5, 0.25).
    EXPECT_NEAR(rgba[brightest + 1], rgba[brightest] / 2, 2);
    EXPECT_NEAR(rgba[brightest + 2], rgba[brightest] / 4, 2);
}

TEST_F(TextRendering, GlyphTopRowIsDrawnAtTheTop)
{
    SmallTarget target;
    renderText("V", 400.0f, 200.0f, 1.0f, white);
    const std::vector<unsigned char> rgba = target.pixels();
    const LitBox box = litBox(rgba);
    ASSERT_FALSE(box.empty());
    // Rows two in from each end of the lit box: a V drawn upside down would be wide at the bottom
    // instead.
    EXPECT_GT(litSpan(rgba, box.top - 2), 3 * litSpan(rgba, box.bottom + 2)) << "a V is wide at the top";
}

TEST(TextWithoutFont, MissingFontIsReportedAndTextIsSkipped)
{
    const Shader shader("shaders/textShader.vert", "shaders/textShader.frag");
    ConsoleCapture console;
    initTextRendering("fonts/NoSuchFont.ttf", shader);
    // The load failure prints this single line and nothing else.
    EXPECT_EQ(console.text(), "ERROR::FREETYPE: Failed to load font\n");

    EXPECT_EQ(measureText("You died", 1.0f), glm::vec3(0.0f));
    SmallTarget target;
    renderText("You died", 100.0f, 300.0f, 1.0f, white);
    EXPECT_TRUE(litBox(target.pixels()).empty());

    // The projection is set all the same: x 0..1280 and y 0..720 onto -1..1.
    EXPECT_EQ(textProjection[0][0], 2.0f / 1280.0f);
    EXPECT_EQ(textProjection[1][1], 2.0f / 720.0f);
    EXPECT_EQ(textProjection[2][2], -1.0f);
    // The last column moves the origin of text space to (-1, -1).
    EXPECT_EQ(textProjection[3], glm::vec4(-1.0f, -1.0f, 0.0f, 1.0f));
}
