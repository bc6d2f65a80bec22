/*
 * Holds the open project for the editor's pages: it loads, saves and unloads it, hands out its
 * record collections and forwards many edits to helper classes. Setting changes run through
 * changeProjectSetting, which registers an undo command or writes the member, and
 * projectSettingApplied then emits the signals. A save copies the resource files, writes the
 * project data and the project file, and after that deletes the files queued for removal. Plug-ins
 * wait until startPlugins finds them trusted or runPlugins is called. Mutexes guard the digest
 * file, the list of missing files and the capture queue, which worker threads share.
 */
#include "ProjectData.h"

#include "EditorLog.h"
#include "ScriptSupport.h"
#include "ModifyProjectDataCommand.h"
#include "PluginScriptEngine.h"
#include "PluginTrust.h"
#include "tool/NativePluginList.h"
#include "ProjectData/ProjectCollections.h"
#include "ProjectJsonWriter.h"
#include "ProjectData/AutoTileLayout.h"
#include "ProjectData/ItemAddOperations.h"
#include "ProjectData/ScenePartJoinMove.h"
#include "ProjectData/ScenePhysicsUpkeep.h"
#include "ProjectData/SubPartGeometry.h"
#include "ProjectData/PhysicsLayoutGeometry.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/ResourceTreeClipboard.h"
#include "ProjectData/ScenePartCopy.h"
#include "ProjectData/ScenePartPaste.h"
#include "ProjectData/ResourceTreeJson.h"
#include "ProjectData/SwitchVariableAccess.h"
#include "ProjectLoader.h"
#include "ProjectTemporaries.h"
#include "ProjectUndoDocument.h"
#include "SystemService.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo.h"
#include "comm/WebSocket.h"
#include "quick/PlayerImageItem.h"
#include "quick/Gui.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"
#include "ProjectData/FilterEffect.h"
#include "tool/PropertyHash.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineF>
#include <QMutexLocker>
#include <QSet>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <memory>
#include <type_traits>

// Set by the constructor and cleared by the destructor of the same object. The provider builds an
// object when this is null, so code that runs before or after the project's lifetime has to test
// instance() first.
ProjectData *ProjectData::sInstance = nullptr;
// A QPointer turns null by itself when the shell object is destroyed, which is why the functions
// here test it before they invoke anything on it.
QPointer<QObject> ProjectData::sApplicationMain;

const char *const ProjectData::kProjectFileName = "Game.tslproject";
// Name and version are joined with a space in two places: as the whole text of the project file
// and as the version handed to the plug-in script engine.
const char *const ProjectData::kApplicationName = "TESAL";
const char *const ProjectData::kFormatVersion = "0.8.0";

namespace {

const char *const kSource = "cpp/ProjectData";
// In milliseconds, as QTimer counts: a jump link or a capture request is handed on at the next
// tick, roughly 10 ms later at most while the event loop is free.
const int kTimerInterval = 10;
// The common variable from which the game reads the number of players.
const int kPlayerCountVariableId = 6;

// How the question whether plug-ins may run names one: its name, with the file the user loaded
// it from, which tells what it is before any of its code runs.
QString trustName(const PluginData &plugin)
{
    // A record without a source file shows its bare name. With one, a plug-in called Tiles loaded
    // from /tmp/tiles.js is named as "Tiles (tiles.js)".
    const QString source = QFileInfo(plugin.srcFilename).fileName();
    return source.isEmpty() ? plugin.getName() : QStringLiteral("%1 (%2)").arg(plugin.getName(), source);
}

bool isScreenEffectIndex(int index)
{
    // Guards the two fixed-size arrays of flags and values: an index outside them makes
    // getProjectSetting answer with an invalid value and setProjectSetting return false.
    return index >= 0 && index < ProjectData::kScreenEffectCount;
}

// Records that put their files in place themselves when the project is saved.
template<class T, class = void>
struct HasSave : std::false_type {
};
// Chosen when T has a save() that can be called without arguments. saveRecords compiles its loop
// for such types and is a plain success for the others.
template<class T>
struct HasSave<T, std::void_t<decltype(std::declval<T &>().save())>> : std::true_type {
};

// "imageData" for ImageData: the record as the save warnings name it.
template<class T>
QString recordVariableName()
{
    QString name = QString::fromLatin1(T::staticMetaObject.className());
    name[0] = name[0].toLower();
    return name;
}

template<class T>
void addFolderIds(const TreeItem<T> &node, QSet<int> *ids)
{
    // Folders nest, so the walk goes down through each child. The node passed in is not added
    // itself, which leaves the root out of the set.
    for (const TreeItem<T> &child : node.children) {
        if (child.folder)
            ids->insert(child.id);
        addFolderIds(child, ids);
    }
}

template<class T>
QSet<int> folderIds(const TreeDataTemplate<T> &collection)
{
    QSet<int> ids;
    addFolderIds(collection.root, &ids);
    return ids;
}

// The save's progress counts the records that hold files; folders are records too.
template<class T>
int fileRecordCount(const TreeDataTemplate<T> &collection)
{
    const QSet<int> folders = folderIds(collection);
    return std::count_if(collection.items.cbegin(), collection.items.cend(),
                         [&folders](const T *record) { return !folders.contains(record->getId()); });
}

// Stops at the first record whose save() fails, which makes the caller give up the whole project
// save. Folder records are saved too but do not advance the progress, so the steps counted here
// agree with fileRecordCount.
template<class T>
bool saveRecords(const TreeDataTemplate<T> &collection, ProjectData *project)
{
    if constexpr (HasSave<T>::value) {
        const QSet<int> folders = folderIds(collection);
        for (T *record : collection.items) {
            if (!record->save()) {
                qWarning() << kSource << "ProjectData::saveProject" << __LINE__
                           << QString("Failed to %1->save()").arg(recordVariableName<T>()) << record->getId();
                return false;
            }
            if (!folders.contains(record->getId()))
                project->addProcessFileCount();
        }
    }
    return true;
}

// The resource files the project names; none of them may be deleted by a save.
template<class T>
void addFilenames(const TreeDataTemplate<T> &collection, QSet<QString> *files)
{
    // The paths are cleaned because isStillNamed compares them as plain text:
    // "/p/img/../img/a.png" and "/p/img/a.png" become one entry.
    for (const T *record : collection.items)
        files->insert(QDir::cleanPath(record->getValue("filename").toString()));
}

// Besides its main file an animation-only resource names the part files beside it.
void addPartFilenames(const TreeDataTemplate<AnimOnlyData> &collection, QSet<QString> *files)
{
    for (const AnimOnlyData *record : collection.items) {
        // Part names are taken relative to the folder of the main file: for /p/animations/walk.x
        // with a part body.png the entry is /p/animations/body.png.
        const QString folder = QFileInfo(QDir::cleanPath(record->filename)).path();
        for (const QString &asset : record->assetFilenameList)
            files->insert(folder + '/' + asset);
    }
}

// A queued folder ("…/") is still named while any named file lies inside it.
bool isStillNamed(const QString &queued, const QSet<QString> &inUse)
{
    // Cleaning drops the trailing slash, so the folder test further down looks at the queued text
    // as it was given. The slash is put back for the prefix: a queued "/p/ab/" is held by
    // "/p/ab/x.png" but not by "/p/abc/x.png".
    const QString path = QDir::cleanPath(queued);
    if (inUse.contains(path))
        return true;
    if (!queued.endsWith('/'))
        return false;
    return std::any_of(inUse.cbegin(), inUse.cend(), [&path](const QString &file) { return file.startsWith(path + '/'); });
}

// Pairs a locale code with the number the callers exchange for it. The number is not the position
// in the table: zh_TW stands before zh_CN, yet it has 7 and zh_CN has 6.
struct LanguageRow {
    const char *code;
    int index;
};

// The order decides which row a language part alone matches.
const LanguageRow kLanguages[] = {
    { "en_US", 0 }, { "fr_FR", 1 }, { "de_DE", 2 }, { "es_ES", 3 }, { "it_IT", 4 }, { "ko_KR", 5 },
    { "zh_TW", 7 }, { "zh_CN", 6 }, { "pt_BR", 8 }, { "nl_NL", 9 }, { "ru_RU", 10 }, { "ja_JP", 11 },
};

QString languagePart(const QString &code)
{
    // "pt_BR" gives "pt"; a code without an underscore comes back whole, so a bare "fr" can match
    // the row of "fr_FR".
    return code.section('_', 0, 0);
}

} // namespace

// Makes this object the current project document and wires its timer, event filter and signals.
// The collections are built in the initializer list, before the body publishes the object, so
// services that ask for the project from then on find the lists in place.
ProjectData::ProjectData(QQuickItem *parent)
    : QQuickItem(parent)
    , mProcessId(static_cast<quint32>(QCoreApplication::applicationPid()))
    , mFileWriter(&DataSupport::writeFile)
    , mCollections(std::make_unique<ProjectCollections>(this))
{
    sInstance = this;
    SystemService::setProjectDocument(this);
    // moc sees the record only declared, so the property's type is registered here.
    qRegisterMetaType<PlayerCharacterData *>();
    mCollections->forEachCollection([](auto &collection) { collection.root.folder = true; });
    // Called for its effect: the script engine is created now, on the thread that builds this
    // object, rather than on whichever thread asks for it first.
    pluginScriptEngine();
    // Each tick hands on the jump link and the capture requests that have come in since.
    mTimer.setParent(this);
    mTimer.setInterval(kTimerInterval);
    connect(&mTimer, &QTimer::timeout, this, &ProjectData::onTimerTimeout);
    mTimer.start();
    // The modifiers come with the input events; asking the window system for them costs a
    // round trip, made only when the application comes back (keys may have changed meanwhile).
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    // The event filter works with a plain core application too, while the state signal exists only
    // in a GUI application. A run without one skips this connection.
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(application, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                setKeyboardModifiers(static_cast<int>(QGuiApplication::queryKeyboardModifiers()));
        });
    }
    // These two signals may be emitted by a worker thread. With the default automatic connection
    // the slot then runs on the thread of this object, where the script engine and the shell may
    // be used.
    connect(this, &ProjectData::pluginCheckRequested, this, &ProjectData::onPluginCheckRequested);
    connect(this, &ProjectData::invokeAlertRequested, this, &ProjectData::onInvokeAlertRequested);
    UndoRedo::setDocument(ProjectUndoDocument::instance());
    // The listener looks the project up through instance() at each call instead of holding on to
    // this object, so a call that comes when there is none does nothing.
    setLogSizeListener([](quint32 size) {
        if (ProjectData *project = instance())
            emit project->logSizeChanged(size);
    });
}

ProjectData::~ProjectData()
{
    // The script objects hold values of the engine: they go while it is still there.
    qDeleteAll(mScriptObjects);
    mScriptObjects.clear();
    // Only the object that is still registered takes the registrations down. If a newer one has
    // replaced it in sInstance, the services keep the newer one.
    if (sInstance == this) {
        sInstance = nullptr;
        SystemService::setProjectDocument(nullptr);
        UndoRedo::setDocument(nullptr);
        setLogSizeListener(nullptr);
    }
}

QObject *ProjectData::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    // The constructor stores the new object in sInstance, so a second call returns the same object
    // instead of building another.
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new ProjectData();
}

ProjectData *ProjectData::instance()
{
    return sInstance;
}

// Offset and count are bytes, not characters. Of a log of 1000 bytes, offset 900 and count 500
// give the last 100 bytes; a file that cannot be opened gives an empty text.
QString ProjectData::getLogRange(quint32 offset, quint32 count) const
{
    QFile file(logFilePath());
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    // Only what the file holds: the read buffer is sized by the request.
    const qint64 available = qMax<qint64>(0, file.size() - file.pos());
    return QString::fromUtf8(file.read(qMin<qint64>(count, available)));
}

void ProjectData::endLogging()
{
    // The farewell has to go out before the log is closed, and is sent only when a client is
    // connected. The log file is closed in either case.
    WebSocket *webSocket = WebSocket::instance();
    if (webSocket && webSocket->connectionCount() > 0)
        webSocket->broadcast("{\"system\": [{\"bye\": null}]}");
    closeLogFile();
}

void ProjectData::setApplicationMain(QObject *applicationMain)
{
    // The same object is handed to the GUI helper and the tutorial manager, so that all three talk
    // to one shell. Set it here and not on one of them alone.
    sApplicationMain = applicationMain;
    Gui::setApplicationMain(applicationMain);
    TutorialManager::init(applicationMain);
}

QObject *ProjectData::getApplicationMain()
{
    return sApplicationMain;
}

// Calls a function of the shell by name and ignores its result. Three arguments are passed
// whatever the list holds, since a QML function is matched by its parameter count: missing ones
// arrive as invalid values, a fourth is dropped. A function called this way must therefore take
// three parameters.
void ProjectData::callApplicationMain(const char *function, const QVariantList &arguments)
{
    if (!sApplicationMain)
        return;
    QVariant result;
    QMetaObject::invokeMethod(sApplicationMain, function, Q_RETURN_ARG(QVariant, result),
                              Q_ARG(QVariant, arguments.value(0)), Q_ARG(QVariant, arguments.value(1)),
                              Q_ARG(QVariant, arguments.value(2)));
}

QString ProjectData::getProjectPath() const
{
    // Without a project file the default base folder stands in, so paths built from the result are
    // not rooted at an empty string.
    if (mProjectFilename.isEmpty())
        return SystemService::getDefaultProjectBasePath();
    // Asked once per record by loads and saves: the folder is worked out once per project file.
    thread_local QString lastFilename;
    thread_local QString lastPath;
    if (mProjectFilename != lastFilename) {
        lastFilename = mProjectFilename;
        lastPath = QFileInfo(mProjectFilename).absolutePath();
    }
    // The cache is one per thread, so that a background save needs no lock for it, and it is keyed
    // by the file name, so a switch to another project is noticed at the next call on each thread.
    return lastPath;
}

// The folder that holds the project folder: for /games/Foo/Game.tslproject the project path is
// /games/Foo and this gives /games.
QString ProjectData::getProjectBasePath() const
{
    if (mProjectFilename.isEmpty())
        return SystemService::getDefaultProjectBasePath();
    return QFileInfo(getProjectPath()).absolutePath();
}

QString ProjectData::getProjectIdName() const
{
    return kProjectFileName;
}

// Switches to another project file and moves the absolute paths in the records along: with /p/Old
// becoming /p/New, "/p/Old/img/a.png" turns into "/p/New/img/a.png". Paths outside the old folder
// stay. Opening a first project or closing one rebases nothing, because one of the two folders is
// empty then.
void ProjectData::setProjectFilename(const QString &filename)
{
    if (filename == mProjectFilename)
        return;
    // Folder and name are both derived from the member, so they have to be read before it changes.
    const QString oldPath = mProjectFilename.isEmpty() ? QString() : getProjectPath();
    const QString oldName = getProjectName();
    mProjectFilename = filename;
    // An old project file name is never kept: the next save writes the current one.
    if (mProjectFilename.endsWith("zuvproject"))
        mProjectFilename = mProjectFilename.left(mProjectFilename.size() - 10) + "tslproject";
    const QString newPath = mProjectFilename.isEmpty() ? QString() : getProjectPath();
    mCollections->digestTable.setProjectPath(newPath);
    if (!oldPath.isEmpty() && !newPath.isEmpty() && oldPath != newPath) {
        // The slash keeps neighbours apart: for the old folder /p/Foo, a file in /p/FooBar does
        // not begin with "/p/Foo/" and is left alone.
        const QString oldPrefix = oldPath + '/';
        auto rebase = [&](QString &path) {
            if (path.startsWith(oldPrefix))
                path = newPath + path.mid(oldPath.size());
        };
        for (ImageData *record : mCollections->imageList.items)
            rebase(record->filename);
        for (MovieData *record : mCollections->movieList.items)
            rebase(record->filename);
        for (SoundData *record : mCollections->bgmList.items)
            rebase(record->filename);
        for (SoundData *record : mCollections->seList.items)
            rebase(record->filename);
        for (SoundData *record : mCollections->voiceList.items)
            rebase(record->filename);
        for (AnimOnlyData *record : mCollections->animOnlyList.items)
            rebase(record->filename);
        for (PluginData *record : mCollections->pluginList.items)
            rebase(record->filename);
        // These images are not records with a pointer to change, so the path is altered on a local
        // value that is then stored again under its id.
        for (int id : mCollections->animParticleImageList.getIdList()) {
            AnimParticleImage image = mCollections->animParticleImageList.image(id);
            rebase(image.filename);
            mCollections->animParticleImageList.setImage(id, image);
        }
        // The queue of files to be removed holds paths as well; it is told of the move, or it
        // would go on naming files under the old folder.
        UndoRedo::changeRemoveFilenamePath(oldPath, newPath);
    }
    if (getProjectName() != oldName)
        emit projectNameChanged();
}

// The project's name is that of its folder, not of the file: /games/Foo/Game.tslproject is called
// Foo. Every project file made here may thus have the same file name.
QString ProjectData::getProjectName() const
{
    return mProjectFilename.isEmpty() ? QString() : QFileInfo(getProjectPath()).fileName();
}

QString ProjectData::projectFilePath(const QString &filename) const
{
    // Absolute and empty names pass through unchanged. That makes this the reverse of
    // projectRelativePath, which leaves a path outside the project absolute.
    if (filename.isEmpty() || DataSupport::isAbsolutePath(filename))
        return filename;
    return getProjectPath() + '/' + filename;
}

QString ProjectData::projectRelativePath(const QString &path) const
{
    // Letter case tells folders apart only where the file system does: elsewhere a path into
    // another folder of the same name would be taken for one inside the project.
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    const Qt::CaseSensitivity letterCase = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity letterCase = Qt::CaseSensitive;
#endif
    // With the slash in the prefix, the rest begins right at the relative part: "/p/Foo/img/a.png"
    // becomes "img/a.png". A path that lies elsewhere is returned as it came.
    const QString prefix = getProjectPath() + '/';
    return path.startsWith(prefix, letterCase) ? path.mid(prefix.size()) : path;
}

void ProjectData::setModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    emit modifiedChanged();
}

void ProjectData::setProjectLoaded(bool loaded)
{
    if (mProjectLoaded == loaded)
        return;
    mProjectLoaded = loaded;
    emit projectLoadedChanged();
}

void ProjectData::setError(const QString &error)
{
    // An unchanged text emits nothing, so a caller that wants the same failure heard twice clears
    // the error in between, as the load and save functions do when they start.
    if (mError == error)
        return;
    mError = error;
    // Queued when a worker thread reports, so that QML hears it on its own thread.
    QMetaObject::invokeMethod(this, "errorChanged", Qt::AutoConnection);
}

