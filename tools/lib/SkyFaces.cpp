#include "SkyFaces.h"

#include "Noise.h"
#include "SkyModel.h"

namespace {

constexpr std::uint32_t ditherSeed = 4401;

} // namespace

PixelImage renderSkyFace(int face, int size) {
    PixelImage image(size, size);
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const float s = (i + 0.5f) / size;
            const float t = (j + 0.5f) / size;
            // Half a step of noise keeps the wide gradients from banding.
            const float dither = (latticeRandom(i, j, face, ditherSeed) - 0.5f) / 255.0f;
            image.set(i, j, skyColour(cubeFaceDirection(face, s, t)) + dither);
        }
    }
    return image;
}
