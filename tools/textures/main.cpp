// Paints every shape's colour and lines textures into <data folder>/textures/ and the six sky faces
// into <data folder>/textures/skybox/.
#include "ImageFiles.h"
#include "ShapeCatalogue.h"
#include "ShapeTextures.h"
#include "SkyFaces.h"

#include <filesystem>
#include <iostream>

namespace {

constexpr int skyFaceSize = 1024;
constexpr int skyJpegQuality = 90;

// Prints the outcome and passes it back, so the caller can stop at the first failure.
bool report(bool written, const std::filesystem::path& path, int size) {
    if (written) {
        std::cout << "wrote " << path.string() << " (" << size << " x " << size << ")\n";
    } else {
        std::cerr << "could not write " << path.string() << "\n";
    }
    return written;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: textures <data folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "textures";
    const std::filesystem::path skyFolder = folder / "skybox";
    // Also creates the textures folder above skybox.
    std::filesystem::create_directories(skyFolder);

    for (const ShapeDesign& shape : shapeCatalogue()) {
        const ShapeTextures textures = paintShapeTextures(shape);
        const std::filesystem::path colourPath = folder / shape.colorTexture();
        const std::filesystem::path linesPath = folder / shape.linesTexture();
        // The || short-circuits: if the colour texture fails, the lines texture is not attempted
        // and the tool exits with 1.
        if (!report(writePng(colourPath.string(), textures.colour), colourPath, shape.textureSize) ||
            !report(writePng(linesPath.string(), textures.lines), linesPath, shape.textureSize)) {
            return 1;
        }
    }

    for (int face = 0; face < cubeFaceCount; ++face) {
        const std::filesystem::path path = skyFolder / cubeFaceFileName(face);
        // Each face is rendered at 1024 by 1024 and written as a JPEG of quality 90; the first
        // failure ends the run with status 1.
        if (!report(writeJpeg(path.string(), renderSkyFace(face, skyFaceSize), skyJpegQuality), path, skyFaceSize)) {
            return 1;
        }
    }
    return 0;
}
