#pragma once

// The OpenGL state the whole run relies on: the 1280 x 720 viewport, alpha blending,
// multisampling, the depth test, a black clear colour, and the driver's maximum anisotropy
// read into renderGlobals. Face culling stays off: every triangle is seen from both sides.
void setUpGlobalGlState();
