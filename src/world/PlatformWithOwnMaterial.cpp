/*
 * Keeps each object's material pointer aimed at the material stored inside that same object
 * through construction, copying and assignment, so recolouring one plate or trigger never touches
 * another's.
 */
#include "world/PlatformWithOwnMaterial.h"

PlatformWithOwnMaterial::PlatformWithOwnMaterial(const GeometryEntry& shape, const PlatformMaterial& material,
                                                 glm::vec3 position, int lightMapSize, int lightMapIndex,
                                                 glm::vec3 movement)
    : Platform(shape, ownMaterial, position, lightMapSize, lightMapIndex, movement), ownMaterial(material)
{
}

PlatformWithOwnMaterial::PlatformWithOwnMaterial(const PlatformWithOwnMaterial& other)
    : Platform(other), ownMaterial(other.ownMaterial)
{
    // After the base copy, re-aim material at this object's own copy rather than at the object it
    // was copied from.
    material = &ownMaterial;
}

PlatformWithOwnMaterial& PlatformWithOwnMaterial::operator=(const PlatformWithOwnMaterial& other)
{
    Platform::operator=(other);
    ownMaterial = other.ownMaterial;
    // Same re-aiming as in the copy constructor, after both base and material have been assigned.
    material = &ownMaterial;
    return *this;
}
