#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Set a uniform of `program` by name; a name the program lacks is silently ignored. Each program's
// locations are looked up once per name and kept, so setting a uniform again allocates nothing.
void setUniform(unsigned program, const char* name, int value);
void setUniform(unsigned program, const char* name, float value);
void setUniform(unsigned program, const char* name, glm::vec2 value);
void setUniform(unsigned program, const char* name, glm::vec3 value);
void setUniform(unsigned program, const char* name, const glm::mat4& value);

// Drops the locations kept for `program`. Every new program starts this way (its name may be one
// that a deleted program had), so a rebuilt shader looks its uniforms up afresh.
void forgetUniformLocations(unsigned program);

void useProgram(unsigned program);

// Binds `texture` to `target` on texture unit `unit` and points the sampler uniform `name` at it.
void bindSampler(unsigned program, const char* name, unsigned unit, unsigned target, unsigned texture);
