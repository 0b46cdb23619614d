#include "app/Game.h"

#include "gameplay/ParticleSystem.h"
#include "render/SharedShaders.h"
#include "sound/AmbientSound.h"
#include "sound/Sound.h"
#include "world/LevelChecks.h"
#include "world/LevelLoader.h"

Game::Game()
    : skybox({"textures/skybox/right.jpg", "textures/skybox/left.jpg", "textures/skybox/front.jpg",
              "textures/skybox/back.jpg", "textures/skybox/top.jpg", "textures/skybox/bottom.jpg"})
{
    litShader = Shader("shaders/shader.vert", "shaders/shader.frag");
    skyboxShader = Shader("shaders/skybox.vert", "shaders/skybox.frag");
    shapes = loadGeometrySet();
    level_ = std::make_unique<Level>(loadLevel(shapes));
    checkProjectileShape(shapeNames(shapes), geometrySetPath);
    player_ = std::make_unique<Player>(*level_, level_->start, level_->startOrientation, shapes.at("Projectile"));
    renderer_.buildPrograms();
    particles.init();
    initSound();
    hud = std::make_unique<HeadsUpDisplay>();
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
    inputHandler.handleKeysAndButtons(input, *player_, *level_, switches, before, renderer_.postProcessingShader());
    player_->update(static_cast<float>(dt));
    player_->look(input.cursorX - 640.0, input.cursorY - 360.0);
    if (parts == FrameParts::SimulationAndRendering)
        renderer_.render(*player_, *level_, skybox, *hud, switches, dt);
}
