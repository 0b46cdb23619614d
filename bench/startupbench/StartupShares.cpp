#include "StartupShares.h"

#include <chrono>
#include <mutex>
#include <thread>

#include <dlfcn.h>

#include <GL/glew.h>
#include <SDL_mixer.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

StartupShares shares;
std::thread::id mainThread;
// Worker threads may be inside timed calls at the same time as the main thread and each other.
std::mutex workerShares;

// Adds the time from construction to destruction to one share, for the main thread or the workers.
class Stopwatch {
public:
    explicit Stopwatch(ThreadShare& share) : share(share), start(std::chrono::steady_clock::now()) {}
    ~Stopwatch()
    {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (std::this_thread::get_id() == mainThread) {
            share.mainThread += seconds;
        } else {
            const std::lock_guard<std::mutex> lock(workerShares);
            share.workers += seconds;
        }
    }
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;

private:
    ThreadShare& share;
    std::chrono::steady_clock::time_point start;
};

// The library's own definition of a function this program defines again.
template <class Function>
Function* next(const char* name)
{
    static_assert(sizeof(Function*) == sizeof(void*));
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

PFNGLCOMPILESHADERPROC realCompileShader = nullptr;
PFNGLLINKPROGRAMPROC realLinkProgram = nullptr;
PFNGLGENERATEMIPMAPPROC realGenerateMipmap = nullptr;

void GLAPIENTRY timedCompileShader(GLuint shader)
{
    const Stopwatch watch(shares.shaderBuilds);
    realCompileShader(shader);
}

void GLAPIENTRY timedLinkProgram(GLuint program)
{
    const Stopwatch watch(shares.shaderBuilds);
    realLinkProgram(program);
}

void GLAPIENTRY timedGenerateMipmap(GLenum target)
{
    const Stopwatch watch(shares.mipmaps);
    realGenerateMipmap(target);
}

}  // namespace

const StartupShares& startupShares()
{
    return shares;
}

void timeShaderBuilds()
{
    mainThread = std::this_thread::get_id();
    realCompileShader = __glewCompileShader;
    realLinkProgram = __glewLinkProgram;
    realGenerateMipmap = __glewGenerateMipmap;
    __glewCompileShader = timedCompileShader;
    __glewLinkProgram = timedLinkProgram;
    __glewGenerateMipmap = timedGenerateMipmap;
}

extern "C" {

unsigned char* SOIL_load_image(const char* filename, int* width, int* height, int* channels, int forceChannels)
{
    static const auto real = next<unsigned char*(const char*, int*, int*, int*, int)>("SOIL_load_image");
    const Stopwatch watch(shares.imageDecoding);
    return real(filename, width, height, channels, forceChannels);
}

// Uploads of images; glyph bitmaps are the only single-channel ones. Storage without data (the
// render targets and shadow maps) is not counted.
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                  GLenum format, GLenum type, const void* pixels)
{
    static const auto real =
        next<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    if (pixels == nullptr) {
        real(target, level, internalFormat, width, height, border, format, type, pixels);
        return;
    }
    const Stopwatch watch(format == GL_RED ? shares.glyphRasterising : shares.imageUploads);
    real(target, level, internalFormat, width, height, border, format, type, pixels);
}

FT_Error FT_Load_Char(FT_Face face, FT_ULong charCode, FT_Int32 loadFlags)
{
    static const auto real = next<FT_Error(FT_Face, FT_ULong, FT_Int32)>("FT_Load_Char");
    const Stopwatch watch(shares.glyphRasterising);
    return real(face, charCode, loadFlags);
}

Mix_Chunk* Mix_LoadWAV(const char* file)
{
    static const auto real = next<Mix_Chunk*(const char*)>("Mix_LoadWAV");
    const Stopwatch watch(shares.soundDecoding);
    return real(file);
}

}  // extern "C"
