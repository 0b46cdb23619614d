/*
 * Scans the fields of a player, its body, its shots, the level and the particle pool for values
 * that are NaN or infinite, and reports each one as a "name = value" string. faultsIn builds a
 * throwaway FiniteState, walks these parts in a fixed order and returns what the private check
 * overloads collected in faults. Vector fields are split into components, so a velocity of (0,
 * inf, nan) yields two entries, ".y" and ".z".
 */
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "gameplay/ParticleSimulation.h"
#include "gameplay/Player.h"
#include "gameplay/TeleportProjectileAbility.h"
#include "world/Level.h"

// Every number of the simulated world that has become NaN or infinite, by name: the player and
// its body, both kinds of shot, every object of the level and every live particle. Empty when the
// world is sound.
class FiniteState {
public:
    static std::vector<std::string> faultsIn(const Player& player, const Level& level, const ParticleSimulation& particles)
    {
        FiniteState state;
        state.check("cameraPosition", player.cameraPosition);
        state.check("pitch", player.pitch);
        state.check("yaw", player.yaw);
        state.check("lastFrameTime", player.lastFrameTime);
        const PlayerBody& body = player.body;
        state.check("body.position", body.position);
        state.check("body.velocity", body.velocity);
        state.check("body.moveInput", body.moveInput);
        state.check("body.lastStepPosition", body.lastStepPosition);
        state.check("body.jumpTime", body.jumpTime);
        state.shots("shot", body.projectiles);
        // The teleport ability keeps shots of its own; dynamic_cast yields null for any other
        // ability, and for none at all, so in those cases the step is skipped.
        if (const auto* teleport = dynamic_cast<const TeleportProjectileAbility*>(body.ability.get()))
            state.shots("teleport shot", teleport->shots());

        state.check("level.endTime", level.endTime);
        state.object("end", level.end);
        for (std::size_t i = 0; i < level.platforms.size(); ++i)
            state.object("platforms[" + std::to_string(i) + "]", level.platforms[i]);
        for (std::size_t i = 0; i < level.triggers.size(); ++i)
            state.object("triggers[" + std::to_string(i) + "]", level.triggers[i]);
        for (std::size_t i = 0; i < level.pressurePlates.size(); ++i)
            state.object("pressurePlates[" + std::to_string(i) + "]", level.pressurePlates[i]);

        // Every slot is scanned, but only life is checked for dead ones, so leftover values in
        // free slots are ignored; a NaN life fails the life > 0 test and so reports life alone.
        for (int slot = 0; slot < ParticleSimulation::slotCount; ++slot) {
            const Particle& p = particles.particle(slot);
            const std::string name = "particle " + std::to_string(slot);
            state.check(name + " life", p.life);
            if (p.life > 0.0f) {
                state.check(name + " position", p.position);
                state.check(name + " velocity", p.velocity);
                state.check(name + " colour", p.colour);
            }
        }
        return state.faults;
    }

private:
    // Every other overload ends here; float components widen to double, and the value is printed
    // by std::to_string, e.g. "pitch = nan" or "body.velocity.z = inf".
    void check(const std::string& name, double value)
    {
        if (!std::isfinite(value))
            faults.push_back(name + " = " + std::to_string(value));
    }
    void check(const std::string& name, glm::vec2 v)
    {
        check(name + ".x", v.x);
        check(name + ".y", v.y);
    }
    void check(const std::string& name, glm::vec3 v)
    {
        check(name + ".x", v.x);
        check(name + ".y", v.y);
        check(name + ".z", v.z);
    }
    // Used for the level's end and for every platform, trigger and pressure plate alike; the
    // colour is read through platformMaterial().
    void object(const std::string& name, const Platform& platform)
    {
        check(name + ".position", platform.position);
        check(name + ".rotation", platform.rotation);
        check(name + ".moveTime", platform.moveTime);
        check(name + ".diffuseColor", platform.platformMaterial().diffuseColor);
    }
    void shots(const std::string& name, const std::vector<Projectile>& projectiles)
    {
        for (std::size_t i = 0; i < projectiles.size(); ++i) {
            const Projectile& shot = projectiles[i];
            const std::string each = name + " " + std::to_string(i);
            check(each + ".position", shot.object.position);
            check(each + ".rotation", shot.object.rotation);
            check(each + ".velocity", shot.velocity);
            check(each + ".lift", shot.lift);
            check(each + ".fadeTime", shot.fadeTime);
            // Each shot's material pointer is followed, so every shot checked must have one.
            check(each + ".diffuseColor", shot.material->diffuseColor);
        }
    }

    std::vector<std::string> faults;
};
