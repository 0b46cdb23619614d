#pragma once

// Draws a quad over the whole viewport with the program in use: attribute 0 the position in
// clip space, attribute 1 texture coordinates from (0, 0) at the bottom left.
void drawFullScreenQuad();
