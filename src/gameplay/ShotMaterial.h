#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "render/PlatformMaterial.h"

// Hands a released shot material back for the next shot to take.
struct ReturnShotMaterial {
    void operator()(PlatformMaterial* material) const;
};

// A shot's own material. Shots leave several times a second, so their materials are not made on
// the heap one by one: they come from blocks kept for the whole run, and a released one is taken
// by the next shot. A material stays where it is for as long as its shot owns it, so the shot's
// object can point at it while the shot list moves shots about.
using ShotMaterial = std::unique_ptr<PlatformMaterial, ReturnShotMaterial>;

// A fresh material with the Blinn defaults, as a new PlatformMaterial would be.
ShotMaterial makeShotMaterial(unsigned colorTexture, unsigned linesTexture, glm::vec3 ambientColor);
