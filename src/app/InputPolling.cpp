/*
 * Reads the game's keys in GameKey order, both mouse buttons and the cursor by polling the window.
 * recentreCursor puts the cursor at 640, 360, the centre the game subtracts, so each frame's
 * reading is that frame's motion.
 */
#include "app/InputPolling.h"

#include <GLFW/glfw3.h>

namespace {
constexpr int glfwKeys[] = {
    GLFW_KEY_W,  GLFW_KEY_A,  GLFW_KEY_S,  GLFW_KEY_D,  GLFW_KEY_SPACE, GLFW_KEY_J,  GLFW_KEY_F1,  GLFW_KEY_F2,
    GLFW_KEY_F3, GLFW_KEY_F4, GLFW_KEY_F5, GLFW_KEY_F6, GLFW_KEY_F7,    GLFW_KEY_F8, GLFW_KEY_F9, GLFW_KEY_F10,
};
// This checks only the count; the table must also follow GameKey's order, since the index is the
// key.
static_assert(std::size(glfwKeys) == static_cast<size_t>(GameKey::Count));
}  // namespace

InputSnapshot pollInput(GLFWwindow* window)
{
    InputSnapshot input;
    for (size_t i = 0; i < std::size(glfwKeys); ++i)
        input.keys[i] = glfwGetKey(window, glfwKeys[i]) == GLFW_PRESS;
    input.leftButton = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_LEFT) == GLFW_PRESS;
    input.rightButton = glfwGetMouseButton(window, GLFW_MOUSE_BUTTON_RIGHT) == GLFW_PRESS;
    glfwGetCursorPos(window, &input.cursorX, &input.cursorY);
    return input;
}

void recentreCursor(GLFWwindow* window)
{
    glfwSetCursorPos(window, 640.0, 360.0);
}
