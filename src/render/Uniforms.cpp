#include "render/Uniforms.h"

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

namespace {
GLint location(unsigned program, const char* name)
{
    return glGetUniformLocation(program, name);
}
}  // namespace

void setUniform(unsigned program, const char* name, int value)
{
    glUniform1i(location(program, name), value);
}

void setUniform(unsigned program, const char* name, float value)
{
    glUniform1f(location(program, name), value);
}

void setUniform(unsigned program, const char* name, glm::vec2 value)
{
    glUniform2f(location(program, name), value.x, value.y);
}

void setUniform(unsigned program, const char* name, glm::vec3 value)
{
    glUniform3f(location(program, name), value.x, value.y, value.z);
}

void setUniform(unsigned program, const char* name, const glm::mat4& value)
{
    glUniformMatrix4fv(location(program, name), 1, GL_FALSE, glm::value_ptr(value));
}

void useProgram(unsigned program)
{
    glUseProgram(program);
}

void bindSampler(unsigned program, const char* name, unsigned unit, unsigned target, unsigned texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    setUniform(program, name, static_cast<int>(unit));
}
