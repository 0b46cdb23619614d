// Frame benchmark: plays a fixed camera route over the shipped level through the game's own frame
// and prints frame times, the time of every pass, the same route with shadows and bloom switched
// off, the floor frame, and the heap allocations of each steady frame.
// Run from the data folder: cd data && ../build/bench/framebench [route frames, at most 240]

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <sys/resource.h>

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "../support/Percentiles.h"
#include "AllocationCounter.h"
#include "CameraRoute.h"
#include "FloorFrame.h"
#include "app/Game.h"
#include "app/Window.h"
#include "render/GlobalGlState.h"
#include "render/PassTimer.h"
#include "render/RenderGlobals.h"

namespace {

using Clock = std::chrono::steady_clock;

// Defaults are the full game; each run changes only the fields it names.
struct RouteSettings {
    bool shadows = true;
    bool bloom = true;
    bool statistics = false;
    // Passed to PassTimer; the tables take pass wall-clock times only from runs with this on, and
    // timer-query times only from runs with it off.
    bool synchronisedPasses = false;
};

// One entry per measured route frame in each vector, so an index is a route frame; warm-up frames
// are never added.
struct RouteRun {
    std::vector<double> frameMilliseconds;
    std::vector<double> frameCpuMilliseconds;  // CPU time of every thread of the process
    std::array<std::vector<double>, framePassCount> passQuery;
    std::array<std::vector<double>, framePassCount> passWallClock;
    std::vector<double> allocations;

    // Reserves room for every frame, so add never reallocates during a run.
    explicit RouteRun(int frames)
    {
        const auto size = static_cast<size_t>(frames);
        frameMilliseconds.reserve(size);
        frameCpuMilliseconds.reserve(size);
        allocations.reserve(size);
        for (size_t i = 0; i < framePassCount; ++i) {
            passQuery[i].reserve(size);
            passWallClock[i].reserve(size);
        }
    }

    // The count is stored as a double so the same median and percentile helpers apply to it.
    void add(double milliseconds, double cpuMilliseconds, long allocationCount, const PassTimer::Times& passes)
    {
        frameMilliseconds.push_back(milliseconds);
        frameCpuMilliseconds.push_back(cpuMilliseconds);
        allocations.push_back(static_cast<double>(allocationCount));
        for (size_t i = 0; i < framePassCount; ++i) {
            passQuery[i].push_back(passes.query[i]);
            passWallClock[i].push_back(passes.wallClock[i]);
        }
    }
};

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time of the whole process, the renderer's threads included: unlike the wall clock, it
// hardly moves when other programs share the machine.
double processCpuMilliseconds()
{
    // User plus system time of the process: 1 s and 250000 us of user time with no system time
    // come to 1250 ms.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto milliseconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3;
    };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// The switches are flipped with their keys, as a player would, so the composition hears of bloom.
InputSnapshot switchKeys(const RouteSettings& settings)
{
    // F7 follows shadows being off, F6 bloom being off and F2 statistics being on.
    InputSnapshot input;
    input.press(GameKey::F7, !settings.shadows);
    input.press(GameKey::F6, !settings.bloom);
    input.press(GameKey::F2, settings.statistics);
    return input;
}

// A fresh game on the shipped level for every run, so every run starts alike. The frame time runs
// from the start of the game's frame to the return of the buffer swap.
RouteRun playRoute(GLFWwindow* window, const char* what, const RouteSettings& settings, int frames)
{
    std::fprintf(stderr, "framebench: %s\n", what);
    // Seeds rand the same way for every run, so anything random in the game repeats.
    std::srand(1);
    Game game;
    game.startClock(0.0);
    // Two untimed frames come first: one carries the switch keys and the next has no keys down,
    // one time step later. playRouteFrame then carries the clock on from there.
    game.runFrame(switchKeys(settings), routeTimeStep);
    game.runFrame({}, 2 * routeTimeStep);

    PassTimer timer(settings.synchronisedPasses);
    // The game's renderer reads this pointer. It is cleared at the end because `timer` is local
    // and would dangle.
    renderGlobals.passTimer = &timer;
    RouteRun run(frames);
    // Warm-up frames go through exactly the same steps as measured ones but are dropped at the
    // `frame >= 0` test.
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = processCpuMilliseconds();
        // Counting covers the game frame, the swap and event polling.
        startCountingAllocations();
        playRouteFrame(game, frame);
        glfwSwapBuffers(window);
        glfwPollEvents();
        const long allocations = stopCountingAllocations();
        const double milliseconds = millisecondsSince(start);
        const double cpuMilliseconds = processCpuMilliseconds() - cpuStart;
        // Collected after the frame's clocks are read, so collecting stays out of the frame time.
        const PassTimer::Times passes = timer.collect();
        if (frame >= 0)
            run.add(milliseconds, cpuMilliseconds, allocations, passes);
    }
    renderGlobals.passTimer = nullptr;
    return run;
}

