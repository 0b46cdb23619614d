/*
 * Creates the game window and its OpenGL context in a fixed order: GLFW, window hints, window,
 * current context, cursor and swap settings, then GLEW. GLEW loads its entry points for the
 * context that is current on the calling thread.
 */
#include "app/Window.h"

#include <GL/glew.h>
#include <GLFW/glfw3.h>

#include "app/Console.h"

GLFWwindow* openGameWindow(WindowVisibility visibility)
{
    if (glfwInit() == GLFW_FALSE) {
        console() << "Failed to create GLFW window" << endLine;
        return nullptr;
    }
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_FALSE);
    glfwWindowHint(GLFW_VISIBLE, visibility == WindowVisibility::Shown ? GLFW_TRUE : GLFW_FALSE);

    GLFWwindow* window = glfwCreateWindow(1280, 720, "Vellmora", nullptr, nullptr);
    if (window == nullptr) {
        console() << "Failed to create GLFW window" << endLine;
        glfwTerminate();
        return nullptr;
    }
    // GLEW below needs a current context, so this must happen before glewInit.
    glfwMakeContextCurrent(window);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_DISABLED);
    // An interval of 0 turns vertical sync off, so the frame loop sets the pace.
    glfwSwapInterval(0);

    // Lets GLEW look up entry points that a core-profile context would otherwise leave null.
    glewExperimental = GL_TRUE;
    if (glewInit() != GLEW_OK) {
        console() << "Failed to initialize GLEW" << endLine;
        return nullptr;
    }
    // GLEW's start-up may leave a harmless GL_INVALID_ENUM behind on core contexts.
    glGetError();
    return window;
}
