#pragma once

#include <filesystem>
#include <functional>
#include <string>

// Each sound test runs in a process of its own, so it can choose SDL's audio driver before
// the first initSound: "dummy" plays in real time into nothing, "disk" writes the mixed output
// to the file named by SDL_DISKAUDIOFILE.
void useAudioDriver(const std::string& name);

void sleepSeconds(double seconds);

// Polls until the condition holds; false if it still does not after timeoutSeconds.
bool waitFor(const std::function<bool()>& condition, double timeoutSeconds);

// A fresh empty folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

private:
    std::filesystem::path folder;
};
