/*
 * Runs the level's per-frame animation, its hit tests and its two draw passes over the objects it
 * holds. update moves the end object on a clock of its own and advances every trigger and
 * platform, copying each one's active flag into its material's visibility. draw and drawDepth then
 * walk the same lists. collides and stepOnPlates are the game's queries against the level, and
 * objectCount gives the total the display shows.
 */
#include "world/Level.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

Level::Level(Platform end, glm::vec3 start, glm::vec3 endPosition, float startOrientation, unsigned lightMap)
    : end(std::move(end)), start(start), endPosition(endPosition), startOrientation(startOrientation),
      lightMap(lightMap)
{
}

void Level::update(float dt)
{
    endTime += dt;
    // The end object rises and sinks by up to 0.2 about endPosition.z, with a period of 2π
    // seconds; at endTime = π/2 it sits 0.2 above.
    const float bob = 0.2f * static_cast<float>(std::sin(static_cast<double>(endTime)));
    end.position = glm::vec3(endPosition.x, endPosition.y, endPosition.z + bob);
    end.rotation += glm::vec3(0.5f * dt, 0.7f * dt, 0.6f * dt);

    for (Trigger& trigger : triggers) {
        trigger.advanceMovement(dt);
        trigger.ownMaterial.visible = trigger.active;
        if (trigger.isTriggered)
            trigger.rotation.z += 1.2f * dt;
    }
    for (Platform& platform : platforms) {
        platform.advanceMovement(dt);
        platform.platformMaterial().visible = platform.active;
    }
}

bool Level::collides(glm::vec3 centre, glm::vec3 size)
{
    for (Platform& platform : platforms)
        if (platform.active && boxesOverlap(platform.position, platform.size, centre, size))
            return true;
    for (Trigger& trigger : triggers)
        if (trigger.collides(centre, size))
            return true;
    return false;
}

bool Level::stepOnPlates(glm::vec3 feet, bool playerHasAbility)
{
    bool grant = false;
    for (PressurePlate& plate : pressurePlates) {
        const glm::vec3 d = feet - plate.position;
        const float distance = static_cast<float>(std::sqrt(static_cast<double>(glm::dot(d, d))));
        // The full x extent serves as the radius: a plate with size.x 2 lights for feet up to just
        // under 2 away, in any direction.
        if (plate.size.x > distance) {
            plate.ownMaterial.diffuseColor = plate.pressedColor;
            // Every plate near the feet still lights; grant only records that some lit plate has
            // givesAbility 0.
            if (!playerHasAbility && !grant && plate.givesAbility == 0)
                grant = true;
        } else {
            plate.ownMaterial.diffuseColor = plate.releasedColor;
        }
    }
    return grant;
}

void Level::draw(const SceneView& scene) const
{
    for (const Platform& platform : platforms)
        platform.draw(scene, lightMap);
    for (const Trigger& trigger : triggers)
        if (trigger.active)
            trigger.draw(scene, lightMap);
    for (const PressurePlate& plate : pressurePlates)
        if (plate.active)
            plate.draw(scene, lightMap);
    end.draw(scene, lightMap);
}

void Level::drawDepth(const Shader& depthShader) const
{
    for (const Platform& platform : platforms)
        platform.drawDepth(depthShader);
    for (const Trigger& trigger : triggers)
        if (trigger.active)
            trigger.drawDepth(depthShader);
    for (const PressurePlate& plate : pressurePlates)
        if (plate.active)
            plate.drawDepth(depthShader);
    end.drawDepth(depthShader);
}

int Level::objectCount() const
{
    // The 1 is the end object: 3 platforms, 1 trigger and 2 plates count as 7.
    return static_cast<int>(platforms.size() + triggers.size() + pressurePlates.size()) + 1;
}
