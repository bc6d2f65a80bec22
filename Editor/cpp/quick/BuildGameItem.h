#ifndef BUILDGAMEITEM_H
#define BUILDGAMEITEM_H

#include "quick/ProgressTarget.h"

#include <QString>

#include <atomic>
#include <memory>

class BuildGameWorker;
class QJSEngine;
class QQmlEngine;

// Game build and project archive, each on a BuildGameWorker of its own thread.
// QML singleton: the engine creates the one instance through provider.
class BuildGameItem : public ProgressTarget
{
    Q_OBJECT

public:
    // A game folder holds the runtime package beside the editor, built for the platform the
    // editor runs on: that is the one platform a build is for.
    enum Platform { PlatformWindows = 0, PlatformMacOSX = 1, PlatformSteamOS = 2, PlatformLinux = 3 };
    Q_ENUM(Platform)

    explicit BuildGameItem(QQuickItem *parent = nullptr);
    ~BuildGameItem() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static BuildGameItem *instance();

    // Writes the open project as a game folder that the runtime plays, its data files
    // encrypted when asked. The folder must not exist yet or be empty, and must lie apart
    // from the project folder. excludeUnused is not passed on: a build always leaves out what
    // the project does not use.
    Q_INVOKABLE void buildGame(int platformType, bool excludeUnused, bool encrypt, const QString &pathname);
    Q_INVOKABLE static int runningPlatformType();
    // The platform's name as the build dialog offers it.
    Q_INVOKABLE static QString platformName(int platformType);
    // Packs the open project's folder into the zip file, without its cache and save data.
    Q_INVOKABLE void archiveProject(const QString &filename);
    // Stops the running archive: it writes no file and reports neither its end nor an error.
    Q_INVOKABLE void cancel();

    // The runtime package builds unpack: the editor's own unless a test names another.
    void setRuntimePathname(const QString &pathname) { mRuntimePathname = pathname; }
    // The most that package may unpack to, all entries together.
    void setRuntimeMaxTotalSize(qint64 bytes) { mRuntimeMaxTotalSize = bytes; }

signals:
    void archiveProjectRequested(const QString &filename);
    void buildGameRequested(int platformType, bool excludeUnused, bool encrypt, const QString &pathname);

private:
    // Moves the worker to a new thread that ends when the worker is gone, and listens to it.
    // A job whose cancel flag is set reports nothing when it ends.
    void startWorker(BuildGameWorker *worker, std::shared_ptr<const std::atomic<bool>> cancelled = nullptr);
    void onFinished(bool success, const QString &error);

    QString mRuntimePathname;
    qint64 mRuntimeMaxTotalSize;
    // The running archive's flag; each archive gets its own.
    std::shared_ptr<std::atomic<bool>> mArchiveCancelled;

    static BuildGameItem *sInstance;
};

#endif // BUILDGAMEITEM_H
