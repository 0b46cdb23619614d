/*
 * Builds the running Level from the level file and the uploaded geometry set. loadLevel reads the
 * record, checks its shape names and decodes the light map. It then creates the end object,
 * platforms, pressure plates and triggers in that order, resolving each trigger's target names to
 * platforms already in the level. levelImagePaths reads the same file only to name the light map,
 * so the image can be decoded before loading.
 */
#include "world/LevelLoader.h"

#include <set>
#include <string>
#include <utility>

#include "render/ImageDecoder.h"
#include "render/LightMapTexture.h"
#include "render/Texture.h"
#include "world/DataFileError.h"
#include "world/LevelChecks.h"
#include "world/LevelFile.h"

namespace {

std::string lightMapPath(const LevelRecord& record)
{
    return "levels/" + record.lightMapPath;
}

unsigned loadLightMap(const LevelRecord& record, ImageDecoder& images)
{
    const std::string path = lightMapPath(record);
    const RgbImage image = images.take(path);
    if (!image.loaded())
        throw DataFileError("LEVEL", levelPath, "lightMapPath", "cannot decode the image \"" + path + "\"");
    return createLightMapTexture(image);
}

// The first platform with exactly this name, or none.
Platform* platformNamed(std::vector<Platform>& platforms, const std::string& name)
{
    for (Platform& platform : platforms)
        if (platform.name == name)
            return &platform;
    return nullptr;
}

}  // namespace

Level loadLevel(const GeometrySet& shapes)
{
    ImageDecoder decodedWhenTaken;
    return loadLevel(shapes, decodedWhenTaken);
}

Level loadLevel(const GeometrySet& shapes, ImageDecoder& images)
{
    const LevelRecord record = readLevelFile(levelPath);
    // Checking first means every shapes.at below finds its name and cannot throw
    // std::out_of_range.
    checkLevelShapes(record, levelPath, shapeNames(shapes), geometrySetPath);
    const unsigned lightMap = loadLightMap(record, images);
    const int tiles = record.lightMapSize;

    Platform end(shapes.at("End"), record.end, "End", tiles, record.endLightMapIndex, glm::vec3(0.0f));
    Level level(std::move(end), record.start, record.end, record.startOrientation, lightMap);

    // All platforms go in before any trigger is built, because triggers keep pointers into this
    // vector and it must not grow afterwards.
    for (const PlatformRecord& p : record.platforms)
        level.platforms.emplace_back(shapes.at(p.type), p.position, p.name, tiles, p.lightMapIndex, p.movement);

    for (const PressurePlateRecord& p : record.pressurePlates) {
        const GeometryEntry& shape = shapes.at(p.type);
        // Plates and triggers get a material with 0 as the lines texture, unlike platforms, which
        // take both of the shape's textures.
        const PlatformMaterial material(shape.colorTexture, 0, glm::vec3(0.0f));
        level.pressurePlates.emplace_back(shape, material, tiles, p.lightMapIndex, p.position, p.givesAbility);
    }

    for (const TriggerRecord& t : record.triggers) {
        std::vector<Platform*> targets;
        for (const std::string& name : t.targetNames)
            if (Platform* target = platformNamed(level.platforms, name)) {
                target->active = t.isTriggered;  // the last trigger naming a platform decides
                targets.push_back(target);
            }
        const GeometryEntry& shape = shapes.at(t.type);
        const PlatformMaterial material(shape.colorTexture, 0, glm::vec3(0.0f));
        level.triggers.emplace_back(shape, material, tiles, t.lightMapIndex, t.position, t.isTriggered,
                                    std::move(targets), t.movement);
    }
    return level;
}

std::vector<std::string> levelImagePaths()
{
    try {
        return {lightMapPath(readLevelFile(levelPath))};
    } catch (const DataFileError&) {
        return {};
    }
}
