#pragma once

// Wall-clock time spent inside the library calls that do the heavy work of start-up, summed over
// every call since the process began, apart for the main thread (the one that owns the OpenGL
// context) and for the worker threads that decode beside it. The calls are caught in
// StartupShares.cpp: the C libraries' entry points are defined again in this program, which
// forwards them to the real ones, and the OpenGL entry points that GLEW loads are swapped for
// timing wrappers.
struct ThreadShare {
    double mainThread = 0.0;
    double workers = 0.0;
};

struct StartupShares {
    ThreadShare shaderBuilds;      // compiling and linking GLSL programs
    ThreadShare imageDecoding;     // SOIL decoding PNG and JPEG files
    ThreadShare imageUploads;      // RGB images into textures and cube faces
    ThreadShare mipmaps;           // glGenerateMipmap
    ThreadShare glyphRasterising;  // FreeType rendering the heads-up font, and its glyph uploads
    ThreadShare soundDecoding;     // SDL_mixer decoding the MP3 files
};

// Seconds so far.
const StartupShares& startupShares();

// Call on the main thread right after GLEW has loaded the entry points.
void timeShaderBuilds();
