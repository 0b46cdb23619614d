/*
 * Copies the 1280 x 720 colour picture of the default or a chosen framebuffer into tightly packed
 * RGB bytes, then answers questions from that copy: a clamped pixel lookup, the mean brightness of
 * a square and the share of bright pixels in a rectangle. screenPoint maps a world point to pixels
 * of the same picture.
 */
#include "ScreenPixels.h"

#include <algorithm>

#include <GL/glew.h>

namespace {
void readBound(std::vector<unsigned char>& into)
{
    into.assign(1280 * 720 * 3, 0);
    // Alignment 1 keeps rows unpadded, matching the index at() computes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 1280, 720, GL_RGB, GL_UNSIGNED_BYTE, into.data());
}
}  // namespace

ScreenPixels ScreenPixels::ofScreen()
{
    ScreenPixels pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    readBound(pixels.rgb);
    return pixels;
}

ScreenPixels ScreenPixels::ofFramebuffer(unsigned framebuffer, int attachment)
{
    ScreenPixels pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0 + attachment);
    readBound(pixels.rgb);
    // The read binding goes back to framebuffer 0, so later reads are not left pointing at this
    // framebuffer.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return pixels;
}

glm::vec3 ScreenPixels::at(int x, int y) const
{
    // Clamping repeats edge pixels, so a square around a corner counts some of them several times.
    x = std::clamp(x, 0, 1279);
    y = std::clamp(y, 0, 719);
    const size_t i = (static_cast<size_t>(y) * 1280 + static_cast<size_t>(x)) * 3;
    return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
}

float ScreenPixels::brightnessAround(int x, int y, int r) const
{
    float sum = 0.0f;
    int count = 0;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const glm::vec3 c = at(x + dx, y + dy);
            sum += (c.r + c.g + c.b) / 3.0f;
            ++count;
        }
    return sum / static_cast<float>(count);
}

float ScreenPixels::litFraction(int x0, int y0, int x1, int y1, float threshold) const
{
    int lit = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const glm::vec3 c = at(x, y);
            lit += (c.r + c.g + c.b) / 3.0f > threshold;
            ++all;
        }
    // An empty rectangle, where x1 <= x0 or y1 <= y0, gives 0.
    return all == 0 ? 0.0f : static_cast<float>(lit) / static_cast<float>(all);
}

glm::vec2 screenPoint(const glm::mat4& projection, const glm::mat4& view, glm::vec3 world)
{
    const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    // Perspective divide, then -1..1 maps to 0..1280 across and 0..720 up.
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return (ndc * 0.5f + 0.5f) * glm::vec2(1280.0f, 720.0f);
}
