#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// Set a uniform of `program` by name. The location is looked up at every call, so a rebuilt
// program needs no bookkeeping; a name the program lacks is silently ignored.
void setUniform(unsigned program, const char* name, int value);
void setUniform(unsigned program, const char* name, float value);
void setUniform(unsigned program, const char* name, glm::vec2 value);
void setUniform(unsigned program, const char* name, glm::vec3 value);
void setUniform(unsigned program, const char* name, const glm::mat4& value);

void useProgram(unsigned program);

// Binds `texture` to `target` on texture unit `unit` and points the sampler uniform `name` at it.
void bindSampler(unsigned program, const char* name, unsigned unit, unsigned target, unsigned texture);
