// Paces the main loop at the director's interval. Deadlines follow one fixed schedule: a frame
// that ends late leaves the deadlines after it where they were, so the next frames start at once
// and the rate over a second holds. Only a long stall (a debugger, a dragged window, a machine
// that cannot keep up) starts the schedule afresh from now, so no burst of frames follows it.
#pragma once

#include <chrono>

namespace cocos2d {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    // Frames the loop may fall behind and still catch up.
    static constexpr int kCatchUpFrames = 4;

    explicit FramePacer(Clock::time_point start) : _deadline(start) {}
    // The time the next frame starts at, after a frame that ended at now; in the past when the
    // loop is behind and catching up.
    Clock::time_point next(Clock::duration interval, Clock::time_point now);

private:
    Clock::time_point _deadline;
};

} // namespace cocos2d