void ProjectData::setMimeType(const QString &mimeType)
{
    if (mMimeType == mimeType)
        return;
    mMimeType = mimeType;
    emit mimeTypeChanged();
}

int ProjectData::getMouseButtons() const
{
    return static_cast<int>(QGuiApplication::mouseButtons());
}

// ---- The editor's own clipboard ----

void ProjectData::setMimeData(const QString &kind, const QByteArray &bytes)
{
    // The clipboard holds a single payload: a new copy replaces the last one, of whatever kind
    // that was. The kind doubles as the published MIME type, by which the pages can tell what may
    // be pasted.
    qDebug() << kSource << "ProjectData::setMimeData" << __LINE__ << kind << QString::fromUtf8(bytes);
    mMimeKind = kind;
    mMimeBytes = bytes;
    setMimeType(kind);
}

// Asking for another kind than the stored one gives empty bytes. The paste functions take those as
// nothing to paste, so a copied scene is not read as a tileset.
QByteArray ProjectData::getMimeData(const QString &kind) const
{
    return kind == mMimeKind ? mMimeBytes : QByteArray();
}

void ProjectData::clearMimeData()
{
    mMimeKind.clear();
    mMimeBytes.clear();
    // The published type becomes the word "Empty" while the stored kind becomes an empty string,
    // so a page compares against that word rather than testing for an empty text.
    setMimeType("Empty");
}

void ProjectData::setTilePasteInfo(int pasteX, int pasteY, int pasteOffset)
{
    mTilePasteInfo = { pasteX, pasteY, pasteOffset };
}

void ProjectData::setScenePartPasteInfo(int pasteX, int pasteY, int pasteOffset)
{
    mScenePartPasteInfo = { pasteX, pasteY, pasteOffset };
}

QList<int> ProjectData::pasteScenePartList(bool isScene, int itemId, int layerIndex, int pasteX, int pasteY,
                                           int pasteOffset, int targetId)
{
    return ScenePartPaste::paste(*this, isScene, itemId, layerIndex, pasteX, pasteY, pasteOffset, targetId);
}

QList<int> ProjectData::copyScenePartList(bool isScene, int itemId, const QList<int> &idList)
{
    return ScenePartCopy::copy(*this, isScene, itemId, idList);
}

template<class T>
void ProjectData::copyTreeList(const TreeDataTemplate<T> &list, const QList<int> &idList, const QString &kind,
                               const char *function)
{
    // When copyText returns nothing, the clipboard is left alone and keeps the earlier payload
    // instead of being replaced by an empty one.
    const QString text = ResourceTreeClipboard::copyText(list, idList, function);
    if (!text.isEmpty())
        setMimeData(kind, text.toUtf8());
}

template<class T>
QList<int> ProjectData::pasteTreeList(TreeDataTemplate<T> &list, const QString &kind, int targetId)
{
    // The kind must be spelt exactly as in the matching copy function, since it is the key under
    // which the bytes are stored. On a mismatch the list is not touched and the result is empty.
    const QByteArray text = getMimeData(kind);
    return text.isEmpty() ? QList<int>() : ResourceTreeClipboard::paste(list, text, targetId);
}

void ProjectData::copySceneList(const QList<int> &idList)
{
    copyTreeList(mCollections->sceneList, idList, "Scene/ItemList", "ProjectData::copySceneList");
}

void ProjectData::copyTilesetList(const QList<int> &idList)
{
    copyTreeList(mCollections->tilesetList, idList, "Tileset/ItemList", "ProjectData::copyTilesetList");
}

void ProjectData::copyObjectList(const QList<int> &idList)
{
    copyTreeList(mCollections->objectList, idList, "Object/ItemList", "ProjectData::copyObjectList");
}

void ProjectData::copyAnimationList(const QList<int> &idList)
{
    copyTreeList(mCollections->animationList, idList, "Animation/ItemList", "ProjectData::copyAnimationList");
}

void ProjectData::copyPortalList(const QList<int> &idList)
{
    copyTreeList(mCollections->transitionPortalList, idList, "Portal/ItemList", "ProjectData::copyPortalList");
}

QList<int> ProjectData::pasteSceneList(int targetId)
{
    const QList<int> pasted = pasteTreeList(mCollections->sceneList, "Scene/ItemList", targetId);
    // A flow without a start starts in the last pasted scene.
    if (mCollections->transitionFlowData.getStartSceneId() < 0) {
        // The missing start was established once, before this loop, so each pasted scene replaces
        // the one before it as the start. A folder cannot be a start and is passed over; with
        // folders alone in the paste the flow stays without one.
        for (int id : pasted) {
            const TreeItem<SceneData> *node = mCollections->sceneList.getTreeItem(id);
            if (node && !node->folder)
                mCollections->transitionFlowData.startAtScene(id);
        }
    }
    return pasted;
}

QList<int> ProjectData::pasteTilesetList(int targetId)
{
    return pasteTreeList(mCollections->tilesetList, "Tileset/ItemList", targetId);
}

QList<int> ProjectData::pasteObjectList(int targetId)
{
    return pasteTreeList(mCollections->objectList, "Object/ItemList", targetId);
}

QList<int> ProjectData::pasteAnimationList(int targetId)
{
    return pasteTreeList(mCollections->animationList, "Animation/ItemList", targetId);
}

QList<int> ProjectData::pastePortalList(int targetId)
{
    return pasteTreeList(mCollections->transitionPortalList, "Portal/ItemList", targetId);
}

// ---- Values of records by id ----

namespace {

// Hands a value to the record with the id; an absent id changes nothing.
template<class T>
void setDataValue(const TreeDataTemplate<T> &list, int id, const QString &propertyName, const QVariant &value)
{
    if (T *record = list.getData(id))
        record->setValue(propertyName, value);
}

// The stored file name of a record; empty, with a warning, for an absent id.
template<class T>
QString recordFilename(const TreeDataTemplate<T> &list, int id, const char *function)
{
    if (const T *record = list.getData(id))
        return record->filename;
    // Getters that name files warn on an unknown id, whereas setDataValue passes over one
    // silently.
    qWarning() << kSource << function << "invalid id" << id;
    return QString();
}

} // namespace

// An unknown id is answered by a newly built record, so the caller gets the default of the
// property rather than having to handle a missing record itself.
QVariant ProjectData::getTextDataValue2(int id, const QString &propertyName, const QString &subName) const
{
    if (const TextData *record = mCollections->textList.getData(id))
        return record->getValue2(propertyName, subName);
    return TextData().getValue2(propertyName, subName);
}

// This and the flow functions after it hold a RecordEdit while the change is made. The object
// needs a name: as an unnamed temporary it would be destroyed at the end of its own statement,
// before the flow is touched.
void ProjectData::setTransitionFlowScreenValue(int screenId, const QString &name, const QVariant &value)
{
    RecordEdit edit("setTransitionFlowScreenValue");
    mCollections->transitionFlowData.setScreenValue(screenId, name, value);
}

void ProjectData::setTransitionFlowLinkValue(int linkId, const QString &name, const QVariant &value)
{
    RecordEdit edit("setTransitionFlowLinkValue");
    mCollections->transitionFlowData.setLinkValue(linkId, name, value);
}

void ProjectData::setTransitionFlowGroupValue(int groupId, const QString &name, const QVariant &value)
{
    RecordEdit edit("setTransitionFlowGroupValue");
    mCollections->transitionFlowData.setGroupValue(groupId, name, value);
}

int ProjectData::appendNewTransitionFlowScreen(bool scene, int sceneMenuId, int x, int y)
{
    RecordEdit edit("appendNewTransitionFlowScreen");
    // The argument order differs from this function's own: the flow takes the position first, then
    // the kind and the id of the scene or menu.
    return mCollections->transitionFlowData.appendNewScreen(x, y, scene, sceneMenuId);
}

int ProjectData::appendNewTransitionFlowGroup(int x, int y)
{
    RecordEdit edit("appendNewTransitionFlowGroup");
    return mCollections->transitionFlowData.appendNewGroup(x, y);
}

void ProjectData::removeTransitionFlowScreen(int screenId)
{
    RecordEdit edit("removeTransitionFlowScreen");
    mCollections->transitionFlowData.removeScreen(screenId);
}

void ProjectData::removeTransitionFlowLink(int linkId)
{
    RecordEdit edit("removeTransitionFlowLink");
    mCollections->transitionFlowData.removeLink(linkId);
}

void ProjectData::removeTransitionFlowGroup(int groupId)
{
    RecordEdit edit("removeTransitionFlowGroup");
    mCollections->transitionFlowData.removeGroup(groupId);
}

void ProjectData::setTransitionFlowGroupCollapsed(int groupId, bool collapsed)
{
    RecordEdit edit("setTransitionFlowGroupCollapsed");
    mCollections->transitionFlowData.setGroupCollapsed(groupId, collapsed);
}

void ProjectData::setTransitionFlowGroupScreenIdList(int groupId, const QVariantList &screenIds)
{
    // The page hands over a list of variants, converted here before the edit is opened. An element
    // that is no number becomes 0, as toInt gives it.
    QList<int> ids;
    for (const QVariant &id : screenIds)
        ids.append(id.toInt());
    RecordEdit edit("setTransitionFlowGroupScreenIdList");
    mCollections->transitionFlowData.setGroupScreenIdList(groupId, ids);
}

int ProjectData::makeAndGetTransitionFlowScreenIdBySceneId(int sceneId)
{
    RecordEdit edit("makeAndGetTransitionFlowScreenIdBySceneId");
    return mCollections->transitionFlowData.makeAndGetScreenIdBySceneId(sceneId);
}

// Puts the link on the editor's clipboard as JSON. An unknown id is logged and leaves the previous
// payload in place, so a later paste would insert what was copied before.
void ProjectData::copyTransitionFlowLink(int linkId)
{
    const TransitionFlowLink *link = mCollections->transitionFlowData.findLinkById(linkId);
    if (!link) {
        qWarning() << kSource << "ProjectData::copyTransitionFlowLink" << "linkData not found" << linkId;
        return;
    }
    setMimeData("TransitionFlowLink/Item", link->toJson().toUtf8());
}

// Returns -1 when the clipboard holds no link. Empty bytes, which getMimeData gives for another
// kind, parse to a null document and fail the object test. Parsing comes before the edit is
// opened, so a refused paste opens none.
int ProjectData::pasteTransitionFlowLink(int screenId1, int screenId2)
{
    const QJsonDocument document = QJsonDocument::fromJson(getMimeData("TransitionFlowLink/Item"));
    if (!document.isObject())
        return -1;
    // fromJson hands over a raw pointer; the smart pointer frees the parsed link on each way out,
    // as pasteLink is given a reference to it.
    std::unique_ptr<TransitionFlowLink> link(TransitionFlowLink::fromJson(JsonWrapper(document.object())));
    if (!link)
        return -1;
    RecordEdit edit("pasteTransitionFlowLink");
    return mCollections->transitionFlowData.pasteLink(*link, screenId1, screenId2);
}

QVariant ProjectData::getTransitionPortalValue(int portalId, const QString &propertyName) const
{
    // The warning is left out for "folder", a question about the tree node rather than the record.
    // The value is looked up in either case, so the warning does not change the answer.
    if (propertyName != QLatin1String("folder") && !mCollections->transitionPortalList.getData(portalId))
        qWarning() << kSource << "ProjectData::getTransitionPortalValue" << "portalData not found" << portalId;
    return mCollections->transitionPortalList.getFolderOrDataValue(portalId, propertyName);
}

namespace {

// The portal of the id, or none after a warning naming the caller.
template<class P>
P *portalOrWarn(P *portal, const char *caller, int portalId)
{
    if (!portal)
        qWarning() << "cpp/ProjectData" << caller << "portalData not found" << portalId;
    return portal;
}

} // namespace

void ProjectData::setTransitionPortalValue(int portalId, const QString &name, const QVariant &value)
{
    // The edit is opened only once the portal is found. An unknown id therefore logs a warning and
    // opens no edit.
    if (TransitionPortalData *portal = portalOrWarn(mCollections->transitionPortalList.getData(portalId), "ProjectData::setTransitionPortalValue", portalId)) {
        RecordEdit edit("setTransitionPortalValue");
        portal->setValue(name, value);
    }
}

QVariant ProjectData::getTransitionPortalAreaValue(int portalId, int index, const QString &name) const
{
    const TransitionPortalData *portal = portalOrWarn(mCollections->transitionPortalList.getData(portalId), "ProjectData::getTransitionPortalAreaValue", portalId);
    // A missing portal is answered by a default area setting, so the page shows default values
    // instead of failing on an absent one.
    return portal ? portal->getAreaSettingValue(index, name) : TransitionPortalAreaSetting().getValue(name);
}

void ProjectData::setTransitionPortalAreaValue(int portalId, int index, const QString &name, const QVariant &value)
{
    if (TransitionPortalData *portal = portalOrWarn(mCollections->transitionPortalList.getData(portalId), "ProjectData::setTransitionPortalAreaValue", portalId)) {
        RecordEdit edit("setTransitionPortalAreaValue");
        portal->setAreaSettingValue(index, name, value);
    }
}

QVariant ProjectData::getTransitionPortalMoveValue(int portalId, int index, const QString &name) const
{
    const TransitionPortalData *portal = portalOrWarn(mCollections->transitionPortalList.getData(portalId), "ProjectData::getTransitionPortalMoveValue", portalId);
    return portal ? portal->getMoveSettingValue(index, name) : TransitionPortalMoveSetting().getValue(name);
}

void ProjectData::setTransitionPortalMoveValue(int portalId, int index, const QString &name, const QVariant &value)
{
    if (TransitionPortalData *portal = portalOrWarn(mCollections->transitionPortalList.getData(portalId), "ProjectData::setTransitionPortalMoveValue", portalId)) {
        RecordEdit edit("setTransitionPortalMoveValue");
        portal->setMoveSettingValue(index, name, value);
    }
}

QVariant ProjectData::getObjectDataValue(int id, const QString &propertyName) const
{
    // Negative ids name an object by its role in an action, not by a record. The table is static
    // but holds untranslated texts: QT_TR_NOOP marks them for the translators and tr looks them up
    // at each call, so the names follow a change of language.
    static const QHash<int, const char *> kPseudoObjectNames = {
        { -2, QT_TR_NOOP("Self object") }, { -3, QT_TR_NOOP("Non-self object") },
        { -4, QT_TR_NOOP("Child object") }, { -5, QT_TR_NOOP("Locked object") },
        { -6, QT_TR_NOOP("Touched object") },
    };
    if (propertyName == QLatin1String("name")) {
        // Id 0 stands for the project itself as the owner of the common switches and variables.
        // Both special cases must come before the lookup below, which would log them as missing
        // objects.
        if (id == 0)
            return getGlobalObjectName();
        if (kPseudoObjectNames.contains(id))
            return tr(kPseudoObjectNames.value(id));
    }
    if (propertyName != QLatin1String("folder") && !mCollections->objectList.getData(id))
        qWarning() << kSource << "ProjectData::getObjectDataValue" << "object not found" << id << propertyName;
    return mCollections->objectList.getFolderOrDataValue(id, propertyName);
}

QString ProjectData::getImageFilename(int id) const
{
    return recordFilename(mCollections->imageList, id, "ProjectData::getImageFilename");
}

QString ProjectData::getAnimOnlyFilename(int id) const
{
    return recordFilename(mCollections->animOnlyList, id, "ProjectData::getAnimOnlyFilename");
}

void ProjectData::setImageDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->imageList, id, propertyName, value);
}

void ProjectData::setFontDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->fontList, id, propertyName, value);
}

void ProjectData::setTextDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->textList, id, propertyName, value);
}

void ProjectData::setTextDataValue2(int id, const QString &propertyName, const QString &subName, const QVariant &value)
{
    if (TextData *record = mCollections->textList.getData(id))
        record->setValue2(propertyName, subName, value);
}

void ProjectData::setMovieDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->movieList, id, propertyName, value);
}

void ProjectData::setAnimOnlyDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->animOnlyList, id, propertyName, value);
}

void ProjectData::setBgmDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->bgmList, id, propertyName, value);
}

void ProjectData::setSeDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->seList, id, propertyName, value);
}

void ProjectData::setVoiceDataValue(int id, const QString &propertyName, const QVariant &value)
{
    setDataValue(mCollections->voiceList, id, propertyName, value);
}

QVariantList ProjectData::getOperationKeyIdList() const
{
    QVariantList ids;
    for (const OperationKey &key : mCollections->inputMappingData.operationKeyList)
        ids.append(key.id);
    return ids;
}

QVariant ProjectData::getOperationKeyValue(int id, const QString &propertyName) const
{
    // Stands in for an unknown key, so that the caller reads default values. Being static it is
    // built once, and its address stays valid after the expression that uses it.
    static const OperationKey none;
    const OperationKey *key = mCollections->inputMappingData.getOperationKey(id);
    return (key ? key : &none)->getValue(propertyName);
}

QVariantList ProjectData::getInputMappingIdList() const
{
    QVariantList ids;
    for (const InputMapping &mapping : mCollections->inputMappingData.inputMappingList)
        ids.append(mapping.id);
    return ids;
}

QVariantList ProjectData::getInputMappingNameIdList() const
{
    QVariantList pairs;
    for (const InputMapping &mapping : mCollections->inputMappingData.inputMappingList) {
        const OperationKey *key = mCollections->inputMappingData.getOperationKey(mapping.keyId);
        // Each entry is a pair of name and mapping id. The explicit QVariant keeps the pair
        // nested: given a bare list, append would add the two elements one by one and flatten the
        // result. A mapping whose key is gone gets an empty name.
        pairs.append(QVariant(QVariantList { key ? key->name : QString(), mapping.id }));
    }
    return pairs;
}

QVariant ProjectData::getInputMappingDataValue(int mappingId, const QString &propertyName) const
{
    return mCollections->inputMappingData.getValue(mappingId, propertyName);
}

void ProjectData::setInputMappingDataValue(int mappingId, const QString &propertyName, const QVariant &value)
{
    mCollections->inputMappingData.setValue(mappingId, propertyName, value);
}

QString ProjectData::getInputMappingInputName(int controller, int inputId)
{
    return InputMappingData::getInputMappingInputName(controller, inputId);
}

int ProjectData::getInputMappingInputIdByName(int controller, const QString &name)
{
    return InputMappingData::getInputMappingInputIdByName(controller, name);
}

QStringList ProjectData::getInputMappingTemplateNameList()
{
    return InputMappingData::getInputMappingTemplateNameList();
}

