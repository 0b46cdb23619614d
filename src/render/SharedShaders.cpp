#include "render/SharedShaders.h"

Shader litShader;
Shader skyboxShader;
Shader particleShader;
