/*
 * Wraps a QUndoStack in named transactions. A sequence becomes one macro, while single
 * transactions of the same name that follow each other quickly fold into the step before them;
 * addCommand makes that choice from the state the begin and end calls leave behind, so edits
 * belong between a matching pair. Undo, redo and clearing break such a run. The object also owns
 * the session's temporary folder, and static tables hold the files to delete later and the saved
 * file names. The document is optional and is checked for null before each use.
 */
#include "UndoRedo.h"

#include "UndoRedoDocument.h"
#include "UndoMergeableCommand.h"
#include "UnredoableCommand.h"
#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>

#include <cerrno>
#include <limits>

#include <signal.h>
#include <unistd.h>

UndoRedo *UndoRedo::sInstance = nullptr;
UndoRedoDocument *UndoRedo::sDocument = nullptr;

namespace {

const char *const kSource = "cpp/UndoRedo";

const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
const QFile::Permissions kGroupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Built on first use, so the static functions work without an UndoRedo instance.
QSet<QString> &removeFilenameSet()
{
    static QSet<QString> set;
    return set;
}

// The outer key is the kind, the inner one the id.
QMap<int, QMap<int, QString>> &savedFilenameTable()
{
    static QMap<int, QMap<int, QString>> table;
    return table;
}

QMap<int, QMap<int, QStringList>> &savedFilenameListTable()
{
    static QMap<int, QMap<int, QStringList>> table;
    return table;
}

// Any permission bit for group or others disqualifies the folder: mode 0700 passes, 0755 does not.
bool isPrivateFolder(const QString &path)
{
    const QFileInfo info(path);
    return info.isDir() && !info.isSymLink() && info.ownerId() == ::getuid()
            && (info.permissions() & kGroupOrOther) == 0;
}

// The base folder's name is predictable, so it is used only when it is ours alone.
bool prepareBaseFolder(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isSymLink() && info.ownerId() != ::getuid()) {
        qWarning() << kSource << "UndoRedo::UndoRedo" << __LINE__ << "base folder owned by another user" << path;
        return false;
    }
    if (!DataSupport::rmdir(path) || !DataSupport::mkdir(path))
        return false;
    // The result is not looked at here because the check in the next line decides on the folder as
    // it really is.
    QFile::setPermissions(path, kOwnerOnly);
    return isPrivateFolder(path);
}

// Links and "." or ".." in the folder part are resolved; the last component is kept,
// so that a link is judged, and removed, as the link itself. Empty when unresolvable.
QString resolvedPath(const QString &path)
{
    // cleanPath drops a trailing slash, so "/p/img/" yields the name "img" and not an empty one.
    // If "/p/link" points to "/q", then "/p/link/a.png" becomes "/q/a.png".
    const QFileInfo info(QDir::cleanPath(path));
    const QString name = info.fileName();
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || name.isEmpty() || name == "." || name == "..")
        return QString();
    return folder + '/' + name;
}

// Folders whose contents the removal queue may delete.
QStringList deletableRoots()
{
    QStringList roots;
    if (const UndoRedoDocument *document = UndoRedo::document())
        roots.append(document->documentFolder());
    // Made canonical because resolvedPath returns canonical folders and the two are compared as
    // text; a temporary path that runs through a link would otherwise never match.
    if (UndoRedo *undoRedo = UndoRedo::instance())
        roots.append(QFileInfo(undoRedo->getTemporaryDirPath()).canonicalFilePath());
    // An empty root would turn into the prefix "/" in isInsideAny and let every absolute path
    // through.
    roots.removeAll(QString());
    return roots;
}

// Marks a folder as an editor's undo folder: "<name>-<digits>" alone could also be another
// program's temporary folder with a random part of digits.
const char *const kUndoFolderMark = ".undo-folder";

