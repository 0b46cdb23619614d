/*
 * Builds off-screen framebuffers and resolves a multisampled one into a plain one.
 * createRenderTarget makes every colour attachment a draw buffer, so output i reaches texture i.
 * resolveAttachment then copies one of those attachments, by index, between two targets.
 */
#include "render/RenderTarget.h"

#include <GL/glew.h>

#include "render/Texture.h"

RenderTarget createRenderTarget(int width, int height, int colorAttachments, bool multisampled, bool withDepth)
{
    RenderTarget target;
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    target.colorTextures.resize(static_cast<size_t>(colorAttachments));
    // All colour texture names are generated in one call, straight into the vector sized just
    // above.
    glGenTextures(colorAttachments, target.colorTextures.data());

    std::vector<GLenum> drawBuffers;
    for (int i = 0; i < colorAttachments; ++i) {
        const unsigned texture = target.colorTextures[static_cast<size_t>(i)];
        if (multisampled) {
            glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
            // Four samples with fixed sample locations, matching the depth renderbuffer's sample
            // count below.
            glTexImage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, 4, GL_RGB8, width, height, GL_TRUE);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D_MULTISAMPLE, texture, 0);
        } else {
            glBindTexture(GL_TEXTURE_2D, texture);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_RGBA, GL_FLOAT, nullptr);
            setLinearClampedSampling(GL_TEXTURE_2D);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0 + i, GL_TEXTURE_2D, texture, 0);
        }
        // Attachment i is collected as draw buffer i, so two attachments give draw buffers 0 and
        // 1.
        drawBuffers.push_back(GL_COLOR_ATTACHMENT0 + i);
    }

    if (withDepth) {
        unsigned depth = 0;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        // The depth storage follows the colour textures' sampling, so multisampled colour and
        // depth match.
        if (multisampled)
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, GL_DEPTH_COMPONENT, width, height);
        else
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }

    // Without this list only attachment 0 would receive fragment output.
    glDrawBuffers(colorAttachments, drawBuffers.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return target;
}

void resolveAttachment(const RenderTarget& scene, const RenderTarget& resolved, int attachment)
{
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.framebuffer);
    // The draw buffer is per-framebuffer state. After this call `resolved` draws only into this
    // one attachment until it is set again.
    glDrawBuffer(GL_COLOR_ATTACHMENT0 + attachment);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, scene.framebuffer);
    glReadBuffer(GL_COLOR_ATTACHMENT0 + attachment);
    // Blits the fixed 1280 x 720 rectangle, so attachment i of `scene` lands in attachment i of
    // `resolved`.
    glBlitFramebuffer(0, 0, 1280, 720, 0, 0, 1280, 720, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binding GL_FRAMEBUFFER resets both the read and the draw binding to the window.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}
