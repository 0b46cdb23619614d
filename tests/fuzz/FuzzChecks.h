#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <glm/vec3.hpp>

// A broken promise of a reader: print it and abort, so libFuzzer keeps the input as a crash.
[[noreturn]] inline void fuzzFailure(const std::string& what)
{
    std::fprintf(stderr, "reader promise broken: %s\n", what.c_str());
    std::abort();
}

inline void requireFinite(glm::vec3 v, const std::string& what)
{
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z))
        fuzzFailure(what + " is not finite");
}

// A refused file yields exactly one console line, "ERROR::<stage>: <file>: ...".
inline void requireOneErrorLine(const std::string& line, const std::string& prefix)
{
    if (line.rfind(prefix, 0) != 0)
        fuzzFailure("error line without the prefix \"" + prefix + "\": " + line);
    if (line.find_first_of("\r\n") != std::string::npos)
        fuzzFailure("error spans several lines: " + line);
}
