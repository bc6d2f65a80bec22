// The game build of BuildGameWorker: the game folder the runtime plays.
#include "BuildGameWorker.h"

#include "DataCipher.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/AnimParticleImageListData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/BgmData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/VoiceData.h"
#include "ProjectDataWorker.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/FontSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/NativePluginList.h"
#include "tool/ZipSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>

#include <vector>

// Outside any namespace, as the resource system asks.
static void initLogoResources()
{
    Q_INIT_RESOURCE(logos);
}

namespace {

const char *const kSource = "BuildGameWorkerBuild.cpp";
// Every entry of the runtime package lies below one top folder of six characters and "/".
const int kPackagePrefixLength = 7;
// The cipher takes key texts of up to 31 bytes.
const int kBuildKeyLength = 30;
const char *const kGameFolders[] = { "animations", "audio", "data", "fonts", "icon", "img", "js", "movies", "plugins" };
// The nine folders and "data/info.json".
const int kFixedSteps = 10;
const char *const kLogoTargets[] = { "logo_ja_JP.png", "logo_en_US.png" };
// The runtime program in the game folder, as the runtime package holds it.
const char *const kRuntimeProgram = "player";
// The game's native plug-ins, in the project's folder and the game's alike, and the list by which
// the runtime loads them (each file name with its SHA-256 digest).

using GameFile = BuildGameWorker::GameFile;

QString trBuild(const char *text)
{
    return QCoreApplication::translate("BuildGameItem", text);
}

bool failBuild(const char *function, const char *what, const QString &path = QString())
{
    qWarning() << kSource << function << what << path;
    return false;
}

// The absolute path with the symbolic links of its existing part resolved, so that two names of
// one folder compare equal.
QString resolvedPath(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing)) {
        missing.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return QDir::cleanPath((canonical.isEmpty() ? existing : canonical) + '/' + missing.join('/'));
}

bool isAtOrBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/');
}

bool isSpriteStudioSource(const QString &name)
{
    const QString suffix = DataSupport::getSuffix(name).toLower();
    return suffix == "ssae" || suffix == "ssee" || suffix == "sspj" || suffix == "ssce";
}

template<class T>
void appendResourceFiles(ProjectData *project, bool encrypted, QList<GameFile> *files)
{
    for (const T *record : project->collection<T>().items) {
        if (!record->filename.isEmpty())
            files->append({ record->filename, record->regularFilename(), encrypted });
    }
}

// A single file under its regular name; a resource with asset files as its folder of files by name.
void appendAnimOnlyFiles(const AnimOnlyData &data, QList<GameFile> *files)
{
    if (data.filename.isEmpty())
        return;
    const bool spriteStudio = AnimOnlyData::fileType(data.filename) == AnimOnlyData::FileSpriteStudio;
    const QString regular = data.regularFilename();
    if (data.assetFilenameList.isEmpty()) {
        if (!spriteStudio)
            files->append({ data.filename, regular, true });
        return;
    }
    const QString sourceFolder = QFileInfo(data.filename).path();
    const QString targetFolder = DataSupport::getPath(regular);
    const QStringList names = QStringList(QFileInfo(data.filename).fileName()) + data.assetFilenameList;
    for (const QString &name : names) {
        if (!(spriteStudio && isSpriteStudioSource(name)))
            files->append({ sourceFolder + '/' + name, targetFolder + '/' + name, true });
    }
}

// A CoffeeScript plug-in runs as the script compiled from it.
QString runScript(const QString &path)
{
    return DataSupport::getSuffix(path).compare("coffee", Qt::CaseInsensitive) == 0
            ? DataSupport::changeSuffix(path, "js") : path;
}

QString infoMember(const QString &name, const QString &value)
{
    return JsonWrapper::getJsonString(name) + ':' + JsonWrapper::getJsonString(value);
}

} // namespace

