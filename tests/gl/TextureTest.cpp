/*
 * Checks loadTexture and applySamplingSettings by writing small images into a temporary folder,
 * loading them, and querying the filter, wrap, anisotropy and level sizes back from OpenGL. The
 * helpers bind the texture they query, so any later query that does no binding of its own reads
 * whichever texture was bound last. The sampling test changes the shared renderGlobals quality
 * values, reapplies them to a list of objects that each expose a platform material, and copies the
 * saved globals back at the end so later tests see the values they started with.
 */
#include <vector>

#include <GL/glew.h>
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "render/PlatformMaterial.h"
#include "render/RenderGlobals.h"
#include "render/Texture.h"

namespace {

// SOIL writes TGA, which it also reads back like the game's PNG and JPEG files.
std::string writeImage(const TempFolder& folder, const char* name, int width, int height)
{
    // Three bytes per pixel, all set to 200, so any channel or row that comes back with another
    // value shows that the image was damaged on its way into the texture.
    std::vector<unsigned char> pixels(static_cast<size_t>(width * height * 3), 200);
    const std::string path = (folder.path() / name).string();
    SOIL_save_image(path.c_str(), SOIL_SAVE_TYPE_TGA, width, height, 3, pixels.data());
    return path;
}

// Binds the texture as a side effect; the anisotropy query in the first test reads from this
// binding.
GLint parameter(unsigned texture, GLenum name)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint value = 0;
    glGetTexParameteriv(GL_TEXTURE_2D, name, &value);
    return value;
}

// A level that holds no image reports width 0, which is how the missing-file test tells an empty
// texture apart from a loaded one.
GLint levelWidth(unsigned texture, int level)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    return width;
}

// What the sampling keys walk over: anything with a platform material.
struct FakePlatform {
    PlatformMaterial material;
    const PlatformMaterial& platformMaterial() const { return material; }
};

}  // namespace

TEST(LoadTexture, MipMappedTrilinearClampedAndAnisotropic)
{
    TempFolder folder;
    const unsigned texture = loadTexture(writeImage(folder, "a.tga", 64, 32), 4.0f);
    EXPECT_EQ(levelWidth(texture, 0), 64);
    // Each level halves the size, so a 64x32 base gives a level 1 that is 32 wide.
    EXPECT_EQ(levelWidth(texture, 1), 32) << "the mipmap chain exists";
    EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR);
    EXPECT_EQ(parameter(texture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(texture, GL_TEXTURE_WRAP_S), GL_CLAMP_TO_EDGE);
    EXPECT_EQ(parameter(texture, GL_TEXTURE_WRAP_T), GL_CLAMP_TO_EDGE);
    // No bind here: this reads from the texture that the last parameter() call bound.
    GLfloat anisotropy = 0.0f;
    glGetTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, &anisotropy);
    EXPECT_EQ(anisotropy, 4.0f);
}

// A 5-pixel RGB row is 15 bytes, which is not a multiple of 4, so rows only arrive intact if the
// upload does not assume the default 4-byte row alignment.
TEST(LoadTexture, OddWidthRowsArriveIntact)
{
    TempFolder folder;
    const unsigned texture = loadTexture(writeImage(folder, "odd.tga", 5, 3), 1.0f);
    std::vector<unsigned char> pixels(5 * 3 * 3, 0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Alignment 1 packs the readback tightly into the 45-byte vector; with the default of 4, each
    // 15-byte row would be padded to 16 bytes and the read would run past the vector's end.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    for (unsigned char value : pixels)
        ASSERT_EQ(value, 200);
}

TEST(LoadTexture, AMissingOrUndecodableFileStillGivesATextureWithoutAnImage)
{
    TempFolder folder;
    const std::string garbage = folder.write("garbage.png", "not an image");
    // Three failing paths: a file that does not exist, a file whose bytes are not an image, and a
    // folder path.
    for (const std::string& path : {(folder.path() / "missing.png").string(), garbage, std::string("textures/")}) {
        const unsigned texture = loadTexture(path, 2.0f);
        // A nonzero name with an empty level 0 and the usual filters shows that callers still get
        // a texture object with its parameters set.
        EXPECT_NE(texture, 0u) << path;
        EXPECT_EQ(levelWidth(texture, 0), 0) << path;
        EXPECT_EQ(parameter(texture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR) << path;
    }
}

TEST(SamplingSettings, ReapplyToEveryPlatformTextureOnly)
{
    TempFolder folder;
    const std::string image = writeImage(folder, "a.tga", 16, 16);
    // Two platforms with two textures each; platform 1's lines texture comes from a missing file,
    // so it has no image but is still a real texture name.
    std::vector<FakePlatform> platforms(2);
    platforms[0].material.colorTexture = loadTexture(image, 1.0f);
    platforms[0].material.linesTexture = loadTexture(image, 1.0f);
    platforms[1].material.colorTexture = loadTexture(image, 1.0f);
    platforms[1].material.linesTexture = loadTexture((folder.path() / "none.png").string(), 1.0f);
    // Loaded but held by no material, so it shows whether the settings reach only textures that
    // are reachable through the platforms.
    const unsigned unused = loadTexture(image, 1.0f);

    // Copied so it can be restored at the end; only EXPECT checks come before the restore, so a
    // failure cannot skip it.
    const RenderGlobals saved = renderGlobals;
    // Quality 0 for both settings gives GL_NEAREST minification with no mipmap use, while
    // magnification stays GL_LINEAR, as checked below.
    renderGlobals.textureSamplingQuality = 0;
    renderGlobals.mipMappingQuality = 0;
    applySamplingSettings(platforms);
    for (const FakePlatform& p : platforms)
        EXPECT_EQ(parameter(p.material.colorTexture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(parameter(platforms[0].material.linesTexture, GL_TEXTURE_MIN_FILTER), GL_NEAREST);
    EXPECT_EQ(parameter(platforms[0].material.colorTexture, GL_TEXTURE_MAG_FILTER), GL_LINEAR);
    EXPECT_EQ(parameter(unused, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_LINEAR) << "no platform uses it";

    // Quality 1 for both gives GL_LINEAR_MIPMAP_NEAREST: linear filtering within the nearest mip
    // level.
    renderGlobals.textureSamplingQuality = 1;
    renderGlobals.mipMappingQuality = 1;
    applySamplingSettings(platforms);
    EXPECT_EQ(parameter(platforms[1].material.colorTexture, GL_TEXTURE_MIN_FILTER), GL_LINEAR_MIPMAP_NEAREST);
    renderGlobals = saved;
}
