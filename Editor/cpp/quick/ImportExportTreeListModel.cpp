/*
 * Runs export, preview and import of archives for the dialogs, one job at a time. request() has
 * the worker prepare a job, start() runs it on a thread of its own, and onJobEnded() lets the
 * worker finish it back on this object's thread and then emits finished. mJob is set while a job
 * runs and mPending holds at most one request that waits for it. The worker keeps its state
 * between jobs, and the row list and archive texts are read from there.
 */
#include "ImportExportTreeListModel.h"

#include "ProjectData.h"
#include "ProjectData/ImportExport.h"
#include "ProjectData/ImportExportJob.h"
#include "ProjectData/ImportExportReferences.h"

#include <QThread>

ImportExportTreeListModel::ImportExportTreeListModel(QObject *parent)
    : QObject(parent)
{
    // The worker reports through this object's own signals, so the progress counters are fed by
    // the same signals that outside listeners get.
    connect(this, &ImportExportTreeListModel::exportMaxChanged, this, &ImportExportTreeListModel::onExportMaxChanged);
    connect(this, &ImportExportTreeListModel::exportCountChanged, this,
            &ImportExportTreeListModel::onExportCountChanged);
}

ImportExportTreeListModel::~ImportExportTreeListModel()
{
    // The job's thread reads the job and the project: it ends before they go.
    if (mJob)
        mJob->cancel();
    // A QThread must not be deleted while it runs, and this one still writes mRan. mJob is a
    // member and is destroyed only after this wait.
    if (mThread) {
        mThread->wait();
        delete mThread;
    }
}

ImportExport *ImportExportTreeListModel::worker()
{
    // The project singleton may come after the dialogs; the worker follows the open one.
    ProjectData *project = ProjectData::instance();
    if (!project)
        return nullptr;
    // The worker is created on first use and then kept, since an import builds on what the preview
    // left in it. Its callbacks capture this object, which owns it.
    if (!mWorker) {
        mWorker = std::make_unique<ImportExport>(*project);
        mWorker->exportMaxChanged = [this](int count) { emit exportMaxChanged(count); };
        mWorker->exportCountChanged = [this] { emit exportCountChanged(); };
    }
    return mWorker.get();
}

void ImportExportTreeListModel::onExportMaxChanged(int count)
{
    mCompareCount = count;
    mCompared = 0;
    setProgress(0);
}

void ImportExportTreeListModel::onExportCountChanged()
{
    mCompared++;
    // With 4 items the first call gives 0.25 and the fourth gives 1. A count of zero gives 1 and
    // avoids a division by zero.
    setProgress(mCompareCount > 0 ? qreal(mCompared) / mCompareCount : 1);
}

void ImportExportTreeListModel::setErrorText(const QString &text)
{
    if (mErrorText == text)
        return;
    mErrorText = text;
    emit errorChanged();
}

void ImportExportTreeListModel::setProgress(qreal progress)
{
    // qFuzzyCompare() is of no use when a value is 0, so both sides are shifted by 1.
    if (qFuzzyCompare(mProgress + 1, progress + 1))
        return;
    mProgress = progress;
    emit progressChanged();
}

QString ImportExportTreeListModel::title() const { return mWorker ? mWorker->title() : QString(); }
QString ImportExportTreeListModel::author() const { return mWorker ? mWorker->author() : QString(); }
QString ImportExportTreeListModel::description() const { return mWorker ? mWorker->description() : QString(); }

