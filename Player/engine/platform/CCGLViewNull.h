#pragma once

#include "platform/CCGLView.h"

namespace cocos2d {

// A view without window or GL: frame and design geometry as a window would have them, drawing
// through the null backend. For headless runs and tests.
class GLViewNull : public GLView {
public:
    static GLViewNull* create(const Size& frameSize);

    /** Ends the view as a window would: the director no longer draws through it. */
    void end() override { detachFromDirector(); }
    bool isOpenGLReady() override { return true; }
    void swapBuffers() override { ++_swaps; }
    unsigned int getSwapCount() const { return _swaps; }
    void raiseWindow() override { ++_raises; }
    unsigned int getRaiseCount() const { return _raises; }

private:
    GLViewNull() = default;

    unsigned int _swaps = 0;
    unsigned int _raises = 0;
};

} // namespace cocos2d
