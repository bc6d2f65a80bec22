#include "ProjectData.h"

#include "EditorLog.h"
#include "ModifyProjectDataCommand.h"
#include "ProjectJsonWriter.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectLoader.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "comm/WebSocket.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QMutexLocker>
#include <QSet>

#include <iterator>
#include <type_traits>

ProjectData *ProjectData::sInstance = nullptr;
QString ProjectData::sLogFilename;
QPointer<QObject> ProjectData::sApplicationMain;

const int ProjectData::kDefaultTileSize;
const char *const ProjectData::kProjectFileName = "Game.tslproject";
const char *const ProjectData::kApplicationName = "TESAL";
const char *const ProjectData::kFormatVersion = "0.8.0";

namespace {

const char *const kSource = "cpp/ProjectData";
const int kTimerInterval = 10;
// The common variable from which the game reads the number of players.
const int kPlayerCountVariableId = 6;

bool isScreenEffectIndex(int index)
{
    return index >= 0 && index < ProjectData::kScreenEffectCount;
}

// Records that put their files in place themselves when the project is saved.
template<class T, class = void>
struct HasSave : std::false_type {
};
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
bool saveRecords(const TreeDataTemplate<T> &collection, ProjectData *project)
{
    if constexpr (HasSave<T>::value) {
        for (T *record : collection.items) {
            if (!record->save()) {
                qWarning() << kSource << "ProjectData::saveProject" << __LINE__
                           << QString("Failed to %1->save()").arg(recordVariableName<T>()) << record->getId();
                return false;
            }
            project->addProcessFileCount();
        }
    }
    return true;
}

// The resource files the project names; none of them may be deleted by a save.
template<class T>
void addFilenames(const TreeDataTemplate<T> &collection, QSet<QString> *files)
{
    for (const T *record : collection.items)
        files->insert(QDir::cleanPath(record->getValue("filename").toString()));
}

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
    return code.section('_', 0, 0);
}

} // namespace

ProjectData::ProjectData(QQuickItem *parent)
    : QQuickItem(parent)
    , mProcessId(static_cast<quint32>(QCoreApplication::applicationPid()))
    , mFileWriter(&DataSupport::writeFile)
    , mSwitchSupport(this)
    , mVariableSupport(this)
{
    sInstance = this;
    forEachCollection([](auto &collection) { collection.root.folder = true; });
    connect(&mTimer, &QTimer::timeout, this, &ProjectData::onTimerTimeout);
    mTimer.start(kTimerInterval);
    connect(this, &ProjectData::pluginCheckRequested, this, &ProjectData::onPluginCheckRequested);
    connect(this, &ProjectData::invokeAlertRequested, this, &ProjectData::onInvokeAlertRequested);
}

ProjectData::~ProjectData()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *ProjectData::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    Q_UNUSED(engine)
    Q_UNUSED(scriptEngine)
    return sInstance ? sInstance : new ProjectData();
}

ProjectData *ProjectData::instance()
{
    return sInstance;
}

void ProjectData::setLogFilename(const QString &filename)
{
    sLogFilename = filename;
}

QString ProjectData::getLogRange(quint32 offset, quint32 count) const
{
    QFile file(sLogFilename);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return QString();
    // Only what the file holds: the read buffer is sized by the request.
    const qint64 available = qMax<qint64>(0, file.size() - file.pos());
    return QString::fromUtf8(file.read(qMin<qint64>(count, available)));
}

void ProjectData::endLogging()
{
    WebSocket *webSocket = WebSocket::instance();
    if (webSocket && webSocket->connectionCount() > 0)
        webSocket->sendTextMessage("{\"system\": [{\"bye\": null}]}");
    closeLogFile();
}

void ProjectData::setApplicationMain(QObject *applicationMain)
{
    sApplicationMain = applicationMain;
}

QObject *ProjectData::getApplicationMain()
{
    return sApplicationMain;
}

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
    if (mProjectFilename.isEmpty())
        return SystemService::getDefaultProjectBasePath();
    // Asked once per record by loads and saves: the folder is worked out once per project file.
    thread_local QString lastFilename;
    thread_local QString lastPath;
    if (mProjectFilename != lastFilename) {
        lastFilename = mProjectFilename;
        lastPath = QFileInfo(mProjectFilename).absolutePath();
    }
    return lastPath;
}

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

