/*
 * Checks that minificationFilter maps the texture sampling quality (nearest or linear) and the
 * mip-mapping quality (none, nearest or linear) in renderGlobals to the matching GL minification
 * filter.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "render/RenderGlobals.h"
#include "render/Texture.h"

TEST(SamplingSettings, MinificationFilterTable)
{
    const GLenum expected[2][3] = {
        {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
        {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR},
    };
    // renderGlobals is global state shared by every test. It is saved and put back before the
    // start-up default is checked.
    const RenderGlobals saved = renderGlobals;
    for (int sampling = 0; sampling < 2; ++sampling)
        for (int mipMapping = 0; mipMapping < 3; ++mipMapping) {
            renderGlobals.textureSamplingQuality = sampling;
            renderGlobals.mipMappingQuality = mipMapping;
            EXPECT_EQ(minificationFilter(), expected[sampling][mipMapping]) << sampling << ", " << mipMapping;
        }
    renderGlobals = saved;
    EXPECT_EQ(minificationFilter(), static_cast<unsigned>(GL_LINEAR_MIPMAP_LINEAR)) << "the start-up filter";
}
