/*
 * Copies the pixels of render target 0 into a buffer turned upside down, and publishes the size
 * only when the read has succeeded.
 */
#include "FramePixels.h"

#include "base/CCDirector.h"
#include "platform/CCGLView.h"
#include "renderer/backend/CCRenderBackend.h"

#include <algorithm>

bool FramePixels::read(bool playAreaOnly)
{
    cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    // Cleared before the first early return, so a failed read leaves 0 by 0 and no pixels instead
    // of the previous picture.
    _width = 0;
    _height = 0;
    _pixels.clear();
    if (!view)
        return false;
    const int width = static_cast<int>(view->getFrameSize().width);
    const int height = static_cast<int>(view->getFrameSize().height - (playAreaOnly ? view->getTopInset() : 0.0f));
    if (width <= 0 || height <= 0)
        return false;
    std::vector<uint8_t> bottomFirst(static_cast<size_t>(width) * height * 4);
    cocos2d::backend::RenderBackend* device = cocos2d::backend::Device::get();
    device->bindRenderTarget(0);
    // Rows are read from the bottom: the band at the top is left out by reading fewer of them.
    if (!device->readPixels(0, 0, width, height, bottomFirst.data()))
        return false;
    const size_t row = static_cast<size_t>(width) * 4;
    _pixels.resize(bottomFirst.size());
    // With height 3, row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
    for (int y = 0; y < height; ++y)
        std::copy_n(bottomFirst.begin() + static_cast<ptrdiff_t>(y * row), row,
                    _pixels.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
    _width = width;
    _height = height;
    return true;
}
