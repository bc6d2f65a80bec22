#pragma once

#include <functional>

class QApplication;
class QQuickWindow;

// Starts the editor as main.cpp does, up to its application window (the log, the test-play link
// and the splash are left out), and hands the window, not shown yet, to run; returns what run
// returns, or 1 when the window failed to load. For the benchmarks.
int runEditor(int argc, char *argv[], const std::function<int(QApplication &, QQuickWindow *)> &run);
