// Checks the shape textures the textures tool wrote into data/textures/, read with the game's decoder.
#include "ShapeCatalogue.h"
#include "ShapeTextures.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <string>

namespace {

// Root of the data folder, given by the build as a macro.
const std::string dataDir = VELLMORA_DATA_DIR;

struct DecodedImage {
    int width = 0;
    int height = 0;
    int channels = 0;
    // The pixels are freed by SOIL's own deallocator. The pointer is null when decoding fails.
    std::unique_ptr<unsigned char, void (*)(unsigned char*)> pixels{nullptr, SOIL_free_image_data};
};

DecodedImage decode(const std::string& path) {
    DecodedImage image;
    // SOIL_LOAD_AUTO keeps the file's own channel count, so the channels check reports what was
    // actually stored.
    image.pixels.reset(SOIL_load_image(path.c_str(), &image.width, &image.height, &image.channels, SOIL_LOAD_AUTO));
    return image;
}

bool isPowerOfTwo(int n) {
    // n & (n - 1) clears the lowest set bit and is zero only when a single bit was set. For
    // example, 64 & 63 = 0 but 48 & 47 = 32. Zero and negatives are rejected first.
    return n > 0 && (n & (n - 1)) == 0;
}

std::set<std::string> texturesNamedBySet() {
    std::set<std::string> names;
    // Every shape names two textures. The set merges names shared between shapes, and at throws if
    // either key is absent.
    for (const auto& entry : nlohmann::json::parse(std::ifstream(dataDir + "/geometry/set1.vmg"))) {
        names.insert(entry.at("colorTexture").get<std::string>());
        names.insert(entry.at("linesTexture").get<std::string>());
    }
    return names;
}

} // namespace

TEST(GeneratedTextures, EveryTextureOfTheSetDecodesAsPowerOfTwoRgb) {
    const std::set<std::string> names = texturesNamedBySet();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const DecodedImage image = decode(dataDir + "/textures/" + name);
        ASSERT_NE(image.pixels, nullptr) << SOIL_last_result();
        EXPECT_EQ(image.channels, 3);
        EXPECT_TRUE(isPowerOfTwo(image.width) && isPowerOfTwo(image.height)) << image.width << " x " << image.height;
        // A row of width · 3 bytes must be a multiple of 4. A width of 4 gives 12 bytes, while
        // widths 1 and 2 give 3 and 6 bytes and fail.
        EXPECT_EQ(image.width * 3 % 4, 0) << "rows must suit OpenGL's default unpack alignment";
    }
}

TEST(GeneratedTextures, LinesTexturesAreBrightLinesOnBlack) {
    for (const std::string& name : texturesNamedBySet()) {
        // Only textures whose name contains "Lines" are checked.
        if (name.find("Lines") == std::string::npos) {
            continue;
        }
        SCOPED_TRACE(name);
        const DecodedImage image = decode(dataDir + "/textures/" + name);
        ASSERT_NE(image.pixels, nullptr);
        const std::size_t values = static_cast<std::size_t>(image.width) * image.height * image.channels;
        std::size_t dark = 0;
        unsigned char brightest = 0;
        for (std::size_t i = 0; i < values; ++i) {
            // Each channel value is counted on its own: more than half must be below 16, and at
            // least one must reach 128.
            dark += image.pixels.get()[i] < 16 ? 1 : 0;
            brightest = std::max(brightest, image.pixels.get()[i]);
        }
        EXPECT_GT(dark, values / 2);
        EXPECT_GE(brightest, 128);
    }
}

TEST(GeneratedTextures, SmallTexturesAreWhatThePainterMakesNow) {
    // A change of a shape's charts without painting its textures again would misplace every surface.
    for (const ShapeDesign& shape : shapeCatalogue()) {
        // Shapes whose textures are larger than 256 are skipped, so only the small textures are
        // repainted and compared.
        if (shape.textureSize > 256) {
            continue;
        }
        SCOPED_TRACE(shape.name);
        const ShapeTextures painted = paintShapeTextures(shape);
        // Both the colour and the lines texture of a shape are compared with the freshly painted
        // pixels.
        for (const auto& [name, expected] : {std::pair{shape.colorTexture(), &painted.colour},
                                             std::pair{shape.linesTexture(), &painted.lines}}) {
            const DecodedImage image = decode(dataDir + "/textures/" + name);
            ASSERT_NE(image.pixels, nullptr) << name;
            ASSERT_EQ(image.width, expected->width) << name;
            ASSERT_EQ(image.height, expected->height) << name;
            int worst = 0;
            for (std::size_t i = 0; i < expected->pixels.size(); ++i) {
                worst = std::max(worst, std::abs(image.pixels.get()[i] - expected->pixels[i]));
            }
            // A difference of up to 2 per channel value is allowed.
            EXPECT_LE(worst, 2) << name << ": run the textures tool";
        }
    }
}