QString BuildGameWorker::outputFolderError(const QString &pathname, const QString &projectPath)
{
    if (pathname.isEmpty() || projectPath.isEmpty())
        return trBuild("A directory must be selected.");
    const QString output = resolvedPath(pathname);
    const QString project = resolvedPath(projectPath);
    if (isAtOrBelow(output, project))
        return trBuild("May not select a directory in project directory.");
    if (isAtOrBelow(project, output))
        return trBuild("May not select a directory that holds the project directory.");
    const QFileInfo info(pathname);
    if (info.exists() && !info.isDir())
        return trBuild("A directory must be selected.");
    if (info.isDir() && !QDir(pathname).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        return trBuild("The output directory is not empty.");
    return QString();
}

QString BuildGameWorker::makeBuildKey()
{
    QRandomGenerator *random = QRandomGenerator::system();
    QString key;
    for (int i = 0; i < kBuildKeyLength; i++)
        key.append(QChar('0' + random->bounded(10)));
    return key;
}

bool BuildGameWorker::Encrypt(const QString &key, const QByteArray &input, QByteArray &output, bool mixLength)
{
    const std::vector<uint8_t> plain(input.cbegin(), input.cend());
    std::vector<uint8_t> file;
    if (!tessal::DataCipher::encryptFile(key.toUtf8().toStdString(), plain, mixLength, file)) {
        output.clear();
        qWarning() << kSource << "BuildGameWorker::Encrypt" << __LINE__ << "Failed to encode";
        return false;
    }
    output = QByteArray(reinterpret_cast<const char *>(file.data()), static_cast<int>(file.size()));
    return true;
}

QByteArray BuildGameWorker::infoJson(ProjectData *project, const QString &storedKey)
{
    const GameInformationData &info = project->gameInformationData();
    const QStringList members = { infoMember("title", info.title()), infoMember("author", info.author()),
                                  infoMember("genre", info.genre()), infoMember("description", info.description()),
                                  infoMember("key", storedKey) };
    return ('{' + members.join(',') + '}').toUtf8();
}

QList<BuildGameWorker::GameFile> BuildGameWorker::gameFiles(ProjectData *project)
{
    QList<GameFile> files;
    appendResourceFiles<ImageData>(project, true, &files);
    appendResourceFiles<MovieData>(project, false, &files);
    appendResourceFiles<BgmData>(project, false, &files);
    appendResourceFiles<SeData>(project, false, &files);
    appendResourceFiles<VoiceData>(project, false, &files);
    for (const AnimOnlyData *data : project->collection<AnimOnlyData>().items)
        appendAnimOnlyFiles(*data, &files);
    for (const PluginData *plugin : project->collection<PluginData>().items) {
        if (plugin->filename.isEmpty())
            continue;
        const QString source = runScript(plugin->filename);
        // The regular name below an empty folder: "/plugins/…", relative once the slash is gone.
        const QString target = PluginData::regularFilename(QString(), plugin->getId(), DataSupport::getSuffix(source));
        files.append({ source, target.mid(1), true });
    }
    const AnimParticleImageListData &particles = project->animParticleImageList();
    for (int id : particles.getIdList())
        files.append({ particles.getFilename(id), AnimationData::getParticleImagePath(id), true });
    const QDir projectFolder(project->getProjectPath());
    for (const QString &name : FontSupport::getProjectFontNameList()) {
        const QString source = FontData::getFontFilePath(name);
        if (!source.isEmpty())
            files.append({ source, projectFolder.relativeFilePath(source), false });
    }
    // The runtime loads these only as the game's list names them, so they stay as they are.
    for (const QString &name : NativePluginList::names(project->getProjectPath()))
        files.append({ QDir(project->getProjectPath()).filePath(NativePluginList::kFolder + name),
                       NativePluginList::kFolder + name, false });
    return files;
}

QString BuildGameWorker::logoResource(const QString &target, int screenWidth, int screenHeight)
{
    // The first size whose minimum screen the game's screen reaches, else the smallest.
    static const struct {
        int width;
        int height;
        const char *size;
    } rows[] = { { 920, 480, "L" }, { 640, 334, "M" }, { 320, 167, "S" } };
    const char *size = rows[2].size;
    for (const auto &row : rows) {
        if (screenWidth >= row.width && screenHeight >= row.height) {
            size = row.size;
            break;
        }
    }
    return QString(":/resource/png/logo_%1_%2.png").arg(size, target == "logo_ja_JP.png" ? "j" : "e");
}

void BuildGameWorker::onBuildGameRequested(int platformType, bool excludeUnused, bool encrypt, const QString &pathname)
{
    qDebug() << kSource << "BuildGameWorker::onBuildGameRequested" << __LINE__ << platformType << excludeUnused
             << encrypt << pathname;
    mState = 0;
    mPathname = pathname;
    mEncrypt = encrypt;
    mPlatformType = platformType;
    mExcludeUnused = excludeUnused;
    mKey = makeBuildKey();
    const bool success = prepareOutputFolder() && buildGameWorker();
    qDebug() << kSource << "BuildGameWorker::onBuildGameRequested" << __LINE__ << success;
    // A failed build leaves no half game behind; the folder held nothing before it.
    if (!success && mOwnsOutput)
        DataSupport::rmdir(mPathname);
    emit finished(success, mError);
    mState = -1;
    deleteLater();
}

bool BuildGameWorker::prepareOutputFolder()
{
    // Checked again here, where the folder is taken: only a new or empty folder becomes the game's.
    if (!outputFolderError(mPathname, mProjectPath).isEmpty())
        return failBuild("BuildGameWorker::prepareOutputFolder", "refused", mPathname);
    if (!QFileInfo(mPathname).isDir() && !DataSupport::mkdir(mPathname))
        return failBuild("BuildGameWorker::prepareOutputFolder", "Failed to mkdir", mPathname);
    mOwnsOutput = true;
    return true;
}

bool BuildGameWorker::buildGameWorker()
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return false;
    const QStringList entries = ZipSupport().getZipFilelist(mRuntimePathname);
    if (entries.isEmpty())
        return failBuild("BuildGameWorker::buildGameWorker", "Failed to open the runtime package", mRuntimePathname);
    const QList<GameFile> files = gameFiles(project);
    emit maxChanged(entries.size() + files.size() + kFixedSteps);
    if (!unpackRuntime(entries) || !makeGameFolders())
        return false;
    for (const GameFile &file : files) {
        if (!writeGameFile(file))
            return false;
    }
    return writeLogos() && writeProjectData() && writeNativePluginList() && writeInfo();
}

