#include "app/Game.h"

#include <GL/glew.h>

#include "gameplay/ParticleSystem.h"
#include "math/CameraProjection.h"
#include "render/CascadeCorners.h"
#include "render/SharedShaders.h"
#include "sound/AmbientSound.h"
#include "sound/Sound.h"
#include "world/LevelChecks.h"
#include "world/LevelLoader.h"

namespace {

std::set<std::string> shapeNames(const GeometrySet& shapes)
{
    std::set<std::string> names;
    for (const auto& [name, entry] : shapes)
        names.insert(name);
    return names;
}

}  // namespace

Game::Game() : projection(cameraProjection())
{
    litShader = Shader("shaders/shader.vert", "shaders/shader.frag");
    skyboxShader = Shader("shaders/skybox.vert", "shaders/skybox.frag");
    shapes = loadGeometrySet();
    level_ = std::make_unique<Level>(loadLevel(shapes));
    checkProjectileShape(shapeNames(shapes), geometrySetPath);
    player_ = std::make_unique<Player>(*level_, level_->start, level_->startOrientation, shapes.at("Projectile"));
    particles.init();
    initSound();
}

void Game::startClock(double now)
{
    previousFrameTime = now;
    startAmbientClock(now);
}

void Game::runFrame(const InputSnapshot& input, double now, FrameParts parts)
{
    const FrameSwitches before = switches;
    const double dt = now - previousFrameTime;
    previousFrameTime = now;
    updateAmbientSound(now);
    inputHandler.handleKeysAndButtons(input, *player_, *level_, switches, before, postProcessingShader);
    player_->update(static_cast<float>(dt));
    player_->look(input.cursorX - 640.0, input.cursorY - 360.0);
    if (parts == FrameParts::SimulationAndRendering)
        render();
}

void Game::render()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const glm::mat4 view = player_->viewMatrix();
    const FrustumPlanes planes = frustumSidePlanes(computeCascadeCorners(view, projection, cascadeSplits));
    player_->draw(projection, planes, ShadowData{});
    particles.draw(view, projection);
}
