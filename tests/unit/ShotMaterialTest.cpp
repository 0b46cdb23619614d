/*
 * Tests ShotMaterial, the per-projectile material handle that makeShotMaterial returns, and how
 * Projectile holds it. The first test releases a handle and checks that the next one reuses the
 * same storage with every field reset. The second fires enough shots to make the vector
 * reallocate, then erases from it. It checks that each shot's object still points at a material of
 * its own.
 */
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "gameplay/Projectile.h"
#include "gameplay/ShotMaterial.h"

namespace {

// A shape of size 0.2 with colour texture 7 and lines texture 9.
GeometryEntry projectileShape()
{
    GeometryEntry shape;
    shape.size = glm::vec3(0.2f);
    shape.colorTexture = 7;
    shape.linesTexture = 9;
    return shape;
}

}  // namespace

TEST(ShotMaterial, AReusedMaterialStartsAsANewOne)
{
    const PlatformMaterial* released = nullptr;
    {
        ShotMaterial faded = makeShotMaterial(1, 2, glm::vec3(0.5f));
        faded->diffuseColor = glm::vec3(0.0f);
        faded->specularColor = glm::vec3(0.25f);
        faded->glossiness = 3.0f;
        faded->visible = false;
        // Only the address is kept. The storage is released when faded goes out of scope at the
        // closing brace.
        released = faded.get();
    }
    const ShotMaterial next = makeShotMaterial(7, 9, glm::vec3(0.635f, 0.773f, 0.98f));
    EXPECT_EQ(next.get(), released) << "the released storage is taken again";
    // Every field changed on the released material is back at its start value. Diffuse is white,
    // specular is (1, 1, 0.5), glossiness is 64 and visible is true. The textures and ambient
    // colour come from the new arguments.
    EXPECT_EQ(next->diffuseColor, glm::vec3(1.0f, 1.0f, 1.0f));
    EXPECT_EQ(next->specularColor, glm::vec3(1.0f, 1.0f, 0.5f));
    EXPECT_EQ(next->glossiness, 64.0f);
    EXPECT_TRUE(next->visible);
    EXPECT_EQ(next->colorTexture, 7u);
    EXPECT_EQ(next->linesTexture, 9u);
    EXPECT_EQ(next->ambientColor, glm::vec3(0.635f, 0.773f, 0.98f));
}

TEST(ShotMaterial, EveryShotKeepsItsOwnMaterialWhileTheListMovesShotsAbout)
{
    const GeometryEntry shape = projectileShape();
    std::vector<Projectile> shots;
    // Past the reserved room, so the list grows and moves every shot; then shots leave from the front.
    const int fired = static_cast<int>(reservedShots) * 3 + 5;
    for (int i = 0; i < fired; ++i)
        shots.emplace_back(shape, glm::vec3(static_cast<float>(i), 0.0f, 0.0f), glm::vec3(0.0f, 12.0f, 0.0f));
    // Erasing from the front and the middle moves every later shot down by move assignment, on top
    // of the moves caused by growth.
    shots.erase(shots.begin(), shots.begin() + 10);
    shots.erase(shots.begin() + 20);
    for (int i = 0; i < 12; ++i)
        shots.emplace_back(shape, glm::vec3(100.0f + static_cast<float>(i), 0.0f, 0.0f), glm::vec3(0.0f, 12.0f, 0.0f));

    std::set<const PlatformMaterial*> materials;
    for (Projectile& shot : shots) {
        // Each projectile's object must point at the material that same projectile owns, however
        // often it was moved.
        EXPECT_EQ(shot.object.material, shot.material.get()) << "shot at x " << shot.object.position.x;
        materials.insert(shot.material.get());
    }
    EXPECT_EQ(materials.size(), shots.size()) << "no two shots share a material";

    // One shot fading leaves every other one as it was.
    shots[3].material->diffuseColor -= shots[3].fadeRate * 0.25f;
    for (size_t i = 0; i < shots.size(); ++i)
        EXPECT_EQ(shots[i].material->diffuseColor, i == 3 ? glm::vec3(0.5f) : glm::vec3(1.0f)) << "shot " << i;
}
