// Start-up benchmark: the time from process start to the first swapped frame, with the shares of
// shader builds, texture loading, glyph rasterising and sound decoding. Starts the game's start-up
// in fresh processes of its own and prints the median of the runs.
// Run from the data folder: cd data && ../build/bench/startupbench [runs, default 5]
// Set MESA_SHADER_CACHE_DISABLE=true to time shader builds without Mesa's disk cache.

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <GLFW/glfw3.h>

#include "../support/Percentiles.h"
#include "StartupShares.h"
#include "app/Game.h"
#include "app/InputPolling.h"
#include "app/Window.h"
#include "render/GlobalGlState.h"

extern char** environ;

namespace {

// What one start-up reports, in seconds, in this order.
constexpr std::array<const char*, 9> measureNames = {
    "process start to first swap", "  window and context",  "  game objects",
    "  first frame and swap",      "shader builds",         "texture loading",
    "glyph rasterising",           "sound decoding",        "everything else",
};

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The game's own start-up (main and the frame loop's start), up to its first swapped frame.
int startGame(double processStart)
{
    // Decode the sounds as on a machine with an audio device, whether or not this one has one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    GLFWwindow* window = openGameWindow(WindowVisibility::Shown);
    if (window == nullptr)
        return 1;
    timeShaderBuilds();
    const double windowReady = monotonicSeconds();

    setUpGlobalGlState();
    Game game;
    glfwPollEvents();
    recentreCursor(window);
    game.startClock(glfwGetTime());
    const double gameReady = monotonicSeconds();

    const InputSnapshot input = pollInput(window);
    recentreCursor(window);
    game.runFrame(input, glfwGetTime());
    glfwSwapBuffers(window);
    const double firstFrame = monotonicSeconds();

    const StartupShares& shares = startupShares();
    const double total = firstFrame - processStart;
    const double named = shares.shaderBuilds + shares.textureLoading + shares.glyphRasterising + shares.soundDecoding;
    std::printf("%.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", total, windowReady - processStart,
                gameReady - windowReady, firstFrame - gameReady, shares.shaderBuilds, shares.textureLoading,
                shares.glyphRasterising, shares.soundDecoding, total - named);
    glfwTerminate();
    return 0;
}

// Runs this program as a child that starts the game, and reads what it reports.
std::vector<double> timeOneStartup(const char* self)
{
    int output[2];
    if (pipe(output) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);

    char start[32];
    std::snprintf(start, sizeof start, "%.9f", monotonicSeconds());
    std::string selfPath = self;
    std::string childFlag = "--child";
    char* arguments[] = {selfPath.data(), childFlag.data(), start, nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, self, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::vector<double> measures;
    if (failed == 0) {
        FILE* report = fdopen(output[0], "r");
        double value = 0.0;
        while (std::fscanf(report, "%lf", &value) == 1)
            measures.push_back(value);
        std::fclose(report);
        int status = 0;
        waitpid(child, &status, 0);
    } else {
        close(output[0]);
    }
    if (measures.size() != measureNames.size())
        return {};
    return measures;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--child")
        return startGame(std::strtod(argv[2], nullptr));

    const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
    if (runs < 1) {
        std::fprintf(stderr, "usage: startupbench [runs]\n");
        return 2;
    }
    if (!std::filesystem::exists("levels/level1.vml")) {
        std::fprintf(stderr, "startupbench: run it from the game's data folder (levels/level1.vml not found)\n");
        return 2;
    }
    std::array<std::vector<double>, measureNames.size()> samples;
    for (int run = 0; run < runs; ++run) {
        const std::vector<double> measures = timeOneStartup("/proc/self/exe");
        if (measures.empty()) {
            std::fprintf(stderr, "startupbench: start-up %d reported nothing\n", run + 1);
            return 1;
        }
        for (size_t i = 0; i < measures.size(); ++i)
            samples[i].push_back(measures[i] * 1000.0);
    }

    const char* cache = std::getenv("MESA_SHADER_CACHE_DISABLE");
    std::printf("Vellmora start-up benchmark: %d start-ups, Mesa's shader cache %s\n", runs,
                cache != nullptr && std::string(cache) == "true" ? "off" : "as configured");
    std::printf("%-32s %9s %9s %9s\n", "(ms)", "median", "min", "max");
    for (size_t i = 0; i < measureNames.size(); ++i)
        std::printf("%-32s %9.1f %9.1f %9.1f\n", measureNames[i], median(samples[i]), percentile(samples[i], 0.0),
                    percentile(samples[i], 1.0));
    return 0;
}
