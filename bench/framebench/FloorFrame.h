#pragma once

#include "render/RenderTarget.h"
#include "render/Shader.h"

class PassTimer;

// The least any frame of the game costs, with targets of the game's sizes and its composition
// program: clear the 4-sample scene target, resolve both of its attachments, clear the window and
// the heads-up target, and compose (with a bloom image bound, as bloom starts on). The caller swaps.
class FloorFrame {
public:
    FloorFrame();  // needs the OpenGL context and the data folder as working directory

    // `timer` (may be null) times the resolve and the composition.
    void render(PassTimer* timer);

private:
    RenderTarget scene, resolved, bloom, hud;
    Shader composition;
};