QStringList ProjectData::getInputMappingControllerTemplateNameList(int controller)
{
    return InputMappingData::getInputMappingControllerTemplateNameList(controller);
}

QVariantList ProjectData::getInputMappingControllerTemplateInputIdList(int controller)
{
    QVariantList ids;
    // Copied element by element because QML is given a list of variants, not a list of plain
    // integers.
    for (int id : InputMappingData::getInputMappingControllerTemplateInputIdList(controller))
        ids.append(id);
    return ids;
}

int ProjectData::getMappedPcKeyCode(int inputId)
{
    return InputMappingData::getMappedPcKeyCode(inputId);
}

// Animations are kept as read until they are modelled: every frame reads as no resource.
namespace {

// The resource of a frame: byId names the frame by its id, else by the cell (1/60 s) it covers.
QVariantList frameResource(const AnimationData *animation, int motionId, int directionId, int frameOrId, bool byId)
{
    using Tuple = AnimationData::ResourceTuple;
    // The tuple starts with defaults and gains detail on the way down from motion to direction to
    // frame. Where a level is missing the function returns what it has so far, so the caller sees
    // a less specific resource rather than an error.
    Tuple tuple;
    if (!animation)
        return tuple.toList();
    const int animationId = animation->getId();
    // Cells of 1/60 second become units of 1/300 second, the scale the frame search takes: cell 12
    // gives 60. In a search by id the product is computed but not used.
    const int time300 = frameOrId * 5;
    // Effects have no motions or directions. Their frames hang on the animation itself and the
    // first resource serves for all of them, so both the motion and the direction id are ignored
    // here.
    if (animation->type == AnimationData::Effect) {
        if (animation->resourceInfoList.isEmpty())
            return tuple.toList();
        AnimationData::getResourceInfoDetail(animation->resourceInfoList.first(), &tuple);
        const QList<AnimFrame> &frames = animation->frameList;
        const int index = byId ? -1 : animation->getFrameIndexAtTime(time300);
        const AnimFrame *frame = nullptr;
        // The loop compares positions instead of indexing the list, so an index outside it, such
        // as -1, finds no frame rather than reading past the end. It stops at the first match.
        for (int i = 0; i < frames.size() && !frame; i++) {
            if (byId ? frames.at(i).id() == frameOrId : i == index)
                frame = &frames.at(i);
        }
        if (frame)
            tuple.cellIndex = AnimationData::cellIndexOf(*frame, tuple.hdivCount);
        if (!byId)
            tuple.animationName = animation->animationName;
        return tuple.toList();
    }
    // getMotion is not declared const, hence the cast. The pointer is taken back as const, and
    // nothing is changed through it here.
    const AnimMotion *motion = const_cast<AnimationData *>(animation)->getMotion(motionId);
    if (!motion) {
        // Without the motion the animation's first resource is the best answer left; an animation
        // without resources gives the default tuple.
        if (!animation->resourceInfoList.isEmpty())
            AnimationData::getResourceInfoDetail(animation->resourceInfoList.first(), &tuple);
        return tuple.toList();
    }
    const AnimDirection *direction = const_cast<AnimMotion *>(motion)->getDirection(directionId);
    if (!direction) {
        AnimationData::getMotionResourceInfo(animationId, *motion, &tuple);
        return tuple.toList();
    }
    const AnimFrame *frame = nullptr;
    // Frames are searched only if the direction's resource still exists. Otherwise the frame stays
    // null and the direction's own information is given below, the same as for a time or id that
    // matches no frame.
    if (animation->resourceInfoById(direction->intField("resourceInfoId"))) {
        const int index = byId ? -1 : direction->getFrameIndexAtTime(time300);
        for (int i = 0; i < direction->frameList.size() && !frame; i++) {
            if (byId ? direction->frameList.at(i).id() == frameOrId : i == index)
                frame = &direction->frameList.at(i);
        }
    }
    if (frame)
        AnimationData::getFrameResourceInfo(animationId, *direction, *frame, &tuple);
    else
        AnimationData::getDirectionResourceInfo(animationId, *direction, &tuple);
    return tuple.toList();
}

} // namespace

QVariantList ProjectData::getResourceInfo(int animationId, int motionId, int directionId, int frame) const
{
    // The last argument picks the meaning of the number before it: false reads it as a cell on the
    // time line, true, in the function below, as the id of a frame.
    return frameResource(mCollections->animationList.getData(animationId), motionId, directionId, frame, false);
}

QVariantList ProjectData::getResourceInfoById(int animationId, int motionId, int directionId, int frameId) const
{
    return frameResource(mCollections->animationList.getData(animationId), motionId, directionId, frameId, true);
}

// ---- New items and replaced files ----

QVariant ProjectData::addImage(const QString &filename)
{
    // A helper built for this one call does the work on the project. The other functions that add,
    // check or replace items follow the same pattern and keep no state between calls.
    return ItemAddOperations(*this).addImage(filename);
}

QVariant ProjectData::addAnimOnly(const QString &filename)
{
    return ItemAddOperations(*this).addAnimOnly(filename);
}

QVariant ProjectData::addFont()
{
    return ItemAddOperations(*this).addFont();
}

QVariant ProjectData::addText()
{
    return ItemAddOperations(*this).addText();
}

QVariant ProjectData::addSwitch(int containerId, const QString &name)
{
    return ItemAddOperations(*this).addSwitch(containerId, name);
}

QVariant ProjectData::addVariable(int containerId)
{
    return ItemAddOperations(*this).addVariable(containerId);
}

QVariant ProjectData::changeImage(int imageId, const QString &filename)
{
    return ItemAddOperations(*this).changeImage(imageId, filename);
}

QVariant ProjectData::checkImage(const QString &filename) const
{
    // The helper takes a project it may change, so the const of this function is cast away. Only
    // operations that leave the project as it is belong behind a const function like this one.
    return ItemAddOperations(const_cast<ProjectData &>(*this)).checkImage(filename);
}

QVariantMap ProjectData::checkPlugin(int pluginId, const QString &srcFilename, const QString &script)
{
    return ItemAddOperations(*this).checkPlugin(pluginId, srcFilename, script);
}

QVariant ProjectData::updateAnimOnly(int itemId, const QString &filename)
{
    return ItemAddOperations(*this).updateAnimOnly(itemId, filename);
}

QVariant ProjectData::updateMovie(int itemId, const QString &filename)
{
    return ItemAddOperations(*this).updateMovie(itemId, filename);
}

QVariant ProjectData::updateSound(int soundType, int itemId, const QString &filename)
{
    return ItemAddOperations(*this).updateSound(soundType, itemId, filename);
}

// ---- Switches and variables ----

QVariantList ProjectData::getSystemSwitchList()
{
    return SwitchVariableAccess::systemSwitchList();
}

QVariantList ProjectData::getSystemVariableList()
{
    return SwitchVariableAccess::systemVariableList();
}

QString ProjectData::getSystemSwitchMemo(int id)
{
    return SwitchVariableAccess::systemSwitchMemo(id);
}

QString ProjectData::getSystemVariableMemo(int id)
{
    return SwitchVariableAccess::systemVariableMemo(id);
}

namespace {

SwitchVariableAccess switchVariables(const ProjectData *project)
{
    // Getters and setters share one accessor, and the accessor wants a mutable project. The
    // compiler no longer guards const here: a const function must call nothing on the result that
    // writes.
    return SwitchVariableAccess(*const_cast<ProjectData *>(project));
}

} // namespace

bool ProjectData::isSwitchNameBatting(int objectId, int id, const QString &name) const
{
    return switchVariables(this).isNameBatting<SwitchData>(objectId, id, name);
}

bool ProjectData::isVariableNameBatting(int objectId, int id, const QString &name) const
{
    return switchVariables(this).isNameBatting<VariableData>(objectId, id, name);
}

int ProjectData::setSwitchName(int objectId, int id, const QString &name)
{
    return switchVariables(this).setSwitchName(objectId, id, name);
}

void ProjectData::setSwitchDataValue(int objectId, int id, const QString &propertyName, const QVariant &value)
{
    switchVariables(this).setSwitchValue(objectId, id, propertyName, value);
}

int ProjectData::setVariableName(int objectId, int id, const QString &name)
{
    return switchVariables(this).setVariableName(objectId, id, name);
}

void ProjectData::setVariableDataValue(int objectId, int id, const QString &propertyName, const QVariant &value)
{
    switchVariables(this).setVariableValue(objectId, id, propertyName, value);
}

int ProjectData::getFirstSwitchId(int objectId) const
{
    return switchVariables(this).firstId<SwitchData>(objectId);
}

int ProjectData::getFirstVariableId(int objectId) const
{
    return switchVariables(this).firstId<VariableData>(objectId);
}

QVariant ProjectData::getSwitchDataValue(int objectId, int id, const QString &propertyName) const
{
    return switchVariables(this).switchValue(objectId, id, propertyName);
}

QVariant ProjectData::getVariableDataValue(int objectId, int id, const QString &propertyName) const
{
    return switchVariables(this).variableValue(objectId, id, propertyName);
}

QString ProjectData::getSwitchName(int sceneId, int switchObjectId, int switchQualifierId, int switchId) const
{
    return switchVariables(this).referenceName<SwitchData>(sceneId, switchObjectId, switchQualifierId, switchId);
}

QString ProjectData::getVariableName(int sceneId, int variableObjectId, int variableQualifierId, int variableId) const
{
    return switchVariables(this).referenceName<VariableData>(sceneId, variableObjectId, variableQualifierId, variableId);
}

QString ProjectData::getActionName(int objectId, int qualifierId, int actionId) const
{
    ObjectData *object = collection<ObjectData>().getData(objectId);
    if (!object)
        return QString();
    // Two negative qualifiers have names, others leave the parentheses empty. An object Hero with
    // qualifier -1 and an action Jump reads "Hero(Single)/Jump"; when the action is missing or has
    // no name the part from the slash on is left out.
    const QString qualifier = qualifierId == -1 ? tr("Single") : qualifierId == -2 ? tr("Whole") : QString();
    QString text = QString("%1(%2)").arg(object->getName(), qualifier);
    const ObjAction *action = object->getAction(actionId);
    const QString actionName = action ? action->textField("name") : QString();
    if (!actionName.isEmpty())
        text += "/" + actionName;
    return text;
}

QVariantList ProjectData::getSwitchObjectList() const
{
    // Switches and variables live with the same owners, so this list and the one for variables are
    // the same call.
    return switchVariables(this).ownerObjectList();
}

QVariantList ProjectData::getVariableObjectList() const
{
    return switchVariables(this).ownerObjectList();
}

QVariantList ProjectData::getSwitchListByObjectId(int id) const
{
    return switchVariables(this).listByNodeId<SwitchData>(id);
}

QVariantList ProjectData::getVariableListByObjectId(int id) const
{
    return switchVariables(this).listByNodeId<VariableData>(id);
}

int ProjectData::getSwitchParentId(int id) const
{
    return switchVariables(this).parentId<SwitchData>(id);
}

int ProjectData::getVariableParentId(int id) const
{
    return switchVariables(this).parentId<VariableData>(id);
}

QString ProjectData::getVacantSwitchName(int objectId, const QString &base, int minNumWidth) const
{
    return switchVariables(this).vacantName<SwitchData>(objectId, base, minNumWidth);
}

QString ProjectData::getVacantVariableName(int objectId, const QString &base, int minNumWidth) const
{
    return switchVariables(this).vacantName<VariableData>(objectId, base, minNumWidth);
}

QString ProjectData::getValidSwitchName(int objectId, const QString &candidate) const
{
    return switchVariables(this).validName<SwitchData>(objectId, candidate);
}

QString ProjectData::getValidVariableName(int objectId, const QString &candidate) const
{
    return switchVariables(this).validName<VariableData>(objectId, candidate);
}

// ---- Resource trees for the popup menus ----

QString ProjectData::getSceneTreeJson() const
{
    return ResourceTreeJson(*this).sceneTree();
}

QString ProjectData::getObjectTreeJsonDisablingPlayerCharacters(int playerBit, const QVariant &objectIdListList) const
{
    return ResourceTreeJson(*this).objectTreeDisablingPlayerCharacters(playerBit, objectIdListList);
}

QString ProjectData::getSwitchTreeJson(int objectId, bool includeUserDefined) const
{
    return ResourceTreeJson(*this).ownerItemList<SwitchData>(objectId, includeUserDefined);
}

QString ProjectData::getVariableTreeJson(int objectId, bool includeUserDefined) const
{
    return ResourceTreeJson(*this).ownerItemList<VariableData>(objectId, includeUserDefined);
}

QString ProjectData::getSwitchObjectTreeJson(bool withNone) const
{
    // The owner tree does not depend on the item kind either; a change to ownerObjectList shows in
    // both the switch and the variable menus.
    return ResourceTreeJson(*this).ownerObjectList(withNone);
}

QString ProjectData::getVariableObjectTreeJson(bool withNone) const
{
    return ResourceTreeJson(*this).ownerObjectList(withNone);
}

QString ProjectData::getObjectSwitchTreeJson() const
{
    return ResourceTreeJson(*this).objectItemTrees<SwitchData>();
}

QString ProjectData::getObjectVariableTreeJson() const
{
    const QString json = ResourceTreeJson(*this).objectItemTrees<VariableData>();
    qDebug() << kSource << "ProjectData::getObjectVariableTreeJson" << json;
    return json;
}

QString ProjectData::getSwitchQualifierTreeJson(int sceneId, int switchObjectId, int referenceType) const
{
    return ResourceTreeJson(*this).qualifierTree(sceneId, switchObjectId, referenceType);
}

QString ProjectData::getVariableQualifierTreeJson(int sceneId, int variableObjectId, int referenceType) const
{
    return ResourceTreeJson(*this).qualifierTree(sceneId, variableObjectId, referenceType);
}

QString ProjectData::getScenePartTreeJson(bool isScene, int id, int partType, int kindMask) const
{
    return ResourceTreeJson(*this).scenePartTree(isScene, id, partType, kindMask);
}

// ---- Fixed texts and lists of the pages ----

QVariant ProjectData::getProjectSettingValue(const QString &propertyName) const
{
    // Answers for two settings only. getProjectSetting further down covers the rest by table, and
    // unlike this function it does not warn about an unknown name.
    if (propertyName == QLatin1String("gameType"))
        return mGameType;
    if (propertyName == QLatin1String("playerCount"))
        return mPlayerCount;
    qWarning() << kSource << "ProjectData::getProjectSettingValue" << "Unknown property name: " + propertyName;
    return QVariant();
}

QString ProjectData::getSystemLayerName(int layerIndex)
{
    if (layerIndex == Gui::SystemLayerTopMostId)
        return tr("Top-most");
    if (layerIndex == Gui::SystemLayerBackgroundId)
        return tr("Background");
    qWarning() << kSource << "ProjectData::getSystemLayerName" << "Invalid layerIndex" << layerIndex;
    return QString();
}

namespace {

QStringList translatedList(std::initializer_list<const char *> texts)
{
    // The texts are translated in the context "ProjectData", under which the marked strings of
    // this class are collected. The lookup happens on each call, so the list follows the current
    // language.
    QStringList list;
    for (const char *text : texts)
        list.append(QCoreApplication::translate("ProjectData", text));
    return list;
}

} // namespace

QStringList ProjectData::getVariableAssignOperatorStringList()
{
    return { "=", "+=", "-=", "*=", "/=", "%=" };
}

QStringList ProjectData::getVariableCompareOperatorStringList()
{
    // Both pages show the same comparison operators, in the same order; change the list in one
    // place and the other follows.
    return getObjectCompareOperatorNameList();
}

QStringList ProjectData::getObjectCompareOperatorNameList()
{
    return translatedList({ QT_TR_NOOP("<"), QT_TR_NOOP("<="), QT_TR_NOOP("="), QT_TR_NOOP(">="), QT_TR_NOOP(">"),
                            QT_TR_NOOP("!=") });
}

QStringList ProjectData::getObjectSwitchConditionNameList()
{
    return translatedList(
        { QT_TR_NOOP("ON"), QT_TR_NOOP("OFF"), QT_TR_NOOP("ON from OFF"), QT_TR_NOOP("OFF from ON") });
}

QStringList ProjectData::getObjectMessageShowTemplateNameList()
{
    return translatedList({ QT_TR_NOOP("White frame"), QT_TR_NOOP("Black"), QT_TR_NOOP("White") });
}

QStringList ProjectData::getObjectActionLinkConditionParameterObjectTypeByTypeNameList()
{
    return translatedList({ QT_TR_NOOP("All objects"), QT_TR_NOOP("Player group"), QT_TR_NOOP("Enemy group") });
}

QString ProjectData::getReferrerSeparator()
{
    return tr(" > ");
}

// Copies the scene's existing cache picture and draws nothing, so the result is as recent as that
// cache. An unknown scene or a failed copy gives false.
bool ProjectData::saveSceneImageCacheToFile(int sceneId, const QString &filename) const
{
    const SceneData *scene = mCollections->sceneList.getData(sceneId);
    if (!scene) {
        qWarning() << kSource << "ProjectData::saveSceneImageCacheToFile" << "sceneData not found" << sceneId;
        return false;
    }
    const QString cache = scene->getImageCachePath(-1);
    qDebug() << kSource << "ProjectData::saveSceneImageCacheToFile" << sceneId << cache << filename;
    return DataSupport::copyFile(cache, filename);
}

void ProjectData::setPlayerSceneDataDirty(int sceneId)
{
    // A set would hold the id once anyway; the early return keeps repeated edits of one scene from
    // filling the log.
    if (mPlayerSceneDirtySet.contains(sceneId))
        return;
    mPlayerSceneDirtySet.insert(sceneId);
    qDebug() << kSource << "mPlayerSceneDirtySet" << sceneId;
}

// Empties the set and hands over its contents in one swap. The caller becomes responsible for
// sending these scenes to the player; an id marked afterwards goes into the next set taken.
QSet<int> ProjectData::takePlayerSceneDirtySet()
{
    QSet<int> taken;
    taken.swap(mPlayerSceneDirtySet);
    return taken;
}

void ProjectData::setPlayerObjectDataDirty(int objectId)
{
    mPlayerObjectDirtySet.insert(objectId);
}

// Part edits know their owner only as a flag and an id. This picks the set that belongs to the
// owner, so a scene 5 and an object 5 are not confused.
void ProjectData::setPlayerPartOwnerDirty(bool isScene, int ownerId)
{
    if (isScene)
        setPlayerSceneDataDirty(ownerId);
    else
        setPlayerObjectDataDirty(ownerId);
}

QSet<int> ProjectData::takePlayerObjectDirtySet()
{
    QSet<int> taken;
    taken.swap(mPlayerObjectDirtySet);
    return taken;
}

