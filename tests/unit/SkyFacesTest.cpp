// The sky faces: the mapping from face texels to world directions, and the images in data/textures/skybox/.
#include "CubeFaces.h"
#include "SkyModel.h"

#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

namespace {

// A face index plus texture coordinates s and t, each in [0, 1] across that face.
struct FaceCoordinates {
    int face;
    float s;
    float t;
};

// OpenGL's cube-map face selection, written out independently from its table.
FaceCoordinates selectFace(glm::vec3 d) {
    // The component of greatest magnitude picks the face. Ties go to x before y and y before z.
    const glm::vec3 a = glm::abs(d);
    int face;
    float sc;
    float tc;
    float major;
    if (a.x >= a.y && a.x >= a.z) {
        // Faces are ordered +x, -x, +y, -y, +z, -z, the same order as the axes in
        // EachFaceCentreLooksAlongItsAxis.
        face = d.x > 0 ? 0 : 1;
        sc = d.x > 0 ? -d.z : d.z;
        tc = -d.y;
        major = a.x;
    } else if (a.y >= a.z) {
        face = d.y > 0 ? 2 : 3;
        sc = d.x;
        tc = d.y > 0 ? d.z : -d.z;
        major = a.y;
    } else {
        face = d.z > 0 ? 4 : 5;
        sc = d.z > 0 ? d.x : -d.x;
        tc = -d.y;
        major = a.z;
    }
    // Maps sc / major and tc / major from [-1, 1] to [0, 1]. For example, d = (1, 0, 0) gives face
    // 0 at s = t = 0.5.
    return {face, 0.5f * (sc / major + 1.0f), 0.5f * (tc / major + 1.0f)};
}

float luminance(const unsigned char* rgb) {
    // Rec. 709 luma weights applied to 0 to 255 channels. They sum to 1, so white gives 255.
    return 0.2126f * rgb[0] + 0.7152f * rgb[1] + 0.0722f * rgb[2];
}

struct SkyImages {
    // Each face owns its SOIL pixel buffer and frees it with SOIL_free_image_data.
    std::array<std::unique_ptr<unsigned char, void (*)(unsigned char*)>, cubeFaceCount> faces{
        {{nullptr, SOIL_free_image_data}, {nullptr, SOIL_free_image_data}, {nullptr, SOIL_free_image_data},
         {nullptr, SOIL_free_image_data}, {nullptr, SOIL_free_image_data}, {nullptr, SOIL_free_image_data}}};
    int size = 0;

    // Rows of size texels at three bytes each, row j first. The three channels are asserted when
    // the images load.
    const unsigned char* texel(int face, int i, int j) const { return faces[face].get() + (j * size + i) * 3; }
    glm::vec3 direction(int face, int i, int j) const {
        // Uses texel centres. For example, texel 0 of 1024 maps to (0 + 0.5) / 1024, about
        // 0.000488.
        return glm::normalize(cubeFaceDirection(face, (i + 0.5f) / size, (j + 0.5f) / size));
    }
};

class SkyFaceImages : public testing::Test {
protected:
    // The six images are loaded once and shared by every test of the suite. Each must be a 1024 by
    // 1024 RGB image.
    static void SetUpTestSuite() {
        images = new SkyImages;
        for (int face = 0; face < cubeFaceCount; ++face) {
            const std::string path = std::string(VELLMORA_DATA_DIR) + "/textures/skybox/" + cubeFaceFileName(face);
            int width = 0;
            int height = 0;
            int channels = 0;
            images->faces[face].reset(SOIL_load_image(path.c_str(), &width, &height, &channels, SOIL_LOAD_AUTO));
            ASSERT_NE(images->faces[face], nullptr) << path << ": " << SOIL_last_result();
            ASSERT_EQ(width, 1024) << path;
            ASSERT_EQ(height, 1024) << path;
            ASSERT_EQ(channels, 3) << path;
            images->size = width;
        }
    }
    static void TearDownTestSuite() { delete images; }
    static SkyImages* images;
};

SkyImages* SkyFaceImages::images = nullptr;

} // namespace

// The face index order must match the file order the game uploads.
TEST(SkyFaces, FilesAreInTheGamesUploadOrder) {
    const std::array<std::string, cubeFaceCount> expected = {"right.jpg", "left.jpg", "front.jpg",
                                                            "back.jpg",  "top.jpg",  "bottom.jpg"};
    for (int face = 0; face < cubeFaceCount; ++face) {
        EXPECT_EQ(cubeFaceFileName(face), expected[face]);
    }
}

TEST(SkyFaces, EachFaceCentreLooksAlongItsAxis) {
    const std::array<glm::vec3, cubeFaceCount> axes = {
        glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), glm::vec3(0, 0, 1),
        glm::vec3(0, 0, -1)};
    for (int face = 0; face < cubeFaceCount; ++face) {
        EXPECT_EQ(cubeFaceDirection(face, 0.5f, 0.5f), axes[face]) << cubeFaceFileName(face);
    }
}

TEST(SkyFaces, TexelDirectionsAreWhereOpenGlLooksThemUp) {
    for (int i = 0; i < 2000; ++i) {
        // A spiral over the whole sphere.
        const float z = 1.0f - (i + 0.5f) / 1000.0f;
        // 2.39996 rad is the golden angle, so successive points spread evenly in azimuth.
        // Meanwhile z falls from 1 towards -1 in 2000 steps of 0.001.
        const float angle = i * 2.39996f;
        const float r = std::sqrt(1.0f - z * z);
        const glm::vec3 d(r * std::cos(angle), r * std::sin(angle), z);
        const FaceCoordinates picked = selectFace(d);
        // A round trip: the face and coordinates that OpenGL would sample for d must lead back to
        // d.
        const glm::vec3 back = glm::normalize(cubeFaceDirection(picked.face, picked.s, picked.t));
        ASSERT_LT(glm::distance(back, d), 1e-5f) << "face " << cubeFaceFileName(picked.face) << " at (" << d.x << ", "
                                                 << d.y << ", " << d.z << ")";
    }
}