// The undo folders "<name>-<pid>" and "<name>-<pid>-XXXXXX" of editors that were killed:
// marked, ours (same user, no link) and of a process that is gone.
void removeStaleTemporaryFolders(const QString &base)
{
    const QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        return;
    // For an application named "Editor" this accepts "Editor-4711" and "Editor-4711-a1B2c3". The
    // name is escaped so that a dot in it stands only for itself.
    const QRegularExpression pattern("^" + QRegularExpression::escape(name) + "-(\\d+)(-[A-Za-z0-9]{6})?$");
    const QDir temp(QDir::tempPath());
    for (const QFileInfo &entry : temp.entryInfoList({ name + "-*" }, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QRegularExpressionMatch match = pattern.match(entry.fileName());
        if (!match.hasMatch() || entry.filePath() == base || entry.isSymLink() || entry.ownerId() != ::getuid()
                || !QFileInfo(entry.filePath() + '/' + kUndoFolderMark).isFile())
            continue;
        bool ok = false;
        const qint64 pid = match.captured(1).toLongLong(&ok);
        // Signal 0 delivers nothing and only asks whether the process exists. Only ESRCH means it
        // is gone; a process that may not be signalled gives another error and keeps its folder.
        // The range check keeps the cast from changing the number, and 0 would address the
        // caller's own process group.
        const bool gone = ok && pid > 0 && pid <= std::numeric_limits<pid_t>::max() && ::kill(static_cast<pid_t>(pid), 0) != 0
                && errno == ESRCH;
        if (gone && DataSupport::rmdir(entry.filePath()))
            qDebug() << kSource << "UndoRedo::UndoRedo" << __LINE__ << "removed stale" << entry.filePath();
    }
}

bool isInsideAny(const QString &path, const QStringList &roots)
{
    for (const QString &root : roots) {
        // With the slash, the root "/p/game" does not cover "/p/game2/a.png", and the root folder
        // itself is never inside.
        if (path.startsWith(root + '/'))
            return true;
    }
    return false;
}

void removeQueued(const QString &entry, const QStringList &roots)
{
    const QString path = resolvedPath(entry);
    if (path.isEmpty() || !isInsideAny(path, roots)) {
        qWarning() << kSource << "UndoRedo::flushRemoveFilename" << __LINE__ << "refused outside the project" << entry;
        return;
    }
    // A trailing slash marks a folder. It has to be read from the entry, since path has lost it.
    if (entry.endsWith('/'))
        DataSupport::rmdir(path);
    else if (!DataSupport::removeFile(path) && DataSupport::fileExists(path))
        qWarning() << kSource << "UndoRedo::flushRemoveFilename" << __LINE__ << "Failed to remove" << path;
}

void cancelJumpLink()
{
    // Goes straight to the document, because UndoRedo::showJumpLink ignores an empty link.
    if (UndoRedoDocument *document = UndoRedo::document())
        document->showJumpLink(QString());
}

// The stack hands out its commands as const; a merge changes the earlier command in
// place, as QUndoStack::push does itself.
UndoMergeableCommand *asMergeable(const QUndoCommand *command)
{
    return dynamic_cast<UndoMergeableCommand *>(const_cast<QUndoCommand *>(command));
}

} // namespace

UndoRedo::UndoRedo(QQuickItem *parent)
    : UndoRedo(Flavour(), parent)
{
}

UndoRedo::UndoRedo(const Flavour &flavour, QQuickItem *parent)
    : QQuickItem(parent)
    , mFlavour(flavour)
    , mUndoStack(new QUndoStack(this))
{
    sInstance = this;
    QElapsedTimer timer;
    timer.start();
    // The started timer is copied into the function, so the clock counts milliseconds from
    // construction and does not depend on the time of day.
    mClock = [timer]() { return timer.elapsed(); };

    // QUndoStack accepts a limit only while it is empty, so this comes before any command.
    mUndoStack->setUndoLimit(kUndoLimit);
    connect(mUndoStack, &QUndoStack::canRedoChanged, this, &UndoRedo::onCanRedoChanged);
    connect(mUndoStack, &QUndoStack::canUndoChanged, this, &UndoRedo::onCanUndoChanged);
    connect(mUndoStack, &QUndoStack::indexChanged, this, &UndoRedo::onIndexChanged);
    if (mFlavour.plainTemporaryDir)
        createPlainTemporaryFolder();
    else
        createTemporaryFolder();
}

UndoRedo::~UndoRedo()
{
    // A later instance may have taken the place, which must then stay.
    if (sInstance == this)
        sInstance = nullptr;
    // The commands go while the temporary folder and this object are still whole;
    // the stack's farewell signals must not reach a half-destroyed object.
    mUndoStack->disconnect(this);
    delete mUndoStack;
    mTemporaryDir.reset();
    // Removes the base folder only when it is empty.
    if (!mBaseFolder.isEmpty()) {
        // The mark has to go first, or the folder would not be empty and would stay behind.
        QFile::remove(mBaseFolder + '/' + kUndoFolderMark);
        QDir().rmdir(mBaseFolder);
    }
}

