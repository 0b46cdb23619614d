#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// The 1280 x 720 picture in the bound read framebuffer, as RGB bytes, bottom row first.
class ScreenPixels {
public:
    // Reads framebuffer 0 (what the frame composed).
    static ScreenPixels ofScreen();
    // Reads colour attachment `attachment` of a framebuffer.
    static ScreenPixels ofFramebuffer(unsigned framebuffer, int attachment = 0);

    glm::vec3 at(int x, int y) const;  // 0..1 per channel; y counts from the bottom
    // Mean brightness (0..1) of the square of side 2r + 1 around (x, y).
    float brightnessAround(int x, int y, int r = 3) const;
    // Fraction of pixels brighter than `threshold` inside a rectangle.
    float litFraction(int x0, int y0, int x1, int y1, float threshold = 0.1f) const;

private:
    std::vector<unsigned char> rgb;
};

// Where a world point lands on the 1280 x 720 screen (pixels, y from the bottom).
glm::vec2 screenPoint(const glm::mat4& projection, const glm::mat4& view, glm::vec3 world);
