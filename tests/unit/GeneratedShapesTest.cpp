// Checks the shapes the shapes tool wrote into data/geometry/: the files the game loads.
#include "ChartLayout.h"
#include "GeometrySetWriter.h"
#include "ShapeCatalogue.h"
#include "ShapeMesh.h"
#include "VertexFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Root of the data folder, given by the build as a macro.
const std::string dataDir = VELLMORA_DATA_DIR;

// One entry of set1.vmg: its name and box size from the set file, and its vertices read from the
// matching .vbo file.
struct LoadedShape {
    std::string name;
    glm::vec3 size;
    std::vector<MeshVertex> vertices;
};

std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Shapes come back in the set file's order. FilesAreWhatTheGeneratorMakesNow compares them by
// index against shapeCatalogue, so that order must match the catalogue's.
std::vector<LoadedShape> loadSet() {
    std::vector<LoadedShape> shapes;
    for (const auto& entry : nlohmann::json::parse(readText(dataDir + "/geometry/set1.vmg"))) {
        const std::string name = entry["name"].get<std::string>();
        const glm::vec3 size(entry["size"][0].get<float>(), entry["size"][1].get<float>(), entry["size"][2].get<float>());
        shapes.push_back({name, size, readVertexFile(dataDir + "/geometry/" + name + ".vbo")});
    }
    return shapes;
}

class GeneratedShapes : public testing::Test {
protected:
    // The set is loaded once per suite and shared by every test through the static pointer. It is
    // deleted when the suite ends.
    static void SetUpTestSuite() { shapes = new std::vector<LoadedShape>(loadSet()); }
    static void TearDownTestSuite() { delete shapes; }
    static std::vector<LoadedShape>* shapes;
};

std::vector<LoadedShape>* GeneratedShapes::shapes = nullptr;

// Half the absolute 2D cross product of two edges. Winding does not matter.
float uvArea(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    const glm::vec2 e1 = b.uv - a.uv;
    const glm::vec2 e2 = c.uv - a.uv;
    return std::abs(e1.x * e2.y - e1.y * e2.x) * 0.5f;
}

float worldArea(const MeshVertex& a, const MeshVertex& b, const MeshVertex& c) {
    return glm::length(glm::cross(b.position - a.position, c.position - a.position)) * 0.5f;
}

// Returns 0 when p is inside or on the triangle, and otherwise the shortest distance to one of its
// three edges.
float distanceToTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const auto side = [](glm::vec2 o, glm::vec2 u, glm::vec2 q) {
        return (u.x - o.x) * (q.y - o.y) - (u.y - o.y) * (q.x - o.x);
    };
    const float s1 = side(a, b, p);
    const float s2 = side(b, c, p);
    const float s3 = side(c, a, p);
    // All three side values sharing a sign, or being zero, means p is inside, whichever way the
    // triangle is wound.
    if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0)) {
        return 0.0f;
    }
    const auto toSegment = [](glm::vec2 q, glm::vec2 u, glm::vec2 v) {
        const glm::vec2 d = v - u;
        // Projects q onto the edge and clamps the parameter to [0, 1], so the nearest point is an
        // endpoint when the projection falls outside the segment.
        const float t = glm::clamp(glm::dot(q - u, d) / glm::dot(d, d), 0.0f, 1.0f);
        return glm::distance(q, u + t * d);
    };
    return std::min({toSegment(p, a, b), toSegment(p, b, c), toSegment(p, c, a)});
}

// Islands are the groups of triangles joined through shared texture coordinates.
std::vector<int> islandOfTriangle(const std::vector<MeshVertex>& vertices) {
    // Union-find over vertex indices, starting with each vertex as its own root.
    std::vector<int> parent(vertices.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto find = [&](int i) {
        while (parent[i] != i) {
            // Path halving: each step points a vertex at its grandparent, keeping the chains
            // short.
            i = parent[i] = parent[parent[i]];
        }
        return i;
    };
    std::map<std::pair<float, float>, int> firstWithUv;
    for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
        // Vertices join only when their uv pairs are exactly equal as floats. Near misses stay in
        // separate islands.
        const auto [it, inserted] = firstWithUv.emplace(std::make_pair(vertices[i].uv.x, vertices[i].uv.y), i);
        if (!inserted) {
            parent[find(i)] = find(it->second);
        }
        if (i % 3 != 0) {
            // Chaining each vertex to the one before it within its triangle puts all three corners
            // under one root.
            parent[find(i)] = find(i - 1);
        }
    }
    std::vector<int> islands;
    for (std::size_t t = 0; t < vertices.size(); t += 3) {
        // All unions are done before any root is read, so triangles of one island get the same
        // root. Roots are arbitrary vertex indices and are only compared for equality.
        islands.push_back(find(static_cast<int>(t)));
    }
    return islands;
}

} // namespace

