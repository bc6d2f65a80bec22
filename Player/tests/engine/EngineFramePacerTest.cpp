/*
 * Feeds a frame pacer the times at which frames end and checks the deadline it returns for each.
 * One pacer runs through a whole case, since each deadline builds on the one before.
 */
#include "platform/CCFramePacer.h"

#include <gtest/gtest.h>

#include <vector>

using cocos2d::FramePacer;

namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// Deadlines of a 16 ms loop whose frames end at the given times after the start.
struct PacerCase {
    const char* what;
    std::vector<int> endsMs;
    std::vector<int> deadlinesMs;
};

TEST(FramePacer, KeepsTheScheduleThroughLateFramesAndRestartsAfterALongStall)
{
    const PacerCase cases[] = {
        {"frames that end in time start on the schedule", {2, 18, 34}, {16, 32, 48}},
        {"a late frame is caught up by the next ones, so the rate holds", {2, 25, 33, 49}, {16, 32, 48, 64}},
        {"a loop two frames behind still catches up", {40, 41, 49}, {16, 32, 48}},
        {"after a stall of more than four frames the schedule starts from its end", {200, 202, 218}, {200, 216, 232}},
    };
    for (const PacerCase& c : cases) {
        const Clock::time_point start;
        FramePacer pacer(start);
        // A returned deadline may already be past: the frame ending at 40 gets 16, and the next
        // ones get 32 and 48, so lost time is won back.
        for (size_t i = 0; i < c.endsMs.size(); ++i)
            EXPECT_EQ(pacer.next(milliseconds(16), start + milliseconds(c.endsMs[i])), start + milliseconds(c.deadlinesMs[i]))
                << c.what << ", frame " << i;
    }
}

} // namespace
