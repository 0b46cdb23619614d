#include "sound/SoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unordered_map>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
// Footsteps, a jump, a landing, a trigger, a volley of projectile hits, an ambient clip and the wind
// can all sound at once; a sound finding no free channel would simply be dropped.
constexpr int mixingChannels = 32;

bool engineOpen = false;

// Decoded files by path; a file that failed to load is kept as null so it is not read again.
std::unordered_map<std::string, Mix_Chunk*> decodedFiles;

// The path of the sound each mixing channel was last asked to play.
std::vector<std::string> channelPaths;

Mix_Chunk* decoded(const std::string& path)
{
    auto found = decodedFiles.find(path);
    if (found != decodedFiles.end()) {
        return found->second;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    decodedFiles.emplace(path, chunk);
    return chunk;
}

} // namespace

bool openSoundEngine()
{
    if (engineOpen) {
        return true;
    }
    // Starting SDL's audio also starts its event queue, which would otherwise catch Ctrl+C and the
    // termination signals; the game never reads SDL's events, so they would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, outputChannels, bufferFrames, nullptr, 0) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    channelPaths.assign(static_cast<std::size_t>(Mix_AllocateChannels(mixingChannels)), std::string());
    engineOpen = true;
    return true;
}

void decodeSound(const std::string& path)
{
    if (engineOpen) {
        decoded(path);
    }
}

void startSound(const std::string& path, bool looped)
{
    if (!engineOpen) {
        return;
    }
    Mix_Chunk* chunk = decoded(path);
    if (chunk == nullptr) {
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
    if (channel >= 0) {
        channelPaths[static_cast<std::size_t>(channel)] = path;
    }
}

bool isSoundPlaying(const std::string& path)
{
    if (!engineOpen || path.empty()) {
        return false;
    }
    for (std::size_t channel = 0; channel < channelPaths.size(); ++channel) {
        if (channelPaths[channel] == path && Mix_Playing(static_cast<int>(channel)) != 0) {
            return true;
        }
    }
    return false;
}
