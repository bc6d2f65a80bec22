// Times the editor's start to the first drawn frame of its start screen against a trivial Qt
// Quick window started the same way: each is a fresh process of this program, in a home of its
// own, taken in turns after one start of each that warms the shared QML cache (as a user's is
// after the first start); the medians and their ratios are printed. The editor starts twice in
// each turn: in a new user's home, onto the creation page, and in a returning user's, whose one
// recent project puts the recent page first.
// The start screen is measured without the splash in front of it, which stays at least two
// seconds by design. Each mode also runs alone (--trivial, --editor) and ends its process once
// its window has drawn, for timing from outside.
// Not a test: run it by hand on the platform to compare (an X display, or offscreen with
// QT_QUICK_BACKEND=software).

#include "EditorStart.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const int kRounds = 15;
const char *const kDrawn = "drawn";

// Ends the process as the window's first frame is swapped, without tearing anything down: the
// process's end stands for the first frame. Ended from the signal itself: a queued call would
// also wait for the work the window queues behind its first frame.
void quitAfterFirstFrame(QQuickWindow *window)
{
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
        std::puts(kDrawn);
        std::fflush(stdout);
        std::_Exit(0);
    }, Qt::DirectConnection);
}

int runTrivialWindow(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl("data:text/plain,import QtQuick 2.15; Rectangle { width: 800; height: 600; "
                        "color: \"gray\"; Text { text: \"Start\" } }"));
    quitAfterFirstFrame(&view);
    view.show();
    return app.exec();
}

int runEditorWindow(int argc, char *argv[])
{
    return runEditor(argc, argv, [](QApplication &app, QQuickWindow *window) {
        quitAfterFirstFrame(window);
        window->show();
        return app.exec();
    });
}

// A returning user's home: the recent projects list one project, so the start screen shows
// the recent page rather than the creation page.
void addRecentProject(const QString &home)
{
    const QString folder = home + "/projects/Recent";
    QDir().mkpath(folder);
    QFile(folder + "/Game.tslproject").open(QIODevice::WriteOnly);
    QSettings settings(home + "/XDG_CONFIG_HOME/Ondrelco/TESAL.conf", QSettings::IniFormat);
    settings.setValue("recentProjectFolderList",
                      QString("[{\"title\": \"Recent\", \"projectPath\": \"%1\", \"gameIcon\": \"\"}]").arg(folder));
}

enum class Start { Trivial, Editor, EditorWithRecentProject };

// Milliseconds from starting the process to its first drawn frame; negative on failure.
double timeChild(Start start, const QString &cacheFolder)
{
    QTemporaryDir home;
    if (start == Start::EditorWithRecentProject)
        addRecentProject(home.path());
    const QString mode = start == Start::Trivial ? "--trivial" : "--editor";
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME" })
        environment.insert(name, home.path() + '/' + name);
    environment.insert("XDG_CACHE_HOME", cacheFolder);
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(QCoreApplication::applicationFilePath(), { mode });
    while (child.waitForReadyRead(30000)) {
        if (child.readAllStandardOutput().contains(kDrawn)) {
            const double elapsed = timer.nsecsElapsed() / 1e6;
            child.waitForFinished(10000);
            return elapsed;
        }
    }
    child.kill();
    child.waitForFinished();
    return -1.0;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--trivial")
        return runTrivialWindow(argc, argv);
    if (mode == "--editor")
        return runEditorWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QTemporaryDir cache;
    const Start starts[] = { Start::Trivial, Start::Editor, Start::EditorWithRecentProject };
    std::vector<double> times[3];
    for (int round = -1; round < kRounds; round++) {
        for (int i = 0; i < 3; i++) {
            const double time = timeChild(starts[i], cache.path());
            if (time < 0) {
                std::fprintf(stderr, "a window never drew\n");
                return 1;
            }
            // The first round only warms the cache.
            if (round >= 0)
                times[i].push_back(time);
        }
    }
    const double trivial = median(times[0]);
    std::printf("trivial window %.0f ms (median of %d)\n", trivial, kRounds);
    const char *const names[] = { "editor", "editor with a recent project" };
    for (int i = 1; i < 3; i++)
        std::printf("%s %.0f ms, ratio %.2f\n", names[i - 1], median(times[i]), median(times[i]) / trivial);
    return 0;
}
