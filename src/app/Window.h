#pragma once

struct GLFWwindow;

enum class WindowVisibility { Shown, Hidden };

// Opens the game's 1280 x 720 window "Vellmora" with an OpenGL 3.3 core context, captures the
// cursor, turns vertical sync off and loads the OpenGL entry points. On failure it says so on the
// console ("Failed to create GLFW window", "Failed to initialize GLEW") and returns null.
// A hidden window serves the tests.
GLFWwindow* openGameWindow(WindowVisibility visibility);
