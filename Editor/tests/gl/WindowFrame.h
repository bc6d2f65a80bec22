#ifndef WINDOWFRAME_H
#define WINDOWFRAME_H

#include "../SignalCounter.h"
#include "../WaitFor.h"

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

// The window's picture once a frame has been drawn after the items asked for one; the window is
// shown on first use.
inline QImage drawnFrame(QQuickWindow &window, const std::function<void()> &askForFrame)
{
    SignalCounter swapped(&window, &QQuickWindow::frameSwapped);
    askForFrame();
    if (!window.isVisible()) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    EXPECT_TRUE(waitFor([&] { return swapped.count() > 0; })) << "no frame was drawn";
    const QImage grabbed = window.grabWindow();
    // The offscreen platform's software windows grab empty: what the screen shows of them.
    return grabbed.isNull() ? window.screen()->grabWindow(window.winId()).toImage() : grabbed;
}

#endif // WINDOWFRAME_H