void ProjectData::onSceneIconChanged(int sceneId)
{
    emit sceneIconChanged(sceneId);
}

// Emits no signal: the views take up the new maximum with the next progressChanged. Set the
// maximum first and the count after it, as the save functions do.
void ProjectData::setProcessFileMax(int maximum)
{
    qDebug() << kSource << "ProjectData::setProcessFileMax" << __LINE__ << maximum;
    mProcessFileMax = maximum;
}

void ProjectData::setProcessFileCount(int count)
{
    qDebug() << kSource << "ProjectData::setProcessFileCount" << __LINE__ << count;
    if (mProcessFileCount == count)
        return;
    mProcessFileCount = count;
    // A background save or load counts from its own thread. The automatic connection queues the
    // signal then, so that the views are told on the thread this object lives on.
    QMetaObject::invokeMethod(this, &ProjectData::progressChanged, Qt::AutoConnection);
}

double ProjectData::getProgress() const
{
    // Before any job this is 0 / 0: the views read it only while a job runs.
    return static_cast<double>(mProcessFileCount) / mProcessFileMax;
}

// The open project is unloaded before the loader starts, so a failed load leaves no project open
// rather than the previous one. The error is cleared first and set last, after the second unload
// has dropped whatever the loader had read before it failed.
bool ProjectData::loadProject(const QString &filename)
{
    setError(QString());
    unloadProject();
    ProjectLoader loader(this);
    if (loader.load(filename)) {
        markProjectLoaded();
        return true;
    }
    qWarning().noquote() << kSource << "ProjectData::loadProject" << __LINE__ << loader.error();
    unloadProject();
    // The reason is the log's; the user reads the one translated text.
    setError(tr("Failed to load a project"));
    return false;
}

void ProjectData::loadProjectAsync(const QString &filename)
{
    qDebug() << kSource << "ProjectData::loadProjectAsync" << __LINE__ << filename;
    // The signal tells of success only; after a failure the caller reads the error text, which
    // loadProject has set.
    if (loadProject(filename))
        emit finished();
}

// Makes a freshly filled project the open one. The undo stack is emptied because steps left on it
// would reach back before the load; the modified flag is reset after that, and only then are the
// views told that a project is there.
void ProjectData::markProjectLoaded()
{
    removeStaleTemporaries();
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->clear();
    setModified(false);
    setProjectLoaded(true);
}

// Returns the object to the state without a project; a load runs it before reading and again after
// a failure. Whatever still needs the records, such as the signals for the tilesets and the
// unloading of the plug-ins, has to come before the collections are cleared.
void ProjectData::unloadProject()
{
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "player link";
    endPlayerLink();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "preview images";
    // The previews' frames go with the project; each item clears itself on its own thread.
    for (PlayerImageItem *item : PlayerImageItem::instances())
        emit item->clearImageRequested();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "project file and game icon";
    // An empty name skips the rebasing in setProjectFilename, so the records that are about to go
    // are not rewritten first. From here on getProjectPath gives the default folder.
    setProjectFilename(QString());
    setGameIcon(QString());
    setGameIconSrcFilename(QString());
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "settings records";
    mCollections->gameInformationData.clear();
    mCollections->soundSettingData.clear();
    mCollections->playerCharacterData.clear();
    mCollections->transitionFlowData.clear();
    mCollections->keptMembers = KeptJson();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "tilesets";
    for (const TilesetData *tileset : qAsConst(mCollections->tilesetList.items))
        emit tilesetDataDeleted(tileset->getId());
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "plugins";
    // unloadPlugin looks the record up by its id to empty the declared information, so this loop
    // cannot move below the clearing of the collections.
    for (const PluginData *plugin : qAsConst(mCollections->pluginList.items))
        unloadPlugin(plugin->getId());
    // A project closed while its plug-ins were waiting for the user's word would otherwise leave
    // that state to the next one.
    setPluginsIdle(false);
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "collections";
    // Trees are emptied too: nodes whose records are gone would name nothing.
    mCollections->forEachCollection([](auto &collection) {
        collection.clear();
        collection.root.children.clear();
    });
    mCollections->animParticleImageList.clear();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "switch and variable tables";
    mCollections->variableSupport.clear();
    mCollections->switchSupport.clear();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "tile and screen sizes";
    // The sizes go back to 24 by 24 tiles and a 640 by 480 screen through the normal setters, so
    // the views are told where a value differs. The collections are already empty, so no scene or
    // tileset is resized for it.
    setTileWidth(24);
    setTileHeight(24);
    setScreenWidth(640);
    setScreenHeight(480);
    setLoadingSceneId(-1);
    // The player count, the input mappings and the action program's view settings keep their
    // values until the next load replaces them.
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "digests";
    mCollections->digestTable.clear();
    setProjectLoaded(false);
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "fonts";
    // The next project's "x.ttf" is another face than this one's.
    FontSupport::unloadAllFonts();
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__ << "undo stack";
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->clear();
    // Stack and flag are reset last, so that nothing the setters above have caused is left in
    // either.
    setModified(false);
}

void ProjectData::setFileWriter(FileWriter writer)
{
    // An empty function restores the default writer. writeFile can therefore call the member
    // without testing it.
    mFileWriter = writer ? std::move(writer) : FileWriter(&DataSupport::writeFile);
}

bool ProjectData::writeFile(const QString &path, const QByteArray &bytes)
{
    return mFileWriter(path, bytes);
}

// Puts the files in place before anything is deleted: folders, icon and resources first, then the
// project data and the project file, then the removals. A failure on the way sets the error and
// returns false before the removal queue is touched, so the files the previous save refers to are
// still there.
bool ProjectData::saveProject()
{
    if (!mProjectLoaded || mProjectFilename.isEmpty()) {
        qWarning() << kSource << "ProjectData::saveProject" << __LINE__ << "no project is open";
        setError(tr("Failed to save the project") + ": " + tr("no project is open"));
        return false;
    }
    setError(QString());
    {
        // The lock covers the clearing alone. The resource saves further down add to this list and
        // take the same mutex themselves, so holding it across them would block.
        QMutexLocker locker(&mMissingFilesMutex);
        mMissingResourceFiles.clear();
    }
    removeStaleTemporaries();
    const ProjectCollections &c = *mCollections;
    // One step for each resource file and two more: the game icon, counted in saveGameIcon, and
    // the step after the resource files. Three images and two sounds give 7.
    setProcessFileMax(fileRecordCount(c.imageList) + fileRecordCount(c.movieList) + fileRecordCount(c.bgmList)
                      + fileRecordCount(c.seList) + fileRecordCount(c.voiceList) + fileRecordCount(c.animOnlyList)
                      + fileRecordCount(c.pluginList) + 2);
    setProcessFileCount(0);
    // The order of the three matters: the icon and the resources are copied into the folders that
    // the first call makes. Evaluation stops at the first one that fails.
    if (!makeProjectFolders() || !saveGameIcon() || !saveResourceFiles()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    // This call sets its own maximum and starts counting from 0 again, so the progress runs
    // through twice in a full save: once for the resource files and once for the project data.
    if (!saveProjectWithProjectJsonFilePath(getProjectPath() + "/data/project.json", QVariantMap())) {
        setError(tr("Failed to save the project"));
        return false;
    }
    // Deletions wait until the new data is safely written, and spare what the project still names.
    QSet<QString> inUse;
    addFilenames(mCollections->imageList, &inUse);
    addFilenames(mCollections->movieList, &inUse);
    addFilenames(mCollections->bgmList, &inUse);
    addFilenames(mCollections->seList, &inUse);
    addFilenames(mCollections->voiceList, &inUse);
    addFilenames(mCollections->animOnlyList, &inUse);
    addPartFilenames(mCollections->animOnlyList, &inUse);
    addFilenames(mCollections->pluginList, &inUse);
    // The icon is a setting and no record, so none of the calls above has added it.
    inUse.insert(QDir::cleanPath(mGameIcon));
    // Files the project still names leave the queue here, for instance when an item was deleted
    // and the deletion undone. What remains in it is removed by the flush after the loop.
    for (const QString &queued : UndoRedo::getRemoveFilenames()) {
        if (isStillNamed(queued, inUse))
            UndoRedo::deleteRemoveFilename(queued);
    }
    UndoRedo::flushRemoveFilename();
    UndoRedo::resetSavedFilename();
    if (UndoRedo *undoRedo = UndoRedo::instance()) {
        // An edit made from now on must not merge into a step that was just saved: the saved index
        // would then point at a state that is no longer the one on disk.
        undoRedo->setUnmergeable();
        undoRedo->updateSavedIndex();
    }
    saveDigest();
    emit projectSaved();
    const QStringList missing = getMissingResourceFiles();
    // Missing resource files do not fail the save. Its data are already written at this point, and
    // the user is told which files could not be found.
    if (!missing.isEmpty())
        emit invokeAlertRequested(tr("The project was saved, but these files are missing:") + "\n" + missing.join("\n"));
    return true;
}

void ProjectData::removeStaleTemporaries()
{
    // The digests may be written from another thread meanwhile; their temporary is live then.
    QMutexLocker locker(&mDigestFileMutex);
    ProjectTemporaries::removeStale(getProjectPath(), QFileInfo(mProjectFilename).fileName());
}

QStringList ProjectData::getMissingResourceFiles() const
{
    // The list is copied while the lock is held, so the caller can read its copy at leisure even
    // if a save is adding names.
    QMutexLocker locker(&mMissingFilesMutex);
    return mMissingResourceFiles;
}

void ProjectData::addMissingResourceFile(const QString &path)
{
    qWarning() << kSource << "ProjectData::saveProject" << __LINE__ << "file not found" << path;
    // The name is made relative before the lock is taken, and the list then reads "img/a.png"
    // instead of the full path. A file used by several records appears once.
    const QString name = projectRelativePath(path);
    QMutexLocker locker(&mMissingFilesMutex);
    if (!mMissingResourceFiles.contains(name))
        mMissingResourceFiles.append(name);
}

void ProjectData::saveProjectAsync()
{
    qDebug() << kSource << "ProjectData::saveProjectAsync" << __LINE__;
    if (saveProject())
        emit finished();
}

bool ProjectData::makeProjectFolders() const
{
    // Folders that exist are left as they are, so the function can be called before each save. It
    // stops at the first folder that cannot be made, and those made before it remain.
    for (const char *name : { "data", "img", "audio", "movies", "animations", "plugins" }) {
        const QString folder = getProjectPath() + '/' + name;
        if (!QFileInfo(folder).isDir() && !DataSupport::mkdir(folder)) {
            qWarning() << kSource << "ProjectData::makeProjectFolders" << __LINE__
                       << QString("failed to create %1 directory.").arg(name);
            return false;
        }
    }
    return true;
}

// Brings the icon to img/gameIcon with its own suffix. If it is there already nothing is copied;
// if its file is gone it is noted as missing and the save goes on; otherwise it is copied and the
// setting follows. Only a failed copy fails the save, and the progress step is counted also
// without an icon.
bool ProjectData::saveGameIcon()
{
    if (!mGameIcon.isEmpty()) {
        const QString regular = getProjectPath() + "/img/gameIcon." + DataSupport::getSuffix(mGameIcon);
        if (mGameIcon != regular && !DataSupport::fileExists(mGameIcon)) {
            addMissingResourceFile(mGameIcon);
        } else if (mGameIcon != regular) {
            if (!DataSupport::copyFile(mGameIcon, regular))
                return false;
            // The copy has the same content, so its digest can be taken over from the source. This
            // needs the old path and therefore stands before the setting is changed.
            copyDigest(mGameIcon, regular);
            // Written straight to the member: setGameIcon could register an undo step and would
            // emit a signal, while a save only moves the file to its regular place.
            mGameIcon = regular;
        }
    }
    addProcessFileCount();
    return true;
}

bool ProjectData::saveResourceFiles()
{
    const ProjectCollections &c = *mCollections;
    // The table of copies is valid for one save. It is cleared here and again at the end, also
    // after a failure, so that a later save does not rely on copies from an earlier one.
    mSavedResourceCopies.clear();
    // The chain stops at the first collection that fails, and the particle images after it are
    // then not saved either.
    bool saved = saveRecords(c.imageList, this) && saveRecords(c.movieList, this)
            && saveRecords(c.bgmList, this) && saveRecords(c.seList, this) && saveRecords(c.voiceList, this)
            && saveRecords(c.animOnlyList, this) && saveRecords(c.pluginList, this);
    if (saved && !mCollections->animParticleImageList.saveFiles()) {
        qWarning() << kSource << "ProjectData::saveResourceFiles" << __LINE__ << "Failed to animParticleImageList.save()";
        saved = false;
    }
    mSavedResourceCopies.clear();
    return saved;
}

// Writes the project data to the given path and the project file to its usual place. The text is
// built and checked in memory first, so a failure up to that point leaves both files as they were.
// Each failing return sets the error, because the asynchronous form reports nothing else.
bool ProjectData::saveProjectWithProjectJsonFilePath(const QString &path, const QVariantMap &options)
{
    setError(QString());
    setProcessFileMax(ProjectJsonWriter::kProgressSteps);
    setProcessFileCount(0);
    // saveProject has tested this already, but the function is also reached directly, through its
    // asynchronous form.
    if (mProjectFilename.isEmpty()) {
        setError(tr("Failed to save the project") + ": " + tr("no project is open"));
        return false;
    }
    // The project data go into the project folder, or into the undo service's private
    // temporary folder (a game build's copy), and nowhere else.
    if (!isDataWriterTarget(QDir::cleanPath(QFileInfo(path).absoluteFilePath()))) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "refused outside the project" << path;
        setError(tr("Failed to save the project"));
        return false;
    }
    // Needed again here for calls that do not come through saveProject; when the folders exist it
    // costs only the checks.
    if (!makeProjectFolders()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    // The script engine belongs to the interface thread; a background save had the
    // plug-ins refreshed there before it started.
    if (QThread::currentThread() == thread())
        updatePluginInternalJson();

    // The records are read as they stand now, so the plug-ins' own data had to be copied into them
    // before this line.
    const QByteArray text = ProjectJsonWriter(this, options).writeUtf8();
    qDebug() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "indent";
    // The text is checked before anything is replaced: a bad document never reaches the disk.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "Bad json"
                   << parseError.errorString() << parseError.offset;
        setError(tr("Failed to save the project"));
        return false;
    }
    const bool indented = DataSupport::getBool(options, "indented", true);
    // The indented form is written from the parsed document, whose objects list their members
    // sorted by key. With "indented" set to false the writer's own text goes out byte for byte, in
    // the writer's order.
    const QByteArray bytes = indented ? document.toJson(QJsonDocument::Indented) : text;
    addProcessFileCount();
    qDebug() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "jsonStr ready";
    if (!writeFile(path, bytes)) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "Failed to write" << path;
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    // The project file follows the data, so it is not written for data that failed to reach the
    // disk.
    if (!writeProjectFile()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    SystemService::updateRecentByCurrentProject();
    // Sets the count to the maximum outright, so the progress ends at 1 whatever number of steps
    // was counted on the way.
    setProcessFileCount(ProjectJsonWriter::kProgressSteps);
    return true;
}

bool ProjectData::isDataWriterTarget(const QString &path) const
{
    const UndoRedo *undoRedo = UndoRedo::instance();
    const QString temporary = undoRedo && undoRedo->isTemporaryDirAvailable()
            ? QDir::cleanPath(QFileInfo(undoRedo->getTemporaryDirPath()).absoluteFilePath())
            : QString();
    // The comparison is on plain text, so the path must arrive absolute and cleaned, as the caller
    // prepares it. The slash after each folder keeps a sibling out: /p/Foo2/x does not lie in
    // /p/Foo. Without an available temporary folder the project folder alone is accepted.
    return path.startsWith(getProjectPath() + '/') || (!temporary.isEmpty() && path.startsWith(temporary + '/'));
}

void ProjectData::saveProjectWithProjectJsonFilePathAsync(const QString &path, const QVariantMap &options)
{
    qDebug() << kSource << "ProjectData::saveProjectWithProjectJsonFilePathAsync" << __LINE__ << path;
    // As with loading, the signal is sent for success alone and a failure is left in the error
    // text.
    if (saveProjectWithProjectJsonFilePath(path, options))
        emit finished();
}

bool ProjectData::writeProjectFile()
{
    // This line of name and version is the whole content of the project file; the data themselves
    // are in data/project.json.
    const QByteArray text = QString("%1 %2").arg(kApplicationName, kFormatVersion).toUtf8();
    if (writeFile(mProjectFilename, text))
        return true;
    qWarning() << kSource << "ProjectData::writeProjectFile" << __LINE__ << "Failed to write" << mProjectFilename;
    return false;
}

bool ProjectData::removeDir(const QString &path)
{
    // The creation pages clear a half-made project with it: its folders go too, links as links.
    if (DataSupport::rmdir(path))
        return true;
    qWarning() << kSource << "ProjectData::removeDir" << __LINE__ << "Failed to remove" << path;
    return false;
}

namespace {

// A subRegion of -1 means that the region has none, and the link leaves the member out. A region
// of -1 marks the scene part, whose region depends on its owner and is filled in by getLinkJson.
struct LinkPlace {
    int region;
    int subRegion;
    const char *idMember;
};

// Where a link to an item of each kind leads, and the member that names the item.
const LinkPlace &linkPlace(int dataType)
{
    // The rows are addressed by the data type's number, so they must stay in the order of the
    // enumeration, and a new kind needs its row at the same place. There is no range check here;
    // the callers make it.
    static const LinkPlace kLinks[] = {
        { 0, -1, "sceneId" }, { 1, -1, "tilesetId" }, { 4, 0, "imageId" }, { 4, 1, "fontId" },
        { 4, 2, "textId" }, { 4, 3, "movieId" }, { 4, 4, "bgmId" }, { 4, 5, "seId" }, { 4, 6, "voiceId" },
        { 4, 7, "variableId" }, { 4, 8, "switchId" }, { 4, 9, "animOnlyId" }, { 3, -1, "objectId" },
        { 2, -1, "animationId" }, { -1, -1, "scenePartId" }, { 5, 11, "portalId" }, { 6, -1, "pluginId" },
    };
    return kLinks[dataType];
}

} // namespace

// Builds the link by which the shell returns to an item. The fourth row, a text with id 7, would
// come out of the third column as a member of its kind; for an image with id 7 the link is
// {"region": 4, "subRegion": 0, "imageId": 7, "refresh": true}. A type outside the range gives a
// link with "refresh" alone.
QString ProjectData::getLinkJson(int dataType, int id, const QVariantMap &options)
{
    QStringList members;
    auto add = [&members](const QString &key, const QVariant &value) {
        members.append(JsonWrapper::getJsonString(key) + ": " + JsonWrapper::getJsonString(value));
    };
    if (dataType >= 0 && dataType < DataTypeMax) {
        const LinkPlace &link = linkPlace(dataType);
        if (dataType == DataTypeScenePart) {
            // A part is reached through its owner. A scene takes precedence when both owners are
            // given, and with neither the link carries no region, just the part's id.
            if (options.contains("sceneId")) {
                add("region", 0);
                add("sceneId", options.value("sceneId").toInt());
            } else if (options.contains("objectId")) {
                add("region", 3);
                add("subRegion", 21);
                add("objectId", options.value("objectId").toInt());
            }
            if (options.contains("partType"))
                add("partType", options.value("partType").toInt());
        } else {
            add("region", link.region);
            if (link.subRegion >= 0)
                add("subRegion", link.subRegion);
            // Switches and variables may belong to an object, so their link names the owner too
            // when the caller knows it. Other kinds ignore this option.
            if ((dataType == DataTypeVariable || dataType == DataTypeSwitch) && options.contains("objectId"))
                add("objectId", options.value("objectId").toInt());
        }
        add(link.idMember, id);
    }
    add("refresh", true);
    return "{" + members.join(", ") + "}";
}

// Takes deleted items out of a link, so that it does not lead to something gone. Both forms are
// handled: the single member and the list. From "objectIdList": [3, 5], removing 5 leaves [3];
// removing both takes out the member itself. The rest of the link, such as its region, stays.
QString ProjectData::linkWithoutItems(const QString &jumpLink, int dataType, const QList<int> &ids)
{
    if (dataType < 0 || dataType >= DataTypeMax)
        return jumpLink;
    QJsonObject link = QJsonDocument::fromJson(jumpLink.toUtf8()).object();
    const QString single = linkPlace(dataType).idMember;
    const QString list = single + "List";
    bool changed = false;
    // The default of -1 keeps a value that is no number from being read as id 0.
    if (link.contains(single) && ids.contains(link.value(single).toInt(-1))) {
        link.remove(single);
        changed = true;
    }
    if (link.value(list).isArray()) {
        const QJsonArray named = link.value(list).toArray();
        QJsonArray kept;
        for (const QJsonValue &id : named) {
            if (!ids.contains(id.toInt(-1)))
                kept.append(id);
        }
        if (kept.size() != named.size()) {
            if (kept.isEmpty())
                link.remove(list);
            else
                link.insert(list, kept);
            changed = true;
        }
    }
    // An unaffected link is returned as the very text that came in. Only a changed one is written
    // anew, which may also alter the order of its members and its spacing.
    return changed ? QString::fromUtf8(QJsonDocument(link).toJson(QJsonDocument::Compact)) : jumpLink;
}

QString ProjectData::getLinkJson(const QVariantHash &members)
{
    // This form always leads to region 0 and asks for a refresh. Members of those names from the
    // caller are skipped, so that neither appears twice; the others come in the hash's own order,
    // which is not fixed.
    QStringList texts = { "\"region\": 0" };
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (it.key() != "region" && it.key() != "refresh")
            texts.append(JsonWrapper::getJsonString(it.key()) + ": " + JsonWrapper::getJsonString(it.value()));
    }
    texts.append("\"refresh\": true");
    return "{" + texts.join(", ") + "}";
}

