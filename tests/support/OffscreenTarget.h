#pragma once

#include <vector>

#include <GL/glew.h>

// A colour framebuffer of its own, bound with its viewport and cleared to black while it lives,
// for drawing something alone and reading back what it drew.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : width_(width), height_(height)
    {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        glViewport(0, 0, width, height);
        clear();
    }
    ~OffscreenTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, 1280, 720);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    void clear() const { glClear(GL_COLOR_BUFFER_BIT); }

    // RGBA bytes, bottom row first.
    std::vector<unsigned char> pixels() const
    {
        std::vector<unsigned char> rgba(static_cast<size_t>(width_ * height_ * 4));
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

private:
    int width_;
    int height_;
    unsigned framebuffer = 0;
    unsigned texture = 0;
};
