#pragma once

// Counts the calls of the global operator new in this program, from every thread, while counting
// is on. The replacement operators live in AllocationCounter.cpp.
void startCountingAllocations();  // from 0
long stopCountingAllocations();   // the count since the start