TEST_F(GeneratedShapes, SetHasTheShapesTheGameAndLevelsNeed) {
    std::map<std::string, glm::vec3> sizes;
    for (const LoadedShape& shape : *shapes) {
        // A duplicate name keeps its last size; count only checks that the name is present.
        sizes[shape.name] = shape.size;
    }
    for (const char* needed : {"End", "Projectile", "PressurePlate", "Trigger", "PlatformSmall", "PlatformMedium",
                               "PlatformLarge", "Bridge", "Pillar"}) {
        EXPECT_EQ(sizes.count(needed), 1u) << needed;
    }
    // Exact float equality, so the file must hold exactly 0.2.
    EXPECT_EQ(sizes["Projectile"], glm::vec3(0.2f, 0.2f, 0.2f));
}

TEST_F(GeneratedShapes, FilesAreWhatTheGeneratorMakesNow) {
    const std::vector<ShapeDesign> designs = shapeCatalogue();
    // The set file is compared as text, byte for byte, so even formatting changes in the generator
    // fail here.
    EXPECT_EQ(readText(dataDir + "/geometry/set1.vmg"), geometrySetJson(designs))
        << "run the shapes tool to bring data/geometry up to date";
    // The index-by-index loop below depends on the loaded shapes and the catalogue having the same
    // count and order.
    ASSERT_EQ(shapes->size(), designs.size());
    for (std::size_t s = 0; s < designs.size(); ++s) {
        // The mesh is rebuilt from the catalogue's facets, then compared vertex by vertex within
        // 1e-5 in position, uv and normal.
        const std::vector<MeshVertex> expected = shapeMesh(layoutCharts(designs[s].facets));
        const std::vector<MeshVertex>& actual = (*shapes)[s].vertices;
        ASSERT_EQ(actual.size(), expected.size()) << designs[s].name;
        for (std::size_t v = 0; v < actual.size(); ++v) {
            ASSERT_LT(glm::distance(actual[v].position, expected[v].position), 1e-5f) << designs[s].name;
            ASSERT_LT(glm::distance(actual[v].uv, expected[v].uv), 1e-5f) << designs[s].name;
            ASSERT_LT(glm::distance(actual[v].normal, expected[v].normal), 1e-5f) << designs[s].name;
        }
    }
}

TEST_F(GeneratedShapes, MeshesAreWholeTrianglesFillingTheirBoxAboutTheOrigin) {
    for (const LoadedShape& shape : *shapes) {
        SCOPED_TRACE(shape.name);
        // Opening at the end makes tellg report the file's length in bytes.
        std::ifstream file(dataDir + "/geometry/" + shape.name + ".vbo", std::ios::binary | std::ios::ate);
        const auto bytes = static_cast<std::size_t>(file.tellg());
        // The length must be a whole multiple of 96 bytes, so no triangle is cut short.
        EXPECT_EQ(bytes % 96, 0u);
        ASSERT_FALSE(shape.vertices.empty());
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(-std::numeric_limits<float>::max());
        for (const MeshVertex& v : shape.vertices) {
            low = glm::min(low, v.position);
            high = glm::max(high, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], shape.size[axis], 1e-5f) << "axis " << axis;
            // high + low ≈ 0 on each axis means the box is centred on the origin. For example, low
            // -0.1 and high 0.1 give a sum of 0 and a size of 0.2.
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-5f) << "axis " << axis;
        }
    }
}

TEST_F(GeneratedShapes, NormalsPointOutwardsAndAgreeWithTheWinding) {
    // Every shape is convex, so outwards means: the whole shape lies behind each triangle's plane.
    for (const LoadedShape& shape : *shapes) {
        SCOPED_TRACE(shape.name);
        // The plane tolerance scales with the shape's diagonal, so large shapes get a
        // proportionally looser check.
        const float tolerance = glm::length(shape.size) * 1e-5f;
        for (std::size_t t = 0; t < shape.vertices.size(); t += 3) {
            const glm::vec3 a = shape.vertices[t].position;
            // The cross product of the two edges gives the normal the vertex order implies.
            const glm::vec3 wound = glm::normalize(glm::cross(shape.vertices[t + 1].position - a,
                                                               shape.vertices[t + 2].position - a));
            for (std::size_t k = 0; k < 3; ++k) {
                // A dot above 0.999 allows about 2.6 degrees between each stored normal and the
                // winding normal.
                ASSERT_GT(glm::dot(wound, shape.vertices[t + k].normal), 0.999f) << "triangle " << t / 3;
            }
            // Every vertex is checked against every triangle's plane, so the cost grows with the
            // square of the vertex count.
            for (const MeshVertex& other : shape.vertices) {
                ASSERT_LE(glm::dot(wound, other.position - a), tolerance) << "triangle " << t / 3;
            }
        }
    }
}

