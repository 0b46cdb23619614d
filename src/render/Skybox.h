#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "render/SkyboxMaterial.h"
#include "world/Object3D.h"

class ImageDecoder;

// A cube map with its faces in the order +x, -x, +y, -y, +z, -z (z is up), their images taken
// from the decoder. A face whose image cannot be read is left without one.
unsigned loadCubeMap(const std::vector<std::string>& faces, ImageDecoder& images);

// The sky: the cube map on the inside of the unit cube, centred on the eye.
class Skybox {
public:
    Skybox(const std::vector<std::string>& faces, ImageDecoder& images);
    Skybox(const Skybox&) = delete;
    Skybox& operator=(const Skybox&) = delete;

    // Drawn first in the scene pass, writing no depth, so every object covers it.
    void draw(const glm::mat4& view, const glm::mat4& projection) const;

private:
    SkyboxMaterial material;
    Object3D object;
};
