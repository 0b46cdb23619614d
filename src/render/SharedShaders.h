#pragma once

#include "render/Shader.h"

// Programs that several parts of the game draw with. They are unbuilt until start-up fills them.
extern Shader litShader;       // every lit object; the debug key F10 rebuilds it from disk
extern Shader skyboxShader;    // the sky box
extern Shader particleShader;  // projectile bursts
