#pragma once

#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The level file as read, before any shape, texture or object exists. The game, the light-map
// baker and the level checker all read levels through these records, so they meet the same errors.

struct PlatformRecord {
    std::string type;            // shape name in the geometry set
    glm::vec3 movement{0.0f};    // amplitude of the back-and-forth movement; (0, 0, 0) stands still
    int lightMapIndex = 0;
    std::string name;            // triggers find their targets by it; need not be unique
    glm::vec3 position{0.0f};    // centre of the movement
};

struct PressurePlateRecord {
    std::string type;
    int givesAbility = 0;        // 0 grants the teleport projectile ability, anything else nothing
    glm::vec3 position{0.0f};
    int lightMapIndex = 0;
};

struct TriggerRecord {
    std::string type;
    bool isTriggered = false;
    // Names of the platforms it switches, in file order, unresolved: a name may match no platform
    // or several (the first one is meant).
    std::vector<std::string> targetNames;
    glm::vec3 movement{0.0f};
    glm::vec3 position{0.0f};
    int lightMapIndex = 0;
};

struct LevelRecord {
    int lightMapSize = 1;        // tiles per row and column of the light map; at least 1
    std::string lightMapPath;    // relative to "levels/"
    glm::vec3 end{0.0f};
    glm::vec3 start{0.0f};
    float startOrientation = 0.0f;
    int endLightMapIndex = 0;
    std::vector<PlatformRecord> platforms;
    std::vector<PressurePlateRecord> pressurePlates;
    std::vector<TriggerRecord> triggers;
};

// Reads the level in the order the game always has, so the first fault in the file is the one
// reported. Throws DataFileError ("ERROR::LEVEL: <fileName>: <place>: <problem>").
LevelRecord parseLevel(const std::string& jsonText, const std::string& fileName);
// The file at path, named by that path in errors.
LevelRecord readLevelFile(const std::string& path);
