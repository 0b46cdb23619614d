#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "render/SceneView.h"

// Decides which program an object is drawn with and what that program receives.
// The base material binds nothing: an object with it draws with whatever program is in use.
class Material {
public:
    virtual ~Material() = default;

    // Main lit pass: the frame's view, the object's model matrix and its light-map tile.
    virtual void bindLit(const SceneView& /*scene*/, const glm::mat4& /*model*/, float /*lightMapScale*/,
                         glm::vec2 /*lightMapPosition*/, unsigned /*lightMap*/) const
    {
    }

    // Unlit pass (the sky).
    virtual void bindPlain(const glm::mat4& /*view*/, const glm::mat4& /*projection*/,
                           const glm::mat4& /*model*/) const
    {
    }
};
