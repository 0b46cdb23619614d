/*
 * Parses the level's JSON into a LevelRecord, member by member, through DataFileValue, which tags
 * each error with the "LEVEL" stage, the file name and the place. The order of the reads fixes
 * which fault is reported first: the top-level values, then platforms, pressure plates and
 * triggers, each with its fields in a set order. Only lightMapSize is range-checked here; shape
 * names are left to checkLevelShapes.
 */
#include "world/LevelFile.h"

#include <nlohmann/json.hpp>

#include "world/DataFileError.h"

namespace {

const char* const levelStage = "LEVEL";

glm::vec3 optionalVec3(const DataFileValue& object, const std::string& key)
{
    // An absent key gives (0, 0, 0), which for movement means the object stands still.
    return object.has(key) ? object.member(key).vec3() : glm::vec3(0.0f);
}

PlatformRecord readPlatform(const DataFileValue& platform)
{
    PlatformRecord record;
    record.type = platform.member("type").string();
    record.movement = optionalVec3(platform, "movement");
    record.lightMapIndex = platform.member("lightMapIndex").integer();
    record.name = platform.member("name").string();
    record.position = platform.member("position").vec3();
    return record;
}

PressurePlateRecord readPressurePlate(const DataFileValue& plate)
{
    PressurePlateRecord record;
    record.type = plate.member("type").string();
    record.givesAbility = plate.member("givesAbility").integer();
    record.position = plate.member("position").vec3();
    record.lightMapIndex = plate.member("lightMapIndex").integer();
    return record;
}

TriggerRecord readTrigger(const DataFileValue& trigger, bool levelHasPlatforms)
{
    TriggerRecord record;
    record.type = trigger.member("type").string();
    record.isTriggered = trigger.member("isTriggered").integer() != 0;
    // Each target name is compared with the platforms' names; with no platform to compare it
    // with, a name is never looked at, whatever it holds.
    for (const auto& name : trigger.member("triggers").elements()) {
        // The list is walked either way, so "triggers" must still be a list; only the names'
        // strings go unread.
        if (levelHasPlatforms)
            record.targetNames.push_back(name.string());
    }
    record.movement = optionalVec3(trigger, "movement");
    record.position = trigger.member("position").vec3();
    record.lightMapIndex = trigger.member("lightMapIndex").integer();
    return record;
}

} // namespace

LevelRecord parseLevel(const std::string& jsonText, const std::string& fileName)
{
    const DataFileSource source{levelStage, fileName};
    const nlohmann::json document = parseDataFileJson(jsonText, source);
    const DataFileValue level(document, source, "");

    LevelRecord record;
    const DataFileValue lightMapSize = level.member("lightMapSize");
    record.lightMapSize = lightMapSize.integer();
    // Tile positions are divided by it.
    if (record.lightMapSize < 1)
        lightMapSize.fail("must be at least 1, but is " + std::to_string(record.lightMapSize));
    record.lightMapPath = level.member("lightMapPath").string();
    record.end = level.member("end").vec3();
    record.start = level.member("start").vec3();
    record.startOrientation = level.member("startOrientation").number();
    record.endLightMapIndex = level.member("endLightMapIndex").integer();

    for (const auto& platform : level.member("platforms").elements())
        record.platforms.push_back(readPlatform(platform));
    for (const auto& plate : level.member("pressurePlates").elements())
        record.pressurePlates.push_back(readPressurePlate(plate));
    for (const auto& trigger : level.member("triggers").elements())
        record.triggers.push_back(readTrigger(trigger, !record.platforms.empty()));
    return record;
}

LevelRecord readLevelFile(const std::string& path)
{
    return parseLevel(readDataFileText({levelStage, path}), path);
}
