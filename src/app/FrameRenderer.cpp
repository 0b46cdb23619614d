/*
 * Draws one frame as a chain of passes, each bracketed by beginPass and endPass. The light, bias
 * and camera matrices and every target are made in the constructor, and buildPrograms must run
 * before the first render because the depth, blur, text and composition programs come from it.
 * render derives this frame's cascade projections from the player's view; renderShadows then uses
 * them to fill the light-space matrices, the shadow map textures and the cascade ends. The scene
 * pass reads those through ShadowData. The scene target is resolved into `resolved`, whose second
 * attachment feeds the bloom blur, and the composition reads the first attachment, the bloom image
 * and the heads-up target.
 */
#include "app/FrameRenderer.h"

#include <GL/glew.h>

#include "app/HeadsUpDisplay.h"
#include "gameplay/ParticleSystem.h"
#include "gameplay/Player.h"
#include "math/CameraProjection.h"
#include "render/Blending.h"
#include "render/Blur.h"
#include "render/Composition.h"
#include "render/PassState.h"
#include "render/PassTimer.h"
#include "render/RenderGlobals.h"
#include "render/Uniforms.h"
#include "text/TextRendering.h"
#include "world/Level.h"

namespace {

// Pass timing for the frame benchmark; nothing happens in the game, which installs no timer.
void beginPass(FramePass pass)
{
    if (renderGlobals.passTimer != nullptr)
        renderGlobals.passTimer->begin(pass);
}

// Same null check as beginPass, so begin and end calls stay paired whether or not a timer is
// installed.
void endPass()
{
    if (renderGlobals.passTimer != nullptr)
        renderGlobals.passTimer->end();
}

}  // namespace

// Both scene and resolved are 1280 x 720, the viewport size render sets before drawing into them.
FrameRenderer::FrameRenderer()
    : light(lightView()), bias(shadowBias()), projection(::cameraProjection()),
      scene(createRenderTarget(1280, 720, 2, true, true)), resolved(createRenderTarget(1280, 720, 2, false, true)),
      bloomA(createRenderTarget(1024, 576, 1, false, false)), bloomB(createRenderTarget(1024, 576, 1, false, false)),
      shadowBlurA(createRenderTarget(1024, 1024, 1, false, false)),
      shadowBlurB(createRenderTarget(1024, 1024, 1, false, false)), hudText(createRenderTarget(1280, 720, 1, false, false)),
      shadowResources(createShadowMaps())
{
}

// initTextRendering is handed the text program just built, so it must follow it; Game builds the
// HeadsUpDisplay, which measures text, only after this call.
void FrameRenderer::buildPrograms()
{
    depth = Shader("shaders/shadowMappingDepth.vert", "shaders/shadowMappingDepth.frag");
    text = Shader("shaders/textShader.vert", "shaders/textShader.frag");
    initTextRendering("fonts/Gidole-Regular.ttf", text);
    shadowBlur = Shader("shaders/gaussianBlur.vert", "shaders/gaussianBlur4.frag");
    bloomBlur = Shader("shaders/gaussianBlur.vert", "shaders/gaussianBlur7.frag");
    postProcessing = Shader("shaders/postProcessing.vert", "shaders/postProcessing.frag");
}

