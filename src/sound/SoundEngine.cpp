#include "sound/SoundEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr int outputChannels = 2;
constexpr int bufferFrames = 1024;
// Footsteps, a jump, a landing, a trigger, a volley of projectile hits, an ambient clip and the wind
// can all sound at once; a sound finding no free channel would simply be dropped.
constexpr int mixingChannels = 32;

bool engineOpen = false;

// Looks a path up by its characters, whatever string type holds them, without copying it.
struct PathHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view path) const { return std::hash<std::string_view>{}(path); }
};

// Decoded files by path; a file that failed to load is kept as null so it is not read again.
// Entries are never removed, so their paths stay where they are. The table lives until the process
// ends: the mixer's thread may still be playing its sounds while the process exits, and the sounds
// stay reachable to the very end instead of looking leaked to a leak checker.
using DecodedFiles = std::unordered_map<std::string, Mix_Chunk*, PathHash, std::equal_to<>>;
DecodedFiles& decodedFiles = *new DecodedFiles;

// The path of the sound each mixing channel was last asked to play (a key of decodedFiles), or
// null before its first sound.
std::vector<const std::string*> channelPaths;

const DecodedFiles::value_type& decoded(std::string_view path)
{
    auto found = decodedFiles.find(path);
    if (found == decodedFiles.end()) {
        std::string key(path);
        Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
        found = decodedFiles.emplace(std::move(key), chunk).first;
    }
    return *found;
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
    channelPaths.assign(static_cast<std::size_t>(Mix_AllocateChannels(mixingChannels)), nullptr);
    engineOpen = true;
    return true;
}

void decodeSound(std::string_view path)
{
    if (engineOpen) {
        decoded(path);
    }
}

void startSound(std::string_view path, bool looped)
{
    if (!engineOpen) {
        return;
    }
    const auto& [decodedPath, chunk] = decoded(path);
    if (chunk == nullptr) {
        return;
    }
    int channel = Mix_PlayChannel(-1, chunk, looped ? -1 : 0);
    if (channel >= 0) {
        channelPaths[static_cast<std::size_t>(channel)] = &decodedPath;
    }
}

bool isSoundPlaying(std::string_view path)
{
    if (!engineOpen || path.empty()) {
        return false;
    }
    for (std::size_t channel = 0; channel < channelPaths.size(); ++channel) {
        if (channelPaths[channel] != nullptr && *channelPaths[channel] == path && Mix_Playing(static_cast<int>(channel)) != 0) {
            return true;
        }
    }
    return false;
}

void releaseSoundThreadState()
{
    SDL_TLSCleanup();
}
