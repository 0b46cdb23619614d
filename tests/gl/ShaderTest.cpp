/*
 * Tests Shader building a program from two source files: its console reports, copy and move
 * behaviour, and rebuildShader. Sources are written into a TempFolder and the console is captured,
 * so the exact error text can be compared. Link status is read back from GL.
 */
#include <string>

#include <GL/glew.h>
#include <gtest/gtest.h>

#include "ConsoleCapture.h"
#include "TempFolder.h"
#include "render/Shader.h"

namespace {

const char* validVertex = "#version 330 core\nlayout(location = 0) in vec3 p;\nvoid main() { gl_Position = vec4(p, 1.0); }\n";
const char* validFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n";
const char* brokenFragment = "#version 330 core\nout vec4 c;\nvoid main() { c = undefinedThing; }\n";

size_t occurrences(const std::string& text, const std::string& word)
{
    size_t count = 0;
    // The next search starts one past the last match, so overlapping matches are counted too.
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        ++count;
    return count;
}

bool linked(unsigned program)
{
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    return status == GL_TRUE;
}

}  // namespace

TEST(ShaderBuild, ValidFilesLinkSilently)
{
    TempFolder folder;
    ConsoleCapture console;
    const Shader shader(folder.write("a.vert", validVertex), folder.write("a.frag", validFragment));
    EXPECT_TRUE(linked(shader.program));
    EXPECT_EQ(console.text(), "");
}

TEST(ShaderBuild, ABrokenOrMissingStageReportsOneCompileErrorThenTheLinkError)
{
    TempFolder folder;
    const std::string vertex = folder.write("a.vert", validVertex);
    // Covers two cases: a fragment that fails to compile, and a path with no file behind it.
    for (const std::string& fragment : {folder.write("broken.frag", brokenFragment), (folder.path() / "missing.frag").string()}) {
        ConsoleCapture console;
        const Shader shader(vertex, fragment);
        const std::string text = console.text();
        // rfind from position 0 only matches at the start, so this checks the text begins with the
        // compile error.
        EXPECT_EQ(text.rfind("ERROR::Shader::COMPILATION_FAILED\n", 0), 0u) << text;
        EXPECT_EQ(occurrences(text, "ERROR::Shader::COMPILATION_FAILED\n"), 1u) << text;
        EXPECT_EQ(occurrences(text, "ERROR::SHADERPROGRAM::LINKING\n"), 1u) << text;
        EXPECT_EQ(text.back(), '\n');
        EXPECT_FALSE(linked(shader.program));
        EXPECT_EQ(shader.fragmentPath, fragment);
    }
}

TEST(ShaderBuild, CompileLogIsCutAt512Characters)
{
    std::string manyErrors = "#version 330 core\nout vec4 c;\nvoid main() {\n";
    // Sixty undefined names make the compiler's log longer than the 512-character limit.
    for (int i = 0; i < 60; ++i)
        manyErrors += "c = undefinedVariableNumber" + std::to_string(i) + ";\n";
    manyErrors += "}\n";
    TempFolder folder;
    ConsoleCapture console;
    Shader(folder.write("a.vert", validVertex), folder.write("a.frag", manyErrors));
    const std::string text = console.text();
    const std::string header = "ERROR::Shader::COMPILATION_FAILED\n";
    const size_t logEnd = text.find("ERROR::SHADERPROGRAM::LINKING");
    ASSERT_NE(logEnd, std::string::npos);
    // Everything between the header and the linking marker is the log; 512 characters plus its
    // newline is the most allowed.
    EXPECT_LE(logEnd - header.size(), 512u + 1u) << "log and its line end";
    EXPECT_GT(logEnd - header.size(), 400u) << "the log was long and should fill the buffer";
}

TEST(ShaderBuild, WindowsLineEndsCompile)
{
    std::string vertex = validVertex, fragment = validFragment;
    for (std::string* source : {&vertex, &fragment})
        for (size_t at = source->find('\n'); at != std::string::npos; at = source->find('\n', at + 2))
            source->insert(at, "\r");
    TempFolder folder;
    ConsoleCapture console;
    const Shader shader(folder.write("a.vert", vertex), folder.write("a.frag", fragment));
    EXPECT_TRUE(linked(shader.program)) << console.text();
}

TEST(ShaderRecord, CopiesShareTheProgramAndMovesTakeThePaths)
{
    TempFolder folder;
    Shader original(folder.write("a.vert", validVertex), folder.write("a.frag", validFragment));
    // A copy carries the same program name; no second program is built.
    const Shader copy = original;
    EXPECT_EQ(copy.program, original.program);
    EXPECT_EQ(copy.vertexPath, original.vertexPath);

    Shader target;
    // A default-constructed Shader holds 0xFFFFFFFF as its program.
    EXPECT_EQ(target.program, 0xFFFFFFFFu);
    const unsigned program = original.program;
    // Moving copies the program name, leaves it in the source, and moves both paths out of the
    // source.
    target = std::move(original);
    EXPECT_EQ(target.program, program);
    EXPECT_EQ(target.fragmentPath, copy.fragmentPath);
    EXPECT_EQ(original.program, program) << "the source keeps its program name";
    EXPECT_TRUE(original.vertexPath.empty());
    EXPECT_TRUE(original.fragmentPath.empty());
}

TEST(ShaderRebuild, ReadsTheFilesAgainAndDeletesTheOldProgram)
{
    TempFolder folder;
    const std::string fragmentPath = folder.write("a.frag", validFragment);
    Shader shader(folder.write("a.vert", validVertex), fragmentPath);
    const unsigned before = shader.program;

    folder.write("a.frag", brokenFragment);
    ConsoleCapture console;
    // The broken file on disk is read again here, so the rebuild reports a compile error.
    rebuildShader(shader);
    EXPECT_NE(console.text().find("ERROR::Shader::COMPILATION_FAILED"), std::string::npos);
    EXPECT_FALSE(linked(shader.program));
    // Only checked when the rebuild produced a new program name.
    if (shader.program != before)
        EXPECT_EQ(glIsProgram(before), GL_FALSE) << "the old program is gone";

    folder.write("a.frag", validFragment);
    rebuildShader(shader);
    EXPECT_TRUE(linked(shader.program)) << "a later rebuild recovers";
}
