#pragma once

#include <array>
#include <cstddef>

// The passes of one frame, in the order the frame runs them.
enum class FramePass {
    ShadowCascade0,
    ShadowBlur,  // the blur of cascade 0's map
    ShadowCascade1,
    ShadowCascade2,
    Sky,  // with the clear of the scene target
    SceneObjects,
    Particles,
    Resolve,
    Bloom,
    HeadsUpDisplay,  // with the clear of its target
    Composition,     // with the clear of the window
    Count,
};

inline constexpr std::size_t framePassCount = static_cast<std::size_t>(FramePass::Count);

// Name of a pass as the frame benchmark prints it.
const char* framePassName(FramePass pass);

// Times each pass of a frame two ways: with an OpenGL timer query, and, when synchronised, with
// the wall clock between a glFinish before the pass and one after it. A software renderer such as
// llvmpipe draws a framebuffer's commands tile by tile once they are all queued, so its queries
// cannot tell apart passes that share a framebuffer; the synchronised clock can, at the price of
// draining the pipeline around every pass. The passes must not overlap. Only the frame benchmark
// makes one; the game runs without.
class PassTimer {
public:
    explicit PassTimer(bool synchronised);  // needs the OpenGL context
    PassTimer(const PassTimer&) = delete;
    PassTimer& operator=(const PassTimer&) = delete;

    void begin(FramePass pass);
    void end();  // of the pass begun last

    // Milliseconds per pass, 0 for a pass that did not run this frame.
    struct Times {
        std::array<double, framePassCount> query{};
        std::array<double, framePassCount> wallClock{};  // 0 unless synchronised
    };
    // Waits for this frame's queries; the next frame starts afresh.
    Times collect();

private:
    bool synchronised;
    std::array<unsigned, framePassCount> queries{};
    std::array<bool, framePassCount> ran{};
    std::array<double, framePassCount> wallClock{};
    std::size_t openPass = 0;
    double openedAt = 0.0;  // seconds
};
