#pragma once

#include <vector>

#include "gameplay/Ability.h"
#include "gameplay/Projectile.h"

class Player;

// Fires shots like the ordinary ones; when a shot's fade ends, the player stands where it struck.
class TeleportProjectileAbility : public Ability {
public:
    TeleportProjectileAbility(Player& owner, const GeometryEntry& projectileShape);

    void fire() override;
    int update(float dt) override;
    void draw(const SceneView& scene) const override;
    void drawDepth(const Shader& depthShader) const override;

    const std::vector<Projectile>& shots() const { return projectiles; }

private:
    Player& owner;
    std::vector<Projectile> projectiles;
    const GeometryEntry& projectileShape;
};
