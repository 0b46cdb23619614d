/*
 * Builds the fixed list of shape designs. Each entry pairs a name and box size with a surface
 * style, a texture size and a convex solid fitted to that box. The texture file names come from
 * the shape name, with only its first letter lowered.
 */
#include "ShapeCatalogue.h"

#include "ShapeSolids.h"

#include <cctype>

namespace {

// Lowers only the first character, so "PlatformSmall" gives "platformSmallColor.png" and
// "platformSmallLines.png"; the rest of the name keeps its case.
std::string textureBaseName(const std::string& shapeName) {
    std::string base = shapeName;
    base[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(base[0])));
    return base;
}

// Every stone platform is a plain box of its size, so only the name, extents and texture size tell
// them apart.
ShapeDesign stonePlatform(const std::string& name, glm::vec3 size, int textureSize) {
    return {name, size, SurfaceStyle::Stone, textureSize, boxSolid(size)};
}

} // namespace

std::string ShapeDesign::colorTexture() const {
    return textureBaseName(name) + "Color.png";
}

std::string ShapeDesign::linesTexture() const {
    return textureBaseName(name) + "Lines.png";
}

std::vector<ShapeDesign> shapeCatalogue() {
    const glm::vec3 plateSize(1.0f, 1.0f, 0.1f);
    const glm::vec3 triggerSize(0.5f, 0.5f, 0.75f);
    const glm::vec3 endSize(1.0f, 1.0f, 0.8f);
    const glm::vec3 projectileSize(0.2f, 0.2f, 0.2f);
    // Bridge and BridgeY are the same box with X and Y swapped; each gets its own pair of textures
    // through its own name.
    return {
        stonePlatform("PlatformSmall", {1.5f, 1.5f, 0.5f}, 256),
        stonePlatform("PlatformMedium", {3.0f, 3.0f, 0.75f}, 512),
        stonePlatform("PlatformLarge", {6.0f, 6.0f, 1.0f}, 512),
        stonePlatform("Bridge", {8.0f, 1.5f, 0.5f}, 512),
        stonePlatform("BridgeY", {1.5f, 8.0f, 0.5f}, 512),
        stonePlatform("Pillar", {1.5f, 1.5f, 6.0f}, 512),
        {"PressurePlate", plateSize, SurfaceStyle::MetalPlate, 256, bevelledSlabSolid(plateSize, 0.07f)},
        {"Trigger", triggerSize, SurfaceStyle::Crystal, 256, crystalSolid(triggerSize)},
        {"End", endSize, SurfaceStyle::Gem, 256, gemSolid(endSize)},
        {"Projectile", projectileSize, SurfaceStyle::Energy, 128, facetedSphereSolid(projectileSize)},
    };
}