QObject *UndoRedo::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new UndoRedo();
}

UndoRedo *UndoRedo::instance()
{
    return sInstance;
}

void UndoRedo::setDocument(UndoRedoDocument *document)
{
    sDocument = document;
}

UndoRedoDocument *UndoRedo::document()
{
    return sDocument;
}

void UndoRedo::createTemporaryFolder()
{
    // For example "/tmp/Editor-4711".
    const QString base = QString("%1/%2-%3").arg(QDir::tempPath(), QCoreApplication::applicationName(),
                                                 QString::number(QCoreApplication::applicationPid()));
    removeStaleTemporaryFolders(base);
    if (prepareBaseFolder(base))
        mBaseFolder = base;
    // Gives "/tmp/Editor-4711/a1B2c3" inside a usable base folder, or "/tmp/Editor-4711-a1B2c3"
    // beside an unusable one. Both names in the system's temporary folder fit the pattern of
    // removeStaleTemporaryFolders, so a later start can clear them.
    const QString pattern = mBaseFolder.isEmpty() ? base + "-XXXXXX" : base + "/XXXXXX";
    mTemporaryDir = std::make_unique<QTemporaryDir>(pattern);
    // Read now, because the folder object may be dropped below.
    const QString error = mTemporaryDir->errorString();
    if (mTemporaryDir->isValid() && !isPrivateFolder(mTemporaryDir->path())) {
        qWarning() << kSource << "UndoRedo::createTemporaryFolder" << __LINE__ << "not private" << mTemporaryDir->path();
        // From here on getTemporaryDirPath is empty, which is how the rest of the class learns
        // that there is no folder.
        mTemporaryDir.reset();
    }
    if (isTemporaryDirAvailable()) {
        // The folder named by the process id carries the mark.
        DataSupport::writeFile((mBaseFolder.isEmpty() ? getTemporaryDirPath() : mBaseFolder) + '/' + kUndoFolderMark,
                               QByteArray());
    }
    // Written on success too: the log of every session names where its undo files are.
    qWarning() << kSource << "UndoRedo::UndoRedo" << __LINE__ << QCoreApplication::applicationName()
               << getTemporaryDirPath() << QDir::tempPath() << error;
}

void UndoRedo::createPlainTemporaryFolder()
{
    mTemporaryDir = std::make_unique<QTemporaryDir>();
    qWarning() << kSource << "UndoRedo::UndoRedo" << __LINE__ << QCoreApplication::applicationName()
               << getTemporaryDirPath() << QDir::tempPath() << mTemporaryDir->errorString();
}

bool UndoRedo::canUndo() const
{
    return mUndoStack->canUndo();
}

bool UndoRedo::canRedo() const
{
    // The command at the index is the next one to redo, null at the top of the stack. The stack
    // itself counts the marker left by undoAndMakeUnredoable as redoable, so it is ruled out here.
    const QUndoCommand *next = mUndoStack->command(mUndoStack->index());
    return mUndoStack->canRedo() && !(next && next->id() == UnredoableCommand::markerId());
}

void UndoRedo::beginSequence(const QString &name)
{
    qDebug() << kSource << "UndoRedo::beginSequence" << __LINE__ << name << mInTransaction << mSequenceDepth
             << mUndoStack->index();
    // A nested begin leaves mTransactionPushed alone, since the outer transaction may already have
    // pushed something.
    if (mInTransaction)
        logNestedTransaction("UndoRedo::beginSequence");
    else
        mTransactionPushed = false;
    mInTransaction = true;
    mMergeable = false;
    mLastSequenceIndex = -1;
    mRollBackRequested = false;
    mTransactionName = name;
    mTransactionTime = mClock();
    // Counts the open macros: only the end that brings it back to 0 closes the transaction.
    mSequenceDepth++;
    mUndoStack->beginMacro(name);
}

