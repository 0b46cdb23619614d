#pragma once

#include "render/VertexArray.h"

// The vertex array of the text renderer: one 96-byte buffer, rewritten for every character,
// holding six vertices of (x, y, u, v) floats read as attribute 0.
VertexArrayAndBuffer createTextQuadBuffer();
