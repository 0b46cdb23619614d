#include "gameplay/ShotMaterial.h"

#include <cstddef>
#include <vector>

namespace {

constexpr std::size_t materialsPerBlock = 32;

struct MaterialStore {
    std::vector<std::unique_ptr<PlatformMaterial[]>> blocks;
    std::vector<PlatformMaterial*> free;  // its capacity always holds every material made

    PlatformMaterial* take()
    {
        if (free.empty()) {
            blocks.push_back(std::make_unique<PlatformMaterial[]>(materialsPerBlock));
            free.reserve(blocks.size() * materialsPerBlock);
            for (std::size_t i = 0; i < materialsPerBlock; ++i)
                free.push_back(&blocks.back()[i]);
        }
        PlatformMaterial* material = free.back();
        free.pop_back();
        return material;
    }
};

// Never destroyed, so a shot that outlives the other globals can still hand its material back.
MaterialStore& store()
{
    static MaterialStore* materials = new MaterialStore;
    return *materials;
}

}  // namespace

void ReturnShotMaterial::operator()(PlatformMaterial* material) const
{
    store().free.push_back(material);
}

ShotMaterial makeShotMaterial(unsigned colorTexture, unsigned linesTexture, glm::vec3 ambientColor)
{
    PlatformMaterial* material = store().take();
    *material = PlatformMaterial(colorTexture, linesTexture, ambientColor);
    return ShotMaterial(material);
}