void ProjectData::setProjectFilename(const QString &filename)
{
    if (filename == mProjectFilename)
        return;
    const QString oldPath = mProjectFilename.isEmpty() ? QString() : getProjectPath();
    const QString oldName = getProjectName();
    mProjectFilename = filename;
    // An old project file name is never kept: the next save writes the current one.
    if (mProjectFilename.endsWith("zuvproject"))
        mProjectFilename = mProjectFilename.left(mProjectFilename.size() - 10) + "tslproject";
    const QString newPath = mProjectFilename.isEmpty() ? QString() : getProjectPath();
    mDigestTable.setProjectPath(newPath);
    if (!oldPath.isEmpty() && !newPath.isEmpty() && oldPath != newPath) {
        const QString oldPrefix = oldPath + '/';
        auto rebase = [&](QString &path) {
            if (path.startsWith(oldPrefix))
                path = newPath + path.mid(oldPath.size());
        };
        for (ImageData *record : mImageList.items)
            rebase(record->filename);
        for (MovieData *record : mMovieList.items)
            rebase(record->filename);
        for (SoundData *record : mBgmList.items)
            rebase(record->filename);
        for (SoundData *record : mSeList.items)
            rebase(record->filename);
        for (SoundData *record : mVoiceList.items)
            rebase(record->filename);
        for (AnimOnlyData *record : mAnimOnlyList.items)
            rebase(record->filename);
        for (PluginData *record : mPluginList.items)
            rebase(record->filename);
        for (QString &path : mAnimParticleImageFilenames)
            rebase(path);
        UndoRedo::changeRemoveFilenamePath(oldPath, newPath);
    }
    if (getProjectName() != oldName)
        emit projectNameChanged();
}

QString ProjectData::getProjectName() const
{
    return mProjectFilename.isEmpty() ? QString() : QFileInfo(getProjectPath()).fileName();
}

QString ProjectData::projectFilePath(const QString &filename) const
{
    if (filename.isEmpty() || DataSupport::isAbsolutePath(filename))
        return filename;
    return getProjectPath() + '/' + filename;
}

QString ProjectData::projectRelativePath(const QString &path) const
{
    const QString prefix = getProjectPath() + '/';
    return path.startsWith(prefix) ? path.mid(prefix.size()) : path;
}

