/*
 * Computes the sun's shadow cascades and manages their depth maps. fitCascadeProjections fits one
 * orthographic box per cascade in light space. cascadeEndsClipSpace gives the camera clip-space
 * depth where each cascade stops, for choosing a cascade per fragment. The shadow framebuffer
 * keeps one depth attachment at a time, so beginCascade re-attaches the right texture before each
 * cascade pass. endCascade restores the window framebuffer and the normal depth offset.
 */
#include "render/ShadowCascades.h"

#include <limits>

#include <GL/glew.h>
#include <glm/gtc/matrix_transform.hpp>

#include "render/PassState.h"
#include "render/Texture.h"

glm::mat4 lightView()
{
    return glm::lookAt(glm::vec3(-3.5f, -5.3f, 7.0f), glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
}

glm::mat4 shadowBias()
{
    // Column-major: the scale 0.5 and the translation column (0.5, 0.5, 0.5) map -1 to 0 and 1 to
    // 1 on every axis.
    return glm::mat4(0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 1.0f);
}

std::array<glm::mat4, 3> fitCascadeProjections(const CascadeCorners& corners, const glm::mat4& lightView)
{
    std::array<glm::mat4, 3> projections;
    for (int k = 0; k < 3; ++k) {
        float minX = std::numeric_limits<float>::max(), minY = std::numeric_limits<float>::max();
        float maxX = std::numeric_limits<float>::lowest(), maxY = std::numeric_limits<float>::lowest();
        // Cascade k reads corners 4k to 4k+7: 0–7, 4–11 and 8–15. Neighbouring cascades share the
        // four corners of their common split plane.
        for (int i = 4 * k; i < 4 * k + 8; ++i) {
            const glm::vec4 p = lightView * glm::vec4(corners[static_cast<size_t>(i)], 1.0f);
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        glm::mat4 ortho(0.0f);
        // Maps minX to -1 and maxX to 1. For example, minX -2 and maxX 6 give a scale of 0.25 and
        // an offset of -0.5, so -2 becomes -1 and 6 becomes 1.
        ortho[0][0] = 2.0f / (maxX - minX);
        ortho[1][1] = 2.0f / (maxY - minY);
        // Depth is not fitted: near -10 and far 20 give a span of 30 and an offset of -(20 + -10)
        // / 30 for every cascade.
        ortho[2][2] = -2.0f / 30.0f;
        ortho[3][0] = -(maxX + minX) / (maxX - minX);
        ortho[3][1] = -(maxY + minY) / (maxY - minY);
        ortho[3][2] = -(20.0f + -10.0f) / 30.0f;
        ortho[3][3] = 1.0f;
        projections[static_cast<size_t>(k)] = ortho;
    }
    return projections;
}

std::array<float, 3> cascadeEndsClipSpace(const glm::mat4& projection, const std::array<float, 4>& splits)
{
    std::array<float, 3> ends;
    for (size_t k = 0; k < 3; ++k)
        ends[k] = (projection * glm::vec4(0.0f, 0.0f, -splits[k + 1], 1.0f)).z;
    return ends;
}

ShadowMapResources createShadowMaps()
{
    ShadowMapResources maps;
    glGenFramebuffers(1, &maps.framebuffer);
    // All three maps share one 1024 x 1024 24-bit depth format. Their linear filtering is set with
    // the same call as colour textures.
    glGenTextures(3, maps.depthTextures.data());
    for (unsigned texture : maps.depthTextures) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowMapSize, shadowMapSize, 0, GL_DEPTH_COMPONENT,
                     GL_FLOAT, nullptr);
        setLinearClampedSampling(GL_TEXTURE_2D);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, maps.framebuffer);
    // Cascade 0's map is attached only so the framebuffer starts with a depth attachment;
    // beginCascade replaces it per cascade.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, maps.depthTextures[0], 0);
    // A depth-only framebuffer must name no colour buffer for drawing or reading.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return maps;
}

void beginCascade(const ShadowMapResources& maps, int cascade)
{
    setShadowPolygonOffset(true);
    setViewport(shadowMapSize, shadowMapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, maps.framebuffer);
    // The attachment changes before the clear, so the clear reaches this cascade's texture and no
    // other.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D,
                           maps.depthTextures[static_cast<size_t>(cascade)], 0);
    clearDepth();
}

void endCascade()
{
    bindFramebuffer(0);
    setShadowPolygonOffset(false);
}
