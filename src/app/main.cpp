/*
 * Seeds rand from the clock, opens the shown game window, and returns the frame loop's status, or
 * 1 if no window opens.
 */
#include <cstdlib>
#include <ctime>

#include <GLFW/glfw3.h>

#include "app/FrameLoop.h"
#include "app/Window.h"

int main()
{
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    GLFWwindow* window = openGameWindow(WindowVisibility::Shown);
    if (window == nullptr)
        return 1;
    const int status = runFrameLoop(window);
    glfwTerminate();
    return status;
}
