#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

// A data file (level, geometry set) the game cannot use. what() is the whole console line without
// its line end: "ERROR::<stage>: <file>: <place>: <problem>", for example
// "ERROR::LEVEL: levels/level1.vml: platforms[3].type: type must be string, but is null".
// The place is left out when the problem is the file as a whole (missing, not JSON).
class DataFileError : public std::runtime_error {
public:
    DataFileError(const std::string& stage, const std::string& fileName, const std::string& place,
                  const std::string& problem);
};

// The stage named in a file's error lines ("LEVEL", "GEOMETRY") and the file's name as given.
struct DataFileSource {
    std::string stage;
    std::string fileName;
};

// The whole file as text; throws DataFileError when it cannot be opened or read.
std::string readDataFileText(const DataFileSource& source);

// Parses one JSON document; a syntax error throws DataFileError with the JSON library's message.
nlohmann::json parseDataFileJson(const std::string& jsonText, const DataFileSource& source);

// A JSON value of a data file together with its place ("platforms[3].type"). Every read either
// gives a value the game can use or throws DataFileError naming that place, keeping the JSON
// library's wording ("type must be number, but is null") for type mismatches.
// Refers to the document and the source; both must outlive it.
class DataFileValue {
public:
    DataFileValue(const nlohmann::json& value, const DataFileSource& source, std::string place);

    const std::string& place() const { return where; }
    bool isNull() const;
    bool has(const std::string& key) const;

    // A null value reads as an object without keys, and a missing key reads as null.
    DataFileValue member(const std::string& key) const;
    // A null value reads as an empty array, and an index past the end reads as null.
    DataFileValue element(std::size_t index) const;
    // The entries of a list: an array's elements, an object's member values in key order,
    // nothing for null.
    std::vector<DataFileValue> elements() const;

    std::string string() const;
    // Integers, floating-point numbers and booleans (1 and 0) alike.
    float number() const;
    // Fractions are truncated toward zero; values outside the 32-bit range are rejected.
    int integer() const;
    // An array whose elements 0, 1 and 2 are the numbers X, Y and Z.
    glm::vec3 vec3() const;

    [[noreturn]] void fail(const std::string& problem) const;

private:
    double numberAsDouble() const;

    const nlohmann::json* json;
    const DataFileSource* source;
    std::string where;
};
