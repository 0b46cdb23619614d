/*
 * Builds GLSL programs from a vertex file and a fragment file, and rebuilds them on demand. Each
 * stage is compiled separately and both are linked into a fresh program. Compile and link errors
 * go to the console and never stop the build. Every new program clears the uniform location cache
 * for its name before use.
 */
#include "render/Shader.h"

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include <GL/glew.h>

#include "app/Console.h"
#include "render/Uniforms.h"

namespace {

std::string readWholeFile(const std::string& path)
{
    std::ifstream file(path);
    // A file that cannot be opened yields an empty string. Its stage then fails to compile and
    // that failure is logged.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void reportLinkFailure(unsigned program)
{
    GLint logLength = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &logLength);
    // The extra byte keeps the buffer terminated even when the driver reports a log length of 0.
    std::vector<char> log(static_cast<size_t>(logLength) + 1, '\0');
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        glGetProgramInfoLog(program, logLength, nullptr, log.data());
        console() << "ERROR::SHADERPROGRAM::LINKING\n" << log.data() << endLine;
    }
}

}  // namespace

Shader::Shader(std::string vertexPath, std::string fragmentPath)
    : vertexPath(vertexPath), fragmentPath(fragmentPath)
{
    // The members already hold copies of the paths, so the parameters can be moved into build.
    build(std::move(vertexPath), std::move(fragmentPath));
}

Shader& Shader::operator=(Shader&& other) noexcept
{
    if (this != &other) {
        // Only the program name is copied; `other` keeps the same name, so both refer to one
        // program.
        program = other.program;
        vertexPath = std::move(other.vertexPath);
        fragmentPath = std::move(other.fragmentPath);
    }
    return *this;
}

void Shader::build(std::string vertexPath, std::string fragmentPath)
{
    const std::string vertexSource = readWholeFile(vertexPath);
    const std::string fragmentSource = readWholeFile(fragmentPath);
    const unsigned vertexShader = compileShaderStage(vertexSource, GL_VERTEX_SHADER);
    const unsigned fragmentShader = compileShaderStage(fragmentSource, GL_FRAGMENT_SHADER);

    program = glCreateProgram();
    // The driver may hand out a name that a deleted program had, so any stale cached locations are
    // dropped first.
    forgetUniformLocations(program);
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    // The stages stay alive while attached to the program; deleting them here frees them once the
    // program goes.
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    reportLinkFailure(program);
}

unsigned compileShaderStage(std::string source, unsigned stageType)
{
    const unsigned shader = glCreateShader(stageType);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        char log[512] = {};
        // The log is cut at 511 characters plus the terminator.
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        console() << "ERROR::Shader::COMPILATION_FAILED\n" << log << endLine;
    }
    return shader;
}

void rebuildShader(Shader& shader)
{
    // The old locations are dropped with the old program. build then creates a new name and clears
    // its cache again.
    glDeleteProgram(shader.program);
    forgetUniformLocations(shader.program);
    shader.build(shader.vertexPath, shader.fragmentPath);
}
