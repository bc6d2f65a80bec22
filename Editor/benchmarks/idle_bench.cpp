// The editor's processor use while it idles after use: it makes a project from the Starter sample
// on the sample page as a user does, shows every main tab, opens the Save-as file dialog and
// cancels it, lets the window settle, then samples each of its threads' processor time over an
// idle interval. It prints the whole process's share of one core and the threads that used any,
// then lists what may still be polling: repeating timers and animations that run, animated
// pictures that play, and file system watchers.
//   idle_bench [idle seconds]     (default 10)
// Runs in a home of its own. Not a test: run it by hand on the platform to compare (an X
// display, or offscreen with QT_QUICK_BACKEND=software).

#include "EditorStart.h"
#include "quick/Gui.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileSystemWatcher>
#include <QMap>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>

namespace {

const int kStepTimeout = 60000;
const int kSettleMs = 3000;

void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until the condition holds; false when it did not within the time-out.
bool waitFor(const std::function<bool()> &condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > kStepTimeout)
            return false;
        runEventsFor(20);
    }
    return true;
}

bool fail(const char *step)
{
    std::fprintf(stderr, "idle_bench: %s\n", step);
    return false;
}

QObject *objectProperty(QObject *object, const char *name)
{
    return object ? object->property(name).value<QObject *>() : nullptr;
}

// The visible sample page's first sample becomes a project, which opens on the scene tab.
bool openSample(QQuickWindow *shell)
{
    QMetaObject::invokeMethod(shell, "setRegion", Q_ARG(QVariant, int(Gui::RegionProjectSelect)),
                              Q_ARG(QVariant, QVariant()));
    QObject *projectSelect = objectProperty(shell, "projectSelect");
    QObject *tabs = projectSelect ? projectSelect->findChild<QObject *>("ProjectSelect") : nullptr;
    if (!tabs)
        return fail("no start screen");
    tabs->setProperty("currentIndex", 2);
    QObject *sample = nullptr;
    if (!waitFor([&] { return (sample = objectProperty(projectSelect, "sample")) && sample->property("listed").toBool(); }))
        return fail("the sample list never came");
    QObject *list = sample->findChild<QObject *>("sampleListView");
    if (!list || list->property("count").toInt() == 0)
        return fail("no sample game beside the editor");
    QMetaObject::invokeMethod(sample, "createFrom", Q_ARG(QVariant, 0));
    if (!waitFor([&] {
            return shell->property("lastRegion").toInt() == Gui::RegionScene && shell->property("menuEnabled").toBool();
        }))
        return fail("the sample did not open");
    return true;
}

bool walkEveryTab(QQuickWindow *shell)
{
    for (int region = Gui::RegionScene; region <= Gui::RegionPlugin; region++) {
        QMetaObject::invokeMethod(shell, "setRegion", Q_ARG(QVariant, region), Q_ARG(QVariant, QVariant()));
        if (!waitFor([&] { return objectProperty(shell, "mainWindow")->property("region").toInt() == region; }))
            return fail("a tab did not show");
        runEventsFor(300);
    }
    QMetaObject::invokeMethod(shell, "setRegion", Q_ARG(QVariant, int(Gui::RegionScene)), Q_ARG(QVariant, QVariant()));
    return true;
}

QList<QObject *> fileDialogs(QQuickWindow *shell)
{
    QList<QObject *> dialogs;
    for (QObject *object : shell->findChildren<QObject *>()) {
        if (object->inherits("QQuickAbstractFileDialog"))
            dialogs.append(object);
    }
    return dialogs;
}

bool openAndCancelFileDialog(QQuickWindow *shell)
{
    QMetaObject::invokeMethod(shell, "saveProjectAs");
    if (!waitFor([&] { return !fileDialogs(shell).isEmpty() && fileDialogs(shell).first()->property("visible").toBool(); }))
        return fail("Save as showed no dialog");
    QMetaObject::invokeMethod(fileDialogs(shell).first(), "reject");
    if (!waitFor([&] { return fileDialogs(shell).isEmpty(); }))
        return fail("the cancelled file dialog stayed");
    return true;
}

