/*
 * Exercises the cascaded-shadow helpers built on the camera projection. computeCascadeCorners
 * turns a view and the split distances into sixteen world-space corners, four for each split
 * plane. fitCascadeProjections fits one light-space projection to each pair of neighbouring
 * planes. cascadeEndsClipSpace gives each cascade's far split as a clip depth, and
 * frustumSidePlanes takes only side planes from the same corners for box culling.
 */
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "math/CameraProjection.h"
#include "render/CascadeCorners.h"
#include "render/ShadowCascades.h"
#include "world/Object3D.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

// Tolerance of 1e-3 per component, loose enough for corners tens of units from the origin.
void expectNear(glm::vec3 actual, glm::vec3 expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

}  // namespace

TEST(CascadeCorners, ForTheIdentityViewLieOnTheSplitsWithTheFirstMirrored)
{
    // With the identity view, corners are in camera space, with -z ahead, so each far split s sits
    // at z = -s with half-extents s·tan(35°)·aspect and s·tan(35°).
    const CascadeCorners corners = computeCascadeCorners(glm::mat4(1.0f), cameraProjection(), cascadeSplits);
    const float t = static_cast<float>(std::tan(35.0 * M_PI / 180.0));
    const float a = 1280.0f / 720.0f;
    expectNear(corners[4], {-6 * t * a, 6 * t, -6}, "split 6, (-1, 1)");
    expectNear(corners[5], {6 * t * a, 6 * t, -6}, "split 6, (1, 1)");
    expectNear(corners[6], {6 * t * a, -6 * t, -6}, "split 6, (1, -1)");
    expectNear(corners[7], {-6 * t * a, -6 * t, -6}, "split 6, (-1, -1)");
    // The first split's corners land at z = +1.99, behind the eye, so their x and y come out with
    // the signs flipped against their labels.
    const float b = 1.99f;
    expectNear(corners[0], {b * t * a, -b * t, b}, "split -1.99, (-1, 1)");
    expectNear(corners[1], {-b * t * a, -b * t, b}, "split -1.99, (1, 1)");
    expectNear(corners[2], {-b * t * a, b * t, b}, "split -1.99, (1, -1)");
    expectNear(corners[3], {b * t * a, b * t, b}, "split -1.99, (-1, -1)");
    // Corner 15 is the last corner of the fourth plane, the 30-unit split.
    EXPECT_NEAR(corners[15].z, -30.0f, 1e-2f);
}

TEST(CascadeProjections, FitTheCornersAndKeepTheFixedDepthRange)
{
    const glm::mat4 view = glm::mat4(1.0f);
    const CascadeCorners corners = computeCascadeCorners(view, cameraProjection(), cascadeSplits);
    // One projection for each of the three cascades.
    const auto projections = fitCascadeProjections(corners, lightView());
    for (int k = 0; k < 3; ++k) {
        const glm::mat4& p = projections[static_cast<size_t>(k)];
        // The depth terms are the same fixed bit patterns for every cascade; only x and y are
        // fitted.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p[2][2]), 0xBD888889u);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p[3][2]), 0xBEAAAAABu);
        float minX = 2, maxX = -2, minY = 2, maxY = -2;
        // Cascade k spans corners 4k to 4k + 7, its near and far planes. Their light-space images
        // must touch ±1 on both axes, so the fit is tight with no margin.
        for (int i = 4 * k; i < 4 * k + 8; ++i) {
            const glm::vec4 q = p * lightView() * glm::vec4(corners[static_cast<size_t>(i)], 1.0f);
            minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        }
        EXPECT_NEAR(minX, -1.0f, 1e-4f);
        EXPECT_NEAR(maxX, 1.0f, 1e-4f);
        EXPECT_NEAR(minY, -1.0f, 1e-4f);
        EXPECT_NEAR(maxY, 1.0f, 1e-4f);
    }
}

TEST(CascadeEnds, AreTheClipDepthsOfTheFarSplits)
{
    const auto ends = cascadeEndsClipSpace(cameraProjection(), cascadeSplits);
    const float splits[3] = {6, 15, 30};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(ends[static_cast<size_t>(k)], 1.0002f * splits[k] - 0.020002f, 1e-4f);
    EXPECT_LT(ends[0], ends[1]);
    EXPECT_LT(ends[1], ends[2]);
}

TEST(FrustumPlanes, CullBehindTheCameraAndKeepWhatStraddlesASide)
{
    // The eye at (0, -5, 1) looking along +y.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, -5, 1), glm::vec3(0, 0, 1), glm::vec3(0, 0, 1));
    // The side planes come from the same corners used for the cascades.
    const FrustumPlanes planes = frustumSidePlanes(computeCascadeCorners(view, cameraProjection(), cascadeSplits));
    EXPECT_TRUE(boxInsideFrustum({0, 5, 1}, {1, 1, 1}, planes)) << "ahead";
    // Only side planes are tested, so distance alone never culls.
    EXPECT_TRUE(boxInsideFrustum({0, 500, 1}, {1, 1, 1}, planes)) << "far ahead: no far plane";
    EXPECT_FALSE(boxInsideFrustum({0, -15, 1}, {1, 1, 1}, planes)) << "behind";
    EXPECT_FALSE(boxInsideFrustum({30, 0, 1}, {1, 1, 1}, planes)) << "far to the right";
    // The right side plane at 10 ahead is at x = 10 * tan(35) * 1280 / 720 = 12.45.
    EXPECT_TRUE(boxInsideFrustum({12.45f, 5, 1}, {1, 1, 1}, planes)) << "straddling the right side";
    // Unit normals let a plane's dot product be read as a signed distance.
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(glm::length(planes.normals[static_cast<size_t>(i)]), 1.0f, 1e-5f);
}
