#pragma once

#include <set>
#include <string>

#include "world/LevelFile.h"

// Every shape the level uses must be in the geometry set: "End" for the end object and each
// "type". Checked in the order the level is read (the end object, then platforms, plates and
// triggers in file order); the first missing one throws DataFileError, e.g.
// "ERROR::LEVEL: levels/level1.vml: pressurePlates[0].type: no shape "Slab" in geometry/set1.vmg".
void checkLevelShapes(const LevelRecord& level, const std::string& levelFileName,
                      const std::set<std::string>& shapeNames, const std::string& geometryFileName);

// Projectiles are drawn with the shape "Projectile"; without it the player cannot be made.
// Throws DataFileError "ERROR::GEOMETRY: <geometryFileName>: no shape "Projectile"".
void checkProjectileShape(const std::set<std::string>& shapeNames, const std::string& geometryFileName);