void ProjectData::setModified(bool modified)
{
    if (mModified == modified)
        return;
    mModified = modified;
    emit modifiedChanged(modified);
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

void ProjectData::setProcessFileMax(int maximum)
{
    mProcessFileMax = maximum;
}

void ProjectData::setProcessFileCount(int count)
{
    if (mProcessFileCount == count)
        return;
    mProcessFileCount = count;
    // Counted once per record: the views hear of it only when the shown tenth of a percent moves.
    const int shown = mProcessFileMax > 0 ? static_cast<int>(qint64(count) * 1000 / mProcessFileMax) : count;
    if (shown == mProgressShown)
        return;
    mProgressShown = shown;
    QMetaObject::invokeMethod(this, &ProjectData::progressChanged, Qt::AutoConnection);
}

double ProjectData::getProgress() const
{
    return mProcessFileMax > 0 ? static_cast<double>(mProcessFileCount) / mProcessFileMax : 0.0;
}

bool ProjectData::loadProject(const QString &filename)
{
    setError(QString());
    unloadProject();
    ProjectLoader loader(this);
    if (loader.load(filename)) {
        if (UndoRedo *undoRedo = UndoRedo::instance())
            undoRedo->clear();
        setModified(false);
        setProjectLoaded(true);
        return true;
    }
    qWarning() << kSource << "ProjectData::loadProject" << __LINE__ << loader.error();
    unloadProject();
    setError(tr("Failed to load a project") + ": " + loader.error());
    return false;
}

void ProjectData::loadProjectAsync(const QString &filename)
{
    qDebug() << kSource << "ProjectData::loadProjectAsync" << __LINE__ << filename;
    if (loadProject(filename))
        emit finished();
}

void ProjectData::unloadProject()
{
    qDebug() << kSource << "ProjectData::unloadProject" << __LINE__;
    setProjectFilename(QString());
    setGameIcon(QString());
    setGameIconSrcFilename(QString());
    mGameInformationData.clear();
    mTransitionFlowData.clear();
    for (KeptJson &setting : mKeptSettings)
        setting = KeptJson();
    mKeptMembers = KeptJson();
    for (const TilesetData *tileset : qAsConst(mTilesetList.items))
        emit tilesetDataDeleted(tileset->getId());
    for (const PluginData *plugin : qAsConst(mPluginList.items))
        unloadPlugin(plugin->getId());
    // Trees are emptied too: nodes whose records are gone would name nothing.
    forEachCollection([](auto &collection) {
        collection.clear();
        collection.root.children.clear();
    });
    mAnimParticleImageFilenames.clear();
    mVariableSupport.clear();
    mSwitchSupport.clear();
    setTileWidth(24);
    setTileHeight(24);
    setScreenWidth(640);
    setScreenHeight(480);
    setLoadingSceneId(-1);
    // Back to a new project's count without touching variables: the next load compares against it.
    mPlayerCount = 1;
    mDigestTable.clear();
    setProjectLoaded(false);
    if (UndoRedo *undoRedo = UndoRedo::instance())
        undoRedo->clear();
    setModified(false);
}

void ProjectData::setFileWriter(FileWriter writer)
{
    mFileWriter = writer ? std::move(writer) : FileWriter(&DataSupport::writeFile);
}

bool ProjectData::writeFile(const QString &path, const QByteArray &bytes)
{
    return mFileWriter(path, bytes);
}

bool ProjectData::saveProject()
{
    if (!mProjectLoaded || mProjectFilename.isEmpty()) {
        qWarning() << kSource << "ProjectData::saveProject" << __LINE__ << "no project is open";
        setError(tr("Failed to save the project") + ": " + tr("no project is open"));
        return false;
    }
    setError(QString());
    setProcessFileMax(mImageList.items.size() + mMovieList.items.size() + mBgmList.items.size()
                      + mSeList.items.size() + mVoiceList.items.size() + mAnimOnlyList.items.size()
                      + mPluginList.items.size() + 2);
    setProcessFileCount(0);
    if (!makeProjectFolders() || !saveGameIcon() || !saveResourceFiles()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    if (!saveProjectWithProjectJsonFilePath(getProjectPath() + "/data/project.json", QVariantMap())) {
        setError(tr("Failed to save the project"));
        return false;
    }
    // Deletions wait until the new data is safely written, and spare what the project still names.
    QSet<QString> inUse;
    addFilenames(mImageList, &inUse);
    addFilenames(mMovieList, &inUse);
    addFilenames(mBgmList, &inUse);
    addFilenames(mSeList, &inUse);
    addFilenames(mVoiceList, &inUse);
    addFilenames(mAnimOnlyList, &inUse);
    addFilenames(mPluginList, &inUse);
    inUse.insert(QDir::cleanPath(mGameIcon));
    for (const QString &queued : UndoRedo::getRemoveFilenames()) {
        if (inUse.contains(QDir::cleanPath(queued)))
            UndoRedo::deleteRemoveFilename(queued);
    }
    UndoRedo::flushRemoveFilename();
    UndoRedo::resetSavedFilename();
    if (UndoRedo *undoRedo = UndoRedo::instance()) {
        undoRedo->setUnmergeable();
        undoRedo->updateSavedIndex();
    }
    saveDigest();
    emit projectSaved();
    return true;
}

void ProjectData::saveProjectAsync()
{
    qDebug() << kSource << "ProjectData::saveProjectAsync" << __LINE__;
    if (saveProject())
        emit finished();
}

bool ProjectData::makeProjectFolders() const
{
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

bool ProjectData::saveGameIcon()
{
    if (!mGameIcon.isEmpty()) {
        const QString regular = getProjectPath() + "/img/gameIcon." + DataSupport::getSuffix(mGameIcon);
        if (mGameIcon != regular) {
            if (!DataSupport::copyFile(mGameIcon, regular))
                return false;
            copyDigest(mGameIcon, regular);
            mGameIcon = regular;
        }
    }
    addProcessFileCount();
    return true;
}

bool ProjectData::saveResourceFiles()
{
    return saveRecords(mImageList, this) && saveRecords(mMovieList, this) && saveRecords(mBgmList, this)
            && saveRecords(mSeList, this) && saveRecords(mVoiceList, this) && saveRecords(mAnimOnlyList, this)
            && saveRecords(mPluginList, this);
}

bool ProjectData::saveProjectWithProjectJsonFilePath(const QString &path, const QVariantMap &options)
{
    setError(QString());
    setProcessFileMax(ProjectJsonWriter::kProgressSteps);
    setProcessFileCount(0);
    if (mProjectFilename.isEmpty()) {
        setError(tr("Failed to save the project") + ": " + tr("no project is open"));
        return false;
    }
    const QString projectPath = getProjectPath();
    // The project data go into the project folder and nowhere else.
    if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(projectPath + '/')) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "refused outside the project" << path;
        setError(tr("Failed to save the project"));
        return false;
    }
    if (!makeProjectFolders()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    updatePluginInternalJson();

    const QString text = ProjectJsonWriter(this, options).write();
    // The text is checked before anything is replaced: a bad document never reaches the disk.
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "Bad json"
                   << parseError.errorString() << parseError.offset;
        setError(tr("Failed to save the project"));
        return false;
    }
    const bool indented = DataSupport::getBool(options, "indented", true);
    const QByteArray bytes = indented ? document.toJson(QJsonDocument::Indented) : text.toUtf8();
    addProcessFileCount();
    if (!writeFile(path, bytes)) {
        qWarning() << kSource << "ProjectData::saveProjectWithProjectJsonFilePath" << __LINE__ << "Failed to write" << path;
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    if (!writeProjectFile()) {
        setError(tr("Failed to save the project"));
        return false;
    }
    addProcessFileCount();
    SystemService::updateRecentByCurrentProject();
    setProcessFileCount(ProjectJsonWriter::kProgressSteps);
    return true;
}

void ProjectData::saveProjectWithProjectJsonFilePathAsync(const QString &path, const QVariantMap &options)
{
    qDebug() << kSource << "ProjectData::saveProjectWithProjectJsonFilePathAsync" << __LINE__ << path;
    if (saveProjectWithProjectJsonFilePath(path, options))
        emit finished();
}

bool ProjectData::writeProjectFile()
{
    const QByteArray text = QString("%1 %2").arg(kApplicationName, kFormatVersion).toUtf8();
    if (writeFile(mProjectFilename, text))
        return true;
    qWarning() << kSource << "ProjectData::writeProjectFile" << __LINE__ << "Failed to write" << mProjectFilename;
    return false;
}

bool ProjectData::removeDir(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    QDir dir(path);
    const QStringList entries = dir.entryList(QStringList("*.*"), QDir::AllEntries | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry == "." || entry == "..")
            continue;
        if (!DataSupport::removeFile(dir.filePath(entry))) {
            qWarning() << kSource << "ProjectData::removeDir" << __LINE__ << "Failed to remove" << dir.filePath(entry);
            return false;
        }
    }
    if (!info.dir().rmdir(info.fileName())) {
        qWarning() << kSource << "ProjectData::removeDir" << __LINE__ << "Failed to rmdir" << path;
        return false;
    }
    return true;
}

QString ProjectData::getLinkJson(int dataType, int id, const QVariantMap &options)
{
    static const struct {
        int region;
        int subRegion;
        const char *idMember;
    } kLinks[] = {
        { 0, -1, "sceneId" }, { 1, -1, "tilesetId" }, { 4, 0, "imageId" }, { 4, 1, "fontId" },
        { 4, 2, "textId" }, { 4, 3, "movieId" }, { 4, 4, "bgmId" }, { 4, 5, "seId" }, { 4, 6, "voiceId" },
        { 4, 7, "variableId" }, { 4, 8, "switchId" }, { 4, 9, "animOnlyId" }, { 3, -1, "objectId" },
        { 2, -1, "animationId" }, { -1, -1, "scenePartId" }, { 5, 11, "portalId" }, { 6, -1, "pluginId" },
    };
    QStringList members;
    auto add = [&members](const QString &key, const QVariant &value) {
        members.append(JsonWrapper::getJsonString(key) + ": " + JsonWrapper::getJsonString(value));
    };
    if (dataType >= 0 && dataType < DataTypeMax) {
        const auto &link = kLinks[dataType];
        if (dataType == DataTypeScenePart) {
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
            if ((dataType == DataTypeVariable || dataType == DataTypeSwitch) && options.contains("objectId"))
                add("objectId", options.value("objectId").toInt());
        }
        add(link.idMember, id);
    }
    add("refresh", true);
    return "{" + members.join(", ") + "}";
}

QString ProjectData::getLinkJson(const QVariantHash &members)
{
    QStringList texts = { "\"region\": 0" };
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        if (it.key() != "region" && it.key() != "refresh")
            texts.append(JsonWrapper::getJsonString(it.key()) + ": " + JsonWrapper::getJsonString(it.value()));
    }
    texts.append("\"refresh\": true");
    return "{" + texts.join(", ") + "}";
}