QVariantList ImportExportTreeListModel::getRowList() const
{
    // The table holds untranslated names, since it is built once; tr() is applied when a row is
    // made. Its order is the order of the folders in the result.
    static const QList<QPair<int, const char *>> folders = {
        { ProjectData::DataTypeScene, QT_TR_NOOP("Scene") },
        { ProjectData::DataTypeTileset, QT_TR_NOOP("Tileset") },
        { ProjectData::DataTypeAnimation, QT_TR_NOOP("Animation") },
        { ProjectData::DataTypeObject, QT_TR_NOOP("Object") },
        { ProjectData::DataTypeImage, QT_TR_NOOP("Image") },
        { ProjectData::DataTypeFont, QT_TR_NOOP("Font") },
        { ProjectData::DataTypeText, QT_TR_NOOP("Text") },
        { ProjectData::DataTypeMovie, QT_TR_NOOP("Movie") },
        { ProjectData::DataTypeBgm, QT_TR_NOOP("BGM") },
        { ProjectData::DataTypeSe, QT_TR_NOOP("SE") },
        { ProjectData::DataTypeVoice, QT_TR_NOOP("Voice") },
        { ProjectData::DataTypeVariable, QT_TR_NOOP("Variable") },
        { ProjectData::DataTypeSwitch, QT_TR_NOOP("Switch") },
        { ProjectData::DataTypeAnimOnly, QT_TR_NOOP("Animation only") },
        { ProjectData::DataTypePlugin, QT_TR_NOOP("Plugin") },
        { ImportExportReferences::kOperationKey, QT_TR_NOOP("Operation key") },
        { ImportExportReferences::kParticleImage, QT_TR_NOOP("Particle image") },
    };
    // Operation keys, particle images and font files have no data type of their own.
    const int noType = 20;
    QVariantList rows;
    if (!mWorker)
        return rows;
    for (const auto &folder : folders) {
        const QMap<int, AssetEntry> set = mWorker->idSet(folder.first);
        if (set.isEmpty())
            continue;
        const int rowType = folder.first == ImportExportReferences::kOperationKey
                        || folder.first == ImportExportReferences::kParticleImage
                ? noType
                : folder.first;
        // A folder carries the caution mark only when all its items do: one marked and one
        // unmarked item leave it unmarked. Empty sets were skipped above, so the starting value
        // true is never reported by itself.
        bool allCaution = true;
        QVariantList items;
        for (auto it = set.begin(); it != set.end(); ++it) {
            allCaution = allCaution && it->caution;
            items.append(QVariantMap { { "name", it->name }, { "type", rowType }, { "id", it.key() },
                                       { "caution", it->caution }, { "folder", false },
                                       { "animationType", it->animationType } });
        }
        rows.append(QVariantMap { { "name", tr(folder.second) }, { "type", rowType }, { "id", -1 },
                                  { "caution", allCaution }, { "folder", true } });
        // Appending a QVariantList to a QVariantList adds its elements one by one, so folders and
        // items end up in one flat list.
        rows.append(items);
    }
    const QMap<QString, AssetEntry> fonts = mWorker->fontFileSet();
    if (fonts.isEmpty())
        return rows;
    bool allCaution = true;
    QVariantList items;
    // Font files are keyed by text and not by number, so their rows have the id -1.
    for (const AssetEntry &font : fonts) {
        allCaution = allCaution && font.caution;
        items.append(QVariantMap { { "name", font.name }, { "type", noType }, { "id", -1 },
                                   { "caution", font.caution }, { "folder", false } });
    }
    rows.append(QVariantMap { { "name", tr("TrueType font") }, { "type", noType }, { "id", -1 },
                              { "caution", allCaution }, { "folder", true } });
    rows.append(items);
    return rows;
}

void ImportExportTreeListModel::refreshForExport()
{
    setErrorText(QString());
    if (ImportExport *exchange = worker())
        exchange->refreshForExport(mType, mItemIdList);
}

QString ImportExportTreeListModel::archivePatterns()
{
    return ImportExport::archivePatterns();
}

QString ImportExportTreeListModel::exportPattern()
{
    return ImportExport::exportPattern();
}

QString ImportExportTreeListModel::getExportPath(const QString &chosen)
{
    // The error starts out empty, so a call that reports none clears the text of an earlier
    // failure.
    QString error;
    const QString path = ImportExport::exportPath(chosen, &error);
    setErrorText(error);
    return path;
}

bool ImportExportTreeListModel::start(std::unique_ptr<ImportExportJob> job, const QString &error)
{
    if (!job) {
        // Told anew even when the last failure read the same.
        setErrorText(QString());
        setErrorText(error);
        return false;
    }
    // The job is in place before anything is told, so that a Cancel in answer reaches it.
    mJob = std::move(job);
    setErrorText(QString());
    setProgress(0);
    ImportExportJob *running = mJob.get();
    ProjectData *project = ProjectData::instance();
    running->progress = [this](int done, int total) {
        // The callback may come from the job's thread. The queued call moves it to this object's
        // thread, where the properties and signals belong, and is dropped if this object is gone
        // by then.
        QMetaObject::invokeMethod(this, [this, done, total] {
            if (mJob)
                setProgress(total > 0 ? qreal(done) / total : 1);
        }, Qt::QueuedConnection);
    };
    mRan = false;
    // The thread uses a plain pointer: mJob keeps the job alive until onJobEnded(), which first
    // waits for the thread. That wait also makes mRan ready to be read.
    mThread = QThread::create([this, running, project] { mRan = running->run(*project); });
    connect(mThread, &QThread::finished, this, &ImportExportTreeListModel::onJobEnded, Qt::QueuedConnection);
    mThread->start(QThread::LowPriority);
    emit busyChanged();
    return true;
}

