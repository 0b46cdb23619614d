#pragma once

#include "app/InputSnapshot.h"

struct GLFWwindow;

// Reads the game's keys, both mouse buttons and the cursor from the window (no callbacks).
InputSnapshot pollInput(GLFWwindow* window);

// Puts the cursor back at the window centre, so that the next reading is an offset.
void recentreCursor(GLFWwindow* window);
