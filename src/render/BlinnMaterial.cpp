/*
 * Binds the shared lit shader and fills its uniforms for one object. These include the camera
 * matrices, the Blinn colours, every shadow cascade's matrix, map and end depth, and the light-map
 * tile.
 */
#include "render/BlinnMaterial.h"

#include <cstdio>

#include <GL/glew.h>

#include "render/SharedShaders.h"
#include "render/Uniforms.h"

namespace {
// "prefix[i]" without an allocation; i is a cascade index.
struct IndexedName {
    char text[40];
    // snprintf cuts the name at 39 characters. The longest prefix, "cascadeEndsClipSpace[", leaves
    // ample room for the index.
    IndexedName(const char* prefix, unsigned index) { std::snprintf(text, sizeof text, "%s%u]", prefix, index); }
};
}  // namespace

void BlinnMaterial::bindLit(const SceneView& scene, const glm::mat4& model, float lightMapScale,
                            glm::vec2 lightMapPosition, unsigned lightMap) const
{
    const unsigned program = litShader.program;  // read at every bind, so a rebuilt shader shows at once
    useProgram(program);
    setUniform(program, "model", model);
    setUniform(program, "view", scene.view);
    setUniform(program, "projection", scene.projection);
    setUniform(program, "cameraPosition", scene.cameraPosition);
    setUniform(program, "diffuseColor", diffuseColor);
    setUniform(program, "specularColor", specularColor);
    setUniform(program, "glossyness", glossiness);

    const ShadowData& shadow = scene.shadow;
    // The shader receives an int flag, which is 0 when the frame has no cascades.
    setUniform(program, "shadowsActivated", shadow.cascadeCount != 0 ? 1 : 0);
    for (unsigned i = 0; i < shadow.cascadeCount; ++i) {
        setUniform(program, IndexedName("lightSpaceMatrices[", i).text, shadow.lightSpaceMatrices[i]);
        // Cascade i's shadow map uses texture unit i.
        bindSampler(program, IndexedName("shadowMaps[", i).text, i, GL_TEXTURE_2D, shadow.shadowMaps[i]);
        setUniform(program, IndexedName("cascadeEndsClipSpace[", i).text, shadow.cascadeEnds[i]);
    }

    setUniform(program, "lightMapScale", lightMapScale);
    setUniform(program, "lightMapPosition", lightMapPosition);
    // The light map uses the unit right after the shadow maps. That is unit 3 with three cascades
    // and unit 0 with none.
    bindSampler(program, "lightMap", shadow.cascadeCount, GL_TEXTURE_2D, lightMap);
    setUniform(program, "invisibility", 0.0f);
}
