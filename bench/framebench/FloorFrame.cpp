#include "FloorFrame.h"

#include <GL/glew.h>

#include "render/FullScreenQuad.h"
#include "render/PassState.h"
#include "render/PassTimer.h"
#include "render/Uniforms.h"

FloorFrame::FloorFrame()
    : scene(createRenderTarget(1280, 720, 2, true, true)), resolved(createRenderTarget(1280, 720, 2, false, true)),
      bloom(createRenderTarget(1024, 576, 1, false, false)), hud(createRenderTarget(1280, 720, 1, false, false)),
      composition("shaders/postProcessing.vert", "shaders/postProcessing.frag")
{
}

void FloorFrame::render(PassTimer* timer)
{
    setViewport(1280, 720);
    bindFramebuffer(scene.framebuffer);
    clearColorAndDepth();
    bindFramebuffer(0);

    if (timer != nullptr)
        timer->begin(FramePass::Resolve);
    resolveAttachment(scene, resolved, 0);
    resolveAttachment(scene, resolved, 1);
    if (timer != nullptr)
        timer->end();

    clearColorAndDepth();
    bindFramebuffer(hud.framebuffer);
    clearColorAndDepth();
    bindFramebuffer(0);

    if (timer != nullptr)
        timer->begin(FramePass::Composition);
    useProgram(composition.program);
    bindSampler(composition.program, "mainImage", 0, GL_TEXTURE_2D, resolved.colorTextures[0]);
    bindSampler(composition.program, "brightSpotsBloomImage", 1, GL_TEXTURE_2D, bloom.colorTextures[0]);
    bindSampler(composition.program, "hudTexture", 2, GL_TEXTURE_2D, hud.colorTextures[0]);
    drawFullScreenQuad();
    if (timer != nullptr)
        timer->end();
}
