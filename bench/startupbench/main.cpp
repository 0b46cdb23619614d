// Start-up benchmark: the time from process start to the first swapped frame, with the shares of
// shader builds, image decoding, uploads and mipmaps, glyph rasterising and sound decoding on the
// main thread and on the worker threads beside it, and the page faults and CPU time of each phase.
// Starts the game's start-up in fresh processes of its own and prints the median of the runs.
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
#include <string_view>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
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

// What one start-up reports, in this order: wall-clock milliseconds, then thousands of page
// faults, then CPU milliseconds. A name ending in ':' heads the rows under it and has no value.
constexpr std::array<const char*, 24> rowNames = {
    "process start to first swap (ms)",
    "  window and context",
    "  game objects",
    "  first frame and swap",
    "main thread (ms):",
    "  shader builds",
    "  image decoding",
    "  image uploads",
    "  mipmaps",
    "  glyph rasterising",
    "  sound decoding",
    "  everything else",
    "worker threads beside it (ms):",
    "  image decoding",
    "  sound decoding",
    "page faults (thousands):",
    "  window and context",
    "  game objects",
    "  first frame and swap",
    "CPU time of all threads (ms):",
    "  window and context",
    "  game objects",
    "  first frame and swap",
    "  in all",
};

constexpr bool isHeading(std::string_view name)
{
    return name.back() == ':';
}

constexpr std::size_t valueCount()
{
    std::size_t count = 0;
    for (const char* name : rowNames)
        count += isHeading(name) ? 0 : 1;
    return count;
}

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Page faults and CPU time of the whole process so far. A fault is the first touch of a page of
// fresh memory; on a virtual machine each costs many microseconds.
struct ProcessUsage {
    double faults = 0.0;
    double cpuSeconds = 0.0;
};

ProcessUsage processUsage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return {static_cast<double>(usage.ru_minflt + usage.ru_majflt), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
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
    const ProcessUsage windowUsage = processUsage();

    setUpGlobalGlState();
    Game game;
    glfwPollEvents();
    recentreCursor(window);
    game.startClock(glfwGetTime());
    const double gameReady = monotonicSeconds();
    const ProcessUsage gameUsage = processUsage();

    const InputSnapshot input = pollInput(window);
    recentreCursor(window);
    game.runFrame(input, glfwGetTime());
    glfwSwapBuffers(window);
    const double firstFrame = monotonicSeconds();
    const ProcessUsage frameUsage = processUsage();

    const StartupShares& s = startupShares();
    const double total = firstFrame - processStart;
    const double mainNamed = s.shaderBuilds.mainThread + s.imageDecoding.mainThread + s.imageUploads.mainThread +
                             s.mipmaps.mainThread + s.glyphRasterising.mainThread + s.soundDecoding.mainThread;
    const std::array<double, valueCount()> values = {
        total * 1e3,
        (windowReady - processStart) * 1e3,
        (gameReady - windowReady) * 1e3,
        (firstFrame - gameReady) * 1e3,
        s.shaderBuilds.mainThread * 1e3,
        s.imageDecoding.mainThread * 1e3,
        s.imageUploads.mainThread * 1e3,
        s.mipmaps.mainThread * 1e3,
        s.glyphRasterising.mainThread * 1e3,
        s.soundDecoding.mainThread * 1e3,
        (total - mainNamed) * 1e3,
        s.imageDecoding.workers * 1e3,
        s.soundDecoding.workers * 1e3,
        windowUsage.faults * 1e-3,
        (gameUsage.faults - windowUsage.faults) * 1e-3,
        (frameUsage.faults - gameUsage.faults) * 1e-3,
        windowUsage.cpuSeconds * 1e3,
        (gameUsage.cpuSeconds - windowUsage.cpuSeconds) * 1e3,
        (frameUsage.cpuSeconds - gameUsage.cpuSeconds) * 1e3,
        frameUsage.cpuSeconds * 1e3,
    };
    for (double value : values)
        std::printf("%.6f ", value);
    std::printf("\n");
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
    if (measures.size() != valueCount())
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
    std::array<std::vector<double>, valueCount()> samples;
    for (int run = 0; run < runs; ++run) {
        const std::vector<double> measures = timeOneStartup("/proc/self/exe");
        if (measures.empty()) {
            std::fprintf(stderr, "startupbench: start-up %d reported nothing\n", run + 1);
            return 1;
        }
        for (size_t i = 0; i < measures.size(); ++i)
            samples[i].push_back(measures[i]);
    }

    const char* cache = std::getenv("MESA_SHADER_CACHE_DISABLE");
    std::printf("Vellmora start-up benchmark: %d start-ups, Mesa's shader cache %s\n", runs,
                cache != nullptr && std::string(cache) == "true" ? "off" : "as configured");
    std::printf("%-34s %9s %9s %9s\n", "", "median", "min", "max");
    size_t value = 0;
    for (const char* name : rowNames) {
        if (isHeading(name)) {
            std::printf("%s\n", name);
            continue;
        }
        const std::vector<double>& row = samples[value++];
        std::printf("%-34s %9.1f %9.1f %9.1f\n", name, median(row), percentile(row, 0.0), percentile(row, 1.0));
    }
    return 0;
}
