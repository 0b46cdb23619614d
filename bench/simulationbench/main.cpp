// Simulation benchmark: the CPU time of one player update (body, shots, level, particles, plates)
// with 1000 live particles and a dozen shots in flight over the shipped level. No OpenGL work is
// timed: the shapes carry no meshes or textures, and the window only gives the particle system the
// context its buffers are made in. Updates run under callgrind's collection only, so
//   valgrind --tool=callgrind --collect-atstart=no --instr-atstart=no ../build/bench/simulationbench 200
// counts the instructions of exactly the updates (divide the total by the update count).
// Run from the data folder: cd data && ../build/bench/simulationbench [updates, default 3000]

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include <valgrind/callgrind.h>

#include "../support/Percentiles.h"
#include "app/Window.h"
#include "gameplay/ParticleSystem.h"
#include "gameplay/Player.h"
#include "world/GeometrySetFile.h"
#include "world/LevelLoader.h"

namespace {

constexpr int liveParticles = 1000;
constexpr int shotsInFlight = 12;
constexpr int particlesPerBurst = 240;
constexpr float timeStep = 1.0f / 60.0f;

// The shipped geometry set's shapes with their sizes only: the simulation reads nothing else.
GeometrySet shapesWithoutMeshes()
{
    GeometrySet shapes;
    for (const GeometryEntryRecord& record : readGeometrySetFile(geometrySetPath)) {
        GeometryEntry entry;
        entry.size = record.size;
        shapes.emplace(record.name, entry);
    }
    return shapes;
}

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Keeps a dozen shots climbing away into the sky, fanned out around the player.
void refillShots(Player& player, int& shotsFired)
{
    while (static_cast<int>(player.body.projectiles.size()) < shotsInFlight) {
        player.yaw = static_cast<float>(shotsFired % shotsInFlight) * 0.5f;
        player.pitch = 2.2f;
        player.body.projectiles.push_back(player.newShot());
        ++shotsFired;
    }
}

// Tops the particles up to a thousand in bursts of at most 240 around a point ahead of the player.
void refillParticles(int& bursts)
{
    while (particles.simulation().liveCount() < liveParticles) {
        const float turn = static_cast<float>(bursts++) * 0.7f;
        particles.alignFlowField(glm::vec3(std::cos(turn), std::sin(turn), 0.0f),
                                 glm::vec3(-std::sin(turn), std::cos(turn), 0.0f));
        const int count = std::min(particlesPerBurst, liveParticles - particles.simulation().liveCount());
        for (int i = 0; i < count; ++i)
            particles.emit(glm::vec3(std::cos(turn) * 3.0f, 4.0f + std::sin(turn), 2.0f));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int updates = argc > 1 ? std::atoi(argv[1]) : 3000;
    if (updates < 1) {
        std::fprintf(stderr, "usage: simulationbench [updates]\n");
        return 2;
    }
    if (!std::filesystem::exists(levelPath)) {
        std::fprintf(stderr, "simulationbench: run it from the game's data folder (%s not found)\n", levelPath);
        return 2;
    }
    if (openGameWindow(WindowVisibility::Hidden) == nullptr)
        return 1;
    std::srand(1);
    const GeometrySet shapes = shapesWithoutMeshes();
    Level level = loadLevel(shapes);
    Player player(level, level.start, level.startOrientation, shapes.at("Projectile"));
    particles.init();

    int shotsFired = 0;
    int bursts = 0;
    std::vector<double> microseconds;
    microseconds.reserve(static_cast<size_t>(updates));
    CALLGRIND_START_INSTRUMENTATION;
    for (int update = 0; update < updates; ++update) {
        refillShots(player, shotsFired);
        refillParticles(bursts);
        const double start = threadSeconds();
        CALLGRIND_TOGGLE_COLLECT;
        player.update(timeStep);
        CALLGRIND_TOGGLE_COLLECT;
        microseconds.push_back((threadSeconds() - start) * 1e6);
    }

    double total = 0.0;
    for (double sample : microseconds)
        total += sample;
    std::printf("Vellmora simulation benchmark: %d player updates with %d live particles and %d shots in flight\n",
                updates, liveParticles, shotsInFlight);
    std::printf("CPU time per update (us): median %.2f, p95 %.2f, mean %.2f\n", median(microseconds),
                percentile(microseconds, 0.95), total / updates);
    std::printf("shots fired %d, bursts %d, player %s\n", shotsFired, bursts, player.body.dead ? "dead" : "alive");
    return 0;
}
