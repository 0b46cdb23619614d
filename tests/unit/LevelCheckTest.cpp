/*
 * Checks that checkLevelFolder reports no problems and the right object counts for a complete
 * level folder, and the exact ordered problem lines for each broken variant. LevelFolder holds a
 * valid level and geometry set as JSON, writeTo puts them and a light map into a TempFolder, and
 * each BrokenLevel edits a fresh LevelFolder before it is written. Expected lines name the files
 * through placeholders, which withPaths swaps for the real paths of that case's folder, so lists
 * compare exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "LevelProblems.h"
#include "LightMap.h"
#include "LightMapPng.h"
#include "TempFolder.h"

namespace {

using nlohmann::json;

// A level with everything right: ten platforms p0 .. p9 (the debug warp needs 0, 5, 7 and 9), a
// pressure plate and a trigger switching p3, one tile each, and its light map beside it.
struct LevelFolder {
    // With lightMapSize 4 the tiles run 0 .. 15: the end takes 0, platforms 1 .. 10, the plate 11
    // and the trigger 12, so no two objects share a tile and all fit the atlas.
    json level = {{"lightMapSize", 4},        {"lightMapPath", "lightMap.png"}, {"end", {0, 0, 9}},
                  {"start", {0, 0, 1}},       {"startOrientation", 0},          {"endLightMapIndex", 0},
                  {"platforms", json::array()},
                  {"pressurePlates", {{{"type", "Plate"}, {"givesAbility", 0}, {"position", {1, 0, 1}},
                                       {"lightMapIndex", 11}}}},
                  {"triggers", {{{"type", "Switch"}, {"isTriggered", 0}, {"triggers", {"p3"}},
                                 {"position", {2, 0, 1}}, {"lightMapIndex", 12}}}}};
    // Filled in the constructor with the five shapes the level and the check need.
    json geometry = json::array();
    bool writeLightMap = true;
    std::string lightMapBytes;  // written instead of a real image when not empty

    LevelFolder()
    {
        // Platform i is named "pi" on tile i + 1, with platforms spaced 3 apart along x.
        for (int i = 0; i < 10; ++i)
            level["platforms"].push_back({{"type", "Block"},
                                          {"name", "p" + std::to_string(i)},
                                          {"position", {3 * i, 0, 0}},
                                          {"lightMapIndex", i + 1}});
        // End and Projectile are required by the check even though no level object names them, as
        // the "no End and no Projectile" case shows; the clean test expects exactly these 5
        // shapes.
        for (const char* shape : {"End", "Projectile", "Block", "Plate", "Switch"})
            geometry.push_back({{"name", shape}, {"size", {1, 1, 1}}});
    }

    // Any lightMapBytes override writeLightMap; with neither, no image exists, which the "no
    // light-map image" case relies on.
    void writeTo(const TempFolder& folder) const
    {
        folder.write("levels/level1.vml", level.dump());
        folder.write("geometry/set1.vmg", geometry.dump());
        if (!lightMapBytes.empty())
            folder.write("levels/lightMap.png", lightMapBytes);
        else if (writeLightMap)
            writeLightMapPng((folder.path() / "levels/lightMap.png").string(), LightMap(4, 2));
    }
};

// Only the first entry with that name is removed, and nothing happens if none matches; the loop
// returns right after erase because the iterator is no longer valid.
void removeShape(json& geometry, const std::string& name)
{
    for (auto entry = geometry.begin(); entry != geometry.end(); ++entry)
        if ((*entry)["name"] == name) {
            geometry.erase(entry);
            return;
        }
}

struct BrokenLevel {
    std::string fault;
    std::function<void(LevelFolder&)> breakIt;
    // {level}, {geometry} and {folder} stand for the paths of the level, the geometry set and the
    // data folder.
    std::vector<std::string> expected;
};

// Each placeholder is searched again from the start after every replacement, so all its
// occurrences are replaced; {folder} goes last so it cannot touch the longer placeholders.
std::string withPaths(std::string line, const std::filesystem::path& folder)
{
    const std::pair<std::string, std::string> names[] = {
        {"{level}", (folder / "levels/level1.vml").string()},
        {"{geometry}", (folder / "geometry/set1.vmg").string()},
        {"{folder}", folder.string()}};
    for (const auto& [placeholder, path] : names)
        for (auto at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder))
            line.replace(at, placeholder.size(), path);
    return line;
}

// Each expected list is the whole problems list in order, so any extra or missing line fails the
// case.
const std::vector<BrokenLevel> brokenLevels = {
    {"a type error stops the check at the reader's own line",
     [](LevelFolder& f) {
         // The Slab below would be a second fault; the expected list holds only the type error, so
         // the check must stop after it.
         f.level["platforms"][2]["name"] = 5;
         f.level["platforms"][4]["type"] = "Slab";
     },
     {"ERROR::LEVEL: {level}: platforms[2].name: type must be string, but is number"}},
    {"a geometry set that cannot be read stops the check",
     [](LevelFolder& f) { f.geometry = "not a list"; },
     {"ERROR::GEOMETRY: {geometry}: type must be array, but is string"}},
    {"a shape the set lacks",
     [](LevelFolder& f) { f.level["platforms"][4]["type"] = "Slab"; },
     {"{level}: platforms[4].type: no shape \"Slab\" in {geometry}"}},
    {"no End and no Projectile",
     [](LevelFolder& f) {
         // Both shapes are missing, yet each is reported differently: End through the level's end
         // object, Projectile against the set alone.
         removeShape(f.geometry, "End");
         removeShape(f.geometry, "Projectile");
     },
     {"{level}: end: no shape \"End\" in {geometry}", "{geometry}: no shape \"Projectile\""}},
    {"a trigger target no platform has",
     [](LevelFolder& f) { f.level["triggers"][0]["triggers"] = {"p3", "bridge2"}; },
     {"{level}: triggers[0].triggers[1]: no platform named \"bridge2\""}},
    {"tiles outside the atlas",
     [](LevelFolder& f) {
         // -1 and 16 sit just outside 0 .. 15 on either side.
         f.level["endLightMapIndex"] = -1;
         f.level["platforms"][2]["lightMapIndex"] = 16;
     },
     {"{level}: endLightMapIndex: tile -1 is outside the light map: 0 .. 15 for lightMapSize 4",
      "{level}: platforms[2].lightMapIndex: tile 16 is outside the light map: 0 .. 15 for lightMapSize 4"}},
    {"objects sharing a tile",
     [](LevelFolder& f) {
         // Tile 0 is the end's, and tile 6 belongs to p5 because platform i uses tile i + 1.
         f.level["pressurePlates"][0]["lightMapIndex"] = 0;
         f.level["triggers"][0]["lightMapIndex"] = 6;
     },
     {"{level}: pressurePlates[0].lightMapIndex: tile 0 is also the tile of the end object",
      "{level}: triggers[0].lightMapIndex: tile 6 is also the tile of platforms[5] \"p5\""}},
    {"too few platforms for the debug warp",
     [](LevelFolder& f) {
         json& platforms = f.level["platforms"];
         // Keeps p0 .. p5, six platforms, so of the warp's 0, 5, 7 and 9 only 7 and 9 are
         // reported.
         platforms.erase(platforms.begin() + 6, platforms.end());
     },
     {"{level}: platforms: the debug warp (J) needs platform 7, but there are only 6 platforms",
      "{level}: platforms: the debug warp (J) needs platform 9, but there are only 6 platforms"}},
    {"no light-map image",
     [](LevelFolder& f) { f.writeLightMap = false; },
     {"{level}: lightMapPath: no image \"{folder}/levels/lightMap.png\""}},
    {"a light-map image the game cannot decode",
     [](LevelFolder& f) { f.lightMapBytes = "not an image"; },
     {"{level}: lightMapPath: cannot decode the image \"{folder}/levels/lightMap.png\""}},
};

TEST(LevelCheck, ACleanLevelHasNoProblems)
{
    const TempFolder folder;
    LevelFolder().writeTo(folder);
    const LevelCheck check = checkLevelFolder(folder.path());
    // The streamed message is evaluated only when the expectation fails, so front() runs only on a
    // non-empty list.
    EXPECT_TRUE(check.problems.empty()) << check.problems.front();
    EXPECT_EQ(check.platforms, 10u);
    EXPECT_EQ(check.pressurePlates, 1u);
    EXPECT_EQ(check.triggers, 1u);
    EXPECT_EQ(check.shapes, 5u);
}

TEST(LevelCheck, NamesEachFaultWithItsFileAndPlace)
{
    // Every case gets its own folder and untouched LevelFolder, so no edit or file carries over to
    // the next.
    for (const BrokenLevel& broken : brokenLevels) {
        SCOPED_TRACE(broken.fault);
        const TempFolder folder;
        LevelFolder files;
        broken.breakIt(files);
        files.writeTo(folder);
        std::vector<std::string> expected;
        for (const std::string& line : broken.expected)
            expected.push_back(withPaths(line, folder.path()));
        EXPECT_EQ(checkLevelFolder(folder.path()).problems, expected);
    }
}

TEST(LevelCheck, AMissingLevelFileIsTheOnlyProblem)
{
    const TempFolder folder;
    // Nothing is written, so the check stops at the missing level file and counts no platforms.
    const LevelCheck check = checkLevelFolder(folder.path());
    EXPECT_EQ(check.problems,
              std::vector<std::string>{withPaths("ERROR::LEVEL: {level}: the file cannot be opened", folder.path())});
    EXPECT_EQ(check.platforms, 0u);
}

} // namespace
