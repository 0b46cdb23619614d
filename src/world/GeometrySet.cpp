/*
 * Builds the table of shapes from the geometry set file: for each record it uploads the mesh file
 * into a vertex array and makes two textures through an ImageDecoder, keyed by the record's name.
 * geometrySetImagePaths reads the same file and lists those texture paths in the order
 * loadGeometrySet takes them, colour then lines for each record. It returns an empty list when the
 * file cannot be used.
 */
#include "world/GeometrySet.h"

#include <GL/glew.h>

#include "render/ImageDecoder.h"
#include "render/RenderGlobals.h"
#include "render/Texture.h"
#include "render/VertexArray.h"
#include "world/DataFileError.h"
#include "world/GeometrySetFile.h"
#include "world/MeshFile.h"

namespace {

// An entry without a texture name asks for "textures/", which decodes to nothing.
std::string texturePath(const std::string& fileName)
{
    return "textures/" + fileName;
}

}  // namespace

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
    // Attribute 0 is three floats at offset 0, attribute 2 two floats at 12 and attribute 1 three
    // floats at 20, all with the mesh file's vertex stride. The buffer lives as long as the vertex
    // array.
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
    ImageDecoder decodedWhenTaken;
    return loadGeometrySet(decodedWhenTaken);
}

GeometrySet loadGeometrySet(ImageDecoder& images)
{
    GeometrySet set;
    for (const GeometryEntryRecord& record : readGeometrySetFile(geometrySetPath)) {
        const Mesh mesh = loadMesh("geometry/" + record.name + ".vbo");
        GeometryEntry entry;
        entry.size = record.size;
        entry.vertexArray = mesh.vertexArray;
        entry.vertexCount = mesh.vertexCount;
        const float anisotropy = renderGlobals.maxAnisotropy;
        entry.colorTexture = createSurfaceTexture(images.take(texturePath(record.colorTexture)), anisotropy);
        entry.linesTexture = createSurfaceTexture(images.take(texturePath(record.linesTexture)), anisotropy);
        set.emplace(record.name, entry);  // keeps the first entry of a name
    }
    return set;
}

std::vector<std::string> geometrySetImagePaths()
{
    std::vector<std::string> paths;
    try {
        for (const GeometryEntryRecord& record : readGeometrySetFile(geometrySetPath)) {
            paths.push_back(texturePath(record.colorTexture));
            paths.push_back(texturePath(record.linesTexture));
        }
    } catch (const DataFileError&) {
        // The error is swallowed only here; loadGeometrySet does not catch it.
        return {};
    }
    return paths;
}
