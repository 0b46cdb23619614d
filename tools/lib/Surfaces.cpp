/*
 * Sends a surface point to the painter of its style and supplies the two anti-aliased masks the
 * styles share.
 */
#include "Surfaces.h"

#include <glm/common.hpp>

#include <algorithm>

SurfaceSample sampleSurface(SurfaceStyle style, const SurfacePoint& point, glm::vec3 shapeSize) {
    switch (style) {
    case SurfaceStyle::Stone:
        return stoneSurface(point, shapeSize);
    case SurfaceStyle::MetalPlate:
        return metalPlateSurface(point, shapeSize);
    case SurfaceStyle::Crystal:
        return crystalSurface(point, shapeSize);
    case SurfaceStyle::Gem:
        return gemSurface(point, shapeSize);
    case SurfaceStyle::Energy:
        return energySurface(point, shapeSize);
    }
    // Reached only for a style value outside the named cases; it gives magenta with no lines.
    return {glm::vec3(1.0f, 0.0f, 1.0f), 0.0f};
}

float lineMask(float distance, float halfWidth, float texelSize) {
    // Lines are never narrower than three quarters of a texel, and their soft border spans at
    // least one texel. With halfWidth 0.012 and texelSize 0.02, width is 0.015 and soft is 0.02,
    // so the mask is 1 below |distance| 0.005 and 0 beyond 0.025.
    const float width = std::max(halfWidth, texelSize * 0.75f);
    const float soft = std::max(texelSize, width * 0.5f);
    return 1.0f - glm::smoothstep(width - soft * 0.5f, width + soft * 0.5f, std::abs(distance));
}

float insideFacet(const SurfacePoint& point) {
    // Rises from 0 one texel outside the edge to 1 on the edge and inside the facet.
    return glm::smoothstep(-point.texelSize, 0.0f, point.edgeDistance);
}
