#include <cmath>

#include <glm/gtc/noise.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "gameplay/PerlinNoise.h"

TEST(PerlinNoise, IsZeroAtLatticePoints)
{
    for (const glm::vec3 point : {glm::vec3(0, 0, 0), glm::vec3(1, 2, 3), glm::vec3(-4, 7, -1), glm::vec3(300, -290, 578)})
        EXPECT_EQ(perlinNoise(point), 0.0f) << point.x << ", " << point.y << ", " << point.z;
}

// GLM ships the same classic noise, written independently; evaluated in single precision it
// must agree. (A double-precision evaluation is no reference: the hash is spread over the 7 x 7
// gradient lattice by multiplying with 1/7, and near whole multiples float and double round to
// different gradients.)
TEST(PerlinNoise, MatchesAnIndependentSinglePrecisionEvaluation)
{
    int nonZero = 0;
    for (float x = -2.05f; x < 2.1f; x += 0.37f)
        for (float y = -1.3f; y < 1.4f; y += 0.29f)
            for (float z : {-0.7f, 0.0f, 0.1f, 0.45f, 1.9f, 288.6f}) {
                const float expected = glm::perlin(glm::vec3(x, y, z));
                ASSERT_FLOAT_EQ(perlinNoise(glm::vec3(x, y, z)), expected) << x << ", " << y << ", " << z;
                nonZero += std::abs(expected) > 0.05f ? 1 : 0;
            }
    EXPECT_GT(nonZero, 100) << "the samples should not all sit near zero";
}
