// Bakes the light map of <data folder>/levels/level1.vml: sun visibility into red, sky visibility
// into green and blue, one tile per object, written to the image the level's "lightMapPath" names.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <thread>

#include "BakeScene.h"
#include "LightMapBaker.h"
#include "LightMapPng.h"
#include "world/DataFileError.h"
#include "world/GeometrySet.h"
#include "world/GeometrySetFile.h"
#include "world/LevelChecks.h"
#include "world/LevelFile.h"
#include "world/LevelLoader.h"
#include "world/MeshFile.h"

namespace {

constexpr const char* usage = "usage: lightmapbaker <data folder> [--texels N]";
// Widest light map allowed, in texels; it is checked against lightMapSize tiles times tileTexels.
constexpr long long largestImage = 16384;

// The shapes the level places: "End" and every "type".
std::set<std::string> shapesUsed(const LevelRecord& level)
{
    // "End" is always added. The set drops repeated types, so each mesh file is read once.
    std::set<std::string> shapes{"End"};
    for (const auto& platform : level.platforms)
        shapes.insert(platform.type);
    for (const auto& plate : level.pressurePlates)
        shapes.insert(plate.type);
    for (const auto& trigger : level.triggers)
        shapes.insert(trigger.type);
    return shapes;
}

bool readArguments(int argc, char** argv, std::filesystem::path& dataFolder, int& tileTexels)
{
    // Accepts only the folder alone or the folder followed by --texels N. With the folder alone,
    // tileTexels keeps the BakeSettings default.
    if (argc != 2 && argc != 4)
        return false;
    dataFolder = argv[1];
    if (argc == 2)
        return true;
    if (std::string(argv[2]) != "--texels")
        return false;
    try {
        std::size_t used = 0;
        // stoi skips leading spaces and stops at trailing junk, so used must cover the whole
        // argument: "64x" is rejected. Non-numeric or out-of-range text throws and is caught
        // below.
        tileTexels = std::stoi(argv[3], &used);
        return used == std::string(argv[3]).size() && tileTexels >= 1 && tileTexels <= 4096;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::filesystem::path dataFolder;
    BakeSettings settings;
    if (!readArguments(argc, argv, dataFolder, settings.tileTexels)) {
        std::cout << usage << "\n";
        // Exit code 2 means bad arguments; 1 means a data or output failure.
        return 2;
    }
    // hardware_concurrency may return 0 when the count is unknown, so at least one thread is used.
    settings.threads = std::max(1u, std::thread::hardware_concurrency());
    const auto started = std::chrono::steady_clock::now();

    const std::string levelFile = (dataFolder / levelPath).string();
    const std::string geometryFile = (dataFolder / geometrySetPath).string();
    LevelRecord level;
    try {
        level = readLevelFile(levelFile);
        // Level shape names are checked against the geometry set before any mesh is read; any
        // data-file error ends the run with its message.
        checkLevelShapes(level, levelFile, geometryShapeNames(readGeometrySetFile(geometryFile)), geometryFile);
    } catch (const DataFileError& error) {
        std::cout << error.what() << "\n";
        return 1;
    }

    // Multiplies in long long so the product cannot overflow int; 1024 tiles of 32 texels is
    // 32768, over the limit.
    if (static_cast<long long>(level.lightMapSize) * settings.tileTexels > largestImage) {
        std::cout << levelFile << ": lightMapSize: " << level.lightMapSize << " tiles of " << settings.tileTexels
                  << " texels make an image wider than " << largestImage << " texels; try fewer --texels\n";
        return 1;
    }

    MeshBytesByShape meshes;
    for (const std::string& shape : shapesUsed(level)) {
        const std::filesystem::path meshFile = dataFolder / "geometry" / (shape + ".vbo");
        // A shape whose mesh has fewer than three vertices only draws a warning; the bake goes on,
        // and objects of that shape bake nothing.
        meshes[shape] = readMeshFile(meshFile.string());
        if (meshVertexCount(meshes[shape].size()) < 3)
            std::cout << meshFile.string() << ": no triangles: objects of shape \"" << shape << "\" bake nothing\n";
    }
    const BakeScene scene = makeBakeScene(level, meshes);
    std::cout << levelFile << ": " << scene.objects.size() << " objects (" << level.platforms.size()
              << " platforms, " << level.pressurePlates.size() << " pressure plates, " << level.triggers.size()
              << " triggers, the end), " << level.lightMapSize << " x " << level.lightMapSize << " tiles of "
              << settings.tileTexels << " x " << settings.tileTexels << " texels\n";

    const BakedLightMap baked = bakeLightMap(scene, settings);
    const BakeStats& stats = baked.stats;
    // Objects whose tile lies outside the atlas are reported, but they do not stop the bake or the
    // write.
    for (const std::string& label : stats.objectsOutsideAtlas)
        std::cout << levelFile << ": " << label << ": tile outside the " << level.lightMapSize << " x "
                  << level.lightMapSize << " atlas, not baked\n";
    // The time covers reading and baking, but not writing the PNG.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << "baked " << stats.objectsBaked << " objects into " << stats.tilesUsed << " tiles: "
              << stats.texelsBaked << " texels, " << stats.raysCast << " rays against " << stats.trianglesInScene
              << " triangles, " << settings.threads << " threads, " << seconds << " s\n";

    const std::filesystem::path output = dataFolder / "levels" / level.lightMapPath;
    // Errors from creating the folder are ignored here; a folder that cannot be made shows up as a
    // failed write below.
    std::error_code ignored;
    std::filesystem::create_directories(output.parent_path(), ignored);
    if (!writeLightMapPng(output.string(), baked.lightMap)) {
        std::cout << output.string() << ": cannot be written\n";
        return 1;
    }
    // Width is printed for both sides because the atlas is lightMapSize tiles on each side.
    std::cout << "wrote " << output.string() << " (" << baked.lightMap.width() << " x " << baked.lightMap.width()
              << ")\n";
    return 0;
}
