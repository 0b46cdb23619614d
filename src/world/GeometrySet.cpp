#include "world/GeometrySet.h"

#include <GL/glew.h>

#include "render/RenderGlobals.h"
#include "render/Texture.h"
#include "render/VertexArray.h"
#include "world/GeometrySetFile.h"
#include "world/MeshFile.h"

std::set<std::string> shapeNames(const GeometrySet& shapes)
{
    std::set<std::string> names;
    for (const auto& [name, entry] : shapes)
        names.insert(name);
    return names;
}

Mesh loadMesh(const std::string& path)
{
    const std::vector<std::byte> bytes = readMeshFile(path);
    const int stride = static_cast<int>(meshVertexSize);
    const VertexArrayAndBuffer uploaded = createVertexArray(bytes.data(), bytes.size(),
                                                            {
                                                                {0, 3, stride, 0},
                                                                {1, 3, stride, 20},
                                                                {2, 2, stride, 12},
                                                            },
                                                            GL_STATIC_DRAW);
    return {uploaded.vertexArray, meshVertexCount(bytes.size())};
}

GeometrySet loadGeometrySet()
{
    GeometrySet set;
    for (const GeometryEntryRecord& record : readGeometrySetFile(geometrySetPath)) {
        const Mesh mesh = loadMesh("geometry/" + record.name + ".vbo");
        GeometryEntry entry;
        entry.size = record.size;
        entry.vertexArray = mesh.vertexArray;
        entry.vertexCount = mesh.vertexCount;
        entry.colorTexture = loadTexture("textures/" + record.colorTexture, renderGlobals.maxAnisotropy);
        entry.linesTexture = loadTexture("textures/" + record.linesTexture, renderGlobals.maxAnisotropy);
        set.emplace(record.name, entry);  // keeps the first entry of a name
    }
    return set;
}
