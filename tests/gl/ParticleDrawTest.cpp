/*
 * Draws ParticleSystem bursts into an offscreen 128 by 128 target and counts the lit pixels read
 * back. SetUp creates and binds the target, clears it and runs init; TearDown rebinds the default
 * framebuffer and restores the window viewport. A test emits particles, updates them, then calls
 * draw with a fixed camera and reads the pixels back, so emits and updates must come before draw.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "gameplay/ParticleSystem.h"
#include "render/SharedShaders.h"

namespace {

constexpr int width = 128;
constexpr int height = 128;

// An offscreen colour target with depth, cleared to black, like the frame's scene pass.
class ParticleDraw : public testing::Test {
protected:
    void SetUp() override
    {
        // A colour renderbuffer and a 24-bit depth renderbuffer together make the target; it stays
        // bound for the whole test, so draws and pixel reads use it.
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glGenRenderbuffers(2, renderbuffers);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[0]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, renderbuffers[0]);
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffers[1]);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, renderbuffers[1]);
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
        // The viewport must match the 128 by 128 target, or draws would be clipped to the window's
        // size.
        glViewport(0, 0, width, height);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

        ConsoleCapture console;
        // Only init is captured, so any shader log it prints fails the setup.
        system->init();
        ASSERT_EQ(console.text(), "") << "the shipped particle shaders build";
    }

    void TearDown() override
    {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteRenderbuffers(2, renderbuffers);
        glDeleteFramebuffers(1, &framebuffer);
        // TearDown also runs after a failed ASSERT, so the default framebuffer and the 1280 by 720
        // viewport are always restored.
        glViewport(0, 0, 1280, 720);
    }

    // Looks from 0.5 units behind the origin along +y; z is up.
    void draw()
    {
        // A 70 degree field of view with a square aspect fits the square target.
        const glm::mat4 view = glm::lookAt(glm::vec3(0.0f, -0.5f, 0.0f), glm::vec3(0.0f), glm::vec3(0, 0, 1));
        const glm::mat4 projection = glm::perspective(glm::radians(70.0f), 1.0f, 0.01f, 100.0f);
        system->draw(view, projection);
    }

    int litPixels() const
    {
        // Four bytes per pixel for RGBA.
        std::vector<unsigned char> pixels(width * height * 4);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        int lit = 0;
        for (size_t i = 0; i < pixels.size(); i += 4)
            lit += pixels[i] + pixels[i + 1] + pixels[i + 2] > 30 ? 1 : 0;
        return lit;
    }

    unsigned framebuffer = 0;
    unsigned renderbuffers[2] = {};
    // The default member initializer gives each test a fresh system.
    std::unique_ptr<ParticleSystem> system = std::make_unique<ParticleSystem>();
};

}  // namespace

TEST_F(ParticleDraw, NothingIsDrawnBeforeTheFirstBurst)
{
    // The vertex array is created on the first emit, so a system with no bursts has none to draw.
    EXPECT_EQ(system->buffers().vertexArray, 0u) << "no vertex array before the first emit";
    draw();
    EXPECT_EQ(litPixels(), 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(ParticleDraw, ABurstFacingTheCameraDrawsVisibleSparks)
{
    // A burst whose rings lie in the plane facing the camera, as a projectile flying away leaves.
    const glm::vec3 axis(0.0f, -1.0f, 0.0f);
    // The flow field axis points back toward the camera at y -0.5.
    system->alignFlowField(axis, glm::vec3(1.0f, 0.0f, 1.0f));
    for (int i = 0; i < 120; ++i) {
        // The 120 angles go once around the circle, making rings of radius 0.1 and 0.05 in the xz
        // plane, which faces the camera.
        const float angle = i * 0.05235988f;
        const glm::vec3 u(std::cos(angle) * 0.1f, 0.0f, std::sin(angle) * 0.1f);
        system->emit(u);
        system->emit(u * 0.5f);
    }
    EXPECT_NE(system->buffers().vertexArray, 0u);
    EXPECT_EQ(glIsVertexArray(system->buffers().vertexArray), GL_TRUE);
    // One update runs before the first draw.
    system->update(1.0f / 60.0f);
    draw();
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    const int lit = litPixels();
    EXPECT_GT(lit, 200) << "the rings of sparks show up";
    // Together, the bounds accept rings of sparks and reject both an empty image and one where
    // most of the screen is filled.
    EXPECT_LT(lit, width * height / 2) << "sparks, not a filled screen";

    // Two thirds of a second later they have all faded out.
    for (int frame = 0; frame < 42; ++frame)
        system->update(1.0f / 60.0f);
    // The target still holds the earlier sparks, so it must be cleared before the faded draw is
    // checked.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    draw();
    EXPECT_EQ(litPixels(), 0);
}