QString ProjectData::settingsJumpLink()
{
    return getLinkJson(QVariantHash());
}

void ProjectData::jumpLinkJson(const QString &jumpLink)
{
    qDebug() << kSource << "ProjectData::jumpLinkJson" << __LINE__ << jumpLink;
    mPendingJumpLink = jumpLink;
}

void ProjectData::captureIcon(int animationId, int motionId, int directionId, int frameId, int frame)
{
    QMutexLocker locker(&mCaptureMutex);
    mCaptureRequests.append({ animationId, motionId, directionId, frameId, frame });
}

void ProjectData::onTimerTimeout()
{
    const int modifiers = static_cast<int>(QGuiApplication::queryKeyboardModifiers());
    if (modifiers != mKeyboardModifiers) {
        mKeyboardModifiers = modifiers;
        emit keyboardModifiersChanged();
    }
    if (!mPendingJumpLink.isEmpty()) {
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
        requests.swap(mCaptureRequests);
    }
    if (!sApplicationMain)
        return;
    for (const CaptureRequest &r : qAsConst(requests)) {
        QVariant result;
        QMetaObject::invokeMethod(sApplicationMain, "captureAnimationImage2", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, r.animationId), Q_ARG(QVariant, r.motionId),
                                  Q_ARG(QVariant, r.directionId), Q_ARG(QVariant, r.frame), Q_ARG(QVariant, r.motionId),
                                  Q_ARG(QVariant, r.directionId), Q_ARG(QVariant, r.frameId), Q_ARG(QVariant, QVariant()),
                                  Q_ARG(QVariant, 0));
    }
}

