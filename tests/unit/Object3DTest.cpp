/*
 * Tests Object3D's model matrix and the box-versus-frustum culling function. The model-matrix
 * tests push points through modelMatrix and compare each component within 1e-5. The culling test
 * runs a table of boxes against the four side planes that unitSquarePlanes builds.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "world/Object3D.h"

namespace {

// Applies the whole model matrix to v as a point (w = 1), so the translation takes part as well as
// scale and rotation.
glm::vec3 place(const Object3D& object, glm::vec3 v)
{
    return glm::vec3(object.modelMatrix() * glm::vec4(v, 1.0f));
}

void expectNear(glm::vec3 actual, glm::vec3 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

}  // namespace

TEST(ModelMatrix, QuarterTurnsAboutXAndZ)
{
    Object3D object;
    // A quarter turn about x carries +y to +z, and one about z carries +x to +y. This fixes the
    // right-handed sense of both rotations.
    object.rotation = glm::vec3(M_PI / 2, 0.0f, 0.0f);
    expectNear(place(object, {0, 1, 0}), {0, 0, 1});
    object.rotation = glm::vec3(0.0f, 0.0f, M_PI / 2);
    expectNear(place(object, {1, 0, 0}), {0, 1, 0});
}

TEST(ModelMatrix, ScalesThenTurnsZThenYThenXThenMoves)
{
    Object3D object;
    object.position = {10, 20, 30};
    object.rotation = glm::vec3(M_PI / 2, M_PI / 2, M_PI / 2);
    object.scale = {2, 3, 4};
    // x: scaled to 2, Rz: (0, 2, 0), Ry leaves y: (0, 2, 0), Rx: (0, 0, 2), then moved.
    expectNear(place(object, {1, 0, 0}), {10, 20, 32});
    // z: scaled to 4, Rz leaves z, Ry: (4, 0, 0), Rx leaves x.
    expectNear(place(object, {0, 0, 1}), {14, 20, 30});
}

// Planes of a box-shaped "frustum" around the origin: x >= -1, x <= 1, y >= -1, y <= 1.
FrustumPlanes unitSquarePlanes()
{
    FrustumPlanes planes;
    // Each plane keeps the points p with dot(normal, p) + offset >= 0. For example, normal (1, 0,
    // 0) with offset 1 gives x + 1 >= 0, that is x >= -1.
    planes.normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0)};
    planes.offsets = {1.0f, 1.0f, 1.0f, 1.0f};
    return planes;
}

TEST(FrustumTest, DecidesByTheFourSidePlanesOnly)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        glm::vec3 centre;
        glm::vec3 size;
        bool inside;
    } cases[] = {
        {"wholly inside", {0, 0, 0}, {1, 1, 1}, true},
        {"straddling a plane", {1, 0, 0}, {1, 1, 1}, true},
        {"every corner behind one plane", {3, 0, 0}, {1, 1, 1}, false},
        {"a corner exactly on a plane", {1.5f, 0, 0}, {1, 1, 1}, true},
        {"far along the unlimited axis", {0, 0, 1e6f}, {1, 1, 1}, true},
        {"NaN distances count as inside", {nan, 0, 0}, {1, 1, 1}, true},
        {"behind a later plane", {0, -5, 0}, {1, 1, 1}, false},
    };
    // With size 1 the half-extent is 0.5. A centre x of 1.5 puts the near corners at x = 1, where
    // -x + 1 is exactly zero, and that still counts as inside. A centre x of 3 puts every corner
    // at x >= 2.5, behind the x <= 1 plane.
    for (const Case& c : cases)
        EXPECT_EQ(boxInsideFrustum(c.centre, c.size, unitSquarePlanes()), c.inside) << c.what;
}
