/*
 * Checks a level file and its geometry set for design mistakes and collects one line per problem.
 * checkLevelFolder first reads both files; a read failure becomes the only problem and ends the
 * check. Otherwise it records counts, builds a list of placed objects with labels and file places
 * for the messages, and runs the shape, trigger-target, tile, debug-warp and light-map image
 * checks in that order. Each check appends through a ProblemList that writes into check.problems.
 */
#include "LevelProblems.h"

#include "app/DebugWarpTargets.h"

#include <array>
#include <map>
#include <set>

#include <SOIL/SOIL.h>

#include "world/DataFileError.h"
#include "world/GeometrySet.h"
#include "world/GeometrySetFile.h"
#include "world/LevelFile.h"
#include "world/LevelLoader.h"

namespace {


// One object of the level as the checks see it: where it is in the file and how to name it.
struct PlacedObject {
    std::string label;      // "platforms[3] "bridge"", "triggers[0]", "the end object"
    std::string type;       // its shape
    std::string typePlace;  // where the shape is named: "platforms[3].type"
    // The object's light-map tile index, checked in checkTiles against lightMapSize squared.
    int tile = 0;
    std::string tilePlace;  // where the tile is given: "platforms[3].lightMapIndex"
};

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

std::string indexed(const std::string& list, std::size_t index)
{
    return list + "[" + std::to_string(index) + "]";
}

// The end object first, then platforms, plates and triggers in file order: the game's reading order.
std::vector<PlacedObject> objectsOf(const LevelRecord& level)
{
    std::vector<PlacedObject> objects;
    // The end object has fixed places since it is not a list entry; its shape is always "End".
    objects.push_back({"the end object", "End", "end", level.endLightMapIndex, "endLightMapIndex"});
    // add derives both places from the entry's place: "pressurePlates[2]" gives
    // "pressurePlates[2].type" and "pressurePlates[2].lightMapIndex".
    const auto add = [&objects](const std::string& place, const std::string& label, const std::string& type,
                                int tile) {
        objects.push_back({label, type, place + ".type", tile, place + ".lightMapIndex"});
    };
    for (std::size_t i = 0; i < level.platforms.size(); ++i) {
        const std::string place = indexed("platforms", i);
        // Only platforms have names, so only their labels carry a quoted name.
        add(place, place + " " + quoted(level.platforms[i].name), level.platforms[i].type,
            level.platforms[i].lightMapIndex);
    }
    for (std::size_t i = 0; i < level.pressurePlates.size(); ++i) {
        const std::string place = indexed("pressurePlates", i);
        add(place, place, level.pressurePlates[i].type, level.pressurePlates[i].lightMapIndex);
    }
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const std::string place = indexed("triggers", i);
        add(place, place, level.triggers[i].type, level.triggers[i].lightMapIndex);
    }
    return objects;
}

class ProblemList {
public:
    // Keeps a reference to the caller's vector, which must outlive it; in checkLevelFolder it is
    // check.problems.
    explicit ProblemList(std::vector<std::string>& lines) : lines(lines) {}

    void add(const std::string& file, const std::string& place, const std::string& problem)
    {
        // Lines read "file: place: problem", or "file: problem" when place is empty, as for the
        // missing "Projectile" shape.
        lines.push_back(file + ": " + (place.empty() ? "" : place + ": ") + problem);
    }

private:
    std::vector<std::string>& lines;
};

void checkShapes(const std::vector<PlacedObject>& objects, const std::set<std::string>& shapes,
                 const std::string& levelFile, const std::string& geometryFile, ProblemList& problems)
{
    // One line per object, so a missing shape used by three objects gives three lines.
    for (const PlacedObject& object : objects)
        if (!shapes.contains(object.type))
            problems.add(levelFile, object.typePlace, "no shape " + quoted(object.type) + " in " + geometryFile);
    // "Projectile" is required whatever the level's objects use.
    if (!shapes.contains("Projectile"))
        problems.add(geometryFile, "", "no shape \"Projectile\"");
}

void checkTriggerTargets(const LevelRecord& level, const std::string& levelFile, ProblemList& problems)
{
    std::set<std::string> names;
    // Duplicate platform names collapse into one entry; a target needs only one match.
    for (const PlatformRecord& platform : level.platforms)
        names.insert(platform.name);
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const std::vector<std::string>& targets = level.triggers[i].targetNames;
        for (std::size_t j = 0; j < targets.size(); ++j)
            if (!names.contains(targets[j]))
                problems.add(levelFile, indexed("triggers", i) + indexed(".triggers", j),
                             "no platform named " + quoted(targets[j]));
    }
}