void FrameRenderer::render(const Player& player, const Level& level, const Skybox& sky, HeadsUpDisplay& hud,
                           const FrameSwitches& switches, double dt)
{
    // Wireframe covers the sky, scene, particles and heads-up passes; it is switched off again
    // before the composition, so the full-screen pass is filled.
    setWireframe(switches.wireframeEnabled);

    const glm::mat4 view = player.viewMatrix();
    const CascadeCorners corners = computeCascadeCorners(view, projection, cascadeSplits);
    cascadeProjections = fitCascadeProjections(corners, light);
    const FrustumPlanes planes = frustumSidePlanes(corners);
    // Reset each frame, so with shadows off the scene gets identity matrices, not last frame's;
    // maps and ends are not reset and keep their last values, but the cascade count is then 0.
    lightSpaceMatrices.fill(glm::mat4(1.0f));
    if (switches.shadowsEnabled)
        renderShadows(player, level);

    setViewport(1280, 720);
    bindFramebuffer(scene.framebuffer);
    beginPass(FramePass::Sky);
    clearColorAndDepth();
    // The sky and the lit objects write alpha 1, so blending would only read the target back to keep
    // nothing of it. The particles get the blending switch's own state.
    const bool blending = blendingEnabled();
    setBlending(false);
    sky.draw(view, projection);
    endPass();

    beginPass(FramePass::SceneObjects);
    // Reset before the scene pass and read by hud.draw further down, so the figure shown belongs
    // to this frame.
    renderGlobals.objectsDrawn = 0;
    // ShadowData points into this object's arrays; it is only valid for this call.
    const ShadowData shadow{lightSpaceMatrices.data(), maps.data(), switches.shadowsEnabled ? 3u : 0u, ends.data()};
    player.draw(projection, planes, shadow);
    endPass();
    // Restores the switch's state read before the sky, so the particles blend as F9 left them.
    setBlending(blending);
    beginPass(FramePass::Particles);
    particles.draw(view, projection);
    endPass();
    bindFramebuffer(0);

    beginPass(FramePass::Resolve);
    // Both attachments are resolved: 0 is the colour the composition shows, 1 is the source of the
    // bloom blur.
    resolveAttachment(scene, resolved, 0);
    resolveAttachment(scene, resolved, 1);
    endPass();
    // With bloom off, bloomImage keeps the last blurred texture, and composeFrame is told through
    // the flag not to use it.
    if (switches.bloomEnabled) {
        beginPass(FramePass::Bloom);
        bloomImage = blurImage(bloomA, bloomB, resolved.colorTextures[1], bloomBlur, 576);
        endPass();
    }

    beginPass(FramePass::HeadsUpDisplay);
    // This first clear acts on whatever framebuffer the resolve or bloom pass left bound; the
    // second clears the heads-up target before the text is drawn.
    clearColorAndDepth();
    setViewport(1280, 720);
    bindFramebuffer(hudText.framebuffer);
    clearColorAndDepth();
    hud.draw(player, level, switches.performanceStatsEnabled, dt, renderGlobals.objectsDrawn);
    endPass();

    bindFramebuffer(0);
    setWireframe(false);
    beginPass(FramePass::Composition);
    composeFrame(postProcessing.program, resolved.colorTextures[0], switches.bloomEnabled, bloomImage,
                 hudText.colorTextures[0]);
    endPass();
}

// Each cascade k renders the level and the player's body into depth map k with the plain light
// matrix, and stores the biased matrix for the scene to sample with.
void FrameRenderer::renderShadows(const Player& player, const Level& level)
{
    static constexpr std::array<FramePass, 3> cascadePasses = {FramePass::ShadowCascade0, FramePass::ShadowCascade1,
                                                               FramePass::ShadowCascade2};
    // Cascade ends are recomputed only here, so they change only on frames with shadows on.
    ends = cascadeEndsClipSpace(projection, cascadeSplits);
    for (int k = 0; k < 3; ++k) {
        const size_t i = static_cast<size_t>(k);
        beginCascade(shadowResources, k);
        beginPass(cascadePasses[i]);
        const glm::mat4 lightMatrix = cascadeProjections[i] * light;
        lightSpaceMatrices[i] = bias * lightMatrix;
        useProgram(depth.program);
        setUniform(depth.program, "lightSpaceMatrix", lightMatrix);
        level.drawDepth(depth);
        player.body.drawDepth(depth);
        endPass();
        endCascade();
        if (k == 0) {
            beginPass(FramePass::ShadowBlur);
            // Only the nearest cascade is blurred, ping-ponging between the two 1024 x 1024
            // targets; the other two are sampled straight from their depth textures.
            maps[i] = blurImage(shadowBlurA, shadowBlurB, shadowResources.depthTextures[0], shadowBlur, 1024);
            endPass();
        } else {
            maps[i] = shadowResources.depthTextures[i];
        }
    }
}
