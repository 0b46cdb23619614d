/*
 * Support for sound tests: useAudioDriver sets SDL_AUDIODRIVER, replacing any value already set,
 * sleepSeconds and waitFor pause and poll on the steady clock, and TemporaryFolder makes a folder
 * with mkdtemp and removes it on destruction.
 */
#include "SoundTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

void useAudioDriver(const std::string& name)
{
    setenv("SDL_AUDIODRIVER", name.c_str(), 1);
}

void sleepSeconds(double seconds)
{
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool waitFor(const std::function<bool()>& condition, double timeoutSeconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    // The condition runs before the deadline check, so even a zero timeout tries it once.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        sleepSeconds(0.005);
    }
    return true;
}

TemporaryFolder::TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vellmora-sound-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    folder = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