QVariant ProjectData::getGameInformationDataValue(const QString &property) const
{
    return mGameInformationData.getValue(property);
}

int ProjectData::getConnectionCount() const
{
    WebSocket *webSocket = WebSocket::instance();
    return webSocket ? webSocket->connectionCount() : 0;
}

void ProjectData::onConnectionCountChanged()
{
    emit connectionCountChanged();
}

QByteArray ProjectData::getDigest(const QString &path)
{
    qDebug() << kSource << "ProjectData::getDigest" << __LINE__ << path;
    bool computed = false;
    const QByteArray digest = mDigestTable.get(path, &computed);
    if (computed)
        saveDigest();
    return digest;
}

bool ProjectData::updateDigest(const QString &path, const QByteArray &bytes)
{
    qDebug() << kSource << "ProjectData::updateDigest" << __LINE__ << path;
    if (!mDigestTable.update(path, bytes))
        return false;
    saveDigest();
    return true;
}

bool ProjectData::removeDigest(const QString &path)
{
    qDebug() << kSource << "ProjectData::removeDigest" << __LINE__ << path;
    return !mDigestTable.remove(path) || saveDigest();
}

bool ProjectData::copyDigest(const QString &srcPath, const QString &copyPath)
{
    const QByteArray digest = getDigest(srcPath);
    if (digest.isEmpty())
        return false;
    mDigestTable.insertCopy(copyPath, digest);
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
    return writeFile(getProjectPath() + "/data/digest.json", mDigestTable.toJson());
}

template<class T>
TreeDataTemplate<T> *ProjectData::objectCollection(int objectId, TreeDataTemplate<T> ObjectData::*list)
{
    if (ObjectData *object = mObjectList.getData(objectId))
        return &(object->*list);
    qWarning() << kSource << "ProjectData::treeData" << __LINE__ << "objectData not found" << objectId;
    return nullptr;
}

