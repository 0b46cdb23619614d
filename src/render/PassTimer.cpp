/*
 * Times each pass of a frame with one GPU elapsed-time query per pass. begin and end must bracket
 * one pass at a time, because only one such query can be active. In synchronised mode, begin and
 * end also finish all GPU work and record wall-clock milliseconds. collect reads every pass that
 * ran since the last call and resets them.
 */
#include "render/PassTimer.h"

#include <chrono>

#include <GL/glew.h>

namespace {

std::size_t indexOf(FramePass pass)
{
    // A pass's enum value is its slot in every per-pass array, so enumerators must run from 0
    // below framePassCount.
    return static_cast<std::size_t>(pass);
}

double secondsNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* framePassName(FramePass pass)
{
    // Names are listed in enum order and must stay aligned with FramePass.
    static constexpr std::array<const char*, framePassCount> names = {
        "shadow cascade 0", "cascade 0 blur", "shadow cascade 1", "shadow cascade 2", "sky",
        "scene objects",    "particles",      "resolve",          "bloom",            "heads-up display",
        "composition",
    };
    return names[indexOf(pass)];
}

PassTimer::PassTimer(bool synchronised) : synchronised(synchronised)
{
    glGenQueries(static_cast<GLsizei>(queries.size()), queries.data());
}

void PassTimer::begin(FramePass pass)
{
    openPass = indexOf(pass);
    // Finishing first keeps earlier GPU work out of the wall-clock time.
    if (synchronised)
        glFinish();
    openedAt = secondsNow();
    glBeginQuery(GL_TIME_ELAPSED, queries[openPass]);
    ran[openPass] = true;
}

void PassTimer::end()
{
    glEndQuery(GL_TIME_ELAPSED);
    if (synchronised) {
        glFinish();
        wallClock[openPass] = (secondsNow() - openedAt) * 1000.0;
    }
}

PassTimer::Times PassTimer::collect()
{
    Times times;
    for (std::size_t i = 0; i < framePassCount; ++i) {
        if (!ran[i])
            continue;
        GLuint64 nanoseconds = 0;
        // GL_QUERY_RESULT blocks until the GPU has the result, so collect can stall the calling
        // thread.
        glGetQueryObjectui64v(queries[i], GL_QUERY_RESULT, &nanoseconds);
        // Converts nanoseconds to milliseconds; for example, 2,500,000 ns becomes 2.5 ms.
        times.query[i] = static_cast<double>(nanoseconds) / 1.0e6;
        times.wallClock[i] = wallClock[i];
        // Clearing ran means a pass skipped next frame is not read again from this frame's query.
        ran[i] = false;
        wallClock[i] = 0.0;
    }
    return times;
}