TEST_F(GeneratedShapes, TextureCoordinatesAreSeparateIslandsInTheUnitSquare) {
    // Two islands closer than 0.9 / 32 (about two texels of a 64-texel light-map tile) would share
    // cells of this grid once each is grown by half of that.
    constexpr int cells = 256;
    // 0.45 / 32 ≈ 0.0141 in uv, about 3.6 cells of the 256 grid.
    constexpr float grow = 0.45f / 32.0f;
    for (const LoadedShape& shape : *shapes) {
        SCOPED_TRACE(shape.name);
        for (const MeshVertex& v : shape.vertices) {
            ASSERT_TRUE(v.uv.x >= 0.0f && v.uv.x <= 1.0f && v.uv.y >= 0.0f && v.uv.y <= 1.0f);
        }
        const std::vector<int> islands = islandOfTriangle(shape.vertices);
        std::vector<int> owner(cells * cells, -1);
        for (std::size_t t = 0; t < islands.size(); ++t) {
            const glm::vec2 a = shape.vertices[3 * t].uv;
            const glm::vec2 b = shape.vertices[3 * t + 1].uv;
            const glm::vec2 c = shape.vertices[3 * t + 2].uv;
            // The uv bounding box, grown on each side and converted to cell indices, then clamped
            // to the grid. A uv minimum of 0.5 gives int((0.5 - 0.0141) · 256) = 124.
            const glm::ivec2 first = glm::max(glm::ivec2((glm::min(glm::min(a, b), c) - grow) * float(cells)), 0);
            const glm::ivec2 last =
                glm::min(glm::ivec2((glm::max(glm::max(a, b), c) + grow) * float(cells)), cells - 1);
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) {
                    const glm::vec2 centre((x + 0.5f) / cells, (y + 0.5f) / cells);
                    // Only cells whose centres lie within the grown distance of the triangle
                    // itself are claimed, not the whole box.
                    if (distanceToTriangle(centre, a, b, c) > grow) {
                        continue;
                    }
                    int& cell = owner[y * cells + x];
                    // A cell first claimed by one island and then reached by another means the two
                    // islands come too close.
                    ASSERT_TRUE(cell == -1 || cell == islands[t]) << "islands meet near uv (" << centre.x << ", "
                                                                  << centre.y << ")";
                    cell = islands[t];
                }
            }
        }
    }
}

TEST_F(GeneratedShapes, SixSidedShapesGiveEachFaceSpaceByItsArea) {
    // Same texel density on every face, less on the underside; the islands fill most of the square.
    for (const LoadedShape& shape : *shapes) {
        // Only meshes of exactly 36 vertices are checked, read as six faces of two triangles, each
        // face being six consecutive vertices.
        if (shape.vertices.size() != 36) {
            continue;
        }
        SCOPED_TRACE(shape.name);
        float sideDensity = 0.0f;
        float undersideDensity = 0.0f;
        float total = 0.0f;
        for (std::size_t t = 0; t < 36; t += 6) {
            const float uv = uvArea(shape.vertices[t], shape.vertices[t + 1], shape.vertices[t + 2]) +
                             uvArea(shape.vertices[t + 3], shape.vertices[t + 4], shape.vertices[t + 5]);
            const float world = worldArea(shape.vertices[t], shape.vertices[t + 1], shape.vertices[t + 2]) +
                                worldArea(shape.vertices[t + 3], shape.vertices[t + 4], shape.vertices[t + 5]);
            total += uv;
            // A face whose first vertex normal points down is the underside.
            if (shape.vertices[t].normal.z < -0.9f) {
                undersideDensity = uv / world;
            } else if (sideDensity == 0.0f) {
                sideDensity = uv / world;
            } else {
                EXPECT_NEAR(uv / world, sideDensity, sideDensity * 1e-3f) << "face " << t / 6;
            }
        }
        EXPECT_GT(undersideDensity, 0.0f);
        EXPECT_LT(undersideDensity, sideDensity);
        // Over half of the unit square must be covered by the faces' uv area.
        EXPECT_GT(total, 0.5f);
    }
}
