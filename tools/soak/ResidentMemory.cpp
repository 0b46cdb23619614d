#include "ResidentMemory.h"

#include <unistd.h>

#include <fstream>

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long sizePages = 0;
    long residentPages = 0;
    if (!(statm >> sizePages >> residentPages))
        return 0;
    return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}