// With no members given the link is {"region": 0, "refresh": true}. It is stored with the undo
// steps of the settings, so that undoing one leads back to their page.
QString ProjectData::settingsJumpLink()
{
    return getLinkJson(QVariantHash());
}

void ProjectData::jumpLinkJson(const QString &jumpLink)
{
    qDebug() << kSource << "ProjectData::jumpLinkJson" << __LINE__ << jumpLink;
    // Only remembered here; the next timer tick hands it to the shell. A second link that comes
    // before the tick replaces the first, so the last one wins.
    mPendingJumpLink = jumpLink;
}

// Queues a request for an animation picture, which deliverCaptureRequests passes to the shell at
// the next tick. Two requests are the same when all five numbers agree. Once the queue has been
// taken, the same picture can be requested again.
void ProjectData::captureIcon(int animationId, int motionId, int directionId, int frameId, int frame)
{
    {
        QMutexLocker locker(&mCaptureMutex);
        // Pictures are asked for on every redraw until they arrive: one request each is enough.
        const bool pending = std::any_of(mCaptureRequests.cbegin(), mCaptureRequests.cend(), [&](const CaptureRequest &r) {
            return r.animationId == animationId && r.motionId == motionId && r.directionId == directionId
                    && r.frameId == frameId && r.frame == frame;
        });
        if (pending)
            return;
        mCaptureRequests.append({ animationId, motionId, directionId, frameId, frame });
    }
}

void ProjectData::setKeyboardModifiers(int modifiers)
{
    if (modifiers == mKeyboardModifiers)
        return;
    mKeyboardModifiers = modifiers;
    emit keyboardModifiersChanged();
}

// Watches the application's events to keep the modifier state current without asking the window
// system. It consumes nothing itself: each event goes on to the base class, whose answer is
// returned.
bool ProjectData::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // A key event's modifiers include the change its own key makes.
        setKeyboardModifiers(static_cast<int>(static_cast<QKeyEvent *>(event)->modifiers()));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::HoverMove:
    case QEvent::Wheel:
        // Mouse events made inside the application may carry modifiers that say nothing about the
        // keyboard, so only those that come from the window system are believed.
        if (event->spontaneous())
            setKeyboardModifiers(static_cast<int>(static_cast<QInputEvent *>(event)->modifiers()));
        break;
    default:
        break;
    }
    return QQuickItem::eventFilter(watched, event);
}

void ProjectData::onTimerTimeout()
{
    if (!mPendingJumpLink.isEmpty()) {
        // Copied and cleared before the call: if the shell sets a new link while it handles this
        // one, the new one survives for the next tick. Without a shell the link is dropped.
        const QString jumpLink = mPendingJumpLink;
        mPendingJumpLink.clear();
        if (sApplicationMain)
            QMetaObject::invokeMethod(sApplicationMain, "jumpLinkJson", Q_ARG(QVariant, jumpLink));
    }
    deliverCaptureRequests();
}

void ProjectData::deliverCaptureRequests()
{
    // Taken under the lock, delivered outside it: the shell may capture again while it draws.
    QList<CaptureRequest> requests;
    {
        QMutexLocker locker(&mCaptureMutex);
        // The swap leaves the member empty, so requests that come in during the delivery wait for
        // the next tick.
        requests.swap(mCaptureRequests);
    }
    // The requests have been taken out by now, so without a shell they are dropped rather than
    // piling up. A view that still lacks its picture can ask again.
    if (!sApplicationMain)
        return;
    for (const CaptureRequest &r : qAsConst(requests)) {
        QVariant result;
        // Motion and direction are passed twice, first together with the cell on the time line and
        // then with the frame id. The order must match the parameters of the shell's function,
        // since the call is resolved by name and count at run time.
        QMetaObject::invokeMethod(sApplicationMain, "captureAnimationImage2", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, r.animationId), Q_ARG(QVariant, r.motionId),
                                  Q_ARG(QVariant, r.directionId), Q_ARG(QVariant, r.frame), Q_ARG(QVariant, r.motionId),
                                  Q_ARG(QVariant, r.directionId), Q_ARG(QVariant, r.frameId), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, 0));
    }
}

QVariant ProjectData::getGameInformationDataValue(const QString &property) const
{
    return mCollections->gameInformationData.getValue(property);
}

void ProjectData::setGameInformationDataValue(const QString &property, const QVariant &value)
{
    mCollections->gameInformationData.setValue(property, value);
}

QVariant ProjectData::getSoundSettingDataValue(const QString &property) const
{
    return mCollections->soundSettingData.getValue(property);
}

void ProjectData::setSoundSettingDataValue(const QString &property, const QVariant &value)
{
    mCollections->soundSettingData.setValue(property, value);
}

QVariant ProjectData::getPlayerCharacterDataValue(int player, const QString &key) const
{
    return mCollections->playerCharacterData.getValue(player, key);
}

void ProjectData::setPlayerCharacterDataValue(int player, const QString &key, const QVariant &value)
{
    mCollections->playerCharacterData.setValue(player, key, value);
}

// Answers from the table while its entry is current and otherwise has the digest recorded anew.
// That second way also writes the digest file, so this getter can touch the disk.
QByteArray ProjectData::getDigest(const QString &path)
{
    qDebug() << kSource << "ProjectData::getDigest" << __LINE__ << path;
    const QByteArray digest = mCollections->digestTable.current(path);
    return digest.isEmpty() ? recordDigest(path, QByteArray()) : digest;
}

bool ProjectData::updateDigest(const QString &path, const QByteArray &bytes)
{
    // True means that a digest was obtained. Whether the digest file could be written does not
    // show in the result.
    return !recordDigest(path, bytes).isEmpty();
}

QByteArray ProjectData::recordDigest(const QString &path, const QByteArray &bytes)
{
    qDebug() << kSource << "ProjectData::updateDigest" << __LINE__ << path;
    const QByteArray digest = mCollections->digestTable.update(path, bytes);
    if (!digest.isEmpty())
        saveDigest();
    return digest;
}

bool ProjectData::removeDigest(const QString &path)
{
    qDebug() << kSource << "ProjectData::removeDigest" << __LINE__ << path;
    // Having nothing to remove counts as success, and the file is written only when an entry has
    // really gone.
    return !mCollections->digestTable.remove(path) || saveDigest();
}

// Gives a copied file the digest of its source without reading the copy. It changes the table
// only; the digest file is written by a later saveDigest, as at the end of saveProject.
bool ProjectData::copyDigest(const QString &srcPath, const QString &copyPath)
{
    const QByteArray digest = getDigest(srcPath);
    if (digest.isEmpty())
        return false;
    mCollections->digestTable.insertCopy(copyPath, srcPath, digest);
    return true;
}

bool ProjectData::saveDigest()
{
    qDebug() << kSource << "ProjectData::saveDigest" << __LINE__;
    // Asset exchange saves from its own thread: one writer at a time, each with the table as
    // it stands when it writes, so that an older text never replaces a newer one.
    QMutexLocker locker(&mDigestFileMutex);
    // Without an open project there is no folder the table belongs to.
    if (mProjectFilename.isEmpty())
        return false;
    return writeFile(getProjectPath() + "/data/digest.json", mCollections->digestTable.toJson());
}

// Picks one of an object's own lists through a pointer to member, so variables, switches and
// physics parts share one lookup. Null means that the object does not exist; an object with an
// empty list gives a valid pointer.
template<class T>
TreeDataTemplate<T> *ProjectData::objectCollection(int objectId, TreeDataTemplate<T> ObjectData::*list)
{
    ObjectData *object = mCollections->objectList.getData(objectId);
    return object ? &(object->*list) : nullptr;
}

// The first parameter is never read. It only selects the overload, so that template code can ask
// for a collection by record type with a null pointer of that type. The kinds listed here have one
// list for the whole project and ignore the key too.
TreeDataTemplate<SceneData> *ProjectData::treeData(SceneData *, const QVariant &) { return &mCollections->sceneList; }
TreeDataTemplate<TilesetData> *ProjectData::treeData(TilesetData *, const QVariant &) { return &mCollections->tilesetList; }
TreeDataTemplate<ImageData> *ProjectData::treeData(ImageData *, const QVariant &) { return &mCollections->imageList; }
TreeDataTemplate<FontData> *ProjectData::treeData(FontData *, const QVariant &) { return &mCollections->fontList; }
TreeDataTemplate<TextData> *ProjectData::treeData(TextData *, const QVariant &) { return &mCollections->textList; }
TreeDataTemplate<MovieData> *ProjectData::treeData(MovieData *, const QVariant &) { return &mCollections->movieList; }
TreeDataTemplate<BgmData> *ProjectData::treeData(BgmData *, const QVariant &) { return &mCollections->bgmList; }
TreeDataTemplate<SeData> *ProjectData::treeData(SeData *, const QVariant &) { return &mCollections->seList; }
TreeDataTemplate<VoiceData> *ProjectData::treeData(VoiceData *, const QVariant &) { return &mCollections->voiceList; }
TreeDataTemplate<AnimOnlyData> *ProjectData::treeData(AnimOnlyData *, const QVariant &) { return &mCollections->animOnlyList; }
TreeDataTemplate<ObjectData> *ProjectData::treeData(ObjectData *, const QVariant &) { return &mCollections->objectList; }
TreeDataTemplate<AnimationData> *ProjectData::treeData(AnimationData *, const QVariant &) { return &mCollections->animationList; }
TreeDataTemplate<TransitionPortalData> *ProjectData::treeData(TransitionPortalData *, const QVariant &) { return &mCollections->transitionPortalList; }
TreeDataTemplate<PluginData> *ProjectData::treeData(PluginData *, const QVariant &) { return &mCollections->pluginList; }

// The key is the id of the owner. Zero, a negative id or a key that is no number gives the common
// list; an object that does not exist gives the stand-by list. The result is thus never null, but
// what is put into the stand-by list belongs to no object.
TreeDataTemplate<VariableData> *ProjectData::treeData(VariableData *, const QVariant &key)
{
    const int objectId = key.toInt();
    if (objectId <= 0)
        return &mCollections->variableList;
    TreeDataTemplate<VariableData> *list = objectCollection(objectId, &ObjectData::variableList);
    return list ? list : &mCollections->standByVariableList;
}

// Follows the rule for variables, with the switch lists.
TreeDataTemplate<SwitchData> *ProjectData::treeData(SwitchData *, const QVariant &key)
{
    const int objectId = key.toInt();
    if (objectId <= 0)
        return &mCollections->switchList;
    TreeDataTemplate<SwitchData> *list = objectCollection(objectId, &ObjectData::switchList);
    return list ? list : &mCollections->standBySwitchList;
}

// The key is a pair of a flag and an id: [true, 5] means the parts of scene 5, [false, 5] the
// physics parts of object 5. Any other shape gives null. A missing owner gives the stand-by list
// of its kind, so a well-formed key always has an answer.
TreeDataTemplate<ScenePartData> *ProjectData::treeData(ScenePartData *, const QVariant &key)
{
    const QVariantList pair = key.toList();
    if (pair.count() != 2) {
        qWarning() << kSource << "ProjectData::treeData" << __LINE__ << "sceneId/objectId not specified" << key;
        return nullptr;
    }
    const bool isScene = pair[0].toBool();
    TreeDataTemplate<ScenePartData> *list = ownedParts(isScene, pair[1].toInt());
    if (list)
        return list;
    return isScene ? &mCollections->standByScenePartList : &mCollections->standByPhysicsPartList;
}

// The strict counterpart of treeData: a missing owner gives null instead of a stand-by list.
// Writers use it so that a value is not stored where no scene or object would keep it.
TreeDataTemplate<ScenePartData> *ProjectData::ownedParts(bool isScene, int ownerId)
{
    if (!isScene)
        return objectCollection(ownerId, &ObjectData::physicsPartList);
    SceneData *scene = mCollections->sceneList.getData(ownerId);
    return scene ? &scene->scenePartList : nullptr;
}

namespace {

template<class List>
List *ownedCollection(List *list, const List *standBy)
{
    // Turns the stand-by list back into null, so that a caller can tell a missing owner from an
    // owner with an empty list.
    return list == standBy ? nullptr : list;
}

template<class List>
List *warnIfNoObject(List *list, const QVariant &key)
{
    if (!list)
        qWarning() << kSource << "ProjectData::ownerTreeData" << __LINE__ << "objectData not found" << key.toInt();
    return list;
}

} // namespace

TreeDataTemplate<VariableData> *ProjectData::existingTreeData(VariableData *kind, const QVariant &key)
{
    return ownedCollection(treeData(kind, key), &mCollections->standByVariableList);
}

TreeDataTemplate<SwitchData> *ProjectData::existingTreeData(SwitchData *kind, const QVariant &key)
{
    return ownedCollection(treeData(kind, key), &mCollections->standBySwitchList);
}

// Both stand-by lists are filtered out one after the other, so the kind of owner in the key need
// not be looked at. A null from a malformed key passes through unchanged.
TreeDataTemplate<ScenePartData> *ProjectData::existingTreeData(ScenePartData *kind, const QVariant &key)
{
    TreeDataTemplate<ScenePartData> *list = treeData(kind, key);
    return ownedCollection(ownedCollection(list, &mCollections->standByPhysicsPartList),
                           &mCollections->standByScenePartList);
}

TreeDataTemplate<VariableData> *ProjectData::ownerTreeData(VariableData *kind, const QVariant &key)
{
    // Same answer as existingTreeData, with a log entry when the owner is missing. Use the other
    // one where a missing owner is expected.
    return warnIfNoObject(existingTreeData(kind, key), key);
}

TreeDataTemplate<SwitchData> *ProjectData::ownerTreeData(SwitchData *kind, const QVariant &key)
{
    return warnIfNoObject(existingTreeData(kind, key), key);
}

TreeDataTemplate<ScenePartData> *ProjectData::ownerTreeData(ScenePartData *kind, const QVariant &key)
{
    TreeDataTemplate<ScenePartData> *list = existingTreeData(kind, key);
    const QVariantList pair = key.toList();
    // A key without an owner pair has been refused by treeData already.
    if (list || pair.count() != 2)
        return list;
    const int ownerId = pair[1].toInt();
    if (!pair[0].toBool())
        return warnIfNoObject(list, ownerId);
    // No scene chosen yet (the part lists before a scene is picked) is no fault.
    if (ownerId >= 0)
        qWarning() << kSource << "ProjectData::ownerTreeData" << __LINE__ << "sceneData not found" << ownerId;
    return nullptr;
}

TreeDataTemplate<VariableData> *ProjectData::creationCollection(VariableData *kind, const QVariant &key)
{
    // Differs from treeData for negative keys alone: those go to the stand-by list here, while
    // treeData would give the common list. A key of 0 still means the common list.
    return key.toInt() < 0 ? &mCollections->standByVariableList : treeData(kind, key);
}

TreeDataTemplate<SwitchData> *ProjectData::creationCollection(SwitchData *kind, const QVariant &key)
{
    return key.toInt() < 0 ? &mCollections->standBySwitchList : treeData(kind, key);
}

QString ProjectData::getValidScenePartName(bool isScene, int ownerId, const QString &name)
{
    // The name a part is given or renamed to: a missing owner's part takes none.
    const TreeDataTemplate<ScenePartData> *parts =
            ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId });
    return parts ? parts->getValidName(name) : QString();
}