// The same loop as playRoute, without a game; FloorFrame gets the timer directly instead of
// through renderGlobals.
RouteRun playFloorFrames(GLFWwindow* window, bool synchronisedPasses, int frames)
{
    std::fprintf(stderr, "framebench: floor frame%s\n", synchronisedPasses ? ", synchronised passes" : "");
    FloorFrame floor;
    PassTimer timer(synchronisedPasses);
    RouteRun run(frames);
    for (int frame = -warmUpFrames; frame < frames; ++frame) {
        const Clock::time_point start = Clock::now();
        const double cpuStart = processCpuMilliseconds();
        startCountingAllocations();
        floor.render(&timer);
        glfwSwapBuffers(window);
        glfwPollEvents();
        const long allocations = stopCountingAllocations();
        const double milliseconds = millisecondsSince(start);
        const double cpuMilliseconds = processCpuMilliseconds() - cpuStart;
        const PassTimer::Times passes = timer.collect();
        if (frame >= 0)
            run.add(milliseconds, cpuMilliseconds, allocations, passes);
    }
    return run;
}

void printFrameTimes(const char* what, const RouteRun& run, const RouteRun& floor)
{
    // Columns are the wall-clock median and p95, the median as a multiple of the floor's median,
    // then the CPU median and its multiple. A median of 8.0 ms against a floor of 2.0 ms prints
    // 4.00.
    const double middle = median(run.frameMilliseconds);
    const double cpu = median(run.frameCpuMilliseconds);
    std::printf("  %-26s %8.1f %8.1f %8.2f %8.1f %8.2f\n", what, middle, percentile(run.frameMilliseconds, 0.95),
                middle / median(floor.frameMilliseconds), cpu, cpu / median(floor.frameCpuMilliseconds));
}

// Timer-query columns come from the free-running run, wall-clock columns from the synchronised
// run.
void printPasses(const RouteRun& free, const RouteRun& synchronised, FramePass pass)
{
    const auto i = static_cast<size_t>(pass);
    std::printf("  %-26s %8.2f %8.2f %8.2f %8.2f\n", framePassName(pass), median(free.passQuery[i]),
                percentile(free.passQuery[i], 0.95), median(synchronised.passWallClock[i]),
                percentile(synchronised.passWallClock[i], 0.95));
}

void printAllocations(const char* what, const RouteRun& run)
{
    double total = 0.0;
    for (double count : run.allocations)
        total += count;
    // A percentile of 1.0 gives the largest count.
    std::printf("  %-26s %8.0f %8.0f %8.0f\n", what, median(run.allocations), percentile(run.allocations, 1.0),
                total);
}

// Which route frames allocated, and how often, so a stray allocation can be traced to its frame.
void printAllocatingFrames(const char* what, const RouteRun& run)
{
    std::printf("  %s, frames that allocate:", what);
    int shown = 0;
    // The vector holds only route frames, so the index printed is the route frame.
    for (size_t frame = 0; frame < run.allocations.size(); ++frame) {
        if (run.allocations[frame] > 0.0) {
            std::printf(" %zu (%.0f)", frame, run.allocations[frame]);
            ++shown;
        }
    }
    // Prints " none" when no frame allocated; otherwise it only ends the line.
    std::printf("%s\n", shown == 0 ? " none" : "");
}

}  // namespace