void UndoRedo::endSequence()
{
    qDebug() << kSource << "UndoRedo::endSequence" << __LINE__ << mInTransaction << mSequenceDepth;
    bool closedOutermost = false;
    // An end without a begin must not close a macro that was never opened.
    if (mSequenceDepth > 0) {
        mUndoStack->endMacro();
        mSequenceDepth--;
        closedOutermost = mSequenceDepth == 0;
    }
    if (mSequenceDepth > 0)
        return;
    mInTransaction = false;
    // The macro just closed is the top step; one without children must leave no step.
    if (closedOutermost) {
        // After endMacro the index stands one past the macro.
        const QUndoCommand *macro = mUndoStack->command(mUndoStack->index() - 1);
        if (macro && macro->childCount() == 0)
            withdrawEmptySequence();
        else if (macro)
            mLastSequenceIndex = mUndoStack->index();
    }
    endTransaction();
}

void UndoRedo::beginSingle(const QString &name)
{
    qDebug() << kSource << "UndoRedo::beginSingle" << __LINE__ << name << mInTransaction << mSequenceDepth
             << mLastTransactionName << mUndoStack->index();
    if (mInTransaction)
        logNestedTransaction("UndoRedo::beginSingle");
    else
        mTransactionPushed = false;
    // Another name bars merging until endTransaction clears the flag.
    if (name != mLastTransactionName)
        mUnmergeable = true;
    const qint64 now = mClock();
    // Measured from the begin of the previous transaction, not from the first of the run, so a
    // long run of quick edits keeps merging as long as no gap reaches kMergeInterval. With no time
    // recorded, after an undo for instance, a new step starts.
    mMergeable = !mUnmergeable && mTransactionTime && now - *mTransactionTime < kMergeInterval;
    if (mMergeable)
        qDebug() << kSource << "UndoRedo::beginSingle" << __LINE__ << "may be merged" << name;
    mTransactionName = name;
    mInTransaction = true;
    mTransactionTime = now;
}

void UndoRedo::endSingle()
{
    qDebug() << kSource << "UndoRedo::endSingle" << __LINE__ << mInTransaction << mSequenceDepth;
    // Inside a sequence the sequence's transaction goes on.
    if (mSequenceDepth > 0)
        return;
    mInTransaction = false;
    endTransaction();
}

void UndoRedo::logNestedTransaction(const char *operation) const
{
    if (mFlavour.warnNestedTransaction)
        qWarning() << kSource << operation << __LINE__ << "Assertion failed:" << "!mInTransaction";
    else
        qDebug() << kSource << operation << __LINE__ << "Assertion failed:" << "!mInTransaction";
}

void UndoRedo::endTransaction()
{
    // An empty transaction keeps a run of same-named edits going; under another name it would
    // hand the window to the next edit, which would then fold into the edit before it.
    if (!mTransactionPushed && mTransactionName != mLastTransactionName)
        mTransactionTime.reset();
    // The next beginSingle compares its name with this one.
    mLastTransactionName = mTransactionName;
    mTransactionName.clear();
    mUnmergeable = false;
}

void UndoRedo::breakMergeChain()
{
    // The flag stops the transaction that is open now, the missing time the next one.
    mMergeable = false;
    mTransactionTime.reset();
}

void UndoRedo::undo()
{
    // A pending request takes the place of the ordinary step when the sequence can still be rolled
    // back.
    if (rollBackRequested())
        return;
    mUndoStack->undo();
    breakMergeChain();
}

void UndoRedo::redo()
{
    if (rollBackRequested())
        return;
    // Redoing the marker would only cost the next undo.
    if (mFlavour.redoMarker || canRedo())
        mUndoStack->redo();
    breakMergeChain();
}

bool UndoRedo::rollBackRequested()
{
    if (!mRollBackRequested)
        return false;
    // Cleared before the attempt, so a request counts once whether or not it succeeds.
    mRollBackRequested = false;
    // Nothing left to take back: the request does its own step.
    return rollBackLastSequence();
}

void UndoRedo::clear()
{
    // Clearing also drops an open macro.
    mSequenceDepth = 0;
    mRollBackRequested = false;
    mUndoStack->clear();
    breakMergeChain();
    updateModified();
}

// Nothing was taken back: a run of same-named edits goes on past it.
void UndoRedo::withdrawEmptySequence()
{
    // Kept because undoAndMakeUnredoable resets the time through breakMergeChain. The name
    // compared below is still set, since endSequence calls endTransaction only afterwards.
    const std::optional<qint64> started = mTransactionTime;
    undoAndMakeUnredoable();
    if (mTransactionName == mLastTransactionName)
        mTransactionTime = started;
}

