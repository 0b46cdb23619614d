// Plays the real game for a while with random input and watches what must not grow: its resident
// memory, its shot lists and its particle pool.
//
//   soak SECONDS [SETTLE_SECONDS]
//
// Run in the data folder with a display (Xvfb will do). After the opening of RandomPlay (a tour of
// the function keys and the walk to the teleport plate) it plays at random for SECONDS. The game
// runs on a clock of 60 frames a second of game time, drawing every fourth frame, as fast as the
// machine allows. The game's console stays on standard output; the figures go to standard error,
// a line every 10 seconds and a summary. Exit status 1 when the resident memory grew by more than
// 4 MiB after the first SETTLE_SECONDS (default 60) of random play (not judged in a sanitizer
// build), when a shot list outgrew 30 shots, when a drawn frame took over 20 s, or when the player
// left the finite numbers.
#include <GLFW/glfw3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

#include "RandomPlay.h"
#include "ResidentMemory.h"
#include "app/Game.h"
#include "app/Window.h"
#include "gameplay/ParticleSystem.h"
#include "gameplay/TeleportProjectileAbility.h"
#include "render/GlobalGlState.h"

namespace {

constexpr double gameFrame = 1.0 / 60;
constexpr int renderEvery = 4;
constexpr long allowedGrowthKiB = 4 * 1024;

// Under AddressSanitizer freed memory waits in a quarantine before it is reused, so the resident
// figure grows without a leak: it is printed but not judged.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool residentMemoryMeansLeaks = false;
#else
constexpr bool residentMemoryMeansLeaks = true;
#endif
constexpr std::size_t shotListBound = 30;
constexpr double slowFrameSeconds = 20.0;  // a drawn frame this long is a hang to the player

struct Peaks {
    std::size_t shots = 0;
    std::size_t teleportShots = 0;
    int particles = 0;
    long residentAfterSettling = 0;
    int slowFrames = 0;
};

bool finite(glm::vec3 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: soak SECONDS [SETTLE_SECONDS]\n");
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const double settle = argc > 2 ? std::atof(argv[2]) : 60.0;

    std::srand(static_cast<unsigned>(std::time(nullptr)));
    GLFWwindow* window = openGameWindow(WindowVisibility::Hidden);
    if (window == nullptr)
        return 1;
    setUpGlobalGlState();
    auto game = std::make_unique<Game>();
    RandomPlay play(20240611);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    const auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - started).count(); };
    double gameTime = 0.0;
    game->startClock(gameTime);
    Peaks peaks;
    double randomSince = -1.0;  // when random play began
    long settled = 0;
    long settledHeap = 0;
    double nextReport = 10.0;
    bool sound = true;
    int frame = 0;
    for (; (randomSince < 0.0 || elapsed() - randomSince < seconds) && sound; ++frame) {
        gameTime += gameFrame;
        const bool rendered = frame % renderEvery == 0;
        const double frameStart = elapsed();
        game->runFrame(play.next(*game, frame, renderEvery), gameTime,
                       rendered ? FrameParts::SimulationAndRendering : FrameParts::SimulationOnly);
        if (rendered) {
            glfwSwapBuffers(window);
            glfwPollEvents();
            const double took = elapsed() - frameStart;
            if (took > slowFrameSeconds) {
                const Player& player = game->player();
                std::fprintf(stderr,
                             "soak: frame %d took %.0f s to draw; eye (%.3f, %.3f, %.3f), pitch %.4f, yaw %.4f\n",
                             frame, took, player.cameraPosition.x, player.cameraPosition.y, player.cameraPosition.z,
                             player.pitch, player.yaw);
                ++peaks.slowFrames;
            }
        }

        const PlayerBody& body = game->player().body;
        sound = finite(body.position) && finite(body.velocity);
        peaks.shots = std::max(peaks.shots, body.projectiles.size());
        const auto* teleport = dynamic_cast<const TeleportProjectileAbility*>(body.ability.get());
        const std::size_t teleportShots = teleport != nullptr ? teleport->shots().size() : 0;
        peaks.teleportShots = std::max(peaks.teleportShots, teleportShots);
        peaks.particles = std::max(peaks.particles, particles.simulation().liveCount());

        const double now = elapsed();
        if (randomSince < 0.0 && play.playingAtRandom())
            randomSince = now;
        if (settled == 0 && randomSince >= 0.0 && now - randomSince >= settle) {
            settled = residentKiB();
            settledHeap = heapInUseKiB();
        }
        if (settled != 0)
            peaks.residentAfterSettling = std::max(peaks.residentAfterSettling, residentKiB());
        if (now >= nextReport) {
            std::fprintf(stderr,
                         "soak: %4.0f s, %6d frames, resident %ld KiB, heap %ld KiB, shots %zu, teleport shots %zu, "
                         "particles %d\n",
                         now, frame + 1, residentKiB(), heapInUseKiB(), body.projectiles.size(), teleportShots,
                         particles.simulation().liveCount());
            nextReport += 10.0;
        }
    }
    const long final = residentKiB();
    const long finalHeap = heapInUseKiB();
    game.reset();
    glfwTerminate();

    const long growth = peaks.residentAfterSettling - settled;
    std::fprintf(stderr,
                 "soak: %.0f s, %d frames (%.0f s of game time), random play from %.0f s; resident %ld KiB %.0f s "
                 "into it, at most %ld KiB after that (%+ld KiB), %ld KiB at the end; longest shot list %zu, "
                 "teleport shots %zu, particles at most %d of %d; heap in use %ld KiB then, %ld KiB at the end\n",
                 elapsed(), frame, gameTime, randomSince, settled, settle, peaks.residentAfterSettling, growth, final,
                 peaks.shots, peaks.teleportShots, peaks.particles, ParticleSimulation::slotCount, settledHeap,
                 finalHeap);
    bool failed = false;
    if (!sound) {
        std::fprintf(stderr, "soak: FAIL: the player's position or velocity is not finite\n");
        failed = true;
    }
    if (settled == 0 || (residentMemoryMeansLeaks && growth > allowedGrowthKiB)) {
        std::fprintf(stderr, "soak: FAIL: resident memory grew by %ld KiB after settling\n", growth);
        failed = true;
    }
    if (peaks.slowFrames > 0) {
        std::fprintf(stderr, "soak: FAIL: %d frames took over %.0f s to draw\n", peaks.slowFrames, slowFrameSeconds);
        failed = true;
    }
    if (peaks.shots > shotListBound || peaks.teleportShots > shotListBound) {
        std::fprintf(stderr, "soak: FAIL: a shot list outgrew %zu\n", shotListBound);
        failed = true;
    }
    return failed ? 1 : 0;
}
