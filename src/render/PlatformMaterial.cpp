/*
 * Sets up the platform material for a lit draw. The Blinn-Phong binding runs first. Then this
 * material's colour and lines textures, its ghost switch and its ambient colour go to the lit
 * shader's program.
 */
#include "render/PlatformMaterial.h"

#include <GL/glew.h>

#include "render/SharedShaders.h"
#include "render/Uniforms.h"

PlatformMaterial::PlatformMaterial(unsigned colorTexture, unsigned linesTexture, glm::vec3 ambientColor)
    : colorTexture(colorTexture), linesTexture(linesTexture), ambientColor(ambientColor)
{
}

void PlatformMaterial::bindLit(const SceneView& scene, const glm::mat4& model, float lightMapScale,
                               glm::vec2 lightMapPosition, unsigned lightMap) const
{
    // The base binding comes first, so the uniforms below are added on top of the Blinn-Phong
    // setup.
    BlinnMaterial::bindLit(scene, model, lightMapScale, lightMapPosition, lightMap);
    const unsigned program = litShader.program;
    // Units up to the cascade count are left to the base binding. With 3 cascades the colour
    // texture takes unit 4 and the lines texture unit 5; with shadows off they take units 1 and 2.
    const unsigned firstUnit = scene.shadow.cascadeCount + 1;
    bindSampler(program, "colorTexture", firstUnit, GL_TEXTURE_2D, colorTexture);
    bindSampler(program, "linesTexture", firstUnit + 1, GL_TEXTURE_2D, linesTexture);
    setUniform(program, "invisibility", visible ? 0.0f : 1.0f);
    setUniform(program, "ambientColor", ambientColor);
}
