/*
 * Turns a level record and the mesh bytes of each shape into the baker's scene. makeBakeScene adds
 * the end object, then platforms, pressure plates and triggers in file order. For each one,
 * placedObject copies the mesh's triangles and translates every corner by the object's position,
 * labelling the object by where it appears in the level file.
 */
#include "BakeScene.h"

#include <span>

namespace {

BakeObject placedObject(std::string label, int lightMapIndex, const std::vector<std::byte>& meshBytes,
                        const glm::vec3& position)
{
    BakeObject object{std::move(label), lightMapIndex, {}};
    const MeshView mesh{std::span<const std::byte>(meshBytes)};
    // Vertices are read as consecutive triples; integer division drops a trailing one or two that
    // make no whole triangle, so 7 vertices give 2 triangles.
    const std::int32_t wholeTriangles = mesh.vertexCount() / 3;
    object.triangles.reserve(static_cast<std::size_t>(wholeTriangles));
    for (std::int32_t t = 0; t < wholeTriangles; ++t) {
        BakeTriangle triangle;
        for (int corner = 0; corner < 3; ++corner) {
            triangle.corners[corner] = mesh.vertex(3 * t + corner);
            // Only the position is offset; texture coordinates and normals stay as read, since
            // objects are neither rotated nor scaled.
            triangle.corners[corner].position += position;
        }
        object.triangles.push_back(triangle);
    }
    return object;
}

std::string indexed(const std::string& list, std::size_t index)
{
    return list + "[" + std::to_string(index) + "]";
}

} // namespace

BakeScene makeBakeScene(const LevelRecord& level, const MeshBytesByShape& meshes)
{
    BakeScene scene;
    scene.lightMapSize = level.lightMapSize;
    // meshes.at throws std::out_of_range when the level uses a shape that meshes lacks, here and
    // for every object below.
    scene.objects.push_back(placedObject("end", level.endLightMapIndex, meshes.at("End"), level.end));
    for (std::size_t i = 0; i < level.platforms.size(); ++i) {
        const PlatformRecord& platform = level.platforms[i];
        // Example label: platforms[3] "bridge"; plates and triggers get only their indexed place.
        scene.objects.push_back(placedObject(indexed("platforms", i) + " \"" + platform.name + "\"",
                                             platform.lightMapIndex, meshes.at(platform.type), platform.position));
    }
    for (std::size_t i = 0; i < level.pressurePlates.size(); ++i) {
        const PressurePlateRecord& plate = level.pressurePlates[i];
        scene.objects.push_back(
            placedObject(indexed("pressurePlates", i), plate.lightMapIndex, meshes.at(plate.type), plate.position));
    }
    for (std::size_t i = 0; i < level.triggers.size(); ++i) {
        const TriggerRecord& trigger = level.triggers[i];
        scene.objects.push_back(
            placedObject(indexed("triggers", i), trigger.lightMapIndex, meshes.at(trigger.type), trigger.position));
    }
    return scene;
}
