// Checks <data folder>/levels/level1.vml and its geometry set for the mistakes a level designer
// can make, one line each on standard output. Exit status 0 when the level is clean, 1 otherwise.
#include <iostream>

#include "LevelProblems.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cout << "usage: levelcheck <data folder>\n";
        return 2;
    }
    const LevelCheck check = checkLevelFolder(argv[1]);
    for (const std::string& problem : check.problems)
        std::cout << problem << "\n";
    if (!check.problems.empty())
        return 1;
    std::cout << "no problems: " << check.platforms << " platforms, " << check.pressurePlates << " pressure plates, "
              << check.triggers << " triggers, " << check.shapes << " shapes\n";
    return 0;
}