TEST(SkyFaces, EdgesOfNeighbouringFacesMeet) {
    // Along every edge of every face: a direction nudged just off the face lands on the border of
    // the neighbour OpenGL picks there, so the border texels of the two faces show adjacent sky.
    for (int face = 0; face < cubeFaceCount; ++face) {
        // Faces come in pairs along one axis, so face / 2 is 0 for x, 1 for y and 2 for z.
        const int axis = face / 2;
        for (int k = 0; k <= 16; ++k) {
            const float along = k / 16.0f;
            for (const glm::vec2 st : {glm::vec2(along, 0.0f), glm::vec2(along, 1.0f), glm::vec2(0.0f, along),
                                       glm::vec2(1.0f, along)}) {
                SCOPED_TRACE(std::string(cubeFaceFileName(face)) + " at s " + std::to_string(st.x) + ", t " +
                             std::to_string(st.y));
                const glm::vec3 edge = cubeFaceDirection(face, st.x, st.y);
                glm::vec3 nudged = edge;
                // At an edge, the face's own axis ties with a neighbouring axis. Shrinking the
                // face's own component by 0.1% lets the neighbour's axis win the face selection.
                nudged[axis] *= 1.0f - 1e-3f;
                const FaceCoordinates across = selectFace(nudged);
                EXPECT_NE(across.face, face);
                // The neighbour's coordinates must lie on its border, within 1e-3 of some side.
                EXPECT_TRUE(std::min({across.s, across.t, 1.0f - across.s, 1.0f - across.t}) < 1e-3f);
                const glm::vec3 there = cubeFaceDirection(across.face, across.s, across.t);
                EXPECT_LT(glm::distance(glm::normalize(there), glm::normalize(edge)), 1e-3f);
            }
        }
    }
}

// The horizon is taken as the z = 0 plane. At each of 64 azimuths, the colours 1e-4 above and
// below it must differ by less than 0.01.
TEST(SkyModel, HorizonHasNoSeamBetweenSkyAndCloudSea) {
    for (int k = 0; k < 64; ++k) {
        const float angle = k * glm::two_pi<float>() / 64.0f;
        const glm::vec3 level(std::cos(angle), std::sin(angle), 0.0f);
        const glm::vec3 above = skyColour(level + glm::vec3(0.0f, 0.0f, 1e-4f));
        const glm::vec3 below = skyColour(level - glm::vec3(0.0f, 0.0f, 1e-4f));
        EXPECT_LT(glm::distance(above, below), 0.01f) << "azimuth " << angle;
    }
}

TEST_F(SkyFaceImages, ImagesShowTheSkyAlongEachTexelsDirection) {
    for (int face = 0; face < cubeFaceCount; ++face) {
        float error = 0.0f;
        int samples = 0;
        // Strides of 37 and 41 sample 28 rows by 25 columns, 700 texels per face.
        for (int j = 3; j < images->size; j += 37) {
            for (int i = 5; i < images->size; i += 41) {
                // The model colour is clamped to [0, 1] and scaled to 0 to 255 to compare with the
                // 8-bit texels.
                const glm::vec3 expected = glm::clamp(skyColour(images->direction(face, i, j)), 0.0f, 1.0f) * 255.0f;
                const unsigned char* texel = images->texel(face, i, j);
                error += glm::distance(expected, glm::vec3(texel[0], texel[1], texel[2]));
                ++samples;
            }
        }
        // The mean RGB distance per sampled texel must stay under 6 out of 255.
        EXPECT_LT(error / samples, 6.0f) << cubeFaceFileName(face) << ": regenerate with the textures tool";
    }
}

TEST_F(SkyFaceImages, SunIsBrightestWhereTheTexelLooksAtIt) {
    const glm::vec3 sun = sunDirection();
    int sunFace = 0;
    int sunI = 0;
    int sunJ = 0;
    // This is below any dot product of unit vectors, so the first texel always replaces it.
    float nearest = -2.0f;
    for (int face = 0; face < cubeFaceCount; ++face) {
        for (int j = 0; j < images->size; ++j) {
            for (int i = 0; i < images->size; ++i) {
                // An exhaustive search over every texel of every face for the direction closest to
                // the sun.
                const float closeness = glm::dot(images->direction(face, i, j), sun);
                if (closeness > nearest) {
                    nearest = closeness;
                    sunFace = face;
                    sunI = i;
                    sunJ = j;
                }
            }
        }
    }
    EXPECT_STREQ(cubeFaceFileName(sunFace), "top.jpg");
    const float sunBrightness = luminance(images->texel(sunFace, sunI, sunJ));
    EXPECT_GT(sunBrightness, 240.0f);

    // Away from the sun and its glow, no texel is as bright: not the clouds, not the sea of clouds.
    const float glowAngle = glm::radians(10.0f);
    for (int face = 0; face < cubeFaceCount; ++face) {
        for (int j = 0; j < images->size; j += 2) {
            for (int i = 0; i < images->size; i += 2) {
                // Every texel more than 10 degrees from the sun, sampled every second row and
                // column, must be at least 5 below the sun texel's luminance.
                if (std::acos(glm::clamp(glm::dot(images->direction(face, i, j), sun), -1.0f, 1.0f)) > glowAngle) {
                    ASSERT_LT(luminance(images->texel(face, i, j)), sunBrightness - 5.0f)
                        << cubeFaceFileName(face) << " texel " << i << ", " << j;
                }
            }
        }
    }
}
