#pragma once

#include "Signal.h"

#include <filesystem>

namespace soundset {

// Writes the signal as a mono 44.1 kHz MP3 file: 16-bit WAV data handed to the `lame` encoder.
// False, with the reason on the error stream, when the file could not be made.
bool writeMp3(const Signal& signal, const std::filesystem::path& path);

} // namespace soundset
