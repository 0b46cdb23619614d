/*
 * Reports the soak tool's memory figures: resident pages from /proc/self/statm in KiB, and
 * malloc's in-use bytes.
 */
#include "ResidentMemory.h"

#include <malloc.h>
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

long heapInUseKiB()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}
