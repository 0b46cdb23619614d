#pragma once

#include <vector>

// An off-screen framebuffer with its colour textures (RGB, 8 bits a channel). Its draw buffers
// are all its colour attachments, so fragment output i lands in texture i.
struct RenderTarget {
    unsigned framebuffer = 0;
    std::vector<unsigned> colorTextures;
};

// Multisampled targets have 4 samples; `withDepth` adds a depth renderbuffer. Framebuffer 0 is
// bound on return.
RenderTarget createRenderTarget(int width, int height, int colorAttachments, bool multisampled, bool withDepth);

// Copies colour attachment `attachment` of the 1280 x 720 multisampled `scene` into `resolved`.
void resolveAttachment(const RenderTarget& scene, const RenderTarget& resolved, int attachment);
