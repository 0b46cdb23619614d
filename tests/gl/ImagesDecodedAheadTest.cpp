// Start-up decodes its images on a worker thread before it needs them; each must still reach the
// texture it belongs to, exactly as when it is decoded at the moment of use.
#include <algorithm>
#include <string>
#include <vector>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "render/ImageDecoder.h"
#include "render/Skybox.h"
#include "render/Texture.h"
#include "world/GeometrySet.h"
#include "world/LevelLoader.h"

namespace {

const std::vector<std::string> skyFaces = {
    "textures/skybox/right.jpg", "textures/skybox/left.jpg", "textures/skybox/front.jpg",
    "textures/skybox/back.jpg",  "textures/skybox/top.jpg",  "textures/skybox/bottom.jpg",
};

// Level 0 of `image` (a 2D texture or one cube face of the texture bound to `binding`) as RGB bytes.
std::vector<unsigned char> texels(GLenum binding, GLenum image, unsigned texture)
{
    glBindTexture(binding, texture);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(image, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(image, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> bytes(static_cast<size_t>(width * height * 3));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (!bytes.empty())
        glGetTexImage(image, 0, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
    glBindTexture(binding, 0);
    return bytes;
}

std::vector<unsigned char> texels2D(unsigned texture)
{
    return texels(GL_TEXTURE_2D, GL_TEXTURE_2D, texture);
}

}  // namespace

// Runs on the shipped data.
TEST(ImagesDecodedAhead, ReachTheSameTexturesAsImagesDecodedWhenUsed)
{
    std::vector<std::string> listed = skyFaces;
    for (const std::vector<std::string>& more : {geometrySetImagePaths(), levelImagePaths()})
        listed.insert(listed.end(), more.begin(), more.end());
    ASSERT_GT(listed.size(), skyFaces.size() + 2);
    // Backwards, so nearly every image is taken out of turn.
    std::reverse(listed.begin(), listed.end());
    ImageDecoder ahead(listed);
    ImageDecoder whenUsed;

    const unsigned skyAhead = loadCubeMap(skyFaces, ahead);
    const unsigned skyWhenUsed = loadCubeMap(skyFaces, whenUsed);
    for (unsigned face = 0; face < 6; ++face) {
        const GLenum target = GL_TEXTURE_CUBE_MAP_POSITIVE_X + face;
        const std::vector<unsigned char> expected = texels(GL_TEXTURE_CUBE_MAP, target, skyWhenUsed);
        EXPECT_FALSE(expected.empty()) << skyFaces[face];
        EXPECT_EQ(texels(GL_TEXTURE_CUBE_MAP, target, skyAhead), expected) << skyFaces[face];
    }

    const GeometrySet shapesAhead = loadGeometrySet(ahead);
    const GeometrySet shapesWhenUsed = loadGeometrySet(whenUsed);
    ASSERT_EQ(shapeNames(shapesAhead), shapeNames(shapesWhenUsed));
    for (const auto& [name, entry] : shapesWhenUsed) {
        const GeometryEntry& early = shapesAhead.at(name);
        EXPECT_EQ(texels2D(early.colorTexture), texels2D(entry.colorTexture)) << name;
        EXPECT_EQ(texels2D(early.linesTexture), texels2D(entry.linesTexture)) << name;
    }

    const Level levelAhead = loadLevel(shapesAhead, ahead);
    const Level levelWhenUsed = loadLevel(shapesWhenUsed, whenUsed);
    EXPECT_EQ(texels2D(levelAhead.lightMap), texels2D(levelWhenUsed.lightMap));
}

TEST(ImagesDecodedAhead, AListedFileThatIsMissingStillGivesATextureWithoutAnImage)
{
    ImageDecoder ahead({"textures/none.png", "textures/"});
    for (const char* path : {"textures/", "textures/none.png"}) {
        const unsigned texture = createSurfaceTexture(ahead.take(path), 1.0f);
        EXPECT_NE(texture, 0u) << path;
        EXPECT_TRUE(texels2D(texture).empty()) << path;
        glBindTexture(GL_TEXTURE_2D, texture);
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter, GL_LINEAR_MIPMAP_LINEAR) << path;
    }
}
