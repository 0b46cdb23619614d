/*
 * Reads and parses data files and wraps each JSON value with its place, so every failed read
 * becomes a DataFileError naming the stage, file, place and problem. member, element and elements
 * build the child places and turn missing parts into a shared null. The typed readers convert and
 * range-check, and all of them end in fail, which throws. JSON library exceptions are rethrown
 * with their bracketed prefix cut.
 */
#include "world/DataFileError.h"

#include <cmath>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

namespace {

std::string errorLine(const std::string& stage, const std::string& fileName, const std::string& place,
                      const std::string& problem)
{
    std::string line = "ERROR::" + stage + ": " + fileName + ": ";
    // An empty place, used for whole-file problems, drops its separator, giving "ERROR::LEVEL:
    // a.vml: problem".
    if (!place.empty())
        line += place + ": ";
    return line + problem;
}

// "[json.exception.type_error.302] type must be ..." -> "type must be ..."
std::string withoutLibraryPrefix(const std::string& message)
{
    const auto end = message.find("] ");
    // Only a message that starts with the library's prefix is cut, at its first "] "; any other
    // message passes unchanged.
    if (message.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
        return message.substr(end + 2);
    return message;
}

const nlohmann::json& nullJson()
{
    // A function-local static gives member and element a program-long null to point at, since
    // DataFileValue keeps only a pointer.
    static const nlohmann::json null;
    return null;
}

std::string numberText(double number)
{
    // NaN and the infinities are spelled out because the JSON library dumps them as null.
    if (std::isnan(number))
        return "nan";
    if (std::isinf(number))
        return number > 0 ? "inf" : "-inf";
    return nlohmann::json(number).dump();
}

std::string childPlace(const std::string& parent, const std::string& key)
{
    return parent.empty() ? key : parent + "." + key;
}

} // namespace

DataFileError::DataFileError(const std::string& stage, const std::string& fileName, const std::string& place,
                             const std::string& problem)
    : std::runtime_error(errorLine(stage, fileName, place, problem))
{
}

std::string readDataFileText(const DataFileSource& source)
{
    std::ifstream file(source.fileName, std::ios::binary);
    if (!file)
        throw DataFileError(source.stage, source.fileName, "", "the file cannot be opened");
    std::string text;
    char chunk[4096];
    // The loop also appends the last partial chunk: read fails at end of file, yet gcount still
    // holds the bytes it got, for example 100 of a 4196-byte file.
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0)
        text.append(chunk, static_cast<std::size_t>(file.gcount()));
    if (file.bad())
        throw DataFileError(source.stage, source.fileName, "", "the file cannot be read");
    return text;
}

nlohmann::json parseDataFileJson(const std::string& jsonText, const DataFileSource& source)
{
    try {
        return nlohmann::json::parse(jsonText);
    } catch (const nlohmann::json::exception& error) {
        throw DataFileError(source.stage, source.fileName, "", withoutLibraryPrefix(error.what()));
    }
}

DataFileValue::DataFileValue(const nlohmann::json& value, const DataFileSource& source, std::string place)
    : json(&value), source(&source), where(std::move(place))
{
}

bool DataFileValue::isNull() const
{
    return json->is_null();
}

bool DataFileValue::has(const std::string& key) const
{
    return json->is_object() && json->contains(key);
}

DataFileValue DataFileValue::member(const std::string& key) const
{
    const std::string place = childPlace(where, key);
    // A null parent reads as an empty object, so member("a").member("b") under a missing key stays
    // null instead of throwing.
    if (json->is_null())
        return {nullJson(), *source, place};
    if (!json->is_object()) {
        // The library's own refusal: "cannot use operator[] with a string argument with number".
        try {
            (void)(*json)[key];
        } catch (const nlohmann::json::exception& error) {
            fail(withoutLibraryPrefix(error.what()));
        }
    }
    const auto found = json->find(key);
    return {found == json->end() ? nullJson() : *found, *source, place};
}

DataFileValue DataFileValue::element(std::size_t index) const
{
    const std::string place = where + "[" + std::to_string(index) + "]";
    if (json->is_null())
        return {nullJson(), *source, place};
    if (!json->is_array()) {
        try {
            (void)(*json)[index];
        } catch (const nlohmann::json::exception& error) {
            fail(withoutLibraryPrefix(error.what()));
        }
    }
    // An index at or past the size reads as null: element(2) of [1, 2] is null, with the place
    // ending in "[2]".
    return {index < json->size() ? (*json)[index] : nullJson(), *source, place};
}

std::vector<DataFileValue> DataFileValue::elements() const
{
    // Objects are accepted too, with their values in key order; null has size 0 and yields an
    // empty vector.
    if (!json->is_null() && !json->is_array() && !json->is_object())
        fail(std::string("type must be array, but is ") + json->type_name());
    std::vector<DataFileValue> result;
    result.reserve(json->size());
    for (const auto& entry : *json)
        result.emplace_back(entry, *source, where + "[" + std::to_string(result.size()) + "]");
    return result;
}

std::string DataFileValue::string() const
{
    try {
        return json->get<std::string>();
    } catch (const nlohmann::json::exception& error) {
        fail(withoutLibraryPrefix(error.what()));
    }
}

double DataFileValue::numberAsDouble() const
{
    // Booleans are read as 1 or 0 before get<double>, which would refuse them.
    if (json->is_boolean())
        return json->get<bool>() ? 1.0 : 0.0;
    try {
        return json->get<double>();
    } catch (const nlohmann::json::exception& error) {
        fail(withoutLibraryPrefix(error.what()));
    }
}

float DataFileValue::number() const
{
    const double value = numberAsDouble();
    // The negated test also rejects NaN, for which every comparison is false; for example, 1e39 is
    // refused.
    if (!(std::abs(value) <= std::numeric_limits<float>::max()))
        fail("number " + numberText(value) + " does not fit a 32-bit float");
    return static_cast<float>(value);
}

int DataFileValue::integer() const
{
    // Signed and unsigned integers are checked in their own 64-bit types, so a value such as
    // 3000000000 is refused exactly, not after a round trip through double.
    if (json->is_number_integer() && !json->is_number_unsigned()) {
        const auto value = json->get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            return static_cast<int>(value);
        fail("number " + std::to_string(value) + " does not fit a 32-bit integer");
    }
    if (json->is_number_unsigned()) {
        const auto value = json->get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(value);
        fail("number " + std::to_string(value) + " does not fit a 32-bit integer");
    }
    const double value = numberAsDouble();
    const double truncated = std::trunc(value);
    // Written so that NaN fails the test as well.
    if (!(truncated >= std::numeric_limits<int>::min() && truncated <= std::numeric_limits<int>::max()))
        fail("number " + numberText(value) + " does not fit a 32-bit integer");
    return static_cast<int>(truncated);
}

glm::vec3 DataFileValue::vec3() const
{
    if (json->is_null()) {
        // A missing vector is refused the way the library refuses indexing null:
        // "cannot use operator[] with a numeric argument with null".
        try {
            (void)(*json)[std::size_t{0}];
        } catch (const nlohmann::json::exception& error) {
            fail(withoutLibraryPrefix(error.what()));
        }
    }
    // Each component goes through element and number, so an error names its place, such as
    // "position[1]", and a missing third component fails as null.
    const float x = element(0).number();
    const float y = element(1).number();
    const float z = element(2).number();
    return {x, y, z};
}

void DataFileValue::fail(const std::string& problem) const
{
    throw DataFileError(source->stage, source->fileName, where, problem);
}
