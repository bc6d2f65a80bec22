#include <QGuiApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Runs on a display with OpenGL (an X server of the test's own), or on the software backend when
// QT_QUICK_BACKEND says so: the items must draw the same pictures under both.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qunsetenv("QT_QUICK_BACKEND");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
