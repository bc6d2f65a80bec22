/*
 * Makes an autoreleased view with the given frame size; null comes back only when allocation
 * fails.
 */
#include "platform/CCGLViewNull.h"

#include <new>

namespace cocos2d {

GLViewNull* GLViewNull::create(const Size& frameSize)
{
    auto* view = new (std::nothrow) GLViewNull();
    if (!view)
        return nullptr;
    view->setFrameSize(frameSize.width, frameSize.height);
    view->autorelease();
    return view;
}

} // namespace cocos2d
