#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Runs on a display with OpenGL (an X server of the test's own); never on the software backend.
int main(int argc, char **argv)
{
    qunsetenv("QT_QUICK_BACKEND");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