TreeDataTemplate<SceneData> *ProjectData::treeData(SceneData *, const QVariant &) { return &mSceneList; }
TreeDataTemplate<TilesetData> *ProjectData::treeData(TilesetData *, const QVariant &) { return &mTilesetList; }
TreeDataTemplate<ImageData> *ProjectData::treeData(ImageData *, const QVariant &) { return &mImageList; }
TreeDataTemplate<FontData> *ProjectData::treeData(FontData *, const QVariant &) { return &mFontList; }
TreeDataTemplate<TextData> *ProjectData::treeData(TextData *, const QVariant &) { return &mTextList; }
TreeDataTemplate<MovieData> *ProjectData::treeData(MovieData *, const QVariant &) { return &mMovieList; }
TreeDataTemplate<BgmData> *ProjectData::treeData(BgmData *, const QVariant &) { return &mBgmList; }
TreeDataTemplate<SeData> *ProjectData::treeData(SeData *, const QVariant &) { return &mSeList; }
TreeDataTemplate<VoiceData> *ProjectData::treeData(VoiceData *, const QVariant &) { return &mVoiceList; }
TreeDataTemplate<AnimOnlyData> *ProjectData::treeData(AnimOnlyData *, const QVariant &) { return &mAnimOnlyList; }
TreeDataTemplate<ObjectData> *ProjectData::treeData(ObjectData *, const QVariant &) { return &mObjectList; }
TreeDataTemplate<AnimationData> *ProjectData::treeData(AnimationData *, const QVariant &) { return &mAnimationList; }
TreeDataTemplate<TransitionPortalData> *ProjectData::treeData(TransitionPortalData *, const QVariant &) { return &mTransitionPortalList; }
TreeDataTemplate<PluginData> *ProjectData::treeData(PluginData *, const QVariant &) { return &mPluginList; }

TreeDataTemplate<VariableData> *ProjectData::treeData(VariableData *, const QVariant &key)
{
    const int objectId = key.toInt();
    return objectId <= 0 ? &mVariableList : objectCollection(objectId, &ObjectData::variableList);
}

TreeDataTemplate<SwitchData> *ProjectData::treeData(SwitchData *, const QVariant &key)
{
    const int objectId = key.toInt();
    return objectId <= 0 ? &mSwitchList : objectCollection(objectId, &ObjectData::switchList);
}

TreeDataTemplate<ScenePartData> *ProjectData::treeData(ScenePartData *, const QVariant &key)
{
    const QVariantList pair = key.toList();
    if (pair.count() != 2) {
        qWarning() << kSource << "ProjectData::treeData" << __LINE__ << "no owner" << key;
        return nullptr;
    }
    const int ownerId = pair[1].toInt();
    if (!pair[0].toBool())
        return objectCollection(ownerId, &ObjectData::physicsPartList);
    if (SceneData *scene = mSceneList.getData(ownerId))
        return &scene->scenePartList;
    qWarning() << kSource << "ProjectData::treeData" << __LINE__ << "sceneData not found" << ownerId;
    return nullptr;
}

bool ProjectData::isVariantEqual(const QVariant &a, const QVariant &b)
{
    if (a.userType() != b.userType())
        return false;
    if (a.userType() != QMetaType::QVariantList)
        return a == b;
    const QVariantList listA = a.toList();
    const QVariantList listB = b.toList();
    if (listA.size() != listB.size())
        return false;
    for (int i = 0; i < listA.size(); i++) {
        if (!isVariantEqual(listA[i], listB[i]))
            return false;
    }
    return true;
}

QString ProjectData::getImageTreeJson(bool includeDefault) const
{
    QString text = "{ \"id\": -1, \"name\": \"root\", \"folder\": true, \"children\": [\n";
    if (includeDefault) {
        text += QString("{ \"id\": -1, \"name\": %1, \"folder\": false }").arg(JsonWrapper::getJsonString(tr("Default")));
        if (!mImageList.root.children.isEmpty())
            text += ", ";
    }
    TreeItem<ImageData>::appendJson(mImageList.root.children, QVariantMap(), ", ", &text);
    return text + "] }";
}

QString ProjectData::getLangCodeByLanguage(int language)
{
    for (const LanguageRow &row : kLanguages) {
        if (row.index == language)
            return row.code;
    }
    qDebug() << kSource << "ProjectData::getLangCodeByLanguage" << __LINE__ << "unknown" << language;
    return "en_US";
}

int ProjectData::getLanguageByLangCode(const QString &langCode)
{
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

bool ProjectData::changeProjectSetting(const QString &name, const QVariant &value, int index)
{
    const QVariant current = getProjectSetting(name, index);
    if (!current.isValid() || current == value)
        return false;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        PropertyHash target("target", name);
        if (index >= 0)
            target.insert("index", index);
        ModifyProjectDataCommand::Register(target, value, settingsJumpLink());
    } else {
        setProjectSetting(name, value, index);
    }
    return true;
}

