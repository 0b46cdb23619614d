/*
 * Builds a still plate; the released colour is the diffuse colour given and the pressed colour
 * doubles it.
 */
#include "world/PressurePlate.h"

PressurePlate::PressurePlate(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize,
                             int lightMapIndex, glm::vec3 position, int givesAbility)
    : PlatformWithOwnMaterial(shape, material, position, lightMapSize, lightMapIndex, glm::vec3(0.0f)),
      givesAbility(givesAbility), releasedColor(material.diffuseColor), pressedColor(2.0f * material.diffuseColor)
{
}
