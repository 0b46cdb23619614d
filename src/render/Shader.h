#pragma once

#include <string>

// A GLSL program built from one vertex and one fragment file. A Shader never deletes its
// program: copies share it, and only the debug rebuild of the lit shader throws one away.
struct Shader {
    unsigned program = 0xFFFFFFFFu;  // all bits set until the first build
    std::string vertexPath;
    std::string fragmentPath;

    Shader() = default;
    Shader(std::string vertexPath, std::string fragmentPath);
    Shader(const Shader&) = default;
    Shader(Shader&&) = default;
    Shader& operator=(const Shader&) = default;
    // Takes the other's program name and its paths; the other keeps its program name.
    Shader& operator=(Shader&& other) noexcept;

    // Reads both files, compiles and links into a new program. Build errors go to the console;
    // a program that failed stays in `program` and simply draws nothing.
    void build(std::string vertexPath, std::string fragmentPath);
};

// Compiles one stage and returns its name whether or not it compiled.
unsigned compileShaderStage(std::string source, unsigned stageType);

// Deletes the shader's program and builds it again from its own files, read afresh from disk.
void rebuildShader(Shader& shader);