void ProjectData::setGameIcon(const QString &gameIcon)
{
    if (changeProjectSetting("gameIcon", gameIcon))
        emit gameIconChanged(mGameIcon);
}

void ProjectData::setGameIconSrcFilename(const QString &gameIconSrcFilename)
{
    changeProjectSetting("gameIconSrcFilename", gameIconSrcFilename);
}

void ProjectData::updateGameIcon(const QString &gameIconFilename)
{
    qDebug() << kSource << "ProjectData::updateGameIcon" << __LINE__ << gameIconFilename;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        ModifyProjectDataCommand::RegisterChangeGameIconImage(gameIconFilename, settingsJumpLink());
        emit gameIconChanged(mGameIcon);
        return;
    }
    // The icon names its copy only when there is one.
    const QString iconFilename = getProjectPath() + "/img/gameIcon." + DataSupport::getSuffix(gameIconFilename);
    if (!makeProjectFolders() || !DataSupport::copyFile(gameIconFilename, iconFilename))
        return;
    updateDigest(iconFilename, QByteArray());
    setGameIcon(iconFilename);
}

void ProjectData::setGameType(int gameType)
{
    if (changeProjectSetting("gameType", gameType))
        emit gameTypeChanged();
}

void ProjectData::setPlayerCount(int playerCount)
{
    if (playerCount == mPlayerCount)
        return;
    // The variable's edit is undoable even outside a page's transaction; the count joins its
    // step, so that one undo takes back both.
    RecordEdit edit("setPlayerCount");
    // The game reads the number of players from this common variable; both change together.
    if (VariableData *variable = mVariableList.getData(kPlayerCountVariableId))
        variable->setValue(0, "initialValue", playerCount);
    else
        qWarning() << kSource << "ProjectData::setPlayerCount" << __LINE__ << "variableData not found" << kPlayerCountVariableId;
    changeProjectSetting("playerCount", playerCount);
}

void ProjectData::setTileWidth(int tileWidth)
{
    if (changeProjectSetting("tileWidth", tileWidth))
        emit tileWidthChanged();
}

void ProjectData::setTileHeight(int tileHeight)
{
    if (changeProjectSetting("tileHeight", tileHeight))
        emit tileHeightChanged();
}

void ProjectData::setScreenWidth(int screenWidth)
{
    if (changeProjectSetting("screenWidth", screenWidth)) {
        emit screenWidthChanged();
        emit flipScreenWidthChanged();
    }
}

void ProjectData::setScreenHeight(int screenHeight)
{
    if (changeProjectSetting("screenHeight", screenHeight)) {
        emit screenHeightChanged();
        emit flipScreenHeightChanged();
    }
}

void ProjectData::setScreenWidthHeight(int screenWidth, int screenHeight)
{
    const int oldWidth = mScreenWidth;
    const int oldHeight = mScreenHeight;
    if (changeProjectSetting("screenWidth", screenWidth))
        emit screenWidthChanged();
    if (changeProjectSetting("screenHeight", screenHeight))
        emit screenHeightChanged();
    if (mScreenWidth != oldWidth)
        emit flipScreenWidthChanged();
    if (mScreenHeight != oldHeight)
        emit flipScreenHeightChanged();
}

void ProjectData::setLoadingSceneId(int sceneId)
{
    changeProjectSetting("loadingSceneId", sceneId);
}

void ProjectData::setScreenSettings(int screenSettings)
{
    if (changeProjectSetting("screenSettings", screenSettings))
        emit screenSettingsChanged();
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
        emit displayMenuBarChanged();
}

void ProjectData::setDisplayMousePointer(bool display)
{
    if (changeProjectSetting("displayMousePointer", display))
        emit displayMousePointerChanged();
}

bool ProjectData::getScreenEffectFlag(int index) const
{
    return getProjectSetting("screenEffectFlag", index).toBool();
}

void ProjectData::setScreenEffectFlag(int index, bool flag)
{
    if (changeProjectSetting("screenEffectFlag", flag, index))
        emit screenEffectFlagChanged(index);
}

double ProjectData::getScreenEffectValue(int index) const
{
    return getProjectSetting("screenEffectValue", index).toDouble();
}

