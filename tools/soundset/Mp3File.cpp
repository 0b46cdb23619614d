/*
 * Turns a signal into an MP3 by writing a temporary 16-bit mono WAV beside the target path, then
 * running the lame command line on it through the shell, then deleting the WAV. Both paths are
 * single-quoted for the shell, and a failure at either step is reported on the error stream.
 */
#include "Mp3File.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace soundset {

namespace {

void writeLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        // Lowest byte first: 0x12345678 goes out as 78 56 34 12.
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

bool writeWav(const Signal& signal, const std::filesystem::path& path)
{
    std::ofstream out(path, std::ios::binary);
    auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    auto rate = static_cast<std::uint32_t>(sampleRate);
    out.write("RIFF", 4);
    writeLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    writeLittleEndian(out, 16, 4);
    writeLittleEndian(out, 1, 2); // integer samples
    writeLittleEndian(out, 1, 2); // mono
    writeLittleEndian(out, rate, 4);
    writeLittleEndian(out, rate * 2, 4);
    writeLittleEndian(out, 2, 2);
    writeLittleEndian(out, 16, 2);
    out.write("data", 4);
    writeLittleEndian(out, dataBytes, 4);
    for (float sample : signal) {
        // Clamped and scaled to 16 bits, so 0.5 becomes 16384 and -1 becomes -32767. The int16
        // cast keeps a negative value as its two's-complement low bytes.
        long value = std::lround(std::clamp(static_cast<double>(sample), -1.0, 1.0) * 32767.0);
        writeLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return static_cast<bool>(out);
}

std::string quoted(const std::filesystem::path& path)
{
    std::string text = "'";
    for (char c : path.string()) {
        // Each quote closes the string, adds an escaped quote and reopens it, so it's becomes
        // 'it'\''s'.
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

} // namespace

bool writeMp3(const Signal& signal, const std::filesystem::path& path)
{
    std::filesystem::path wav = path;
    wav.replace_extension(".wav");
    if (!writeWav(signal, wav)) {
        std::cerr << "ERROR::SOUNDSET: cannot write " << wav.string() << '\n';
        return false;
    }
    // Constant 64 kbit/s mono keeps the files small; the LAME tag lets decoders drop the encoder's
    // padding, which keeps the wind loop seamless.
    std::string command = "lame --quiet --noreplaygain -q 2 -m m -b 64 --resample 44.1 " + quoted(wav) + " "
        + quoted(path);
    int status = std::system(command.c_str());
    // The WAV is removed whether or not lame succeeded.
    std::filesystem::remove(wav);
    if (status != 0) {
        std::cerr << "ERROR::SOUNDSET: lame failed for " << path.string() << " (status " << status << ")\n";
        return false;
    }
    return true;
}

} // namespace soundset
