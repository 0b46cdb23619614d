#include "ImageFiles.h"

// The one place that compiles the image writer; kept static so it cannot clash with other copies.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

bool writePng(const std::string& path, const PixelImage& image) {
    return stbi_write_png(path.c_str(), image.width, image.height, 3, image.pixels.data(), image.width * 3) != 0;
}

bool writeJpeg(const std::string& path, const PixelImage& image, int quality) {
    return stbi_write_jpg(path.c_str(), image.width, image.height, 3, image.pixels.data(), quality) != 0;
}
