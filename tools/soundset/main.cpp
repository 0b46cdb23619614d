// Makes the game's sound set: every sound is synthesised from fixed seeds and encoded with LAME.
// Usage: soundset OUTPUT_FOLDER   (the game reads data/audio)

#include "Mp3File.h"
#include "Recipes.h"

#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

using namespace soundset;

// Returns 2 on bad usage, and 1 at the first sound that cannot be written, leaving any files
// already written in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: soundset OUTPUT_FOLDER\n";
        return 2;
    }
    std::filesystem::path folder = argv[1];
    // Needed because the footstep names include the steps/ subfolder; create_directories also
    // makes the output folder itself.
    std::filesystem::create_directories(folder / "steps");

    std::vector<std::pair<std::string, std::function<Signal()>>> sounds{
        {"wind.mp3", windLoop},
        {"jump.mp3", jumpSound},
        {"land.mp3", landSound},
        {"triggerActivated.mp3", triggerActivatedSound},
        {"projectileDisappear.mp3", projectileDisappearSound},
    };
    for (int i = 0; i < ambientClipCount; ++i) {
        // Each lambda captures its own index by value, and a sound is only synthesised when the
        // loop below reaches it.
        sounds.emplace_back(std::to_string(i) + ".mp3", [i] { return ambientClip(i); });
    }
    for (int i = 0; i < footstepCount; ++i) {
        sounds.emplace_back("steps/" + std::to_string(i) + ".mp3", [i] { return footstep(i); });
    }

    for (const auto& [name, make] : sounds) {
        std::filesystem::path path = folder / name;
        if (!writeMp3(make(), path)) {
            return 1;
        }
        std::cout << "wrote " << path.string() << '\n';
    }
    return 0;
}
