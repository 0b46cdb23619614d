/*
 * Builds the lit shader and checks the uniforms and texture units that PlatformMaterial::bindLit
 * sets up. The fixture creates texture names and fills the cascade data. Its bind helper wraps
 * them in a SceneView with either three cascades or none, and the uniform and unit readers then
 * query the live program and GL state. With shadows on, the cascades take units 0 to 2 and the
 * surface textures follow them; with shadows off, the surface textures move down to units 0 to 2.
 */
#include <array>
#include <string>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "render/PlatformMaterial.h"
#include "render/SharedShaders.h"

namespace {

class LitMaterial : public testing::Test {
protected:
    void SetUp() override
    {
        // Only the shader build is captured, so any compile or link log it prints fails the setup.
        ConsoleCapture console;
        litShader = Shader("shaders/shader.vert", "shaders/shader.frag");
        ASSERT_EQ(console.text(), "") << "the shipped lit shader builds";
        for (int i = 0; i < 3; ++i) {
            // Scaled identity matrices of 2, 3 and 4, and cascade ends 0.5, 1.5 and 2.5, give each
            // cascade distinct values that can be matched after binding.
            lightSpace[i] = glm::mat4(static_cast<float>(i + 2));
            cascadeEnds[i] = 0.5f + i;
        }
        // These names are never given image storage; the tests only check which name is bound on
        // which unit.
        glGenTextures(3, shadowMaps.data());
        glGenTextures(1, &lightMap);
        glGenTextures(1, &colorTexture);
        glGenTextures(1, &linesTexture);
    }

    int intUniform(const std::string& name) const
    {
        // GL does not write the result when the query fails, so the -1 start value shows a missing
        // uniform instead of a plausible 0.
        GLint value = -1;
        glGetUniformiv(litShader.program, glGetUniformLocation(litShader.program, name.c_str()), &value);
        return value;
    }

    float floatUniform(const std::string& name) const
    {
        GLfloat value = -1.0f;
        glGetUniformfv(litShader.program, glGetUniformLocation(litShader.program, name.c_str()), &value);
        return value;
    }

    glm::vec3 vec3Uniform(const std::string& name) const
    {
        glm::vec3 value(-1.0f);
        glGetUniformfv(litShader.program, glGetUniformLocation(litShader.program, name.c_str()), &value.x);
        return value;
    }

    // This leaves the queried unit active, so a later texture bind lands on that unit.
    static unsigned textureOnUnit(unsigned unit)
    {
        glActiveTexture(GL_TEXTURE0 + unit);
        GLint texture = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
        return static_cast<unsigned>(texture);
    }

    void bind(const PlatformMaterial& material, unsigned cascadeCount)
    {
        SceneView scene;
        scene.cameraPosition = glm::vec3(1, 2, 3);
        // The shadow view holds pointers into the fixture's arrays, which bindLit reads during the
        // call; cascadeCount 3 turns shadows on and 0 turns them off.
        scene.shadow = {lightSpace.data(), shadowMaps.data(), cascadeCount, cascadeEnds.data()};
        // Passes an identity model matrix and a light map scale of 0.25, which the first test
        // reads back.
        material.bindLit(scene, glm::mat4(1.0f), 0.25f, glm::vec2(0.5f, 0.25f), lightMap);
    }

    std::array<glm::mat4, 3> lightSpace;
    std::array<unsigned, 3> shadowMaps{};
    std::array<float, 3> cascadeEnds{};
    unsigned lightMap = 0, colorTexture = 0, linesTexture = 0;
};

}  // namespace

TEST_F(LitMaterial, ShadowsOnPutTheCascadesOnUnitsZeroToTwo)
{
    PlatformMaterial material(colorTexture, linesTexture, glm::vec3(0.635f, 0.773f, 0.98f));
    // An invisible material uploads invisibility 1.
    material.visible = false;
    bind(material, 3);

    EXPECT_EQ(intUniform("shadowsActivated"), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(intUniform("shadowMaps[" + std::to_string(i) + "]"), i);
        EXPECT_EQ(textureOnUnit(i), shadowMaps[i]);
        EXPECT_FLOAT_EQ(floatUniform("cascadeEndsClipSpace[" + std::to_string(i) + "]"), cascadeEnds[i]);
        glm::mat4 matrix(0.0f);
        glGetUniformfv(litShader.program,
                       glGetUniformLocation(litShader.program, ("lightSpaceMatrices[" + std::to_string(i) + "]").c_str()),
                       &matrix[0][0]);
        EXPECT_EQ(matrix, lightSpace[i]);
    }
    // After the three cascade units, the light map, colour and lines textures take units 3, 4 and
    // 5.
    EXPECT_EQ(intUniform("lightMap"), 3);
    EXPECT_EQ(intUniform("colorTexture"), 4);
    EXPECT_EQ(intUniform("linesTexture"), 5);
    EXPECT_EQ(textureOnUnit(3), lightMap);
    EXPECT_EQ(textureOnUnit(4), colorTexture);
    EXPECT_EQ(textureOnUnit(5), linesTexture);

    EXPECT_FLOAT_EQ(floatUniform("invisibility"), 1.0f) << "a ghost";
    EXPECT_FLOAT_EQ(floatUniform("lightMapScale"), 0.25f);
    EXPECT_EQ(vec3Uniform("ambientColor"), glm::vec3(0.635f, 0.773f, 0.98f));
    // The test never passes a specular colour or glossyness, so these two values come from
    // PlatformMaterial itself.
    EXPECT_EQ(vec3Uniform("specularColor"), glm::vec3(1.0f, 1.0f, 0.5f));
    EXPECT_EQ(vec3Uniform("cameraPosition"), glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(floatUniform("glossyness"), 64.0f);
}

TEST_F(LitMaterial, ShadowsOffMoveTheSurfaceTexturesDownAndLeaveTheCascadesAlone)
{
    PlatformMaterial material(colorTexture, linesTexture, glm::vec3(0.0f));
    // The first bind, with shadows on, uploads cascade ends 0.5 to 2.5; the ends are then changed
    // to 9 and bound again with no cascades.
    bind(material, 3);
    cascadeEnds = {9.0f, 9.0f, 9.0f};
    bind(material, 0);

    EXPECT_EQ(intUniform("shadowsActivated"), 0);
    // Without shadows, the light map moves down to unit 0 and the surface textures to units 1 and
    // 2.
    EXPECT_EQ(intUniform("lightMap"), 0);
    EXPECT_EQ(intUniform("colorTexture"), 1);
    EXPECT_EQ(intUniform("linesTexture"), 2);
    EXPECT_EQ(textureOnUnit(0), lightMap);
    EXPECT_EQ(textureOnUnit(1), colorTexture);
    EXPECT_EQ(textureOnUnit(2), linesTexture);
    EXPECT_FLOAT_EQ(floatUniform("cascadeEndsClipSpace[0]"), 0.5f) << "untouched with shadows off";
    // This material keeps its default visibility, which uploads invisibility 0.
    EXPECT_FLOAT_EQ(floatUniform("invisibility"), 0.0f);
}
