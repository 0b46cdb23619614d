/*
 * Gives the player shots that carry the player along. Each fire appends the owner's new shot. Each
 * update passes the owner's body position to updateProjectiles with teleporting on and reports how
 * many shots remain. The draw calls render every shot in the list.
 */
#include "gameplay/TeleportProjectileAbility.h"

#include "gameplay/Player.h"

TeleportProjectileAbility::TeleportProjectileAbility(Player& owner, const GeometryEntry& projectileShape)
    : owner(owner), projectileShape(projectileShape)
{
    // Reserving up front means the list does not reallocate until more than reservedShots shots
    // are alive.
    projectiles.reserve(reservedShots);
}

void TeleportProjectileAbility::fire()
{
    projectiles.push_back(owner.newShot());
}

int TeleportProjectileAbility::update(float dt)
{
    updateProjectiles(projectiles, dt, owner.level, owner.body.position, true);
    // This counts shots still in the list, including those fading.
    return static_cast<int>(projectiles.size());
}

void TeleportProjectileAbility::draw(const SceneView& scene) const
{
    for (const Projectile& projectile : projectiles)
        projectile.object.draw(scene, 0);
}

void TeleportProjectileAbility::drawDepth(const Shader& depthShader) const
{
    for (const Projectile& projectile : projectiles)
        projectile.object.drawDepth(depthShader);
}
