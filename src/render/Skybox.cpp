/*
 * Loads the sky's cube map from decoded face images and draws the sky cube behind the scene. Depth
 * writes are switched off for that draw, so later objects are never hidden by the sky.
 */
#include "render/Skybox.h"

#include <GL/glew.h>

#include "render/ImageDecoder.h"
#include "render/PassState.h"
#include "render/Texture.h"

unsigned loadCubeMap(const std::vector<std::string>& faces, ImageDecoder& images)
{
    unsigned cubeMap = 0;
    glGenTextures(1, &cubeMap);
    glBindTexture(GL_TEXTURE_CUBE_MAP, cubeMap);
    // Face i goes to cube target +X + i, which follows OpenGL's face order +x, -x, +y, -y, +z, -z.
    for (size_t i = 0; i < faces.size(); ++i) {
        const RgbImage image = images.take(faces[i]);
        // A face whose image failed keeps no storage; the other faces still upload.
        if (image.loaded())
            uploadRgbImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + static_cast<unsigned>(i), image);
    }
    setLinearClampedSampling(GL_TEXTURE_CUBE_MAP);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    return cubeMap;
}

Skybox::Skybox(const std::vector<std::string>& faces, ImageDecoder& images)
    : material(loadCubeMap(faces, images)),
      object(material, glm::vec3(0.0f), glm::vec3(1.0f))
{
}

void Skybox::draw(const glm::mat4& view, const glm::mat4& projection) const
{
    // Depth writes are restored right after the draw, since every later draw of the pass relies on
    // them.
    setDepthWrites(false);
    object.drawPlain(view, projection);
    setDepthWrites(true);
}
