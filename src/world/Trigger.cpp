/*
 * Each call to collides that finds an overlap flips the trigger, recolours its own material, and
 * sets every target's active flag to the new state.
 */
#include "world/Trigger.h"

#include <utility>

#include "sound/Sound.h"
#include "sound/SoundFiles.h"

Trigger::Trigger(const GeometryEntry& shape, const PlatformMaterial& material, int lightMapSize, int lightMapIndex,
                 glm::vec3 position, bool isTriggered, std::vector<Platform*> targets, glm::vec3 movement)
    : PlatformWithOwnMaterial(shape, material, position, lightMapSize, lightMapIndex, movement),
      isTriggered(isTriggered), targets(std::move(targets)), baseColor(material.diffuseColor)
{
    // A trigger that starts on gets only the green specular; its diffuse stays the base colour
    // until the first toggle.
    if (isTriggered)
        ownMaterial.specularColor = triggeredColor;
}

bool Trigger::collides(glm::vec3 centre, glm::vec3 otherSize)
{
    // Overlap is tested by Platform's rule, so an inactive trigger never switches; each
    // overlapping call switches it once more.
    if (!Platform::collides(centre, otherSize))
        return false;
    toggle();
    return true;
}

void Trigger::toggle()
{
    isTriggered = !isTriggered;
    ownMaterial.diffuseColor = isTriggered ? triggeredColor : baseColor;
    ownMaterial.specularColor = isTriggered ? triggeredColor : glm::vec3(0.0f);
    // Targets follow the new state: on makes them solid, off turns them into ghosts.
    for (Platform* target : targets)
        target->active = isTriggered;
    if (isTriggered)
        playSound(triggerActivatedSoundPath);
}
