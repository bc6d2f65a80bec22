/*
 * Follows the frame swaps of whichever window holds the item and emits its own signal on the first
 * swap with a picture; a swap without one rearms it.
 */
#include "FrameSwapItem.h"

FrameSwapItem::FrameSwapItem(QQuickItem *parent)
    : QuickItem(parent)
{
    connect(this, &QQuickItem::windowChanged, this, &FrameSwapItem::onSwapWindowChanged);
}

void FrameSwapItem::onFrameSwapped()
{
    if (showsPicture()) {
        if (++mSwapCount == 1)
            emit frameSwapped();
    } else {
        mSwapCount = 0;
    }
}

void FrameSwapItem::onSwapWindowChanged(QQuickWindow *window)
{
    // Otherwise swaps of the former window would still be counted.
    disconnect(mSwapConnection);
    if (window)
        mSwapConnection = connect(window, &QQuickWindow::frameSwapped, this, &FrameSwapItem::onFrameSwapped);
}
