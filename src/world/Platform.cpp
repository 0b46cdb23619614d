/*
 * Places a shape in the level and moves it. Both constructors copy the shape's box and vertex
 * array and pick the light-map tile. The first holds a material of its own through a shared
 * pointer; the second draws with a material the caller keeps. advanceMovement swings the position
 * about its base, and boxesOverlap is the box test collisions use.
 */
#include "world/Platform.h"

#include <cmath>
#include <utility>

namespace {

void placeShape(Object3D& object, const GeometryEntry& shape, glm::vec3 position, int lightMapSize,
                int lightMapIndex)
{
    object.position = position;
    object.size = shape.size;
    object.vertexArray = shape.vertexArray;
    object.vertexCount = shape.vertexCount;
    const float tiles = static_cast<float>(lightMapSize);
    object.lightMapScale = 1.0f / tiles;
    // With 4 tiles per row and index 6, the tile is column 2, row 1: position (0.5, 0.25), scale
    // 0.25.
    object.lightMapPosition = glm::vec2(static_cast<float>(lightMapIndex % lightMapSize) / tiles,
                                        static_cast<float>(lightMapIndex / lightMapSize) / tiles);
}

}  // namespace

Platform::Platform(const GeometryEntry& shape, glm::vec3 position, std::string name, int lightMapSize,
                   int lightMapIndex, glm::vec3 movement)
    : name(std::move(name)), lightMapIndex(lightMapIndex), basePosition(position), movement(movement),
      sharedMaterial(std::make_shared<PlatformMaterial>(shape.colorTexture, shape.linesTexture, glm::vec3(0.0f)))
{
    material = sharedMaterial.get();
    placeShape(*this, shape, position, lightMapSize, lightMapIndex);
}

Platform::Platform(const GeometryEntry& shape, PlatformMaterial& ownMaterial, glm::vec3 position, int lightMapSize,
                   int lightMapIndex, glm::vec3 movement)
    : lightMapIndex(lightMapIndex), basePosition(position), movement(movement)
{
    material = &ownMaterial;
    placeShape(*this, shape, position, lightMapSize, lightMapIndex);
}

bool Platform::collides(glm::vec3 centre, glm::vec3 otherSize)
{
    return active && boxesOverlap(position, size, centre, otherSize);
}

void Platform::advanceMovement(float dt)
{
    moveTime += dt;
    const float phase = 0.4f * moveTime;
    const float s = static_cast<float>(std::sin(static_cast<double>(phase)));
    // The period is 2π / 0.4, about 15.7 s; at 0.4 · moveTime = π/2 the platform sits at
    // basePosition + movement.
    position = basePosition + s * movement;
}

bool boxesOverlap(glm::vec3 a, glm::vec3 sizeA, glm::vec3 b, glm::vec3 sizeB)
{
    for (int axis = 0; axis < 3; ++axis)
        if (!((sizeA[axis] + sizeB[axis]) * 0.5f > std::abs(b[axis] - a[axis])))
            return false;
    return true;
}
