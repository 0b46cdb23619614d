/*
 * Tests parseGeometrySet on inline JSON documents. It reads each entry's name, its size as x, y, z
 * with booleans taken as 1 and 0, and its two texture names, which come out empty when absent.
 * Unknown keys are ignored, and duplicates and document order are kept. A top-level object yields
 * its values in key order, and geometryShapeNames reduces entries to the distinct names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/GeometrySetFile.h"

namespace {

// Passed along with each inline document as its file name.
const std::string geometryFile = "geometry/set1.vmg";

std::vector<std::string> namesOf(const std::vector<GeometryEntryRecord>& entries)
{
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    return names;
}

TEST(GeometrySetFile, ReadsSizeAsXYZAndTextureNames)
{
    const auto entries = parseGeometrySet(
        R"([{"name": "Block", "size": [1, 2, 3], "colorTexture": "block.png", "linesTexture": "lines.png", "extra": 1},
            {"name": "Bare", "size": [0.5, true, false]}])",
        geometryFile);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, "Block");
    EXPECT_EQ(entries[0].size, glm::vec3(1, 2, 3));
    EXPECT_EQ(entries[0].colorTexture, "block.png");
    EXPECT_EQ(entries[0].linesTexture, "lines.png");
    // true reads as 1 and false as 0.
    EXPECT_EQ(entries[1].size, glm::vec3(0.5f, 1, 0));
    EXPECT_EQ(entries[1].colorTexture, "");
    EXPECT_EQ(entries[1].linesTexture, "");
}

TEST(GeometrySetFile, KeepsDocumentOrderAndDuplicates)
{
    const auto entries = parseGeometrySet(
        R"([{"name": "B", "size": [1, 1, 1]}, {"name": "A", "size": [2, 2, 2]}, {"name": "B", "size": [3, 3, 3]}])",
        geometryFile);
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"B", "A", "B"}));
    EXPECT_EQ(entries[2].size, glm::vec3(3));
    // The name set drops the second "B" that the entry list keeps.
    EXPECT_EQ(geometryShapeNames(entries), (std::set<std::string>{"A", "B"}));
}

TEST(GeometrySetFile, ReadsATopLevelObjectAsItsValuesInKeyOrder)
{
    const auto entries = parseGeometrySet(
        R"({"zeta": {"name": "Z", "size": [1, 1, 1]}, "alpha": {"name": "A", "size": [1, 1, 1]}})", geometryFile);
    // The values come back ordered by their keys "alpha" then "zeta", not in the order the
    // document writes them.
    EXPECT_EQ(namesOf(entries), (std::vector<std::string>{"A", "Z"}));
}

TEST(GeometrySetFile, EmptyArrayHasNoShapes)
{
    EXPECT_TRUE(parseGeometrySet("[]", geometryFile).empty());
}

} // namespace
