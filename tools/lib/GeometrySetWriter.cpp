/*
 * Writes the shape designs as a JSON array through nlohmann's ordered_json, so each object's keys
 * keep the order they are set in. Sizes go through shortestDecimal so the file shows short
 * round-trip decimals.
 */
#include "GeometrySetWriter.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string>

namespace {

// The shortest decimal that reads back as the same float: 0.1f is written "0.1", not "0.10000000149".
double shortestDecimal(float value) {
    char text[32];
    // std::to_chars without a format gives the shortest text that reads back as the same float;
    // reading that text back as a double makes the JSON writer print the short form rather than
    // the float's full binary value.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::stod(std::string(text, end));
}

} // namespace

std::string geometrySetJson(const std::vector<ShapeDesign>& shapes) {
    nlohmann::ordered_json set = nlohmann::ordered_json::array();
    for (const ShapeDesign& shape : shapes) {
        nlohmann::ordered_json entry;
        entry["name"] = shape.name;
        entry["size"] = {shortestDecimal(shape.size.x), shortestDecimal(shape.size.y), shortestDecimal(shape.size.z)};
        entry["colorTexture"] = shape.colorTexture();
        entry["linesTexture"] = shape.linesTexture();
        set.push_back(entry);
    }
    // Indented by two spaces, with a trailing newline.
    return set.dump(2) + "\n";
}