// Puts the owner's parts in the order their priorities ask for. The current list is copied and
// sorted, and the new order is set only if it differs, so a call that changes nothing ends without
// an edit to the order.
void ProjectData::applyScenePartPriority(bool isScene, int ownerId)
{
    TreeDataTemplate<ScenePartData> *parts = ownerTreeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, ownerId });
    if (!parts)
        return;
    // The placed instances make their copies of the layout again, in whatever order it ends.
    if (!isScene)
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(ownerId);
    // In a top-view game, parts of one priority stand in front of those above them.
    QHash<const ScenePartData *, double> heights;
    if (isScene && mGameType == 1) {
        // The heights are read once before sorting, since the comparison runs many times. In other
        // cases the hash stays empty and value() gives 0 for both sides, which leaves the priority
        // as the only criterion.
        for (const ScenePartData *part : qAsConst(parts->items))
            heights.insert(part, part->getSceneY(isScene, ownerId));
    }
    QList<ScenePartData *> sorted = parts->items;
    // Stable, so parts equal in priority and height keep their present order. Parts A, B and C
    // with priorities 1, 1, 0 and heights 50, 20, 90 end as C, B, A: C has the lowest priority,
    // and B lies above A.
    std::stable_sort(sorted.begin(), sorted.end(), [&heights](const ScenePartData *a, const ScenePartData *b) {
        if (a->dispPriority != b->dispPriority)
            return a->dispPriority < b->dispPriority;
        return heights.value(a) < heights.value(b);
    });
    if (sorted == parts->items)
        return;
    QList<int> ids;
    for (const ScenePartData *part : sorted)
        ids.append(part->getId());
    ScenePartData::setDispOrderIdList(isScene, ownerId, ids);
}

namespace {

// The distance of a spring's two ends as they lie now, in metres; 0 for other parts.
QVariant springLengthOnLayout(TreeDataTemplate<ScenePartData> &parts, const ScenePartData &part)
{
    if (part.partType != Gui::PartTypePhysics || part.physics.type != Gui::PhysicsTypeSpring)
        return 0;
    const PhysicsSpringData &spring = part.physics.spring;
    // Each end is described by a part, a sub-part and an offset. Both are turned into positions in
    // the scene first, so ends on different parts can be compared.
    const QPointF first = SubPartGeometry::getScenePos(parts, spring.intField("connectId1"),
                                                       spring.intField("connectSubId1"), spring.intField("connectX1"),
                                                       spring.intField("connectY1"));
    const QPointF second = SubPartGeometry::getScenePos(parts, spring.intField("connectId2"),
                                                        spring.intField("connectSubId2"), spring.intField("connectX2"),
                                                        spring.intField("connectY2"));
    return QLineF(first, second).length() / Gui::DotsPerMeter;
}

} // namespace

// A few names are worked out here from the part and its surroundings; the others go to the part's
// own getValue. The key built here is well formed, so treeData does not return null and the list
// needs no test.
QVariant ProjectData::getScenePartDataValue(bool isScene, int id, int scenePartId, const QString &name)
{
    TreeDataTemplate<ScenePartData> *parts = treeData(static_cast<ScenePartData *>(nullptr), QVariantList { isScene, id });
    const ScenePartData *part = parts->getData(scenePartId);
    if (name == "folder")
        return parts->isFolderOrAbsent(scenePartId);
    // A missing scene, object or part answers as a default part would.
    if (!part)
        return name == "initialCamera" ? QVariant(false)
                : name == "lengthOnLayout" ? QVariant(0)
                : name == "objectSingleId" ? QVariant(QString()) : ScenePartData().getValue(name);
    // True only if the scene has exactly one camera and this part is it. With two cameras neither
    // is the initial one, and in an object's layout there is none.
    if (name == "initialCamera") {
        const auto isCamera = [](const ScenePartData *p) {
            return p->partType == Gui::PartTypeOthers && p->others.othersType == Gui::OthersTypeCamera;
        };
        return isScene && isCamera(part) && std::count_if(parts->items.cbegin(), parts->items.cend(), isCamera) == 1;
    }
    if (name == "lengthOnLayout")
        return springLengthOnLayout(*parts, *part);
    if (name == "objectSingleId") {
        const SceneData *scene = isScene ? mCollections->sceneList.getData(id) : nullptr;
        if (!scene || part->partType != Gui::PartTypeObject)
            return QString();
        return scene->getObjectSingleId(part->sceneObject.objectId());
    }
    return part->getValue(name);
}


// Names may carry prefixes: "#width" also brings mass or density in line, "*x" first prepares a
// move of the part, and a plain name just sets the value. The preparation runs before the value is
// set, the balancing after it, as each depends on the old or the new state.
void ProjectData::setScenePartDataValue(bool isScene, int id, int scenePartId, const QString &name,
                                        const QVariant &value)
{
    // A part of a missing scene or object is not written where nothing keeps it; the editor may
    // still name a part the user just removed, which is no fault.
    TreeDataTemplate<ScenePartData> *parts = ownedParts(isScene, id);
    ScenePartData *part = parts ? parts->getData(scenePartId) : nullptr;
    if (!part)
        return;
    // The instance becomes its object's single target in the scene.
    if (name == "objectSingleId") {
        SceneData *scene = isScene ? mCollections->sceneList.getData(id) : nullptr;
        if (scene && part->partType == Gui::PartTypeObject)
            scene->updateObjectSingleId(part->sceneObject.objectId(), value.toInt());
        return;
    }
    // "#" keeps a body's mass and density in step with the value; "*" moves or turns the part.
    const bool coupled = name.startsWith('#');
    // The prefixes are taken off in a fixed order, "#" before "*". "#*x" is read as both with the
    // property x, while in "*#x" the "#" would remain part of the property's name.
    const QString unbalanced = coupled ? name.mid(1) : name;
    const bool joined = unbalanced.startsWith('*');
    const QString property = joined ? unbalanced.mid(1) : unbalanced;
    // Runs while the part still has its old value. A false answer drops the change altogether:
    // neither the value nor the physics caches are touched.
    if (joined && !ScenePartJoinMove(*parts, isScene, id).prepareMove(*part, property, value))
        return;
    part->setValue(isScene, id, property, value);
    // The instances' copies of an object's layout no longer match it.
    if (!isScene)
        ScenePhysicsUpkeep::clearSceneObjectPhysicsPartHash(id);
    if (!coupled || part->partType != Gui::PartTypePhysics)
        return;
    // Density is the fixed side when the size or the density changes, so the mass is recomputed; a
    // new mass recomputes the density instead. Doing it after setValue makes the calculation see
    // the new number.
    if (property == "density" || property == "width" || property == "height")
        part->physics.updateMass(isScene, id, scenePartId);
    else if (property == "mass")
        part->physics.updateDensity(isScene, id, scenePartId);
}

// Finds the course of a part, checking scene, part, part kind and course type in that order; the
// first check that fails gives the text of the warning. The result points into the part, so it is
// valid only as long as the part exists.
SceneCourseData *ProjectData::sceneCourse(int sceneId, int scenePartId, const char *caller)
{
    SceneData *scene = mCollections->sceneList.getData(sceneId);
    ScenePartData *part = scene ? scene->scenePartList.getData(scenePartId) : nullptr;
    const int othersType = part ? part->others.othersType : -1;
    // The range test relies on the course types standing side by side in the enumeration, from the
    // line to the circle. A new course type has to be placed between them to be accepted.
    const char *missing = !scene ? "sceneData not found"
            : !part ? "scenePartData not found"
            : part->partType != Gui::PartTypeOthers ? "PartOthers not found"
            : othersType < Gui::OthersTypeLineCourse || othersType > Gui::OthersTypeCircleCourse ? "Course not found"
            : nullptr;
    if (missing) {
        qWarning() << kSource << caller << missing << sceneId << scenePartId;
        return nullptr;
    }
    return &part->others.course;
}

QVariant ProjectData::getSceneCoursePointDataValue(int sceneId, int scenePartId, int pointId, const QString &name)
{
    SceneCourseData *course = sceneCourse(sceneId, scenePartId, "ProjectData::getSceneCoursePointDataValue");
    SceneCourseData::CoursePointData *point = course ? course->findCoursePointById(pointId) : nullptr;
    // A missing course or point reads as 0, a number, so that a field bound to it shows a value.
    return point ? point->getValue(name) : QVariant(0);
}

void ProjectData::setSceneCoursePointDataValue(int sceneId, int scenePartId, int pointId, const QString &name,
                                               const QVariant &value)
{
    SceneCourseData *course = sceneCourse(sceneId, scenePartId, "ProjectData::setSceneCoursePointDataValue");
    // sceneCourse has already logged a missing course, so the warning below is for the one
    // remaining case: the course exists and the point does not.
    if (SceneCourseData::CoursePointData *point = course ? course->findCoursePointById(pointId) : nullptr)
        point->setValue(sceneId, scenePartId, name, value);
    else if (course)
        qWarning() << kSource << "ProjectData::setSceneCoursePointDataValue" << "pointData not found" << pointId;
}

namespace {

// Values of one type, lists element by element; QVariant's own equality, which is fuzzy for
// doubles, or doubles to the last digit.
bool variantsEqual(const QVariant &a, const QVariant &b, bool exactDoubles)
{
    // The types are compared first: the integer 1 and the double 1.0 count as different here,
    // though QVariant's own comparison can convert between numbers. Lists nested in lists are held
    // to the same rule, as each element comes through here again.
    if (a.userType() != b.userType())
        return false;
    if (exactDoubles && a.userType() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    if (a.userType() != QMetaType::QVariantList)
        return a == b;
    const QVariantList listA = a.toList();
    const QVariantList listB = b.toList();
    if (listA.size() != listB.size())
        return false;
    for (int i = 0; i < listA.size(); i++) {
        if (!variantsEqual(listA[i], listB[i], exactDoubles))
            return false;
    }
    return true;
}

} // namespace

bool ProjectData::isVariantEqual(const QVariant &a, const QVariant &b)
{
    return variantsEqual(a, b, false);
}

bool ProjectData::isVariantIdentical(const QVariant &a, const QVariant &b)
{
    // Tells 0.1 + 0.2 from 0.3, two doubles that differ in the last digits and that isVariantEqual
    // takes as equal.
    return variantsEqual(a, b, true);
}

QString ProjectData::getImageTreeJson(bool includeDefault) const
{
    QString text = "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n";
    if (includeDefault) {
        text += QString("{ \"id\": -1, \"name\": %1, \"folder\": false }").arg(JsonWrapper::getJsonString(tr("Default")));
        // The comma is added only when images follow. With an empty image list it would stand
        // before the closing bracket and make the text invalid JSON.
        if (!mCollections->imageList.root.children.isEmpty())
            text += ", ";
    }
    TreeItem<ImageData>::appendJson(mCollections->imageList.root.children, QVariantMap(), ", ", &text);
    return text + "] }";
}

QString ProjectData::getLangCodeByLanguage(int language)
{
    for (const LanguageRow &row : kLanguages) {
        if (row.index == language)
            return row.code;
    }
    qDebug() << kSource << "ProjectData::getLangCodeByLanguage" << __LINE__ << "unknown" << language;
    // The fallback agrees with getLanguageByLangCode, whose answer for an unknown code is 0, the
    // number of en_US.
    return "en_US";
}

int ProjectData::getLanguageByLangCode(const QString &langCode)
{
    // An exact match is sought through the whole table first, so that "zh_CN" gives 6 although
    // another zh row stands before it. Only then does the language part decide: "en_GB" gives 0,
    // and "zh_HK" gives 7 because the zh_TW row comes first.
    for (const LanguageRow &row : kLanguages) {
        if (langCode == row.code) {
            qDebug() << kSource << "ProjectData::getLanguageByLangCode" << __LINE__ << langCode << row.index;
            return row.index;
        }
    }
    for (const LanguageRow &row : kLanguages) {
        if (languagePart(langCode) == languagePart(row.code)) {
            qDebug() << kSource << "ProjectData::getLanguageByLangCode" << __LINE__ << "by language" << langCode;
            return row.index;
        }
    }
    qDebug() << kSource << "ProjectData::getLanguageByLangCode" << __LINE__ << "unknown" << langCode;
    return 0;
}

QString ProjectData::getGameTypeName(int gameType)
{
    switch (gameType) {
    case GameTypeSideView: return tr("Side-view action");
    case GameTypeTopView: return tr("Top-view action");
    default: return QString();
    }
}

QVariant ProjectData::getDamageAttributeList()
{
    static const char *const kNames[] = {
        QT_TR_NOOP("Fire"), QT_TR_NOOP("Water"), QT_TR_NOOP("Earth"), QT_TR_NOOP("Air"),
        QT_TR_NOOP("Thunder"), QT_TR_NOOP("Ice"), QT_TR_NOOP("Light"), QT_TR_NOOP("Darkness"),
    };
    QVariantList list;
    // Each entry is a pair of number and translated name, with the numbers starting at 1: [1,
    // Fire] up to [8, Darkness]. The explicit QVariant keeps the pairs from being flattened into
    // the list.
    for (int i = 0; i < static_cast<int>(std::size(kNames)); i++)
        list.append(QVariant(QVariantList { i + 1, tr(kNames[i]) }));
    return list;
}

QStringList ProjectData::getDirectionInputTypeNameList()
{
    return { tr("Up-Down-Left-Right"), tr("Left stick"), tr("Right stick") };
}

QString ProjectData::getCandidateName(const QString &projectBasePath)
{
    // Takes the lowest free number, gaps included: beside Project1 and Project3 the result is
    // Project2. A plain file of that name counts as taken as well. Nothing is created, so the name
    // is free only as of this check.
    for (int n = 1;; n++) {
        const QString name = QString("Project%1").arg(n);
        if (!QFileInfo::exists(projectBasePath + '/' + name))
            return name;
    }
}

QString ProjectData::getGlobalObjectName() const
{
    return QString("%1 %2").arg(getProjectName(), tr(" Common"));
}

QString ProjectData::getFilterEffectLabel(const QString &filterEffectJson)
{
    // An empty text means that there is no effect and gives an empty label, the same as a text
    // from which no effect can be made.
    if (filterEffectJson.isEmpty())
        return QString();
    const std::unique_ptr<FilterEffect> effect(FilterEffect::fromJson(JsonWrapper(filterEffectJson)));
    return effect ? effect->getLabel() : QString();
}

// Maps setting names to members, with one table for each stored type; the table in which a name
// stands decides how setProjectSetting converts the value. A new plain setting needs its entry
// here to be reachable by name, and thus by the undo commands and setters.
const ProjectData::SettingTables &ProjectData::settingTables()
{
    static const SettingTables tables = {
        { { "gameIcon", &ProjectData::mGameIcon },
          { "gameIconSrcFilename", &ProjectData::mGameIconSrcFilename } },
        { { "gameType", &ProjectData::mGameType },
          { "playerCount", &ProjectData::mPlayerCount },
          { "tileWidth", &ProjectData::mTileWidth },
          { "tileHeight", &ProjectData::mTileHeight },
          { "screenWidth", &ProjectData::mScreenWidth },
          { "screenHeight", &ProjectData::mScreenHeight },
          { "loadingSceneId", &ProjectData::mLoadingSceneId },
          { "screenSettings", &ProjectData::mScreenSettings },
          { "windowMagnification", &ProjectData::mWindowMagnification } },
        { { "magnifyWindow", &ProjectData::mMagnifyWindow },
          { "displayMenuBar", &ProjectData::mDisplayMenuBar },
          { "displayMousePointer", &ProjectData::mDisplayMousePointer } },
    };
    return tables;
}

// Reads a setting by name; the index matters for the two screen effect arrays only. An unknown
// name or an index out of range gives an invalid value, which changeProjectSetting takes as a
// refusal.
QVariant ProjectData::getProjectSetting(const QString &name, int index) const
{
    const SettingTables &tables = settingTables();
    if (tables.strings.contains(name))
        return this->*tables.strings.value(name);
    if (tables.ints.contains(name))
        return this->*tables.ints.value(name);
    if (tables.bools.contains(name))
        return this->*tables.bools.value(name);
    if (name == "screenEffectFlag" && isScreenEffectIndex(index))
        return mScreenEffectFlag[index];
    if (name == "screenEffectValue" && isScreenEffectIndex(index))
        return mScreenEffectValue[index];
    return QVariant();
}

// Only writes the member: no signal, no undo step and no comparison with the old value. Use
// changeProjectSetting for an edit, and call projectSettingApplied after it. False means that the
// name or the index is unknown.
bool ProjectData::setProjectSetting(const QString &name, const QVariant &value, int index)
{
    const SettingTables &tables = settingTables();
    if (tables.strings.contains(name))
        this->*tables.strings.value(name) = value.toString();
    else if (tables.ints.contains(name))
        this->*tables.ints.value(name) = value.toInt();
    else if (tables.bools.contains(name))
        this->*tables.bools.value(name) = value.toBool();
    else if (name == "screenEffectFlag" && isScreenEffectIndex(index))
        mScreenEffectFlag[index] = value.toBool();
    else if (name == "screenEffectValue" && isScreenEffectIndex(index))
        mScreenEffectValue[index] = value.toDouble();
    else
        return false;
    return true;
}

// The common path of the setters. It returns false when nothing is to be done, so that the caller
// emits signals for a real change only. Inside a transaction the change is registered as an undo
// command together with a link to the settings page; outside one the member is written directly
// and no step is made.
bool ProjectData::changeProjectSetting(const QString &name, const QVariant &value, int index)
{
    const QVariant current = getProjectSetting(name, index);
    if (!current.isValid() || current == value)
        return false;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        PropertyHash target("target", name);
        // The index is part of the target only for the array settings. Plain settings pass a
        // negative index and are identified by their name.
        if (index >= 0)
            target.insert("index", index);
        ModifyProjectDataCommand::Register(target, value, settingsJumpLink());
    } else {
        setProjectSetting(name, value, index);
    }
    return true;
}

