/*
 * Sets uniforms by name through a per-program location cache. The first set of a name asks the
 * driver for its location; later sets read the cached value. Shader builds clear a program's table
 * before use, because program names can be reused.
 */
#include "render/Uniforms.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include <GL/glew.h>
#include <glm/gtc/type_ptr.hpp>

namespace {

// Finds a name by its characters, so a lookup with a C string copies nothing.
struct NameHash {
    using is_transparent = void;
    // std::string converts to string_view, so stored keys and C-string lookups hash the same
    // characters.
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

using LocationTable = std::unordered_map<std::string, GLint, NameHash, std::equal_to<>>;

// Locations by program, each filled name by name as the program's uniforms are first set.
std::unordered_map<unsigned, LocationTable> locationTables;

GLint location(unsigned program, const char* name)
{
    // The first use of a program creates its empty table.
    LocationTable& table = locationTables[program];
    const std::string_view key(name);
    auto found = table.find(key);
    if (found == table.end())
        found = table.emplace(key, glGetUniformLocation(program, name)).first;
    return found->second;
}

}  // namespace

void forgetUniformLocations(unsigned program)
{
    locationTables.erase(program);
}

void setUniform(unsigned program, const char* name, int value)
{
    // OpenGL ignores a uniform call at location -1, which is how missing names are skipped.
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
    // Unit `unit` stays the active texture unit afterwards.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(target, texture);
    setUniform(program, name, static_cast<int>(unit));
}
