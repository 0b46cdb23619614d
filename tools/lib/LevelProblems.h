#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// What checking a data folder's level found.
struct LevelCheck {
    // One line each, naming the file and the place in it, e.g.
    // "data/levels/level1.vml: triggers[1].triggers[0]: no platform named "bridge2"".
    // A level or geometry set that cannot be read gives only the reader's own error line.
    std::vector<std::string> problems;
    // What was read; all 0 when the files could not be read.
    std::size_t platforms = 0;
    std::size_t pressurePlates = 0;
    std::size_t triggers = 0;
    std::size_t shapes = 0;
};

// Reads <dataFolder>/levels/level1.vml and <dataFolder>/geometry/set1.vmg with the game's readers
// and looks for everything a level designer can get wrong: shapes the set lacks ("End",
// "Projectile", any "type"), trigger targets no platform has, tiles outside the light-map atlas
// or shared by two objects, platforms the debug warp keys need, a light-map image the game cannot
// decode. Files are named by their path under dataFolder as given.
LevelCheck checkLevelFolder(const std::filesystem::path& dataFolder);