// Tells the views about a setting after its member holds the new value. Names without a branch
// here, such as loadingSceneId or windowMagnification, emit nothing. The follow flag matters for
// the tile sizes alone, where scenes and tilesets are adapted along with the setting.
void ProjectData::projectSettingApplied(const QString &name, int index, bool follow)
{
    if (name == QLatin1String("gameIcon")) {
        emit gameIconChanged(mGameIcon);
    } else if (name == QLatin1String("gameType")) {
        emit gameTypeChanged();
    } else if (name == QLatin1String("tileWidth") || name == QLatin1String("tileHeight")) {
        const bool width = name == QLatin1String("tileWidth");
        // Scenes and tilesets take the new size before the signal goes out, so a view that redraws
        // on the signal finds them already adapted.
        if (follow)
            followTileSize(width);
        if (width)
            emit tileWidthChanged();
        else
            emit tileHeightChanged();
    } else if (name == QLatin1String("screenWidth")) {
        // Only setScreenWidthHeight, the settings dialog's, lets the scenes follow the size.
        emit screenWidthChanged();
        // The flip-screen size has its own signal, and it is emitted with the screen size so that
        // views bound to it read it again as well.
        emit flipScreenWidthChanged();
    } else if (name == QLatin1String("screenHeight")) {
        emit screenHeightChanged();
        emit flipScreenHeightChanged();
    } else if (name == QLatin1String("screenSettings")) {
        emit screenSettingsChanged();
    } else if (name == QLatin1String("displayMenuBar")) {
        emit displayMenuBarChanged();
    } else if (name == QLatin1String("displayMousePointer")) {
        emit displayMousePointerChanged();
    } else if (name == QLatin1String("screenEffectFlag")) {
        emit screenEffectFlagChanged(index);
    } else if (name == QLatin1String("screenEffectValue")) {
        emitScreenEffectValueChanged(index);
    }
}

// The pattern of the setters that follow: the setting is changed first, and the signals are sent
// only if the change took place. Setting the same value again is silent.
void ProjectData::setGameIcon(const QString &gameIcon)
{
    if (changeProjectSetting("gameIcon", gameIcon))
        projectSettingApplied("gameIcon");
}

void ProjectData::setGameIconSrcFilename(const QString &gameIconSrcFilename)
{
    changeProjectSetting("gameIconSrcFilename", gameIconSrcFilename);
}

// Replaces the icon from a file the user picked. Inside a transaction the undo command does the
// work; otherwise the file is copied into the project here, its digest is renewed and the setting
// is changed. The result is true or a text to show, so callers must test for true and not merely
// for a value.
QVariant ProjectData::updateGameIcon(const QString &gameIconFilename)
{
    qDebug() << kSource << "ProjectData::updateGameIcon" << __LINE__ << gameIconFilename;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        const QVariant result = ModifyProjectDataCommand::RegisterChangeGameIconImage(gameIconFilename, settingsJumpLink());
        emit gameIconChanged(mGameIcon);
        // True, or on a failure its text for the page to show: the icon stays as it was.
        return result;
    }
    // The icon names its copy only when there is one.
    const QString iconFilename = getProjectPath() + "/img/gameIcon." + DataSupport::getSuffix(gameIconFilename);
    // An icon of another suffix stays beside the new one: the setting's undo may name it again.
    if (!makeProjectFolders() || !DataSupport::copyFile(gameIconFilename, iconFilename))
        return QCoreApplication::translate("ImageData", "Failed to change gameIcon");
    // The picture under this path has just been overwritten, so the digest kept for it no longer
    // fits the content.
    updateDigest(iconFilename, QByteArray());
    setGameIcon(iconFilename);
    return true;
}

void ProjectData::setGameType(int gameType)
{
    if (changeProjectSetting("gameType", gameType))
        projectSettingApplied("gameType");
}

// Changes the count together with what depends on it: the common variable, then the start points,
// then the setting. The setting comes last and an equal value is dropped there, so while a project
// is being read the first two can be brought in line even though the count itself stays the same.
void ProjectData::setPlayerCount(int playerCount)
{
    // A project being read may hold a variable or start points out of step with its count,
    // which may also be the count of the project before it.
    if (playerCount == mPlayerCount && !RecordEdit::isReading())
        return;
    // The variable's edit is undoable even outside a page's transaction; the count joins its
    // step, so that one undo takes back both.
    RecordEdit edit("setPlayerCount");
    // The game reads the number of players from this common variable; both change together.
    if (VariableData *variable = mCollections->variableList.getData(kPlayerCountVariableId))
        variable->setValue(0, "initialValue", playerCount);
    else
        qWarning() << kSource << "ProjectData::setPlayerCount" << __LINE__ << "variableData not found" << kPlayerCountVariableId;
    // Start points lose the players the game no longer has.
    const int playerMask = (1 << qBound(0, playerCount, int(Gui::MaxPlayers))) - 1;
    // The mask has one bit for each player left: a count of 2 gives (1 << 2) - 1 = 3. A start
    // point for players 1 and 3 holds 5, and 5 & 3 leaves 1, so it remains a start point for
    // player 1.
    for (SceneData *scene : qAsConst(mCollections->sceneList.items)) {
        for (ScenePartData *part : qAsConst(scene->scenePartList.items)) {
            SceneObjectData &instance = part->sceneObject;
            if (part->partType == Gui::PartTypeObject && instance.isStartPoint()) {
                instance.setStartPointPlayerBit(scene->getId(), part->getId(),
                                                instance.intField("startPointPlayerBit") & playerMask);
            }
        }
    }
    changeProjectSetting("playerCount", playerCount);
}

void ProjectData::setTileWidth(int tileWidth)
{
    if (changeProjectSetting("tileWidth", tileWidth))
        projectSettingApplied("tileWidth");
}

void ProjectData::setTileHeight(int tileHeight)
{
    if (changeProjectSetting("tileHeight", tileHeight))
        projectSettingApplied("tileHeight");
}

// Expects the member to hold the new size already. The tilesets count their tiles anew for either
// direction, since their number of columns or rows depends on the tile size.
void ProjectData::followTileSize(bool width)
{
    for (SceneData *scene : qAsConst(mCollections->sceneList.items)) {
        if (width)
            scene->setTileWidth(mTileWidth);
        else
            scene->setTileHeight(mTileHeight);
    }
    for (TilesetData *tileset : qAsConst(mCollections->tilesetList.items))
        tileset->resetTileCount();
}

// The counterpart for the screen size. No size is passed on: each scene is only told which
// direction changed.
void ProjectData::followScreenSize(bool width)
{
    for (SceneData *scene : qAsConst(mCollections->sceneList.items)) {
        if (width)
            scene->onFlipScreenWidthChanged();
        else
            scene->onFlipScreenHeightChanged();
    }
}

void ProjectData::setScreenWidth(int screenWidth)
{
    if (changeProjectSetting("screenWidth", screenWidth))
        projectSettingApplied("screenWidth");
}

void ProjectData::setScreenHeight(int screenHeight)
{
    if (changeProjectSetting("screenHeight", screenHeight))
        projectSettingApplied("screenHeight");
}

// Sets both sizes before any scene is adapted, so that the scenes see the new width and the new
// height together and not one new beside one old. This is the way for the settings dialog; the
// single setters leave the scenes as they are.
void ProjectData::setScreenWidthHeight(int screenWidth, int screenHeight)
{
    const int oldWidth = mScreenWidth;
    const int oldHeight = mScreenHeight;
    if (changeProjectSetting("screenWidth", screenWidth))
        emit screenWidthChanged();
    if (changeProjectSetting("screenHeight", screenHeight))
        emit screenHeightChanged();
    // Decided by comparing the member with its earlier value: the scenes are adapted only for a
    // direction in which the size in force has changed.
    if (mScreenWidth != oldWidth) {
        followScreenSize(true);
        emit flipScreenWidthChanged();
    }
    if (mScreenHeight != oldHeight) {
        followScreenSize(false);
        emit flipScreenHeightChanged();
    }
}

void ProjectData::setLoadingSceneId(int sceneId)
{
    changeProjectSetting("loadingSceneId", sceneId);
}

void ProjectData::setScreenSettings(int screenSettings)
{
    if (changeProjectSetting("screenSettings", screenSettings))
        projectSettingApplied("screenSettings");
}

void ProjectData::setWindowMagnification(int value)
{
    changeProjectSetting("windowMagnification", value);
}

void ProjectData::setMagnifyWindow(bool value)
{
    changeProjectSetting("magnifyWindow", value);
}

void ProjectData::setDisplayMenuBar(bool display)
{
    if (changeProjectSetting("displayMenuBar", display))
        projectSettingApplied("displayMenuBar");
}

void ProjectData::setDisplayMousePointer(bool display)
{
    if (changeProjectSetting("displayMousePointer", display))
        projectSettingApplied("displayMousePointer");
}

bool ProjectData::getScreenEffectFlag(int index) const
{
    // An index out of range gives an invalid value, and that converts to false; the value getter
    // below gives 0 in the same way.
    return getProjectSetting("screenEffectFlag", index).toBool();
}

void ProjectData::setScreenEffectFlag(int index, bool flag)
{
    if (changeProjectSetting("screenEffectFlag", flag, index))
        projectSettingApplied("screenEffectFlag", index);
}

double ProjectData::getScreenEffectValue(int index) const
{
    return getProjectSetting("screenEffectValue", index).toDouble();
}

void ProjectData::setScreenEffectValue(int index, double value)
{
    if (changeProjectSetting("screenEffectValue", value, index))
        projectSettingApplied("screenEffectValue", index);
}

void ProjectData::emitScreenEffectValueChanged(int index)
{
    // The value signals are separate for each effect. An index other than the two named takes the
    // last branch; for the setter, changeProjectSetting has refused indices out of range before it
    // comes to this.
    switch (index) {
    case ScreenEffectAnalogTv: emit screenEffectAnalogTvChanged(); break;
    case ScreenEffectDefocus: emit screenEffectDefocusChanged(); break;
    default: emit screenEffectRetroGameMachineChanged(); break;
    }
}

PluginScriptEngine &ProjectData::pluginScriptEngine()
{
    // Created on first use. The constructor makes that first call, so later ones return the
    // existing engine.
    if (!mScriptEngine) {
        mScriptEngine = std::make_unique<PluginScriptEngine>();
        // The reporter is in place before initScript runs, so that errors from the start have
        // somewhere to go. The script objects are installed only when initScript says it has set
        // the engine up; the function initScript further down repeats these two steps.
        mScriptEngine->setErrorReporter(
                [this](int pluginId, const QJSValue &error) { reportPluginScriptError(pluginId, error); });
        if (mScriptEngine->initScript(scriptVersion()))
            installScriptObjects();
    }
    return *mScriptEngine;
}

void ProjectData::reportPluginScriptError(int pluginId, const QJSValue &error)
{
    // The message names the line, then the error's name and text, then the plug-in and the path of
    // its script. For an unknown plug-in the last two are left out. The script text goes along so
    // the page can show the line; it is empty when the file cannot be read.
    const int line = error.property("lineNumber").toInt();
    QString message = QString("Error at line %1\n%2: %3")
                              .arg(line)
                              .arg(error.property("name").toString(), error.property("message").toString());
    QString script;
    if (const PluginData *plugin = mCollections->pluginList.getData(pluginId)) {
        // The line is one of the script that ran: of a CoffeeScript plug-in, its compiled form.
        const QString ran = plugin->scriptFilename();
        message += QString("\n%1\n(%2)").arg(plugin->getName(), projectRelativePath(ran));
        QByteArray bytes;
        if (DataSupport::readFile(ran, bytes))
            script = QString::fromUtf8(bytes);
    }
    qWarning() << kSource << "ProjectData::reportPluginScriptError" << __LINE__ << pluginId << message;
    callApplicationMain("showPluginScriptError", { message, script, line });
}

// Holds no lock of its own: the engine is handed out as it is, and unlockScriptEngine only logs.
// Callers have to be on the thread the engine belongs to.
QJSEngine *ProjectData::lockAndGetScriptEngine()
{
    qDebug() << kSource << "ProjectData::lockAndGetScriptEngine" << __LINE__;
    return pluginScriptEngine().engine();
}

void ProjectData::unlockScriptEngine()
{
    qDebug() << kSource << "ProjectData::unlockScriptEngine" << __LINE__;
}

QString ProjectData::scriptVersion()
{
    return QString("%1 %2").arg(kApplicationName, kFormatVersion);
}

void ProjectData::initScript()
{
    if (pluginScriptEngine().initScript(scriptVersion()))
        installScriptObjects();
}

// Runs a plug-in's script and takes over what it declares. There are three outcomes: a load that
// yields the information as text stores it and adjusts the references; a failed load empties it; a
// load without such text leaves the earlier information as it was. The returned map carries
// "success" and, for an unknown id, the error and a line of -1.
QVariantMap ProjectData::loadPlugin(const QString &script, int pluginId)
{
    qDebug() << kSource << "ProjectData::loadPlugin" << __LINE__ << pluginId;
    PluginData *plugin = mCollections->pluginList.getData(pluginId);
    if (!plugin) {
        qWarning() << kSource << "ProjectData::loadPlugin" << __LINE__ << "pluginData not found" << pluginId;
        return { { "success", false }, { "error", tr("Plugin data not found.") }, { "line", -1 } };
    }
    const QVariantMap result = pluginScriptEngine().loadPlugin(script, pluginId, SystemService::getLocale(),
                                                               plugin->internalJson);
    // The declarations are asked for by a script query, which makes sense only after the plug-in
    // is loaded; otherwise an undefined value stands in and fails the string test.
    const QJSValue info = result.value("success").toBool()
                                  ? ScriptSupport::evaluateJavaScript(ScriptSupport::pluginInfoQuery(pluginId), pluginId)
                                  : QJSValue();
    if (info.isString()) {
        // The load's own refresh: an edit that loads records its own "pluginInfo" step.
        plugin->restorePluginInfo(PluginData::parsePluginInfo(info.toString()));
        adjustPluginReference(pluginId);
    } else if (!result.value("success").toBool()) {
        // A plug-in that did not load declares nothing.
        plugin->restorePluginInfo(PluginData::PluginInfo());
    }
    return result;
}

// References to plug-in commands and conditions are found in objects and scenes alike, so both are
// walked. checkPlugins passes -1 after its loop, instead of the id of one plug-in.
void ProjectData::adjustPluginReference(int pluginId)
{
    for (ObjectData *object : qAsConst(mCollections->objectList.items))
        object->adjustPluginReference(pluginId);
    for (SceneData *scene : qAsConst(mCollections->sceneList.items))
        scene->adjustPluginReference(pluginId);
}

void ProjectData::unloadPlugin(int pluginId)
{
    // The engine is told first and regardless of the record, so a plug-in whose record is already
    // gone is unloaded there too.
    pluginScriptEngine().unloadPlugin(pluginId);
    if (PluginData *plugin = mCollections->pluginList.getData(pluginId))
        plugin->restorePluginInfo(PluginData::PluginInfo());
}

// The four names handled here are answered from the information kept on the record, without
// calling the script. Everything else is passed to the engine. When the plug-in or the entry is
// missing, the name functions give a text that says so.
QVariant ProjectData::getPluginData(int pluginId, const QString &propertyName, const QVariant &extra)
{
    const PluginData *plugin = mCollections->pluginList.getData(pluginId);
    const int number = extra.toInt();
    auto nameOr = [](const PluginData::Entry *entry, const QString &lost) { return entry ? entry->name : lost; };
    if (propertyName == "actionCommandNameByIndex")
        return nameOr(plugin ? plugin->findPluginActionCommandByIndex(number) : nullptr, tr("Lost plugin command"));
    if (propertyName == "linkConditionNameByIndex")
        return nameOr(plugin ? plugin->findPluginLinkConditionByIndex(number) : nullptr, tr("Lost plugin condition"));
    if (propertyName == "actionCommandNameById")
        return nameOr(plugin ? plugin->findPluginActionCommandById(number) : nullptr, tr("Lost plugin command"));
    if (propertyName == "actionCommandAvailable")
        return plugin && plugin->findPluginActionCommandById(number);
    return pluginScriptEngine().get(pluginId, propertyName, extra);
}

// Copies the data the running scripts keep for themselves into their records, so that a save
// writes them. A disabled plug-in, or one for which the engine gives nothing, keeps the text it
// had. Call it on the engine's thread.
void ProjectData::updatePluginInternalJson()
{
    for (PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
        QString json;
        if (plugin->enabled && pluginScriptEngine().internalJson(plugin->getId(), &json))
            plugin->internalJson = json;
    }
}

void ProjectData::updatePluginSetting(int pluginId)
{
    const PluginData *plugin = mCollections->pluginList.getData(pluginId);
    if (!plugin) {
        qWarning() << kSource << "ProjectData::updatePluginSetting" << __LINE__ << "pluginData not found" << pluginId;
        return;
    }
    // The record's stored parameters are handed over as they are, so they must be changed on the
    // record before this call. A refusal by the script is only logged.
    const QString error = pluginScriptEngine().setParamValue(pluginId, plugin->paramValueJson);
    if (!error.isEmpty())
        qWarning() << kSource << "ProjectData::updatePluginSetting" << __LINE__ << error;
}

// Loads the enabled plug-ins one after the other: the file is read, checked and then run. One that
// fails at any of these steps is switched off, and its name is returned for the report. Since this
// runs the scripts, startPlugins and runPlugins call it only after the question of trust is
// settled.
QStringList ProjectData::checkPlugins()
{
    QStringList disabled;
    for (PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
        qDebug() << kSource << "ProjectData::checkPlugins" << __LINE__ << plugin->getId() << plugin->enabled << plugin->getName();
        if (!plugin->enabled)
            continue;
        const QString filename = plugin->scriptFilename();
        QByteArray bytes;
        bool loaded = false;
        if (!DataSupport::readFile(filename, bytes)) {
            qWarning() << kSource << "ProjectData::checkPlugins" << __LINE__ << "dataFile not found" << filename;
        } else {
            const QString script = QString::fromUtf8(bytes);
            // The script is checked before it is loaded, so a file with errors is reported with
            // its line and is not run.
            const QVariantMap valid = isValidPlugin(script, plugin->getId());
            if (!valid.value("success").toBool()) {
                qWarning() << kSource << "ProjectData::checkPlugins" << __LINE__ << plugin->getName()
                           << valid.value("error").toString() << "line" << valid.value("line").toInt();
            } else {
                const QVariantMap result = loadPlugin(script, plugin->getId());
                qDebug() << kSource << "ProjectData::checkPlugins" << __LINE__ << result;
                loaded = result.value("success").toBool();
            }
        }
        if (!loaded) {
            // Written directly to the record, without an undo step: the user did not make this
            // change, and undoing it would bring back a plug-in that does not load.
            plugin->enabled = false;
            disabled.append(plugin->getName());
            continue;
        }
        addProcessFileCount();
    }
    // Conditions of a plug-in that did not load, or no longer declares them, take the lost code.
    adjustPluginReference(-1);
    // Ids the load moved reach the parameters now that the plug-ins declare them.
    switchSupport().followPluginParameters();
    variableSupport().followPluginParameters();
    return disabled;
}

