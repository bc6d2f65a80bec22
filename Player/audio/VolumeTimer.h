// A sound volume (0 to 1) that moves linearly to a target over some seconds, and is held
// while its sound is paused.
#pragma once

#include "ValueTimer.h"

namespace vexa {

class VolumeTimer : public ValueTimer<float, VolumeTimer> {
public:
    static VolumeTimer* create(float value);

    void update(float delta) override;
    // A change started on a paused volume (a stop's fade) takes it out of its pause, so the fade
    // runs and the stopped sound can go.
    void start(float seconds, const std::function<void()>& endCallback = nullptr) override;
    // A paused volume holds; one resumed moves on from the update after the next.
    void pause() { _hold = kPaused; }
    void resume() { _hold = kResuming; }
    bool isPaused() const { return _hold == kPaused; }

    static float interpolate(float start, float target, float elapsed, float duration);

private:
    VolumeTimer() = default;

    enum Hold { kRunning, kPaused, kResuming };
    Hold _hold = kRunning;
};

} // namespace vexa