// Each thread's name and its processor time so far, in clock ticks, by thread id.
QMap<QString, QPair<QString, long long>> threadTimes()
{
    QMap<QString, QPair<QString, long long>> times;
    for (const QString &id : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat("/proc/self/task/" + id + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int open = line.indexOf('('), close = line.lastIndexOf(')');
        // After the name: state is the first field, user and system time the 12th and 13th.
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (open < 0 || close < 0 || fields.size() < 13)
            continue;
        times.insert(id, { QString::fromUtf8(line.mid(open + 1, close - open - 1)),
                           fields[11].toLongLong() + fields[12].toLongLong() });
    }
    return times;
}

void printIdleUse(int idleSeconds)
{
    const auto before = threadTimes();
    runEventsFor(idleSeconds * 1000);
    const auto after = threadTimes();
    const double ticksPerSecond = sysconf(_SC_CLK_TCK);
    long long total = 0;
    QStringList busy;
    for (auto thread = after.begin(); thread != after.end(); ++thread) {
        const long long used = thread->second - before.value(thread.key(), { QString(), 0 }).second;
        total += used;
        if (used > 0)
            busy.append(QString("  %1 %2%").arg(thread->first).arg(100.0 * used / ticksPerSecond / idleSeconds, 0, 'f', 2));
    }
    std::printf("idle for %d s: %.2f%% of one core\n", idleSeconds, 100.0 * total / ticksPerSecond / idleSeconds);
    for (const QString &line : busy)
        std::printf("%s\n", qPrintable(line));
}

// The file and the names of an object's nearest named ancestors, to find it by.
QString whereIs(QObject *object)
{
    QStringList names;
    for (QObject *ancestor = object; ancestor && names.size() < 3; ancestor = ancestor->parent()) {
        if (!ancestor->objectName().isEmpty())
            names.append(ancestor->objectName());
    }
    const QQmlContext *context = qmlContext(object);
    const QString file = context ? context->baseUrl().fileName() : QString("C++");
    return QString("%1 %2 (%3)").arg(object->metaObject()->className(), file, names.join(" < "));
}

bool mayPoll(QObject *object)
{
    if (auto *timer = qobject_cast<QTimer *>(object))
        return timer->isActive() && !timer->isSingleShot();
    if (object->inherits("QQmlTimer"))
        return object->property("running").toBool() && object->property("repeat").toBool();
    if (object->inherits("QQuickAbstractAnimation"))
        return object->property("running").toBool() && !object->property("paused").toBool();
    if (object->inherits("QQuickAnimatedImage"))
        return object->property("playing").toBool() && !object->property("paused").toBool();
    return qobject_cast<QFileSystemWatcher *>(object) != nullptr;
}

void printPollers()
{
    QList<QObject *> objects = qApp->findChildren<QObject *>();
    for (QWindow *window : QGuiApplication::topLevelWindows())
        objects += window->findChildren<QObject *>();
    QStringList pollers;
    for (QObject *object : objects) {
        if (mayPoll(object))
            pollers.append("  " + whereIs(object));
    }
    std::printf("running timers, animations and watchers: %d\n", pollers.size());
    for (const QString &line : pollers)
        std::printf("%s\n", qPrintable(line));
}

bool useTheWindow(QQuickWindow *shell)
{
    return openSample(shell) && walkEveryTab(shell) && openAndCancelFileDialog(shell);
}

} // namespace

int main(int argc, char *argv[])
{
    const int idleSeconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    QTemporaryDir home;
    for (const char *name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
        const QString folder = home.path() + '/' + name;
        QDir().mkpath(folder);
        qputenv(name, folder.toUtf8());
    }

    return runEditor(argc, argv, [idleSeconds](QApplication &, QQuickWindow *shell) {
        shell->show();
        if (!useTheWindow(shell))
            return 1;
        runEventsFor(kSettleMs);
        printIdleUse(idleSeconds);
        printPollers();
        return 0;
    });
}