// The files that would really run: for a compiled plug-in scriptFilename names the compiled form,
// so that is also what gets digested for the trust record.
QStringList ProjectData::enabledPluginScripts() const
{
    QStringList scripts;
    for (const PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
        if (plugin->enabled)
            scripts.append(plugin->scriptFilename());
    }
    return scripts;
}

void ProjectData::setPluginsIdle(bool idle)
{
    if (idle == mPluginsIdle)
        return;
    // True means that there are plug-ins waiting for the user's word. runPlugins acts in this
    // state only, and the views can offer to start them.
    mPluginsIdle = idle;
    emit pluginsIdleChanged();
}

// Used both for checking trust and for recording it. The two must work on the same list, because a
// record with more or fewer files than the project has now does not match.
QStringList ProjectData::pluginFilesToTrust() const
{
    return enabledPluginScripts() + NativePluginList::paths(getProjectPath());
}

// Decides what happens to the plug-ins of a loaded project: Shift switches them off, trusted ones
// are loaded at once, and for others the user is asked while they stay idle. The returned text is
// a report to show; it is empty when nothing was switched off or when the answer is still awaited.
QString ProjectData::startPlugins()
{
    const QStringList scripts = enabledPluginScripts();
    // The state tracked from events is joined with a fresh query, so Shift counts if either of
    // them has seen it held.
    const int modifiers = mKeyboardModifiers | int(QGuiApplication::queryKeyboardModifiers());
    if (modifiers & Qt::ShiftModifier) {
        // Shift opens a project whose plug-ins stop it from working: they are switched off.
        for (PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
            plugin->enabled = false;
            addProcessFileCount();
        }
        if (!scripts.isEmpty()) {
            setPluginsIdle(false);
            // The load job's report, the same for a load on the caller's thread.
            return QCoreApplication::translate("ProjectDataWorker", "All plugins are disabled.");
        }
    } else {
        for (const PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
            qDebug() << kSource << "ProjectData::startPlugins" << __LINE__ << plugin->getId()
                     << (plugin->enabled ? "on" : "off") << plugin->getName();
            if (plugin->enabled)
                addProcessFileCount();
        }
    }
    const QStringList files = pluginFilesToTrust();
    // Waiting is assumed as soon as there is anything to trust, and the branch for trusted files
    // takes it back. If the function ends without an answer, the idle state is thus already right.
    setPluginsIdle(!files.isEmpty());
    if (files.isEmpty())
        return QString();
    if (PluginTrust::isTrusted(getProjectPath(), PluginTrust::digestsOf(files))) {
        setPluginsIdle(false);
        return disabledPluginsReport(checkPlugins());
    }
    // Without a window nobody can answer: the plug-ins stay idle.
    if (sApplicationMain) {
        // The question lists the enabled scripts by name and source file, then the native plug-ins
        // with their folder in front, which tells the two kinds apart. Nothing has been run up to
        // here.
        QStringList names;
        for (const PluginData *plugin : qAsConst(mCollections->pluginList.items)) {
            if (plugin->enabled)
                names.append(trustName(*plugin));
        }
        for (const QString &name : NativePluginList::names(getProjectPath()))
            names.append(NativePluginList::kFolder + name);
        emit pluginTrustRequested(names);
    }
    return QString();
}

QString ProjectData::disabledPluginsReport(const QStringList &names)
{
    return names.isEmpty() ? QString() : tr("Plugin(s) disabled: %1").arg(names.join(", "));
}

// Starts the waiting plug-ins once the user has agreed. The test at the top makes a second call
// harmless to the running ones: it does nothing. The idle state is ended before the scripts load,
// and plug-ins that fail are reported in an alert.
void ProjectData::runPlugins()
{
    if (!mPluginsIdle)
        return;
    // Records the files as they are now, so the next opening passes isTrusted without a question.
    // If the record cannot be written the plug-ins still run this time, and the question comes
    // again.
    PluginTrust::trust(getProjectPath(), PluginTrust::digestsOf(pluginFilesToTrust()));
    setPluginsIdle(false);
    const QString report = disabledPluginsReport(checkPlugins());
    if (!report.isEmpty())
        emit invokeAlertRequested(report);
}

void ProjectData::onPluginCheckRequested(QObject *requester)
{
    qDebug() << kSource << "ProjectData::onPluginCheckRequested" << __LINE__ << requester;
    const QString report = startPlugins();
    // The report goes back by method name, queued if the requester lives on another thread, so a
    // load job can wait for it there. It is sent even when empty, as the requester is waiting for
    // the answer and not for a failure.
    if (requester)
        QMetaObject::invokeMethod(requester, "pluginCheckFinished", Qt::AutoConnection, Q_ARG(QString, report));
}

void ProjectData::onInvokeAlertRequested(const QString &message)
{
    qDebug() << kSource << "ProjectData::onInvokeAlertRequested" << __LINE__ << message;
    // Two invalid values fill the remaining parameters of the shell's function.
    callApplicationMain("alert", { message, QVariant(), QVariant() });
}

QString ProjectData::getAnimParticleImageFilename(int id) const
{
    // Negative ids are passed to the list without a warning; only a non-negative id that is not in
    // it is logged as missing.
    if (id < 0 || mCollections->animParticleImageList.contains(id))
        return mCollections->animParticleImageList.getFilename(id);
    qWarning() << "cpp/ProjectData" << "ProjectData::getAnimParticleImageFilename" << "imageFilename not found" << id;
    return QString();
}

// --- tilesets and scenes

namespace {

// The lookup shared by the tile functions below. It returns null after the warning, so each caller
// still decides what a missing tileset means for it.
TilesetData *tilesetOrWarn(const TreeDataTemplate<TilesetData> &tilesets, int id, const char *function)
{
    TilesetData *tileset = tilesets.getData(id);
    if (!tileset)
        qWarning() << kSource << function << "tilesetData not found" << id;
    return tileset;
}

// Copying and pasting tiles use this one constant as the clipboard kind, so that the two cannot
// drift apart in spelling.
const char *const kTilePayload = "TilesetTile/BasicItemList";

} // namespace

void ProjectData::setTilesetDataValue(int id, const QString &propertyName, const QVariant &value)
{
    if (TilesetData *tileset = mCollections->tilesetList.getData(id))
        tileset->setValue(propertyName, value);
}

QVariant ProjectData::getTilesetTileValueMulti(int id, const QVariant &selection, const QString &propertyName) const
{
    if (const TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::getTilesetTileValueMulti"))
        return tileset->getTileValueMulti(selection, propertyName);
    // For a missing tileset the question goes to a default-built one, so the page gets that
    // tileset's answer for the selection.
    return TilesetData().getTileValueMulti(selection, propertyName);
}

void ProjectData::setTilesetTileValueMulti(int id, const QVariant &selection, const QString &propertyName,
                                           const QVariant &value)
{
    if (TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::setTilesetTileValueMulti"))
        tileset->setTileValueMulti(selection, propertyName, value);
}

void ProjectData::updateTilesetPluginSetting(int tilesetId, const QString &previousParam)
{
    const TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, tilesetId, "ProjectData::updateTilesetPluginSetting");
    // A negative plug-in id means that no plug-in looks after this tileset, so there is nobody to
    // tell.
    if (!tileset || tileset->pluginId() < 0)
        return;
    // The plug-in gets the parameters held before in the form of the current ones; a text that
    // does not read as such gives an empty value list.
    QString previous = AutoTileLayout::pluginParam(tilesetId, previousParam);
    if (!QJsonDocument::fromJson(previous.toUtf8()).isObject())
        previous = AutoTileLayout::pluginParam(tilesetId, QString());
    // The script receives the parameters of now and of before in the same form, so that it can
    // compare them. An error it returns is logged and does not take the change back.
    const QString error = pluginScriptEngine().tilesetParamChanged(
            tileset->pluginId(), AutoTileLayout::pluginParam(tilesetId, tileset->pluginParam()), previous);
    if (!error.isEmpty())
        qWarning() << kSource << "ProjectData::updateTilesetPluginSetting" << tilesetId << error;
}

// Puts the selected tiles on the clipboard as an array of blocks, one for each rectangle. A block
// holds its corners relative to the first rectangle, as text "left,top,right,bottom", and its
// tiles row by row. Rectangles that lie outside the grid contribute nothing.
void ProjectData::copyTilesetTileList(int id, const QList<int> &rectangles)
{
    const TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::copyTilesetTileList");
    if (!tileset)
        return;
    const QVariantList rects = TilesetData::rectangles(rectangles);
    if (rects.isEmpty()) {
        qWarning() << kSource << "ProjectData::copyTilesetTileList" << "data not sufficient" << rectangles;
        return;
    }
    // Blocks are placed relative to the first rectangle's top-left corner.
    const QVariantList first = rects.first().toList();
    // A rectangle may have been dragged in any direction, so its corners come in either order and
    // the smaller coordinate is sought each time.
    const int originX = qMin(first[0].toInt(), first[2].toInt());
    const int originY = qMin(first[1].toInt(), first[3].toInt());
    QJsonArray blocks;
    for (const QVariant &rect : rects) {
        const QVariantList c = rect.toList();
        const int x0 = qMin(c[0].toInt(), c[2].toInt()), x1 = qMax(c[0].toInt(), c[2].toInt());
        const int y0 = qMin(c[1].toInt(), c[3].toInt()), y1 = qMax(c[1].toInt(), c[3].toInt());
        QJsonArray tiles;
        // The loops are limited to the grid, so a selection that reaches beyond the edge copies
        // only the tiles that exist.
        for (int y = qMax(0, y0); y <= qMin(y1, tileset->vertTileCount() - 1); y++) {
            for (int x = qMax(0, x0); x <= qMin(x1, tileset->horzTileCount() - 1); x++)
                tiles.append(QJsonDocument::fromJson(tileset->tileOrDefault(x, y).toJson(true, false).toUtf8()).object());
        }
        if (tiles.isEmpty())
            continue;
        // The corners are cut to the grid exactly as in the loops, because pasting derives each
        // tile's place from them. With a first rectangle from (2,1) to (3,2) the key is "0,0,1,1"
        // for four tiles; a second one at (5,1) becomes "3,0,3,0".
        const QString key = QString("%1,%2,%3,%4").arg(qMax(0, x0) - originX).arg(qMax(0, y0) - originY)
                                    .arg(qMin(x1, tileset->horzTileCount() - 1) - originX)
                                    .arg(qMin(y1, tileset->vertTileCount() - 1) - originY);
        blocks.append(QJsonObject { { "key", key }, { "tileDataList", tiles } });
    }
    setMimeData(kTilePayload, QJsonDocument(blocks).toJson(QJsonDocument::Compact));
}

// Lays the copied blocks out from the given cell and returns the areas they cover as a flat list,
// four numbers for each block, cut to the grid. Tiles that would land outside are skipped. An
// empty result also stands for a missing tileset, a short origin or a clipboard without tiles.
QList<int> ProjectData::pasteTilesetTileList(int id, const QList<int> &origin)
{
    TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::pasteTilesetTileList");
    if (!tileset)
        return {};
    if (origin.size() < 2) {
        qWarning() << kSource << "ProjectData::pasteTilesetTileList" << "data not sufficient" << origin;
        return {};
    }
    const QJsonDocument payload = QJsonDocument::fromJson(getMimeData(kTilePayload));
    if (!payload.isArray())
        return {};
    const int horz = tileset->horzTileCount();
    const int vert = tileset->vertTileCount();
    QList<int> pasted;
    for (const QJsonValue &blockValue : payload.array()) {
        const QJsonObject block = blockValue.toObject();
        const QStringList key = block.value("key").toString().split(',');
        const QJsonArray tiles = block.value("tileDataList").toArray();
        // A block whose key has not exactly four numbers is passed over; the other blocks are
        // still pasted.
        if (key.size() != 4)
            continue;
        const int left = origin[0] + key[0].toInt(), top = origin[1] + key[1].toInt();
        const int right = origin[0] + key[2].toInt(), bottom = origin[1] + key[3].toInt();
        // The reported area is cut to the grid: in a grid 10 wide, columns 8 to 11 are reported as
        // 8 to 9.
        const int clampedLeft = qBound(0, left, horz - 1), clampedRight = qBound(0, right, horz - 1);
        const int clampedTop = qBound(0, top, vert - 1), clampedBottom = qBound(0, bottom, vert - 1);
        // The unclamped corners are tested as well, since clamping alone would turn an area wholly
        // outside into one at the edge: in a grid 10 wide, columns 12 to 13 would become 9 to 9.
        if (horz > 0 && vert > 0 && clampedLeft <= clampedRight && clampedTop <= clampedBottom && right >= 0
            && bottom >= 0 && left < horz && top < vert)
            pasted << clampedLeft << clampedTop << clampedRight << clampedBottom;
        // Each cell takes the next element; the walk ends with the elements.
        int element = 0;
        for (int y = top; y <= bottom && element < tiles.size(); y++) {
            for (int x = left; x <= right && element < tiles.size(); x++, element++) {
                // Skipping a cell still advances to the next element, because the step is in the
                // loop header. Tiles cut off at the edge thus do not shift the ones after them.
                if (!tileset->isInGrid(x, y))
                    continue;
                std::unique_ptr<TileData> tile(TileData::fromJson(JsonWrapper(tiles.at(element)), x, y));
                if (tile)
                    tileset->copyTileDataDetail({ x, y }, *tile, TileData::GroupBasic);
            }
        }
    }
    return pasted;
}

int ProjectData::clearTilesetSelectionArea(int id, const QList<int> &rectangles, int detailTabIndex)
{
    TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::clearTilesetSelectionArea");
    // The tab index says which group of the tiles' values is cleared. A missing tileset counts as
    // nothing cleared.
    return tileset ? tileset->clearTileDataDetail(rectangles, detailTabIndex) : 0;
}

QVariantList ProjectData::getTilesetTileDeleteableInfo(int id, const QList<int> &rectangles) const
{
    // One flag for each group of tile values. A flag becomes true as soon as one selected tile
    // differs from the default in that group, which means that clearing the group would change
    // something.
    QVariantList groups { false, false, false };
    const TilesetData *tileset = tilesetOrWarn(mCollections->tilesetList, id, "ProjectData::getTilesetTileDeleteableInfo");
    if (!tileset)
        return groups;
    // The tiles the clearing would clear: an auto tile's cells stand for their back tiles.
    const QVariantList selection = tileset->getSelectionListForBackTile(TilesetData::rectangles(rectangles));
    for (const TilesetData::TilePos &pos : TilesetData::selectedTiles(selection)) {
        const TileData *tile = tileset->findTileData(pos.first, pos.second);
        // A cell without a stored tile ends the loop at once: it has nothing but defaults, so
        // there is nothing to clear.
        for (int group = 0; tile && group < groups.size(); group++) {
            if (!tile->isDefault(group))
                groups[group] = true;
        }
    }
    return groups;
}

void ProjectData::setSceneDataValue(int id, const QString &propertyName, const QVariant &value)
{
    SceneData *scene = mCollections->sceneList.getData(id);
    if (!scene) {
        qWarning() << kSource << "ProjectData::setSceneDataValue" << "SceneData not found" << id;
        return;
    }
    // An unknown scene and a refused value are logged separately, so the log tells which of the
    // two stopped the change.
    if (!scene->setValue(propertyName, value))
        qWarning() << kSource << "ProjectData::setSceneDataValue" << "invalid property value" << propertyName;
}

void ProjectData::addSceneLayer(int sceneId)
{
    if (SceneData *scene = mCollections->sceneList.getData(sceneId))
        scene->addLayer();
    else
        qWarning() << kSource << "ProjectData::addSceneLayer" << "SceneData not found" << sceneId;
}

void ProjectData::removeSceneLayer(int sceneId, int layerId)
{
    if (SceneData *scene = mCollections->sceneList.getData(sceneId))
        scene->removeLayer(layerId);
    else
        qWarning() << kSource << "ProjectData::removeSceneLayer" << "SceneData not found" << sceneId;
}

QString ProjectData::getSceneLayerName(int sceneId, int layerIndex) const
{
    const SceneData *scene = mCollections->sceneList.getData(sceneId);
    // With a scene, any index is put to the scene itself. Without one only the negative indices
    // have an answer, as they name system layers that do not depend on a scene.
    if (layerIndex < 0 || scene)
        return scene ? scene->getLayerName(layerIndex) : getSystemLayerName(layerIndex);
    return QString();
}

QStringList ProjectData::getSceneLayerNameList(int sceneId) const
{
    QStringList names;
    // Without a scene: the layer places of the scene with the most layers, by their ordinals.
    if (sceneId < 0) {
        const int kMenuSceneId = 99999999;
        int count = 0;
        // The scene with this one id is left out of the count, so its layers do not lengthen the
        // list.
        for (const SceneData *scene : mCollections->sceneList.items) {
            if (scene->getId() != kMenuSceneId)
                count = std::max(count, int(scene->layerList.size()));
        }
        static const char *const ordinals[] = { "%1st layer", "%1nd layer", "%1rd layer" };
        for (int i = 0; i < count; i++)
            names.append(tr(i % 10 < 3 ? ordinals[i % 10] : "%1th layer").arg(i + 1));
        return names;
    }
    if (const SceneData *scene = mCollections->sceneList.getData(sceneId))
        return scene->getLayerNameList();
    qWarning() << kSource << "ProjectData::getSceneLayerNameList" << "SceneData not found" << sceneId;
    return names;
}

int ProjectData::getSceneLayerId(int sceneId, int layerIndex) const
{
    const SceneData *scene = mCollections->sceneList.getData(sceneId);
    // Translates a position into the layer's lasting id. A missing scene and a position outside
    // the list both give -1, so the list is not read out of bounds.
    return scene && layerIndex >= 0 && layerIndex < scene->layerList.size() ? scene->layerList[layerIndex]->id : -1;
}

bool ProjectData::isTilesetFolder(int tilesetId) const
{
    // find is not declared const, hence the cast; the node is only read. An id that is not in the
    // tree counts as no folder.
    const TreeItem<TilesetData> *node = const_cast<TreeItem<TilesetData> &>(mCollections->tilesetList.root).find(tilesetId);
    return node && node->folder;
}

// Tells whether anything depends on the tile size, so that a page can know it before the size is
// changed. The tilesets are asked first, then the scenes, and the first hit ends the search.
bool ProjectData::isTileSizeRefer() const
{
    for (const TilesetData *tileset : mCollections->tilesetList.items) {
        if (tileset->isTileSizeRefer())
            return true;
    }
    for (const SceneData *scene : mCollections->sceneList.items) {
        if (scene->isTileUsed())
            return true;
    }
    return false;
}

// Compiled here, where the record classes its properties name are complete.
#include "moc_ProjectData.cpp"
