#pragma once

#include <string_view>

// The layer under the game's sound operations: the audio device, the mixer and the decoded files.
// Only the sound subsystem calls it; nothing else needs to know which library plays the sound.

// Opens the default audio device and the mixer with MP3 decoding. False when there is no device
// to play on; every other call of this layer then does nothing.
bool openSoundEngine();

// Decodes the file now and keeps it, so that its first play does not hold up a frame.
void decodeSound(std::string_view path);

// Starts the file from its beginning on a free mixing channel, once or looped forever.
// The file is decoded on its first use and kept; a file that cannot be read plays nothing.
void startSound(std::string_view path, bool looped);

// True while any sound started from this path is still playing.
bool isSoundPlaying(std::string_view path);

// Frees the per-thread storage SDL made for the calling thread, which SDL keeps until told to.
void releaseSoundThreadState();
