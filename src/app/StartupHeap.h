#pragma once

// Start-up allocates some 200 MB in a few hundred large blocks: render targets, shadow maps,
// textures with their mipmaps, decoded images and sounds. Fresh memory is backed page by page on
// its first touch, and with 4 KiB pages each touch is a fault; on a virtual machine a fault costs
// 10 to 20 microseconds, and 50 000 of them made half of the start-up time on the machine the game
// is measured on. While a StartupHeap lives, the C allocator serves every block, large ones too,
// from its main heap, whose next 256 MiB are advised to be backed with 2 MiB transparent huge
// pages: 512 times fewer faults. Threads started from then on share that heap. Where huge pages
// are not available the advice is ignored and only the placement of blocks changes.
// Only the first StartupHeap of a process does this; tests that start many games pay it once.
class StartupHeap {
public:
    StartupHeap();
    // Gives the free memory of the heap, the rest of the reserve included, back to the system;
    // from then on large blocks that do not fit the heap get mappings of their own again.
    ~StartupHeap();
    StartupHeap(const StartupHeap&) = delete;
    StartupHeap& operator=(const StartupHeap&) = delete;

private:
    bool first;
};