int main(int argc, char** argv)
{
    // atoi gives 0 for text that is not a number, which the range check rejects. More than
    // routeFrames is refused because the route is that long.
    const int frames = argc > 1 ? std::atoi(argv[1]) : routeFrames;
    if (frames < 1 || frames > routeFrames) {
        std::fprintf(stderr, "usage: framebench [route frames, 1 to %d]\n", routeFrames);
        return 2;
    }
    // The level, shaders and other assets are opened by relative paths, so the working directory
    // must be the data folder.
    if (!std::filesystem::exists("levels/level1.vml")) {
        std::fprintf(stderr, "framebench: run it from the game's data folder (levels/level1.vml not found)\n");
        return 2;
    }
    GLFWwindow* window = openGameWindow(WindowVisibility::Shown);
    if (window == nullptr)
        return 1;
    setUpGlobalGlState();

    std::printf("Vellmora frame benchmark: %d frames of the camera route after %d warm-up frames, 1280 x 720\n",
                frames, warmUpFrames);
    std::printf("renderer: %s\n\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::fflush(stdout);

    // All runs share the one window and context, one after another.
    const RouteRun floor = playFloorFrames(window, false, frames);
    const RouteRun floorSynchronised = playFloorFrames(window, true, frames);
    const RouteRun full = playRoute(window, "full frame", {}, frames);
    const RouteRun synchronised = playRoute(window, "full frame, synchronised passes", {.synchronisedPasses = true}, frames);
    const RouteRun noShadows = playRoute(window, "shadows off", {.shadows = false}, frames);
    const RouteRun noBloom = playRoute(window, "bloom off", {.bloom = false}, frames);
    const RouteRun neither = playRoute(window, "shadows and bloom off", {.shadows = false, .bloom = false}, frames);
    const RouteRun statistics = playRoute(window, "statistics on", {.statistics = true}, frames);

    std::printf("frame time (ms)                 wall clock                CPU, all threads\n");
    std::printf("                               median      p95  x floor   median  x floor\n");
    printFrameTimes("full frame", full, floor);
    printFrameTimes("shadows off", noShadows, floor);
    printFrameTimes("bloom off", noBloom, floor);
    printFrameTimes("shadows and bloom off", neither, floor);
    printFrameTimes("statistics on", statistics, floor);
    printFrameTimes("floor frame", floor, floor);
    printFrameTimes("full, passes synchronised", synchronised, floor);
    printFrameTimes("floor, passes synchronised", floorSynchronised, floor);

    std::printf("\npass times (ms)                 timer query     synchronised clock\n");
    std::printf("                               median      p95   median      p95\n");
    std::printf("full frame\n");
    // These are sums of the per-pass medians, not the median of the per-frame sums.
    double querySum = 0.0, clockSum = 0.0;
    for (size_t i = 0; i < framePassCount; ++i) {
        printPasses(full, synchronised, static_cast<FramePass>(i));
        querySum += median(full.passQuery[i]);
        clockSum += median(synchronised.passWallClock[i]);
    }
    // The width of 17 is one space and two columns of 8, which puts the clock sum under the
    // synchronised median column.
    std::printf("  %-26s %8.2f %17.2f\n", "sum of the medians", querySum, clockSum);
    std::printf("floor frame\n");
    // Only these two passes are printed, because FloorFrame times nothing else.
    printPasses(floor, floorSynchronised, FramePass::Resolve);
    printPasses(floor, floorSynchronised, FramePass::Composition);

    std::printf("\nheap allocations per frame     median      max    total\n");
    printAllocations("statistics off", full);
    printAllocations("statistics on", statistics);
    // Only the statistics-off run is listed frame by frame.
    printAllocatingFrames("statistics off", full);
    glfwTerminate();
    return 0;
}
