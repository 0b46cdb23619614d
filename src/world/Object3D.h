#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "render/SceneView.h"

class Material;
struct Shader;

// Everything drawn in the world: placement, the axis-aligned box used for culling and collision,
// the shape's vertex array, the material it is drawn with and its tile of the level's light map.
// An object neither owns its material nor its vertex array; copies share both.
class Object3D {
public:
    Material* material = nullptr;
    glm::vec3 position{0.0f};  // origin of the shape and centre of the box
    glm::vec3 rotation{0.0f};  // radians about x, y and z
    glm::vec3 scale{1.0f};
    glm::vec3 size{0.0f};      // full extents of the box; rotation and scale leave it alone
    unsigned vertexArray = 0;
    int vertexCount = 0;       // drawn as triangles from vertex 0
    float lightMapScale = 0.0f;         // 0: no light-map tile
    glm::vec2 lightMapPosition{0.0f};

    Object3D() = default;
    // A cube of extents `scale` on the shared unit cube (the sky box's form).
    Object3D(Material& material, glm::vec3 position, glm::vec3 scale);
    virtual ~Object3D() = default;
    Object3D(const Object3D&) = default;
    Object3D& operator=(const Object3D&) = default;

    // T(position) · Rx · Ry · Rz · S(scale).
    glm::mat4 modelMatrix() const;

    // Main lit pass: skipped when the box lies outside a side plane of the frustum (with culling on),
    // otherwise counted in objectsDrawn.
    void draw(const SceneView& scene, unsigned lightMap) const;
    // Shadow pass: only the model matrix goes to the depth shader, whose program is in use.
    void drawDepth(const Shader& depthShader) const;
    // Unlit pass (the sky).
    void drawPlain(const glm::mat4& view, const glm::mat4& projection) const;
};

// True unless all eight corners of the box lie behind one of the four planes.
// A corner exactly on a plane, or at a NaN distance, counts as inside.
bool boxInsideFrustum(glm::vec3 centre, glm::vec3 size, const FrustumPlanes& planes);
