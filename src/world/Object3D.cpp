/*
 * Places, culls and draws any world object. Each draw builds the model matrix from position,
 * rotation and scale and issues the triangles of the object's vertex array. draw adds the frustum
 * test and lit material binding, drawDepth sends only the model uniform, and drawPlain uses an
 * unlit binding. boxInsideFrustum tests the box given by position and size against the view's
 * planes.
 */
#include "world/Object3D.h"

#include "math/Rotation.h"
#include "render/Material.h"
#include "render/RenderGlobals.h"
#include "render/Shader.h"
#include "render/Uniforms.h"
#include "render/VertexArray.h"
#include "world/UnitCube.h"

#include <glm/gtc/matrix_transform.hpp>

Object3D::Object3D(Material& material, glm::vec3 position, glm::vec3 scale)
    : material(&material), position(position), scale(scale), size(scale), vertexArray(unitCube()),
      vertexCount(unitCubeVertexCount)
{
}

glm::mat4 Object3D::modelMatrix() const
{
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = rotate(m, rotation.x, glm::vec3(1.0f, 0.0f, 0.0f));
    m = rotate(m, rotation.y, glm::vec3(0.0f, 1.0f, 0.0f));
    m = rotate(m, rotation.z, glm::vec3(0.0f, 0.0f, 1.0f));
    // Applied to a vertex from right to left: it is scaled, then turned about z, y and x, then
    // moved to position.
    return glm::scale(m, scale);
}

void Object3D::draw(const SceneView& scene, unsigned lightMap) const
{
    // The test uses the unrotated box, so a turned shape is culled by its unturned extents.
    if (renderGlobals.viewFrustumCullingEnabled && !boxInsideFrustum(position, size, scene.planes))
        return;
    ++renderGlobals.objectsDrawn;
    material->bindLit(scene, modelMatrix(), lightMapScale, lightMapPosition, lightMap);
    drawTriangles(vertexArray, vertexCount);
}

void Object3D::drawDepth(const Shader& depthShader) const
{
    setUniform(depthShader.program, "model", modelMatrix());
    drawTriangles(vertexArray, vertexCount);
}

void Object3D::drawPlain(const glm::mat4& view, const glm::mat4& projection) const
{
    material->bindPlain(view, projection, modelMatrix());
    drawTriangles(vertexArray, vertexCount);
}

bool boxInsideFrustum(glm::vec3 centre, glm::vec3 size, const FrustumPlanes& planes)
{
    for (int plane = 0; plane < 4; ++plane) {
        bool sawInside = false;
        bool sawOutside = false;
        for (int corner = 0; corner < 8 && !(sawInside && sawOutside); ++corner) {
            // Corners in the order (-,-,-), (-,-,+), (-,+,-), ... (+,+,+).
            const glm::vec3 sign((corner & 4) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f,
                                 (corner & 1) ? 0.5f : -0.5f);
            const glm::vec3 p = centre + sign * size;
            // Positive means in front: with normal (1, 0, 0) and offset -5, a box of size 2 at the
            // origin has every corner at -4 or less and is culled.
            const float distance = glm::dot(planes.normals[plane], p) + planes.offsets[plane];
            if (distance < 0.0f)
                sawOutside = true;
            else
                sawInside = true;  // also a NaN distance
        }
        if (!sawInside)
            return false;
    }
    return true;
}
