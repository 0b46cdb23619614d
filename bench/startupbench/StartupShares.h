#pragma once

// Wall-clock time spent inside the library calls that do the heavy work of start-up, summed over
// every call since the process began. The calls are caught in StartupShares.cpp: the C libraries'
// entry points are defined again in this program, which forwards them to the real ones, and the
// OpenGL entry points that GLEW loads are swapped for timing wrappers.
struct StartupShares {
    double shaderBuilds = 0.0;      // compiling and linking GLSL programs
    double textureLoading = 0.0;    // decoding images, uploading them and building their mipmaps
    double glyphRasterising = 0.0;  // FreeType rendering the heads-up font, and its glyph uploads
    double soundDecoding = 0.0;     // SDL_mixer decoding the MP3 files
};

// Seconds so far.
const StartupShares& startupShares();

// Call right after GLEW has loaded the entry points.
void timeShaderBuilds();
