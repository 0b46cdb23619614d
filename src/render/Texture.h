#pragma once

#include <string>

struct RgbImage;

// Loads an image (PNG or JPEG) into a mip-mapped RGB texture with the current sampling settings
// and the given anisotropy, clamped at the edges. A file that is missing or cannot be decoded
// still yields a texture name, one without an image; nothing is printed.
unsigned loadTexture(const std::string& path, float anisotropy);
// The same from an image decoded beforehand; an empty image gives a texture without one.
unsigned createSurfaceTexture(const RgbImage& image, float anisotropy);

// The minification filter the two sampling settings of the debug keys F4 and F5 select.
unsigned minificationFilter();

// Applies a minification filter to a texture and rebuilds its mipmap chain.
void applyMinificationFilter(unsigned texture, unsigned filter);

// Re-filters the colour and lines textures of every platform, in list order, after F4 or F5.
// Anything with a `platformMaterial()` giving `colorTexture` and `linesTexture` will do.
template <class PlatformList>
void applySamplingSettings(const PlatformList& platforms)
{
    const unsigned filter = minificationFilter();
    for (const auto& platform : platforms) {
        applyMinificationFilter(platform.platformMaterial().colorTexture, filter);
        applyMinificationFilter(platform.platformMaterial().linesTexture, filter);
    }
}

// Linear magnification and minification without mipmaps, clamped to the edges on every axis, for
// the bound texture of `target` (GL_TEXTURE_2D or GL_TEXTURE_CUBE_MAP): the fixed sampling of
// every texture that is not a surface texture.
void setLinearClampedSampling(unsigned target);

// A decoded RGB image, 8 bits a channel, top row first. Empty when decoding failed.
// Any thread may decode one; the decoder keeps process-wide state, so decodes take turns.
struct RgbImage {
    int width = 0;
    int height = 0;
    unsigned char* pixels = nullptr;  // owned; freed by the destructor

    RgbImage() = default;  // empty
    explicit RgbImage(const std::string& path);
    ~RgbImage();
    RgbImage(RgbImage&& other) noexcept;
    RgbImage& operator=(RgbImage&& other) noexcept;
    bool loaded() const { return pixels != nullptr; }
};

// Uploads level 0 of the bound `target` (a 2D texture or one cube face) from an RGB image,
// with rows tightly packed whatever their width.
void uploadRgbImage(unsigned target, const RgbImage& image);
