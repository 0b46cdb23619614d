#pragma once

struct RenderTarget;
struct Shader;

// A two-pass Gaussian blur of `source` at 1024 x `imageHeight`: horizontally into `second`, then
// vertically into `first`, whose texture it returns. Leaves framebuffer 0 bound and the viewport
// at the blur's size.
unsigned blurImage(const RenderTarget& first, const RenderTarget& second, unsigned source, const Shader& blurShader,
                   int imageHeight);
