#include "world/PressurePlate.h"

PressurePlate::PressurePlate(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize,
                             int lightMapIndex, glm::vec3 position, int givesAbility)
    : Platform(shape, ownMaterial, position, lightMapSize, lightMapIndex, glm::vec3(0.0f)),
      givesAbility(givesAbility), ownMaterial(material), releasedColor(material.diffuseColor),
      pressedColor(2.0f * material.diffuseColor)
{
}

PressurePlate::PressurePlate(const PressurePlate& other)
    : Platform(other), givesAbility(other.givesAbility), ownMaterial(other.ownMaterial),
      releasedColor(other.releasedColor), pressedColor(other.pressedColor)
{
    material = &ownMaterial;
}

PressurePlate& PressurePlate::operator=(const PressurePlate& other)
{
    Platform::operator=(other);
    givesAbility = other.givesAbility;
    ownMaterial = other.ownMaterial;
    releasedColor = other.releasedColor;
    pressedColor = other.pressedColor;
    material = &ownMaterial;
    return *this;
}
