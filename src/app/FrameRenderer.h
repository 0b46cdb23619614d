#pragma once

#include <array>

#include <glm/mat4x4.hpp>

#include "app/FrameSwitches.h"
#include "render/RenderTarget.h"
#include "render/Shader.h"
#include "render/ShadowCascades.h"
#include "render/Skybox.h"

class HeadsUpDisplay;
class Level;
class Player;

// Renders one frame: three shadow cascades, the sky and the scene into a 4-sample target, the
// particles, the resolve, the bloom, the heads-up text into its own target, and the composition
// on the screen. Owns every rendering resource, all made once at start-up.
class FrameRenderer {
public:
    // Matrices, the seven off-screen targets and the shadow maps (needs the OpenGL context).
    FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Builds the depth and text programs, sets up the text with the heads-up font, then builds
    // the blur and composition programs.
    void buildPrograms();

    // `dt` is this frame's time step, for the statistics of the heads-up display.
    void render(const Player& player, const Level& level, const Skybox& sky, HeadsUpDisplay& hud,
                const FrameSwitches& switches, double dt);

    const glm::mat4& cameraProjection() const { return projection; }
    const Shader& postProcessingShader() const { return postProcessing; }
    const RenderTarget& hudTarget() const { return hudText; }

    // This frame's outputs, for the tests and the benchmark.
    const std::array<float, 3>& cascadeEnds() const { return ends; }
    const std::array<unsigned, 3>& shadowMaps() const { return maps; }

private:
    void renderShadows(const Player& player, const Level& level);

    glm::mat4 light;
    glm::mat4 bias;
    glm::mat4 projection;
    RenderTarget scene, resolved, bloomA, bloomB, shadowBlurA, shadowBlurB, hudText;
    ShadowMapResources shadowResources;
    Shader depth, text, shadowBlur, bloomBlur, postProcessing;

    std::array<glm::mat4, 3> cascadeProjections;
    std::array<glm::mat4, 3> lightSpaceMatrices;
    std::array<unsigned, 3> maps{};
    std::array<float, 3> ends{};
    unsigned bloomImage = 0;
};
