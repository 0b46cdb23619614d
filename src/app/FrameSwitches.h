#pragma once

// Render switches of the frame loop, flipped by the debug keys and read by the frame's passes.
struct FrameSwitches {
    bool shadowsEnabled = true;            // F7
    bool bloomEnabled = true;              // F6
    bool wireframeEnabled = false;         // F3
    bool performanceStatsEnabled = false;  // F2
};