void UndoRedo::undoAndMakeUnredoable()
{
    // With five steps, the undo moves the index to 4, pushing the marker deletes the undone fifth
    // step and moves it to 5, and the second undo returns it to 4. Only the marker is left above,
    // which canRedo does not count.
    mUndoStack->undo();
    addCommand(new UnredoableCommand());
    mUndoStack->undo();
    breakMergeChain();
    cancelJumpLink();
}

void UndoRedo::rollBackLastSequenceOnNextRequest()
{
    // Armed only while the sequence is the top step and no transaction is open; otherwise an
    // earlier request is dropped as well.
    mRollBackRequested = mLastSequenceIndex > 0 && mLastSequenceIndex == mUndoStack->index() && !mInTransaction;
}

bool UndoRedo::rollBackLastSequence()
{
    // Tested again, since other steps may have come between the request and this call. Resetting
    // the index below lets a sequence be rolled back only once.
    const bool left = mLastSequenceIndex > 0 && mLastSequenceIndex == mUndoStack->index() && !mInTransaction;
    mLastSequenceIndex = -1;
    if (left)
        undoAndMakeUnredoable();
    return left;
}

void UndoRedo::requestRefreshScene(int sceneId, int layerId, bool refreshOnRedo)
{
    // Without a document, or when it returns no command, nothing is pushed.
    if (QUndoCommand *command = sDocument ? sDocument->createRefreshSceneCommand(sceneId, layerId, refreshOnRedo) : nullptr)
        addCommand(command);
}

void UndoRedo::requestSetLayoutDrawMode(int drawMode)
{
    if (QUndoCommand *command = sDocument ? sDocument->createLayoutDrawModeCommand(drawMode) : nullptr)
        addCommand(command);
}

void UndoRedo::registerModifyCommand(const PropertyHash &target, const QVariant &value, const QString &jumpLink)
{
    if (sDocument)
        sDocument->registerModifyCommand(target, value, jumpLink);
}

bool UndoRedo::isTemporaryDirAvailable() const
{
    return !getTemporaryDirPath().isEmpty();
}

// Takes ownership of the command: it is deleted after a merge and otherwise belongs to the stack.
void UndoRedo::addCommand(QUndoCommand *command)
{
    if (UndoMergeableCommand *target = mergeTarget(command)) {
        // The edit must take effect before it is merged, as the merge only takes over or copies
        // the command; QUndoStack::push keeps the same order.
        command->redo();
        if (target->mergeWith(command)) {
            delete command;
        } else {
            // Taken back first, because push runs redo itself and the edit would otherwise be
            // applied twice.
            command->undo();
            mUndoStack->push(command);
            // The undo and the second redo above would jump for no change.
            cancelJumpLink();
        }
    } else {
        mUndoStack->push(command);
    }
    // Further commands of the same single transaction may now join this one whatever the time or
    // the name said at its begin, so that the transaction can end up as one step.
    mMergeable = true;
    mTransactionPushed = true;
}

UndoMergeableCommand *UndoRedo::mergeTarget(const QUndoCommand *command) const
{
    const int index = mUndoStack->index();
    // Inside a sequence the macro does the grouping, and at index 0 there is no earlier step to
    // merge into.
    if (!mMergeable || !mInTransaction || mSequenceDepth > 0 || index <= 0
            || !dynamic_cast<const UndoMergeableCommand *>(command))
        return nullptr;
    const QUndoCommand *previous = mUndoStack->command(index - 1);
    if (UndoMergeableCommand *target = asMergeable(previous))
        return target;
    // A single transaction may continue the last edit of the sequence before it.
    const int childCount = previous->childCount();
    return childCount > 0 ? asMergeable(previous->child(childCount - 1)) : nullptr;
}

QString UndoRedo::createTemporaryDir()
{
    const QString path = getTemporaryDirPath();
    const QString name = QString::number(mTemporaryDirCount);
    // An empty path would make the folder in the working directory.
    if (path.isEmpty() || !QDir(path).mkdir(name)) {
        qWarning() << kSource << "UndoRedo::createTemporaryDir" << __LINE__ << "Failed to mkdir" << path << name;
        return QString();
    }
    const QString folder = path + '/' + name;
    qDebug() << kSource << "UndoRedo::createTemporaryDir" << __LINE__ << folder;
    // Counted only after success: if the count is 3, the folder is "3" and the next one "4", while
    // a failed attempt tries the same number again.
    mTemporaryDirCount++;
    return folder;
}

