#include "render/Composition.h"

#include <GL/glew.h>

#include "render/Blending.h"
#include "render/FullScreenQuad.h"
#include "render/Uniforms.h"

void composeFrame(unsigned program, unsigned sceneImage, bool withBloom, unsigned bloomImage, unsigned hudImage)
{
    useProgram(program);
    bindSampler(program, "mainImage", 0, GL_TEXTURE_2D, sceneImage);
    if (withBloom)
        bindSampler(program, "brightSpotsBloomImage", 1, GL_TEXTURE_2D, bloomImage);
    bindSampler(program, "hudTexture", 2, GL_TEXTURE_2D, hudImage);
    // The composition writes alpha 1, so blending would only read the window back to keep nothing
    // of it; the blending switch's state is put back afterwards.
    const bool blending = blendingEnabled();
    setBlending(false);
    drawFullScreenQuad();
    setBlending(blending);
}
