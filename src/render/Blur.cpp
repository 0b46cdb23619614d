#include "render/Blur.h"

#include <GL/glew.h>

#include "render/Blending.h"
#include "render/FullScreenQuad.h"
#include "render/PassState.h"
#include "render/RenderTarget.h"
#include "render/Shader.h"
#include "render/Uniforms.h"

unsigned blurImage(const RenderTarget& first, const RenderTarget& second, unsigned source, const Shader& blurShader,
                   int imageHeight)
{
    const unsigned program = blurShader.program;
    useProgram(program);
    setUniform(program, "imageHeight", imageHeight);
    setUniform(program, "imageWidth", 1024);

    const struct {
        const RenderTarget& target;
        unsigned input;
        int horizontal;
    } passes[] = {{second, source, 1}, {first, second.colorTextures[0], 0}};
    // The blur writes alpha 1, so blending would only read the target back to keep nothing of it;
    // the blending switch's state is put back afterwards.
    const bool blending = blendingEnabled();
    setBlending(false);
    for (const auto& pass : passes) {
        bindFramebuffer(pass.target.framebuffer);
        clearColorAndDepth();
        setViewport(1024, imageHeight);
        setUniform(program, "horizontalBlur", pass.horizontal);
        bindSampler(program, "image", 0, GL_TEXTURE_2D, pass.input);
        drawFullScreenQuad();
        bindFramebuffer(0);
    }
    setBlending(blending);
    return first.colorTextures[0];
}
