/*
 * Checks that cameraProjection is a perspective matrix with a 70-degree vertical field of view and
 * a 1280 by 720 aspect. The two depth terms must match exact bit patterns, the w row must hold -1,
 * and every other element must be zero.
 */
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "math/CameraProjection.h"

TEST(CameraProjection, MatchesTheStandardPerspectiveBitForBit)
{
    const glm::mat4 p = cameraProjection();
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p[2][2]), 0xBF80068Eu);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p[3][2]), 0xBCA3DB3Cu);
    EXPECT_EQ(p[2][3], -1.0f);
    // The y scale is 1 / tan(35°) ≈ 1.428, and the x scale divides it by the aspect 1280 / 720 ≈
    // 1.778, giving about 0.803.
    const float f = static_cast<float>(1.0 / std::tan(35.0 * M_PI / 180.0));
    EXPECT_NEAR(p[1][1], f, 1e-6f);
    EXPECT_NEAR(p[0][0], f * 720.0f / 1280.0f, 1e-6f);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            // glm indexes column first, so [2][3] is the -1 that copies -z into w and [3][2] is
            // the depth offset.
            const bool used = (c == 0 && r == 0) || (c == 1 && r == 1) || (c == 2 && r == 2) ||
                              (c == 2 && r == 3) || (c == 3 && r == 2);
            if (!used)
                EXPECT_EQ(p[c][r], 0.0f) << "element [" << c << "][" << r << "]";
        }
}