void checkTiles(const std::vector<PlacedObject>& objects, int lightMapSize, const std::string& levelFile,
                ProblemList& problems)
{
    // long long keeps the square from overflowing int; lightMapSize 4 gives 16 tiles, valid 0 ..
    // 15.
    const long long tiles = static_cast<long long>(lightMapSize) * lightMapSize;
    std::map<int, const PlacedObject*> owners;
    for (const PlacedObject& object : objects) {
        if (object.tile < 0 || object.tile >= tiles) {
            problems.add(levelFile, object.tilePlace,
                         "tile " + std::to_string(object.tile) + " is outside the light map: 0 .. " +
                             std::to_string(tiles - 1) + " for lightMapSize " + std::to_string(lightMapSize));
            // An out-of-range tile is not recorded as an owner, so it never also shows up as a
            // duplicate.
            continue;
        }
        // emplace keeps the first owner, so every later object on that tile names the same first
        // object. The pointer stays valid because objects is not changed during the loop.
        const auto [owner, first] = owners.emplace(object.tile, &object);
        if (!first)
            problems.add(levelFile, object.tilePlace,
                         "tile " + std::to_string(object.tile) + " is also the tile of " + owner->second->label);
    }
}

void checkWarpTargets(const LevelRecord& level, const std::string& levelFile, ProblemList& problems)
{
    // A negative index turns into a huge size_t and is reported too.
    for (int index : debugWarpTargets)
        if (static_cast<std::size_t>(index) >= level.platforms.size())
            problems.add(levelFile, "platforms",
                         "the debug warp (J) needs platform " + std::to_string(index) + ", but there are only " +
                             std::to_string(level.platforms.size()) + " platforms");
}

// Decoded the way the game decodes it, into three channels.
bool imageDecodes(const std::string& path)
{
    int width = 0;
    int height = 0;
    int channels = 0;
    // SOIL_LOAD_RGB asks for three channels, as the game does.
    unsigned char* pixels = SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_RGB);
    if (pixels == nullptr)
        return false;
    // The pixels are freed at once; only whether decoding worked is used.
    SOIL_free_image_data(pixels);
    return width > 0 && height > 0;
}

void checkLightMapImage(const LevelRecord& level, const std::filesystem::path& dataFolder,
                        const std::string& levelFile, ProblemList& problems)
{
    // lightMapPath is resolved relative to the data folder's levels directory.
    const std::filesystem::path image = dataFolder / "levels" / level.lightMapPath;
    std::error_code error;
    // The error_code overload makes a filesystem error count as a missing image instead of
    // throwing.
    if (!std::filesystem::is_regular_file(image, error))
        problems.add(levelFile, "lightMapPath", "no image " + quoted(image.string()));
    else if (!imageDecodes(image.string()))
        problems.add(levelFile, "lightMapPath", "cannot decode the image " + quoted(image.string()));
}

} // namespace

LevelCheck checkLevelFolder(const std::filesystem::path& dataFolder)
{
    const std::string levelFile = (dataFolder / levelPath).string();
    const std::string geometryFile = (dataFolder / geometrySetPath).string();
    LevelCheck check;
    LevelRecord level;
    std::set<std::string> shapes;
    // If the level fails to read, the geometry set is never read, so a failure gives exactly one
    // message.
    try {
        level = readLevelFile(levelFile);
        shapes = geometryShapeNames(readGeometrySetFile(geometryFile));
    } catch (const DataFileError& error) {
        check.problems.push_back(error.what());
        return check;
    }
    // Counts are set only once both files have been read; main prints them when there are no
    // problems.
    check.platforms = level.platforms.size();
    check.pressurePlates = level.pressurePlates.size();
    check.triggers = level.triggers.size();
    check.shapes = shapes.size();

    ProblemList problems(check.problems);
    // Built once and shared by the shape and tile checks, so their labels and places match.
    const std::vector<PlacedObject> objects = objectsOf(level);
    checkShapes(objects, shapes, levelFile, geometryFile, problems);
    checkTriggerTargets(level, levelFile, problems);
    checkTiles(objects, level.lightMapSize, levelFile, problems);
    checkWarpTargets(level, levelFile, problems);
    checkLightMapImage(level, dataFolder, levelFile, problems);
    return check;
}
