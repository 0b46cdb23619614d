/*
 * Checks that Object3D instances share one cube mesh and that only main-pass draws passing the
 * frustum test add to renderGlobals.objectsDrawn.
 */
#include <GL/glew.h>
#include <gtest/gtest.h>

#include "render/Material.h"
#include "render/RenderGlobals.h"
#include "render/Shader.h"
#include "world/Object3D.h"

namespace {
// Planes that reject everything: x >= 10 and x <= -10 cannot both hold.
FrustumPlanes planesRejectingTheOrigin()
{
    FrustumPlanes planes;
    planes.normals = {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0)};
    planes.offsets = {-10.0f, -10.0f, 100.0f, 100.0f};
    return planes;
}
}  // namespace

TEST(Object3DDraw, CountsOnlyMainPassDrawsThatPassTheFrustumTest)
{
    Material plain;
    // Both objects use the same vertex array, a cube of 36 vertices (12 triangles), and keep their
    // own sizes.
    const Object3D first(plain, glm::vec3(0.0f), glm::vec3(1.0f));
    const Object3D second(plain, glm::vec3(1.0f), glm::vec3(2.0f));
    EXPECT_EQ(first.vertexArray, second.vertexArray) << "one shared unit cube";
    EXPECT_EQ(first.vertexCount, 36);
    EXPECT_EQ(second.size, glm::vec3(2.0f));

    SceneView scene;
    scene.planes = planesRejectingTheOrigin();
    // The counter is reset so the counts that follow come only from this test's draws.
    renderGlobals.objectsDrawn = 0;
    renderGlobals.viewFrustumCullingEnabled = true;
    first.draw(scene, 0);
    EXPECT_EQ(renderGlobals.objectsDrawn, 0) << "culled";

    // With culling off, the rejecting planes are ignored and both draws count.
    renderGlobals.viewFrustumCullingEnabled = false;
    first.draw(scene, 0);
    second.draw(scene, 0);
    EXPECT_EQ(renderGlobals.objectsDrawn, 2) << "culling off draws everything";

    first.drawPlain(scene.view, scene.projection);
    const Shader depthShader("shaders/shadowMappingDepth.vert", "shaders/shadowMappingDepth.frag");
    first.drawDepth(depthShader);
    EXPECT_EQ(renderGlobals.objectsDrawn, 2) << "depth and plain draws are not counted";
    // Culling is switched back on because renderGlobals is shared with later tests.
    renderGlobals.viewFrustumCullingEnabled = true;
}
