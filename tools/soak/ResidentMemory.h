#pragma once

// The process's resident memory in KiB, from /proc/self/statm; 0 where that cannot be read.
long residentKiB();

// Bytes handed out by malloc and not yet freed, in KiB: the part of the resident memory that the
// game's own allocations (and the libraries' heap use) make up, without code and mapped buffers.
long heapInUseKiB();
