// Every broken level or geometry set stops the game with one line naming the file, the place in it
// and the fault. Each case here is the text of a file (or a path to read) and that exact line.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "world/DataFileError.h"
#include "world/GeometrySetFile.h"
#include "world/LevelChecks.h"
#include "world/LevelFile.h"

namespace {

// The name passed to parseLevel and checkLevelShapes, so text cases report it; cases read from a
// path report that path instead.
const std::string levelFile = "levels/level1.vml";
// Names the geometry set in geometry faults and in a level's unknown-shape faults alike.
const std::string geometryFile = "geometry/set1.vmg";

// Everything a level needs before its lists.
std::string levelWith(const std::string& members)
{
    // Supplies every scalar member a level needs, so a case fails only in the lists it adds;
    // members are joined with a comma before the closing brace, e.g. levelWith(R"("platforms":
    // 5)") ends in "endLightMapIndex": 0, "platforms": 5}.
    return R"({"lightMapSize": 4, "lightMapPath": "lm.png", "end": [0, 0, 0], "start": [0, 0, 0],
               "startOrientation": 0, "endLightMapIndex": 0)" +
           (members.empty() ? "" : ", " + members) + "}";
}

// Chooses which reader and which check errorLineFor runs for a case.
enum class FileKind { level, geometry };

// One case: what labels a failure, kind picks the reader, and expected is the exact line the
// DataFileError must carry.
struct BrokenFile {
    const char* what;
    FileKind kind;
    std::optional<std::string> text;  // none: read the file at `path` instead
    std::string expected;
    // Read only when text is empty; the folder case relies on "unit" being a folder in the working
    // directory.
    std::string path = "";
    // Shape names of the set the level is checked against; the default lets Block-typed cases pass
    // the shape check, and the no-End case narrows it to Block alone.
    std::set<std::string> shapes = {"End", "Block"};
};

// Runs the same two steps as loading: parse or read, then the shape check that follows it. Only
// DataFileError is caught, so any other exception escapes and fails the test.
std::string errorLineFor(const BrokenFile& file)
{
    try {
        if (file.kind == FileKind::level) {
            // With no text the case reads its path from disk, which covers the faults of opening
            // and reading a file as well as of parsing it.
            const LevelRecord level = file.text ? parseLevel(*file.text, levelFile) : readLevelFile(file.path);
            // Reached only when parsing succeeded, so only an otherwise complete level meets the
            // shape check.
            checkLevelShapes(level, levelFile, file.shapes, geometryFile);
        } else {
            const auto entries = file.text ? parseGeometrySet(*file.text, geometryFile) : readGeometrySetFile(file.path);
            // Demands a "Projectile" shape: "[]" parses to no entries and fails here, while
            // "texture not text" lists a Projectile so its fault comes from parsing.
            checkProjectileShape(geometryShapeNames(entries), geometryFile);
        }
    } catch (const DataFileError& error) {
        // The whole what() string is compared, prefix and place included.
        return error.what();
    }
    // Never an expected line, so a file that loads without fault fails its case.
    return "(no error)";
}