void ProjectData::setScreenEffectValue(int index, double value)
{
    if (changeProjectSetting("screenEffectValue", value, index))
        emitScreenEffectValueChanged(index);
}

void ProjectData::emitScreenEffectValueChanged(int index)
{
    switch (index) {
    case ScreenEffectAnalogTv: emit screenEffectAnalogTvChanged(); break;
    case ScreenEffectDefocus: emit screenEffectDefocusChanged(); break;
    default: emit screenEffectRetroGameMachineChanged(); break;
    }
}

PluginScriptEngine &ProjectData::pluginScriptEngine()
{
    if (!mScriptEngine) {
        mScriptEngine = std::make_unique<PluginScriptEngine>();
        mScriptEngine->initScript(scriptVersion());
    }
    return *mScriptEngine;
}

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
    if (mScriptEngine)
        mScriptEngine->initScript(scriptVersion());
    else
        pluginScriptEngine();
}

QVariantMap ProjectData::isValidPlugin(const QString &script, int pluginId)
{
    return pluginScriptEngine().isValidPlugin(script, pluginId, SystemService::getLocale());
}

QVariantMap ProjectData::loadPlugin(const QString &script, int pluginId)
{
    qDebug() << kSource << "ProjectData::loadPlugin" << __LINE__ << pluginId;
    const PluginData *plugin = mPluginList.getData(pluginId);
    if (!plugin) {
        qWarning() << kSource << "ProjectData::loadPlugin" << __LINE__ << "pluginData not found" << pluginId;
        return { { "success", false }, { "error", tr("Plugin data not found.") }, { "line", -1 } };
    }
    return pluginScriptEngine().loadPlugin(script, pluginId, SystemService::getLocale(), plugin->internalJson);
}

void ProjectData::unloadPlugin(int pluginId)
{
    pluginScriptEngine().unloadPlugin(pluginId);
}

void ProjectData::updatePluginInternalJson()
{
    for (PluginData *plugin : qAsConst(mPluginList.items)) {
        QString json;
        if (plugin->enabled && pluginScriptEngine().internalJson(plugin->getId(), &json))
            plugin->internalJson = json;
    }
}

void ProjectData::updatePluginSetting(int pluginId)
{
    const PluginData *plugin = mPluginList.getData(pluginId);
    if (!plugin) {
        qWarning() << kSource << "ProjectData::updatePluginSetting" << __LINE__ << "pluginData not found" << pluginId;
        return;
    }
    const QString error = pluginScriptEngine().setParamValue(pluginId, plugin->paramValueJson);
    if (!error.isEmpty())
        qWarning() << kSource << "ProjectData::updatePluginSetting" << __LINE__ << error;
}

QStringList ProjectData::checkPlugins()
{
    QStringList disabled;
    for (PluginData *plugin : qAsConst(mPluginList.items)) {
        qDebug() << kSource << "ProjectData::checkPlugins" << __LINE__ << plugin->getId() << plugin->enabled << plugin->getName();
        if (!plugin->enabled)
            continue;
        // A CoffeeScript plug-in runs as the JavaScript compiled beside it.
        QString filename = plugin->filename;
        if (filename.endsWith(".coffee"))
            filename = filename.left(filename.size() - 7) + ".js";
        QByteArray bytes;
        bool loaded = false;
        if (!DataSupport::readFile(filename, bytes)) {
            qWarning() << kSource << "ProjectData::checkPlugins" << __LINE__ << "dataFile not found" << filename;
        } else {
            const QString script = QString::fromUtf8(bytes);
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
            plugin->enabled = false;
            disabled.append(plugin->getName());
            continue;
        }
        addProcessFileCount();
    }
    return disabled;
}

void ProjectData::onPluginCheckRequested(QObject *requester)
{
    qDebug() << kSource << "ProjectData::onPluginCheckRequested" << __LINE__ << requester;
    const QStringList disabled = checkPlugins();
    if (requester)
        QMetaObject::invokeMethod(requester, "pluginCheckFinished", Qt::AutoConnection, Q_ARG(QStringList, disabled));
}

void ProjectData::onInvokeAlertRequested(const QString &message)
{
    qDebug() << kSource << "ProjectData::onInvokeAlertRequested" << __LINE__ << message;
    callApplicationMain("alert", { message, QVariant(), QVariant() });
}
