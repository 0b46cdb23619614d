/*
 * Checks that values sent with setUniform land at each program's current uniform locations, even
 * after those locations move. Each case writes through useProgram and setUniform, then reads the
 * values back with glGetUniformfv at locations looked up directly from GL, so a write through a
 * stale location shows as a mismatch. Both fragment sources declare tint and brightness, but one
 * declares an eight-element array first, so the tests can assert that the two uniforms sit at
 * different locations. The three cases move the locations in three ways: rebuildShader, two
 * programs used side by side, and relinking the same program object before calling
 * forgetUniformLocations.
 */
#include <string>

#include <GL/glew.h>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "render/Shader.h"
#include "render/Uniforms.h"

namespace {

// Pass-through vertex stage used by every program here.
const char* vertex = "#version 330 core\nlayout(location = 0) in vec3 p;\nvoid main() { gl_Position = vec4(p, 1.0); }\n";

const char* tintFirst =
    "#version 330 core\nuniform vec3 tint;\nuniform float brightness;\nout vec4 c;\n"
    "void main() { c = vec4(tint * brightness, 1.0); }\n";

// The same two uniforms behind an array that takes the first locations.
const char* tintAfterPadding =
    "#version 330 core\nuniform vec4 padding[8];\nuniform vec3 tint;\nuniform float brightness;\nout vec4 c;\n"
    "void main() { vec4 s = vec4(0.0); for (int i = 0; i < 8; ++i) s += padding[i];\n"
    "  c = vec4(tint * brightness, 1.0) + s; }\n";

// Starts at -1 because a read at an invalid location writes nothing, so a lookup that fails shows
// up as a mismatch instead of a false match.
glm::vec3 readVec3(unsigned program, const char* name)
{
    glm::vec3 value(-1.0f);
    glGetUniformfv(program, glGetUniformLocation(program, name), &value.x);
    return value;
}

float readFloat(unsigned program, const char* name)
{
    float value = -1.0f;
    glGetUniformfv(program, glGetUniformLocation(program, name), &value);
    return value;
}

// Makes the program current first, because plain glUniform calls act on the program in use.
void setTintAndBrightness(unsigned program, glm::vec3 tint, float brightness)
{
    useProgram(program);
    setUniform(program, "tint", tint);
    setUniform(program, "brightness", brightness);
}

// Links `program` again from other sources: the same program name, its uniforms at new places.
void relink(unsigned program, const char* vertexSource, const char* fragmentSource)
{
    // Detaches the current stages, at most two, so that after relinking the program holds only the
    // new ones.
    GLuint attached[2] = {};
    GLsizei count = 0;
    glGetAttachedShaders(program, 2, &count, attached);
    for (GLsizei i = 0; i < count; ++i)
        glDetachShader(program, attached[i]);
    const unsigned stages[] = {compileShaderStage(vertexSource, GL_VERTEX_SHADER),
                               compileShaderStage(fragmentSource, GL_FRAGMENT_SHADER)};
    for (const unsigned stage : stages) {
        glAttachShader(program, stage);
        // Deleting right after attaching is allowed: GL keeps a shader alive while it is still
        // attached to a program.
        glDeleteShader(stage);
    }
    // Linking in place keeps the program name while the uniforms move.
    glLinkProgram(program);
}

}  // namespace

TEST(UniformLocations, ARebuiltProgramWhoseUniformsMovedGetsItsValuesAtTheNewPlaces)
{
    TempFolder folder;
    // The shader is built from files, so the fragment file can be rewritten below before
    // rebuildShader runs.
    Shader shader(folder.write("a.vert", vertex), folder.write("a.frag", tintFirst));
    setTintAndBrightness(shader.program, glm::vec3(0.1f, 0.2f, 0.3f), 0.5f);
    ASSERT_EQ(readVec3(shader.program, "tint"), glm::vec3(0.1f, 0.2f, 0.3f));
    const GLint tintBefore = glGetUniformLocation(shader.program, "tint");
    const GLint brightnessBefore = glGetUniformLocation(shader.program, "brightness");

    folder.write("a.frag", tintAfterPadding);
    rebuildShader(shader);
    // These checks make sure the layout really moved; otherwise the later reads could pass even
    // with stale locations.
    ASSERT_NE(glGetUniformLocation(shader.program, "tint"), tintBefore);
    ASSERT_NE(glGetUniformLocation(shader.program, "brightness"), brightnessBefore);

    setTintAndBrightness(shader.program, glm::vec3(0.7f, 0.8f, 0.9f), 2.0f);
    EXPECT_EQ(readVec3(shader.program, "tint"), glm::vec3(0.7f, 0.8f, 0.9f));
    EXPECT_EQ(readFloat(shader.program, "brightness"), 2.0f);
    // Nothing ever writes padding, so each element must still read zero; a write through a
    // location from before the rebuild can land inside padding and show up here.
    for (int i = 0; i < 8; ++i) {
        const std::string name = "padding[" + std::to_string(i) + "]";
        glm::vec4 value(-1.0f);
        glGetUniformfv(shader.program, glGetUniformLocation(shader.program, name.c_str()), &value.x);
        EXPECT_EQ(value, glm::vec4(0.0f)) << name << " is not written through an old location";
    }
}

TEST(UniformLocations, ProgramsSharingANameKeepTheirOwnLocations)
{
    TempFolder folder;
    const std::string vertexPath = folder.write("a.vert", vertex);
    const Shader first(vertexPath, folder.write("first.frag", tintFirst));
    const Shader second(vertexPath, folder.write("second.frag", tintAfterPadding));
    // Both programs use the same vertex file but have different layouts, so a location remembered
    // by uniform name alone would put one program's values at the other's places.
    ASSERT_NE(glGetUniformLocation(first.program, "tint"), glGetUniformLocation(second.program, "tint"));

    // Adding the round number to every value keeps round 1 from passing on values left over from
    // round 0.
    for (int round = 0; round < 2; ++round) {
        const float r = static_cast<float>(round);
        setTintAndBrightness(first.program, glm::vec3(0.25f + r), 1.0f + r);
        setTintAndBrightness(second.program, glm::vec3(0.75f + r), 3.0f + r);
        EXPECT_EQ(readVec3(first.program, "tint"), glm::vec3(0.25f + r));
        EXPECT_EQ(readFloat(first.program, "brightness"), 1.0f + r);
        EXPECT_EQ(readVec3(second.program, "tint"), glm::vec3(0.75f + r));
        EXPECT_EQ(readFloat(second.program, "brightness"), 3.0f + r);
    }
}

// Mesa gives every new program a fresh name, but other drivers hand out a deleted program's name
// again; relinking one program object makes that case here: one name, the uniforms moved.
TEST(UniformLocations, AProgramWhoseLocationsWereForgottenLooksThemUpAfresh)
{
    TempFolder folder;
    const Shader shader(folder.write("a.vert", vertex), folder.write("a.frag", tintFirst));
    setTintAndBrightness(shader.program, glm::vec3(0.1f), 0.5f);
    const GLint tintBefore = glGetUniformLocation(shader.program, "tint");

    // Same program name, new layout: locations found before this relink no longer point at tint
    // and brightness.
    relink(shader.program, vertex, tintAfterPadding);
    ASSERT_NE(glGetUniformLocation(shader.program, "tint"), tintBefore);
    forgetUniformLocations(shader.program);
    setTintAndBrightness(shader.program, glm::vec3(0.6f), 4.0f);
    EXPECT_EQ(readVec3(shader.program, "tint"), glm::vec3(0.6f));
    EXPECT_EQ(readFloat(shader.program, "brightness"), 4.0f);
}