TEST(BrokenDataFile, ReportsTheFirstFaultWithFileAndPlace)
{
    using enum FileKind;
    // Text cases expect this prefix, e.g. "ERROR::LEVEL: levels/level1.vml: ".
    const std::string levelError = "ERROR::LEVEL: " + levelFile + ": ";
    const std::string geometryError = "ERROR::GEOMETRY: " + geometryFile + ": ";
    // Several cases hold more than one fault and expect the first in the reader's order, so the
    // table also pins that order: a platform's type, then movement, then lightMapIndex, then name;
    // a shape's size before its name; the end's shape before platform shapes; plates before
    // triggers. Numbers are checked after conversion: 0.9 is cut to 0 before the at-least-1 rule,
    // and 1e300 is printed as 1e+300.
    const BrokenFile files[] = {
        {"missing level file", level, std::nullopt, "ERROR::LEVEL: no/such/level.vml: the file cannot be opened",
         "no/such/level.vml"},
        {"a folder, not a file", geometry, std::nullopt, "ERROR::GEOMETRY: unit: the file cannot be read", "unit"},
        {"not JSON", level, "{x",
         levelError + "parse error at line 1, column 2: syntax error while parsing object key - invalid literal; "
                 "last read: '{x'; expected string literal"},
        {"number too large for JSON", level, "[1e400]", levelError + "number overflow parsing '1e400'"},
        {"empty object", level, "{}", levelError + "lightMapSize: type must be number, but is null"},
        {"array at the top", level, "[]", levelError + "cannot use operator[] with a string argument with array"},
        {"size as text", level, R"({"lightMapSize": "4"})", levelError + "lightMapSize: type must be number, but is string"},
        {"size zero", level, R"({"lightMapSize": 0})", levelError + "lightMapSize: must be at least 1, but is 0"},
        {"size truncated to zero", level, R"({"lightMapSize": 0.9})", levelError + "lightMapSize: must be at least 1, but is 0"},
        {"size past 32 bits", level, R"({"lightMapSize": 3000000000})",
         levelError + "lightMapSize: number 3000000000 does not fit a 32-bit integer"},
        {"no light-map path", level, R"({"lightMapSize": 1, "end": null})",
         levelError + "lightMapPath: type must be string, but is null"},
        {"no end", level, R"({"lightMapSize": 1, "lightMapPath": "a.png"})",
         levelError + "end: cannot use operator[] with a numeric argument with null"},
        {"start as object", level, R"({"lightMapSize": 1, "lightMapPath": "a.png", "end": [0, 0, 0], "start": {"x": 1}})",
         levelError + "start: cannot use operator[] with a numeric argument with object"},
        {"end of two numbers", level, R"({"lightMapSize": 1, "lightMapPath": "a.png", "end": [1, 2]})",
         levelError + "end[2]: type must be number, but is null"},
        {"end with text", level, R"({"lightMapSize": 1, "lightMapPath": "a.png", "end": [1, "2", 3]})",
         levelError + "end[1]: type must be number, but is string"},
        {"orientation past float", level,
         R"({"lightMapSize": 1, "lightMapPath": "a.png", "end": [0, 0, 0], "start": [0, 0, 0], "startOrientation": 1e300})",
         levelError + "startOrientation: number 1e+300 does not fit a 32-bit float"},
        {"end tile past 32 bits", level, R"({"lightMapSize": 1, "lightMapPath": "a.png", "end": [0, 0, 0], "start": [0, 0, 0],
                                             "startOrientation": 0, "endLightMapIndex": -1e30})",
         levelError + "endLightMapIndex: number -1e+30 does not fit a 32-bit integer"},
        {"platforms not a list", level, levelWith(R"("platforms": 5)"),
         levelError + "platforms: type must be array, but is number"},
        {"null platform", level, levelWith(R"("platforms": [null])"),
         levelError + "platforms[0].type: type must be string, but is null"},
        {"platform that is a number", level, levelWith(R"("platforms": [{"type": "Block", "lightMapIndex": 0, "name": "A", "position": [0, 0, 0]}, 7])"),
         levelError + "platforms[1]: cannot use operator[] with a string argument with number"},
        {"platform movement before name", level,
         levelWith(R"("platforms": [{"type": "Block", "movement": [0, 0], "name": 5}])"),
         levelError + "platforms[0].movement[2]: type must be number, but is null"},
        {"platform movement null", level, levelWith(R"("platforms": [{"type": "Block", "movement": null}])"),
         levelError + "platforms[0].movement: cannot use operator[] with a numeric argument with null"},
        {"platform tile before name", level, levelWith(R"("platforms": [{"type": "Block", "name": 5}])"),
         levelError + "platforms[0].lightMapIndex: type must be number, but is null"},
        {"platform name", level, levelWith(R"("platforms": [{"type": "Block", "lightMapIndex": 0, "name": 5}])"),
         levelError + "platforms[0].name: type must be string, but is number"},
        {"plate without ability", level, levelWith(R"("pressurePlates": [{"type": "Block", "position": [0, 0, 0]}])"),
         levelError + "pressurePlates[0].givesAbility: type must be number, but is null"},
        {"trigger state as text", level, levelWith(R"("triggers": [{"type": "Block", "isTriggered": "yes"}])"),
         levelError + "triggers[0].isTriggered: type must be number, but is string"},
        {"target name not text", level,
         levelWith(R"("platforms": [{"type": "Block", "lightMapIndex": 0, "name": "A", "position": [0, 0, 0]}],
                      "triggers": [{"type": "Block", "isTriggered": 1, "triggers": ["A", 4]}])"),
         levelError + "triggers[0].triggers[1]: type must be string, but is number"},
        {"no End shape comes first", level,
         levelWith(R"("platforms": [{"type": "Slab", "lightMapIndex": 0, "name": "A", "position": [0, 0, 0]}])"),
         levelError + "end: no shape \"End\" in " + geometryFile, "", {"Block"}},
        {"unknown plate shape", level,
         levelWith(R"("pressurePlates": [{"type": "Slab", "givesAbility": 0, "position": [0, 0, 0], "lightMapIndex": 0}],
                      "triggers": [{"type": "Wedge", "isTriggered": 0, "position": [0, 0, 0], "lightMapIndex": 0}])"),
         levelError + "pressurePlates[0].type: no shape \"Slab\" in " + geometryFile},
        {"unknown trigger shape", level,
         levelWith(R"("triggers": [{"type": "Block", "isTriggered": 0, "position": [0, 0, 0], "lightMapIndex": 0},
                                    {"type": "Wedge", "isTriggered": 0, "position": [0, 0, 0], "lightMapIndex": 0}])"),
         levelError + "triggers[1].type: no shape \"Wedge\" in " + geometryFile},
        {"geometry not JSON", geometry, "[",
         geometryError + "parse error at line 1, column 2: syntax error while parsing value - unexpected end of input; "
                    "expected '[', '{', or a literal"},
        {"geometry a number", geometry, "5", geometryError + "type must be array, but is number"},
        {"shape that is a number", geometry, "[3]", geometryError + "[0]: cannot use operator[] with a string argument with number"},
        {"null shape", geometry, "[null]", geometryError + "[0].size[0]: type must be number, but is null"},
        {"no size", geometry, R"([{"name": "A"}])", geometryError + "[0].size[0]: type must be number, but is null"},
        {"size of two", geometry, R"([{"name": "A", "size": [1, 2]}])", geometryError + "[0].size[2]: type must be number, but is null"},
        {"size as text", geometry, R"([{"name": "A", "size": "big"}])",
         geometryError + "[0].size: cannot use operator[] with a numeric argument with string"},
        {"size before name", geometry, R"([{"size": [1, 2, 3]}])", geometryError + "[0].name: type must be string, but is null"},
        {"texture not text", geometry, R"([{"name": "Projectile", "size": [1, 2, 3]}, {"name": "A", "size": [1, 2, 3], "linesTexture": 5}])",
         geometryError + "[1].linesTexture: type must be string, but is number"},
        {"no Projectile", geometry, "[]", geometryError + "no shape \"Projectile\""},
    };
    // EXPECT_EQ keeps going after a mismatch, so every case runs and each wrong line is reported
    // with its label.
    for (const auto& file : files)
        EXPECT_EQ(errorLineFor(file), file.expected) << file.what;
}

} // namespace
