#include "app/FrameLoop.h"

#include <GLFW/glfw3.h>

#include "app/Console.h"
#include "app/Game.h"
#include "app/InputPolling.h"
#include "render/GlobalGlState.h"
#include "world/DataFileError.h"

int runFrameLoop(GLFWwindow* window)
{
    setUpGlobalGlState();
    std::unique_ptr<Game> game;
    try {
        game = std::make_unique<Game>();
    } catch (const DataFileError& error) {
        console() << error.what() << endLine;
        return 1;
    }
    // The window system reports the cursor's jump into the captured window as one motion:
    // take it in before centring, so the first frame does not turn the view.
    glfwPollEvents();
    recentreCursor(window);
    game->startClock(glfwGetTime());

    while (!glfwWindowShouldClose(window)) {
        const InputSnapshot input = pollInput(window);
        recentreCursor(window);
        game->runFrame(input, glfwGetTime());
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    return 0;
}
