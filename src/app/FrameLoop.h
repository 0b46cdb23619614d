#pragma once

struct GLFWwindow;

// Builds the game and runs frames until the window is closed. Returns the process exit status:
// 0 after the window closed, 1 when start-up could not complete.
int runFrameLoop(GLFWwindow* window);
