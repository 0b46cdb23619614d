/*
 * Decodes images with SOIL and turns them into OpenGL textures. RgbImage owns decoded pixels and
 * frees them on destruction or move-assignment. Surface textures take their minification filter
 * from the debug-key settings and get mipmaps. All other textures use the fixed linear, clamped
 * sampling.
 */
#include "render/Texture.h"

#include <mutex>
#include <utility>

#include <GL/glew.h>
#include <SOIL/SOIL.h>

#include "render/RenderGlobals.h"

namespace {

// SOIL writes the outcome of every load into one process-wide result string.
std::mutex decoderInUse;

}  // namespace

RgbImage::RgbImage(const std::string& path)
{
    int channels = 0;
    // The lock covers the whole decode, so two threads never run SOIL at once.
    const std::lock_guard<std::mutex> turn(decoderInUse);
    pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGB);
    // A failed decode leaves a 0 x 0 image, so loaded() reports false.
    if (pixels == nullptr) {
        width = 0;
        height = 0;
    }
}

RgbImage::~RgbImage()
{
    if (pixels != nullptr)
        SOIL_free_image_data(pixels);
}

RgbImage::RgbImage(RgbImage&& other) noexcept
    : width(std::exchange(other.width, 0)), height(std::exchange(other.height, 0)),
      pixels(std::exchange(other.pixels, nullptr))
{
}

RgbImage& RgbImage::operator=(RgbImage&& other) noexcept
{
    if (this != &other) {
        // The pixels held so far are freed before the other's are taken.
        if (pixels != nullptr)
            SOIL_free_image_data(pixels);
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        pixels = std::exchange(other.pixels, nullptr);
    }
    return *this;
}

void uploadRgbImage(unsigned target, const RgbImage& image)
{
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    // RGB rows are 3 bytes a pixel, so a width of 5 gives 15-byte rows; the default alignment of 4
    // would expect 16. The caller's alignment is restored after the upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(target, 0, GL_RGB, image.width, image.height, 0, GL_RGB, GL_UNSIGNED_BYTE, image.pixels);
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
}

void setLinearClampedSampling(unsigned target)
{
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (target == GL_TEXTURE_CUBE_MAP)
        glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

unsigned minificationFilter()
{
    static const GLenum filters[2][3] = {
        {GL_NEAREST, GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST_MIPMAP_LINEAR},
        {GL_LINEAR, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR_MIPMAP_LINEAR},
    };
    // The row is chosen by bilinear on or off, the column by mipmap mode. The defaults 1 and 2
    // give GL_LINEAR_MIPMAP_LINEAR; 0 and 1 give GL_NEAREST_MIPMAP_NEAREST.
    return filters[renderGlobals.textureSamplingQuality != 0][renderGlobals.mipMappingQuality % 3];
}

unsigned loadTexture(const std::string& path, float anisotropy)
{
    return createSurfaceTexture(RgbImage(path), anisotropy);
}

unsigned createSurfaceTexture(const RgbImage& image, float anisotropy)
{
    const unsigned filter = minificationFilter();
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    if (image.loaded())
        uploadRgbImage(GL_TEXTURE_2D, image);
    // Sets the clamped wrapping. The linear minification it also sets is replaced two lines below
    // by the selected filter.
    setLinearClampedSampling(GL_TEXTURE_2D);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    // Mipmaps are built only from real pixel data; an empty texture gets none.
    if (image.loaded())
        glGenerateMipmap(GL_TEXTURE_2D);
    return texture;
}

void applyMinificationFilter(unsigned texture, unsigned filter)
{
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    // Rebuilds the mipmap chain so that mipmapped filters have levels to sample.
    glGenerateMipmap(GL_TEXTURE_2D);
}
