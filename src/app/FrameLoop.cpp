#include "app/FrameLoop.h"

#include <GLFW/glfw3.h>

#include "app/Game.h"
#include "app/InputPolling.h"
#include "render/GlobalGlState.h"

int runFrameLoop(GLFWwindow* window)
{
    setUpGlobalGlState();
    Game game(0.0);
    recentreCursor(window);
    game.previousFrameTime = glfwGetTime();

    while (!glfwWindowShouldClose(window)) {
        const InputSnapshot input = pollInput(window);
        recentreCursor(window);
        game.runFrame(input, glfwGetTime());
        glfwSwapBuffers(window);
        glfwPollEvents();
    }
    return 0;
}