bool BuildGameWorker::writeNativePluginList()
{
    const QStringList names = NativePluginList::names(mProjectPath);
    if (names.isEmpty())
        return true;
    // The digests of the copies the game ships, which is what the runtime checks.
    const QByteArray list = NativePluginList::listJson(mPathname, names);
    if (list.isEmpty())
        return failBuild("BuildGameWorker::writeNativePluginList", "Failed to read", outputPath(NativePluginList::kFolder));
    return writeData(NativePluginList::kListFile, list, false);
}

bool BuildGameWorker::unpackRuntime(const QStringList &entries)
{
    const char *const function = "BuildGameWorker::unpackRuntime";
    const QString top = entries.first().left(kPackagePrefixLength);
    QStringList names;
    for (const QString &entry : entries) {
        const QString name = entry.mid(kPackagePrefixLength);
        // Everything lands below the game folder: one top folder, no climbing out of it.
        if (!top.endsWith('/') || !entry.startsWith(top) || (!name.isEmpty() && !DataSupport::isConfinedName(name)))
            return failBuild(function, "refused a runtime package entry", entry);
        if (!name.isEmpty())
            names.append(entry);
    }
    // The top folder is the game folder, which is there already.
    for (int i = names.size(); i < entries.size(); i++) {
        emit messageChanged(QString());
        emit countChanged();
    }
    const auto unpacked = [this](const QString &name) {
        emit messageChanged(name);
        emit countChanged();
        return true;
    };
    // One walk through the package, each file streamed to its place with the permissions it
    // stores, so that the runtime program stays a program.
    const ZipSupport zip;
    if (zip.unarchiveFilelist(mRuntimePathname, mPathname, names, mRuntimeMaxTotalSize, unpacked, top))
        return checkRuntimeProgram();
    const QString refusal = zip.refusalMessage(mRuntimePathname, mRuntimeMaxTotalSize);
    if (!refusal.isEmpty())
        mError = refusal;
    return failBuild(function, "Failed to unpack the runtime package", mRuntimePathname);
}

