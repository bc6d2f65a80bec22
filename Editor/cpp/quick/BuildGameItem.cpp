/*
 * Checks build and archive requests on the calling thread, then hands each accepted one to a new
 * worker and relays its progress and result to QML. A request goes out as a signal of this item
 * that is connected to the new worker just for that one emission. Refusals and failed jobs both
 * end in setError, while success ends in the finished signal. The shared cancel flag belongs to
 * archives; builds run without one.
 */
#include "BuildGameItem.h"

#include "ProjectData.h"
#include "quick/BuildGameWorker.h"
#include "tool/ZipSupport.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace {
const char *const kSource = "BuildGameItem.cpp";
}

BuildGameItem *BuildGameItem::sInstance = nullptr;

BuildGameItem::BuildGameItem(QQuickItem *parent)
    : ProgressTarget(parent)
    , mRuntimeMaxTotalSize(ZipSupport::kMaxTotalSize)
{
    sInstance = this;
}

BuildGameItem::~BuildGameItem()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *BuildGameItem::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new BuildGameItem();
}

BuildGameItem *BuildGameItem::instance()
{
    return sInstance;
}

void BuildGameItem::buildGame(int platformType, bool excludeUnused, bool encrypt, const QString &pathname)
{
    qDebug() << kSource << "BuildGameItem::buildGame" << __LINE__ << platformType << excludeUnused << encrypt << pathname;
    // Cleared before the checks, so an error left by an earlier request is not taken for the
    // outcome of this one.
    setError(QString());
    emit messageChanged(QString());
    ProjectData *project = ProjectData::instance();
    const QString projectPath = project ? project->getProjectPath() : QString();
    const QString target = QDir::cleanPath(QFileInfo(pathname).absoluteFilePath());
    // No open project gives an empty path and therefore a refusal, which is why project can be
    // used without a null check further down.
    QString refusal = projectPath.isEmpty() ? tr("May not select a directory in project directory.")
                                            : BuildGameWorker::outputFolderError(target, projectPath);
    // Looked at after the folder, so a folder problem is reported first. SteamOS has its own
    // number, 2, which runningPlatformType does not return: on Linux, which gives 3, a request for
    // 2 is refused.
    if (refusal.isEmpty() && platformType != runningPlatformType())
        refusal = tr("Games for %1 are not built here: the runtime is for %2.")
                          .arg(platformName(platformType), platformName(runningPlatformType()));
    if (!refusal.isEmpty()) {
        qWarning() << kSource << "BuildGameItem::buildGame" << __LINE__ << "refused" << target;
        setError(refusal);
        return;
    }
    // Shows 0 of 1 until the worker has counted its steps and sends the real maximum.
    setProcessFileCount(0);
    setProcessFileMax(1);
    // The plug-ins' script engine belongs to this thread: their settings are taken now.
    project->updatePluginInternalJson();
    auto *worker = new BuildGameWorker(projectPath, mRuntimePathname);
    worker->setRuntimeMaxTotalSize(mRuntimeMaxTotalSize);
    // Connected while the worker still lives on this thread, yet the call is queued: Qt picks
    // direct or queued delivery at the emission, and by then startWorker has moved the worker.
    connect(this, &BuildGameItem::buildGameRequested, worker, &BuildGameWorker::onBuildGameRequested);
    startWorker(worker);
    emit buildGameRequested(platformType, false, encrypt, target);
    // The request is already in the worker's event queue and is still delivered. Left connected,
    // this worker would also receive the next build request if it came before the worker was
    // deleted.
    disconnect(this, &BuildGameItem::buildGameRequested, worker, nullptr);
}

int BuildGameItem::runningPlatformType()
{
#if defined(Q_OS_WIN)
    return PlatformWindows;
#elif defined(Q_OS_MACOS)
    return PlatformMacOSX;
#else
    return PlatformLinux;
#endif
}

QString BuildGameItem::platformName(int platformType)
{
    switch (platformType) {
    case PlatformWindows:
        return QStringLiteral("Windows");
    case PlatformMacOSX:
        return QStringLiteral("macOS");
    case PlatformSteamOS:
        return QStringLiteral("SteamOS");
    case PlatformLinux:
        return QStringLiteral("Linux");
    default:
        return tr("an unknown platform");
    }
}

void BuildGameItem::archiveProject(const QString &filename)
{
    qDebug() << kSource << "BuildGameItem::archiveProject" << __LINE__ << filename;
    setError(QString());
    emit messageChanged(QString());
    const ProjectData *project = ProjectData::instance();
    const QString projectPath = project ? project->getProjectPath() : QString();
    // Made absolute and cleaned so that the prefix test below compares like with like:
    // "/a/game/../game/x.zip" becomes "/a/game/x.zip".
    const QString target = QDir::cleanPath(QFileInfo(filename).absoluteFilePath());
    // The added slash keeps sibling folders usable: for project "/a/game", "/a/game/x.zip" is
    // refused and "/a/game2/x.zip" is accepted.
    if (projectPath.isEmpty() || target.startsWith(projectPath + '/')) {
        setError(tr("May not select a file in project directory."));
        return;
    }
    setProcessFileCount(0);
    setProcessFileMax(1);
    auto *worker = new BuildGameWorker(projectPath);
    // A new flag rather than a reset of the old one: a cancelled archive that is still winding
    // down keeps its own flag set and stays silent.
    mArchiveCancelled = std::make_shared<std::atomic<bool>>(false);
    worker->setCancelFlag(mArchiveCancelled);
    connect(this, &BuildGameItem::archiveProjectRequested, worker, &BuildGameWorker::onArchiveProjectRequested);
    startWorker(worker, mArchiveCancelled);
    emit archiveProjectRequested(target);
    // Each request goes to the worker made for it.
    disconnect(this, &BuildGameItem::archiveProjectRequested, worker, nullptr);
}

void BuildGameItem::cancel()
{
    // Null until the first archive is started. Afterwards the flag set is that of the latest
    // archive, and setting it once that one has ended has no effect.
    if (mArchiveCancelled)
        *mArchiveCancelled = true;
}

void BuildGameItem::startWorker(BuildGameWorker *worker, std::shared_ptr<const std::atomic<bool>> cancelled)
{
    auto *thread = new QThread();
    connect(worker, &QObject::destroyed, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The signals are connected before the thread starts, so not even the first report of the
    // worker can be missed.
    connect(worker, &BuildGameWorker::maxChanged, this, &BuildGameItem::setProcessFileMax);
    connect(worker, &BuildGameWorker::countChanged, this, &BuildGameItem::addProcessFileCount);
    connect(worker, &BuildGameWorker::messageChanged, this, &BuildGameItem::messageChanged);
    // With this item as context the lambda runs on the item's thread. The flag is read at
    // delivery, so a cancel made after the worker queued its result still silences it.
    connect(worker, &BuildGameWorker::finished, this, [this, cancelled](bool success, const QString &error) {
        if (!cancelled || !*cancelled)
            onFinished(success, error);
    });
    worker->moveToThread(thread);
    thread->start(QThread::InheritPriority);
}

void BuildGameItem::onFinished(bool success, const QString &error)
{
    qDebug() << kSource << "BuildGameItem::onFinished" << __LINE__ << success << error;
    if (success)
        emit finished();
    else
        setError(error.isEmpty() ? tr("Failed to build a game.") : error);
}
