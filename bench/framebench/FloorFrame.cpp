/*
 * Draws the cheapest frame the game can have, using render targets of the game's sizes. It clears
 * the scene target, resolves both of its attachments into `resolved`, clears the window and the
 * heads-up target, and composes them through the game's composition program. The timer, when one
 * is given, brackets only the resolve and the composition, each begin paired with an end.
 */
#include "FloorFrame.h"

#include "render/Composition.h"
#include "render/PassState.h"
#include "render/PassTimer.h"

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
    // Returns to the window's framebuffer, so the clear after the resolve lands on the window.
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
    // Passes bloom as on, with the bloom target's image bound but never drawn into.
    composeFrame(composition.program, resolved.colorTextures[0], true, bloom.colorTextures[0], hud.colorTextures[0]);
    if (timer != nullptr)
        timer->end();
}