QString UndoRedo::getTemporaryDirPath() const
{
    return mTemporaryDir && mTemporaryDir->isValid() ? mTemporaryDir->path() : QString();
}

void UndoRedo::updateSavedIndex()
{
    mUndoStack->setClean();
    // Needed here because marking the state as clean does not move the index, so onIndexChanged
    // does not run.
    updateModified();
}

int UndoRedo::getSavedIndex() const
{
    return mUndoStack->cleanIndex();
}

// The stack's clean index is the saved state: it follows the steps the undo limit
// drops and becomes -1 when the saved state is discarded.
void UndoRedo::updateModified()
{
    if (sDocument)
        sDocument->setModified(!mUndoStack->isClean());
}

void UndoRedo::onCanUndoChanged(bool canUndo)
{
    emit canUndoChanged(canUndo);
}

void UndoRedo::onCanRedoChanged(bool canRedo)
{
    Q_UNUSED(canRedo)
    emit canRedoChanged(this->canRedo());
}

void UndoRedo::onIndexChanged(int index)
{
    Q_UNUSED(index)
    updateModified();
    emit stepChanged();
}

void UndoRedo::showJumpLink(const QString &jumpLink)
{
    if (sDocument && !jumpLink.isEmpty())
        sDocument->showJumpLink(jumpLink);
}

void UndoRedo::showRedoJumpLink(bool *firstRedo, const QString &jumpLink)
{
    // The flag belongs to the calling command and is cleared by its first redo, so each command
    // skips the jump just once.
    if (*firstRedo)
        *firstRedo = false;
    else
        showJumpLink(jumpLink);
}

void UndoRedo::addRemoveFilename(const QString &path)
{
    // Only queues the path; nothing is deleted before flushRemoveFilename, and a path added twice
    // is held once.
    if (!path.isEmpty())
        removeFilenameSet().insert(path);
}

void UndoRedo::deleteRemoveFilename(const QString &path)
{
    if (path.isEmpty())
        return;
    if (!removeFilenameSet().remove(path))
        qWarning() << kSource << "UndoRedo::deleteRemoveFilename" << __LINE__ << "filename not found" << path;
}

void UndoRedo::flushRemoveFilename()
{
    const QStringList roots = deletableRoots();
    for (const QString &entry : qAsConst(removeFilenameSet()))
        removeQueued(entry, roots);
    // Refused and failed entries are dropped as well and are not tried again.
    removeFilenameSet().clear();
}

void UndoRedo::changeRemoveFilenamePath(const QString &oldPath, const QString &newPath)
{
    if (oldPath.isEmpty())
        return;
    // The slash limits the move to the folder's contents: going from "/p/a" to "/p/b",
    // "/p/a/img/1.png" becomes "/p/b/img/1.png", while "/p/ab/1.png" stays.
    const QString oldPrefix = QDir::cleanPath(oldPath) + '/';
    const QString newFolder = QDir::cleanPath(newPath);
    // Collected in a new set, because the queue must not change while it is being walked.
    QSet<QString> moved;
    for (const QString &entry : qAsConst(removeFilenameSet()))
        moved.insert(entry.startsWith(oldPrefix) ? newFolder + '/' + entry.mid(oldPrefix.size()) : entry);
    removeFilenameSet() = moved;
}

void UndoRedo::clearRemoveFilename()
{
    removeFilenameSet().clear();
}

QSet<QString> UndoRedo::getRemoveFilenames()
{
    // Returns a copy, so changes to it do not reach the queue.
    return removeFilenameSet();
}

void UndoRedo::resetSavedFilename()
{
    // Emptied first, so no name of an earlier record survives; without a document both tables stay
    // empty.
    savedFilenameTable().clear();
    savedFilenameListTable().clear();
    if (sDocument)
        sDocument->recordSavedFilenames(savedFilenameTable(), savedFilenameListTable());
}

QString UndoRedo::getSavedFilename(int kind, int id)
{
    // An unknown kind or id gives an empty string and, unlike the index operator, adds no entry to
    // the table.
    return savedFilenameTable().value(kind).value(id);
}

QStringList UndoRedo::getSavedFilenameList(int kind, int id)
{
    return savedFilenameListTable().value(kind).value(id);
}
