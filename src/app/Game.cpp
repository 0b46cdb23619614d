#include "app/Game.h"

#include <future>
#include <string>
#include <vector>

#include "app/StartupHeap.h"
#include "gameplay/ParticleSystem.h"
#include "render/ImageDecoder.h"
#include "render/SharedShaders.h"
#include "sound/AmbientSound.h"
#include "sound/Sound.h"
#include "world/LevelChecks.h"
#include "world/LevelLoader.h"

namespace {

const std::vector<std::string> skyFaces = {
    "textures/skybox/right.jpg", "textures/skybox/left.jpg", "textures/skybox/front.jpg",
    "textures/skybox/back.jpg",  "textures/skybox/top.jpg",  "textures/skybox/bottom.jpg",
};

// Every image start-up uploads, in the order it uploads them.
std::vector<std::string> startupImagePaths()
{
    std::vector<std::string> paths = skyFaces;
    const std::vector<std::string> shapeImages = geometrySetImagePaths();
    paths.insert(paths.end(), shapeImages.begin(), shapeImages.end());
    const std::vector<std::string> levelImages = levelImagePaths();
    paths.insert(paths.end(), levelImages.begin(), levelImages.end());
    return paths;
}

}  // namespace

Game::Game()
{
    const StartupHeap heap;
    // Decoding needs no OpenGL context, so the sounds and the images are decoded on worker threads
    // while this thread, which owns the context, creates the render targets, uploads the images,
    // builds the programs and rasterises the glyphs. Both finish before the constructor returns,
    // also when it throws; the wind starts only when the game stands.
    openSound();
    std::future<void> sound = std::async(std::launch::async, [] {
        decodeSounds();
        endSoundThread();
    });
    ImageDecoder images(startupImagePaths());

    renderer_ = std::make_unique<FrameRenderer>();
    skybox = std::make_unique<Skybox>(skyFaces, images);
    litShader = Shader("shaders/shader.vert", "shaders/shader.frag");
    skyboxShader = Shader("shaders/skybox.vert", "shaders/skybox.frag");
    shapes = loadGeometrySet(images);
    level_ = std::make_unique<Level>(loadLevel(shapes, images));
    checkProjectileShape(shapeNames(shapes), geometrySetPath);
    player_ = std::make_unique<Player>(*level_, level_->start, level_->startOrientation, shapes.at("Projectile"));
    renderer_->buildPrograms();
    particles.init();
    sound.get();
    startWind();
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
    inputHandler.handleKeysAndButtons(input, *player_, *level_, switches, before, renderer_->postProcessingShader());
    player_->update(static_cast<float>(dt));
    player_->look(input.cursorX - 640.0, input.cursorY - 360.0);
    if (parts == FrameParts::SimulationAndRendering)
        renderer_->render(*player_, *level_, *skybox, *hud, switches, dt);
}