void ImportExportTreeListModel::onJobEnded()
{
    // The finished signal is sent from the thread while it is still winding up, so wait for its
    // real end before deleting it.
    mThread->wait();
    delete mThread;
    mThread = nullptr;
    // Taking the job out makes busy() false, and a handler of the signals below can already start
    // another one.
    std::unique_ptr<ImportExportJob> job = std::move(mJob);
    emit busyChanged();
    ImportExport *exchange = worker();
    // A run that succeeded but was cancelled counts as not run. The finishing step is still
    // called, with ran set to false.
    const bool ran = mRan && !job->cancelled();
    QString error;
    bool done = false;
    switch (job->mode()) {
    case ImportExportJob::Export: done = exchange && exchange->finishExport(*job, ran, &error); break;
    case ImportExportJob::Preview:
        done = exchange && exchange->finishPreview(*job, ran, &error);
        emit archiveChanged();
        break;
    case ImportExportJob::Import: done = exchange && exchange->finishImport(*job, ran, &error); break;
    }
    // The user who cancelled knows; a failure is told before the end is.
    setErrorText(done || job->cancelled() ? QString() : error);
    if (done)
        setProgress(1);
    emit finished(job->mode(), done);
    // A handler of finished may have started a job of its own; the waiting request then stays
    // until that one ends.
    if (!mJob)
        startPending();
}

bool ImportExportTreeListModel::request(int mode, Request prepare, const QString &error)
{
    if (mJob) {
        dropPending();
        mPending = { mode, std::move(prepare), error };
        // An export stops at its next member and an import ends before it writes anything; a
        // preview ends first, so that the state the waiting request resets is no longer read.
        if (mJob->mode() != ImportExportJob::Preview)
            mJob->cancel();
        // True here means accepted and not started: the outcome comes later through finished.
        return true;
    }
    QString failure = error;
    ImportExport *exchange = worker();
    // The failure text begins as the general message, and the preparation may replace it. start()
    // takes it by reference, so it sees the replacement whichever argument is evaluated first.
    return start(exchange ? prepare(*exchange, &failure) : nullptr, failure);
}

void ImportExportTreeListModel::dropPending()
{
    const int mode = mPending.mode;
    const bool waiting = bool(mPending.prepare);
    // The slot is emptied before the signal, so that a request made by a handler is not wiped.
    mPending = PendingRequest();
    if (waiting)
        emit finished(mode, false);
}

void ImportExportTreeListModel::startPending()
{
    PendingRequest next = std::move(mPending);
    mPending = PendingRequest();
    // The caller was told it would hear of this request's end.
    if (next.prepare && !request(next.mode, std::move(next.prepare), next.error))
        emit finished(next.mode, false);
}

bool ImportExportTreeListModel::startExport(const QString &path, const QString &title, const QString &author,
                                            const QString &description)
{
    // The lambda copies the texts, because it may run long after this call has returned.
    return request(ImportExportJob::Export,
                   [path, title, author, description](ImportExport &exchange, QString *error) {
                       return exchange.prepareExport(path, title, author, description, error);
                   },
                   tr("Failed to create a exported file."));
}

bool ImportExportTreeListModel::startPreview(const QString &path)
{
    return request(ImportExportJob::Preview,
                   [path](ImportExport &exchange, QString *error) { return exchange.preparePreview(path, error); },
                   tr("Failed to get the assets."));
}

bool ImportExportTreeListModel::startImport()
{
    // The type is taken at the time of the request; a change while the import waits does not
    // affect it.
    const int jumpKind = mType;
    return request(ImportExportJob::Import,
                   [jumpKind](ImportExport &exchange, QString *error) {
                       std::unique_ptr<ImportExportJob> job = exchange.prepareImport(error);
                       if (job)
                           job->jumpKind = jumpKind;
                       return job;
                   },
                   tr("Failed to import the exported file."));
}

void ImportExportTreeListModel::cancel()
{
    // The waiting request goes first and its end is told at once. The running job is only asked to
    // stop: busy() stays true until onJobEnded().
    dropPending();
    if (mJob)
        mJob->cancel();
}

QList<int> ImportExportTreeListModel::importedIds() const
{
    return mWorker ? mWorker->importedIds(mType) : QList<int>();
}
