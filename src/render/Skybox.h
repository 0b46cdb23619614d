#pragma once

#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "render/SkyboxMaterial.h"
#include "world/Object3D.h"

// A cube map with its faces in the order +x, -x, +y, -y, +z, -z (z is up). A face whose image
// cannot be read is left without one.
unsigned loadCubeMap(const std::vector<std::string>& faces);

// The sky: the cube map on the inside of the unit cube, centred on the eye.
class Skybox {
public:
    explicit Skybox(const std::vector<std::string>& faces);
    Skybox(const Skybox&) = delete;
    Skybox& operator=(const Skybox&) = delete;

    // Drawn first in the scene pass, writing no depth, so every object covers it.
    void draw(const glm::mat4& view, const glm::mat4& projection) const;

private:
    SkyboxMaterial material;
    Object3D object;
};
