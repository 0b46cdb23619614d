// Writes the geometry set and one mesh file per shape into <data folder>/geometry/.
#include "ChartLayout.h"
#include "GeometrySetWriter.h"
#include "ShapeCatalogue.h"
#include "ShapeMesh.h"
#include "VertexFile.h"

#include <filesystem>
#include <fstream>
#include <iostream>

// Exit status 2 for a wrong argument count, and 1 at the first file that cannot be written,
// leaving later files unwritten.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: shapes <data folder>\n";
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "geometry";
    // This also creates missing parent folders and does nothing if the folder exists; a failure
    // throws.
    std::filesystem::create_directories(folder);

    const std::vector<ShapeDesign> shapes = shapeCatalogue();
    for (const ShapeDesign& shape : shapes) {
        // The mesh is a flat vertex list, three vertices per triangle, which is why the report
        // divides its size by 3.
        const std::vector<MeshVertex> mesh = shapeMesh(layoutCharts(shape.facets));
        const std::filesystem::path path = folder / (shape.name + ".vbo");
        if (!writeVertexFile(path.string(), mesh)) {
            std::cerr << "could not write " << path.string() << "\n";
            return 1;
        }
        std::cout << "wrote " << path.string() << " (" << mesh.size() / 3 << " triangles, " << shape.facets.size()
                  << " facets)\n";
    }

    const std::filesystem::path setPath = folder / "set1.vmg";
    std::ofstream setFile(setPath, std::ios::trunc);
    setFile << geometrySetJson(shapes);
    // A failed open sets the stream's failbit too, so this one check catches both a failed open
    // and a failed write.
    if (!setFile.flush()) {
        std::cerr << "could not write " << setPath.string() << "\n";
        return 1;
    }
    std::cout << "wrote " << setPath.string() << " (" << shapes.size() << " shapes)\n";
    return 0;
}
