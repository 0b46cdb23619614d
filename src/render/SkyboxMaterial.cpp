/*
 * Binds the sky shader for one draw of the sky cube.
 */
#include "render/SkyboxMaterial.h"

#include <GL/glew.h>

#include "render/SharedShaders.h"
#include "render/Uniforms.h"

void SkyboxMaterial::bindPlain(const glm::mat4& view, const glm::mat4& projection, const glm::mat4& model) const
{
    const unsigned program = skyboxShader.program;
    useProgram(program);
    setUniform(program, "model", model);
    glm::mat4 rotationOnly(1.0f);
    // Copies only the upper-left 3 x 3 of the view. Column 3, the translation, stays the
    // identity's, so moving the eye never moves the sky.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            rotationOnly[column][row] = view[column][row];
    setUniform(program, "view", rotationOnly);
    setUniform(program, "projection", projection);
    // The cube map always sits on unit 0.
    bindSampler(program, "skybox", 0, GL_TEXTURE_CUBE_MAP, cubeMap);
}
