#pragma once

class PassTimer;

// Process-wide rendering switches and counters. They live here, in one place, because the
// debug keys change them and every draw, texture load and heads-up line reads them.
struct RenderGlobals {
    bool viewFrustumCullingEnabled = true;  // F8; read by every main-pass object draw
    int textureSamplingQuality = 1;         // F4: 0 nearest neighbour, 1 bilinear
    int mipMappingQuality = 2;              // F5: 0 disabled, 1 nearest neighbour, 2 linear
    float maxAnisotropy = 1.0f;             // the driver's maximum, queried once at start-up
    int objectsDrawn = 0;                   // objects drawn in this frame's scene pass; reset per frame
    PassTimer* passTimer = nullptr;         // times the frame's passes; only the frame benchmark sets one
};

extern RenderGlobals renderGlobals;
