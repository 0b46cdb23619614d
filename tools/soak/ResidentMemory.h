#pragma once

// The process's resident memory in KiB, from /proc/self/statm; 0 where that cannot be read.
long residentKiB();