// A game whose program cannot run is no game: a folder that keeps no permissions, or a package
// that stores none, leaves the program unable to start.
bool BuildGameWorker::checkRuntimeProgram()
{
    const QString program = outputPath(kRuntimeProgram);
    if (QFileInfo(program).isExecutable())
        return true;
    mError = trBuild("%1 could not be made executable, so the game would not start.")
                     .arg(QDir::toNativeSeparators(program));
    return failBuild("BuildGameWorker::checkRuntimeProgram", "not executable", program);
}

bool BuildGameWorker::makeGameFolders()
{
    for (const char *name : kGameFolders) {
        const QString folder = outputPath(name);
        if (!QFileInfo(folder).isDir() && !DataSupport::mkdir(folder))
            return failBuild("BuildGameWorker::makeGameFolders", "Failed to mkdir", folder);
        emit messageChanged(name);
        emit countChanged();
    }
    return true;
}

bool BuildGameWorker::writeGameFile(const GameFile &file)
{
    const char *const function = "BuildGameWorker::writeGameFile";
    if (!DataSupport::isConfinedName(file.target))
        return failBuild(function, "refused", file.target);
    const QString target = outputPath(file.target);
    if (!QDir().mkpath(QFileInfo(target).path()))
        return failBuild(function, "Failed to mkdir", target);
    if (mEncrypt && file.encrypted) {
        QByteArray bytes;
        if (!DataSupport::readFile(file.source, bytes) || !writeData(file.target, bytes, true))
            return false;
    } else if (!DataSupport::copyFile(file.source, target)) {
        return failBuild(function, "Failed to copy", file.source);
    }
    emit messageChanged(file.target);
    emit countChanged();
    return true;
}

bool BuildGameWorker::writeData(const QString &target, const QByteArray &bytes, bool encryptable)
{
    QByteArray stored = bytes;
    if (mEncrypt && encryptable && !Encrypt(mKey, bytes, stored, true))
        return false;
    if (!DataSupport::writeFile(outputPath(target), stored))
        return failBuild("BuildGameWorker::writeData", "Failed to create", outputPath(target));
    return true;
}

bool BuildGameWorker::writeLogos()
{
    initLogoResources();
    const ProjectData *project = ProjectData::instance();
    for (const char *target : kLogoTargets) {
        QByteArray bytes;
        const QString source = logoResource(target, project->getScreenWidth(), project->getScreenHeight());
        if (!DataSupport::readFile(source, bytes) || !writeData(QString("img/") + target, bytes, false))
            return false;
    }
    return true;
}

bool BuildGameWorker::writeProjectData()
{
    // The project as it is in memory, not as last saved, through the project's own data writer
    // into the undo service's temporary folder; names as they are in the game folder.
    const UndoRedo *undoRedo = UndoRedo::instance();
    if (!undoRedo || !undoRedo->isTemporaryDirAvailable())
        return failBuild("BuildGameWorker::writeProjectData", "no temporary folder");
    const QString temporary = undoRedo->getTemporaryDirPath() + "/project.json";
    const QVariantMap options = { { "indented", false }, { "excludeUnused", true }, { "useRegularFilename", true } };
    const bool written = ProjectDataWorker().saveProjectWithProjectJsonFilePathWorker(temporary, options);
    QByteArray text;
    const bool read = written && DataSupport::readFile(temporary, text);
    QFile::remove(temporary);
    if (!written)
        return failBuild("BuildGameWorker::writeProjectData", "Failed to saveProjectWithProjectJsonFilePath", temporary);
    if (!read || !writeData("data/project.json", text, true))
        return false;
    emit messageChanged("data/project.json");
    return true;
}

bool BuildGameWorker::writeInfo()
{
    std::vector<uint8_t> stored;
    if (!tessal::DataCipher::encryptBuildKey(mKey.toStdString(), stored))
        return failBuild("BuildGameWorker::writeInfo", "Failed to encode");
    // The stored key is the cipher text alone, without the header of an encrypted file.
    const QByteArray cipherText(reinterpret_cast<const char *>(stored.data()) + tessal::DataCipher::HEADER_SIZE,
                                static_cast<int>(stored.size() - tessal::DataCipher::HEADER_SIZE));
    const QByteArray info = infoJson(ProjectData::instance(), QString::fromLatin1(cipherText.toBase64()));
    if (!writeData("data/info.json", info, false))
        return false;
    emit countChanged();
    return true;
}
