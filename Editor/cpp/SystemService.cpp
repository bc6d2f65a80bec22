#include "SystemService.h"

#include "tool/JsonWrapper.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>
#include <QPointer>
#include <QTranslator>

namespace {

const char *const kSource = "cpp/SystemService";

const char *const kDebugLocaleKey = "debugLocale";
const char *const kRecentProjectFolderListKey = "recentProjectFolderList";
const char *const kDevelopPortFixedKey = "developPortFixed";
const char *const kDevelopPortKey = "developPort";
const char *const kPlayerPathnameKey = "playerPathname";
const char *const kRuntimePathnameKey = "runtimePathname";

const char *const kProjectFilename = "/Game.tslproject";
const char *const kLegacyProjectFilename = "/Game.zuvproject";
const char *const kDateTimeFormat = "yyyy/MM/dd hh:mm:ss";

// Every access opens the settings store anew (QSettings under the organization
// and application names), so calls on different threads share no object.
QVariant readSetting(const QString &key, const QVariant &defaultValue)
{
    QSettings settings;
    return settings.value(key, defaultValue);
}

void writeSetting(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        qWarning() << kSource << "writeSetting" << __LINE__ << "failed to write the setting" << key << settings.status();
}

// The first location the platform gives for the user's documents; empty when none.
QString documentsFolder()
{
    return QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
}

// The documents folder followed by "/" and the name; the folder is created when
// missing (a failure is logged, the path returned all the same). Empty when the
// platform reports no documents folder.
QString defaultFolder(const QString &name, const char *function)
{
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return QString();
    const QString path = documents + "/" + name;
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        qWarning() << kSource << function << __LINE__ << "failed to create" << path;
    return path;
}

// A regular file that can be read whole; warns "failed to read" otherwise.
bool openForReading(QFile &file, const char *function)
{
    // Folders, devices and pipes are refused: only a regular file has a size to read.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly)) {
        qWarning() << kSource << function << __LINE__ << "failed to read" << file.fileName();
        return false;
    }
    return true;
}

QString modificationTime(const QString &filename)
{
    return QFileInfo(filename).lastModified().toString(kDateTimeFormat);
}

// One entry of the recent-project list text.
QString recentEntry(const QString &title, const QString &projectPath, const QString &gameIcon, const QString &datetime)
{
    const QString members[][2] = {
        { "title", title },
        { "projectPath", projectPath },
        { "gameIcon", gameIcon },
        { "datetime", datetime },
    };
    QStringList lines;
    for (const auto &member : members)
        lines.append("\"" + member[0] + "\": \"" + JsonWrapper::escapeString(member[1]) + "\"");
    return QString("%1{\n").arg("\t") + "\t\t" + lines.join(QString(",\n%1").arg("\t\t")) + QString("%1}\n").arg("\t");
}

// The recent-project list text of the entries: "[\n", a tab, the entries, "]".
QString recentList(const QStringList &entries)
{
    return "[\n\t" + entries.join(QString(",\n%1").arg("\t")) + "]";
}

} // namespace

SystemService *SystemService::sInstance = nullptr;
QObject *SystemService::sProjectDocument = nullptr;

SystemService::SystemService(QQuickItem *parent)
    : QQuickItem(parent)
{
    sInstance = this;
}

SystemService::~SystemService()
{
    if (sInstance == this)
        sInstance = nullptr;
}

QObject *SystemService::provider(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    if (!sInstance)
        new SystemService();
    // Remembered only; nothing uses them.
    sInstance->mEngine = engine;
    sInstance->mScriptEngine = scriptEngine;
    return sInstance;
}

SystemService *SystemService::instance()
{
    return sInstance;
}

// ---- Paths

QString SystemService::getApplicationPath()
{
    return QCoreApplication::applicationDirPath();
}

QString SystemService::getHelpPath()
{
    const QString helpFolder = getApplicationPath() + "/Help/";
    const QString locale = getDebugLocale();
    const QString candidate = helpFolder + locale + "/index.html";
    // A locale is a folder name: one that climbs out of the help folder is not looked up.
    const bool plainName = !locale.contains('/') && !locale.contains('\\') && !locale.contains("..");
    QString path = plainName && QFileInfo(candidate).isFile() ? candidate : helpFolder + "en_US/index.html";
    if (!QFileInfo(path).isFile())
        path = userGuidePath(path);
    qDebug() << kSource << "SystemService::getHelpPath" << __LINE__ << candidate << path;
    return path;
}

QString SystemService::userGuidePath(const QString &otherwise)
{
    // The guide in the docs folder beside the program, or that of the source tree it was built in:
    // a file named for the guide, else the folder's index.
    const QString program = getApplicationPath();
    const QList<QStringList> names = { { "*guide*.html", "*guide*.md", "*Guide*.html", "*Guide*.md" },
                                       { "index.html", "index.md" } };
    for (const QString &folder : { program + "/docs", program + "/../docs", program + "/../../docs" }) {
        const QDir docs(folder);
        for (const QStringList &patterns : names) {
            const QStringList found = docs.entryList(patterns, QDir::Files, QDir::Name);
            if (!found.isEmpty())
                return QFileInfo(docs.filePath(found.first())).absoluteFilePath();
        }
    }
    return otherwise;
}

QString SystemService::getPlayerPathname()
{
    // Linux stand-in for "/player-win/player.exe": the runtime is built beside the editor.
    return getApplicationPath() + "/player";
}

QString SystemService::getPlayerPathnameSetting()
{
    return readSetting(kPlayerPathnameKey, QString()).toString();
}

QString SystemService::getRuntimePathname()
{
    return getApplicationPath() + "/resource/runtime.zip";
}

QString SystemService::getDefaultMaterialPath()
{
    const QString documents = documentsFolder();
    if (documents.isEmpty())
        return QString();
    return QDir(documents).absolutePath() + "/..";
}

QString SystemService::getDefaultOutputPath()
{
    return defaultFolder("Output", "SystemService::getDefaultOutputPath");
}

QString SystemService::getDefaultProjectBasePath()
{
    return defaultFolder("TESAL", "SystemService::getDefaultProjectBasePath");
}

// ---- Files and text

bool SystemService::fileExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool SystemService::isDir(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

bool SystemService::dirEmpty(const QString &path)
{
    // "Fewer than three entries with '.' and '..' counted": no entry of its own,
    // hidden ones included. A path that is no folder counts as empty.
    if (!isDir(path))
        return true;
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

QString SystemService::loadFile(const QString &filename)
{
    QFile file(filename);
    if (!openForReading(file, "SystemService::loadFile"))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString SystemService::getBase64FromFile(const QString &filename)
{
    QFile file(filename);
    if (!openForReading(file, "SystemService::getBase64FromFile"))
        return QString();
    const QByteArray data = file.readAll();
    if (data.size() < file.size())
        return QString();
    return QString::fromLatin1(data.toBase64());
}

QString SystemService::getUrlFromLocalFile(const QString &file)
{
    return QUrl::fromLocalFile(file).toString();
}

QString SystemService::getLocalFileFromUrl(const QString &url)
{
    return QUrl(url).toLocalFile();
}

QString SystemService::getFilenameBase(const QString &filename)
{
    return QFileInfo(filename).baseName();
}

QString SystemService::getPath(const QString &filename)
{
    return QFileInfo(filename).path();
}

QString SystemService::getTagStrippedText(const QString &text)
{
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QUrl SystemService::browserUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme();
    const bool web = scheme.compare("http", Qt::CaseInsensitive) == 0 || scheme.compare("https", Qt::CaseInsensitive) == 0;
    if (!parsed.isValid() || !web || parsed.host().isEmpty())
        return QUrl();
    return parsed;
}

QUrl SystemService::folderUrl(const QString &folder)
{
    QString path = folder;
    const QUrl asUrl(folder, QUrl::TolerantMode);
    if (asUrl.isLocalFile())
        path = asUrl.toLocalFile();
    else if (!asUrl.scheme().isEmpty() && !QDir::isAbsolutePath(folder))
        return QUrl(); // another scheme: no local folder
    // Relative paths would depend on the working folder: refused like anything else.
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return QUrl();
    const QFileInfo info(path);
    if (!info.isDir())
        return QUrl();
    return QUrl::fromLocalFile(info.absoluteFilePath());
}

void SystemService::openDesktopBrowser(const QString &url)
{
    const QUrl target = browserUrl(url);
    if (target.isEmpty()) {
        qWarning() << kSource << "SystemService::openDesktopBrowser" << __LINE__ << "refused: not an http or https address" << url;
        return;
    }
    if (!QDesktopServices::openUrl(target))
        qWarning() << kSource << "SystemService::openDesktopBrowser" << __LINE__ << "failed to open" << target;
}

bool SystemService::openHelp()
{
    // The help page is the editor's own file, so a local address is allowed here only.
    const QString path = getHelpPath();
    if (!QFileInfo(path).isFile()) {
        qWarning() << kSource << "SystemService::openHelp" << __LINE__ << "not found" << path;
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        qWarning() << kSource << "SystemService::openHelp" << __LINE__ << "failed to open" << path;
        return false;
    }
    return true;
}

bool SystemService::openDesktopFolder(const QString &folder)
{
    const QUrl target = folderUrl(folder);
    if (target.isEmpty()) {
        qWarning() << kSource << "SystemService::openDesktopFolder" << __LINE__ << "refused: not an existing local folder" << folder;
        return false;
    }
    if (!QDesktopServices::openUrl(target)) {
        qWarning() << kSource << "SystemService::openDesktopFolder" << __LINE__ << "failed to open" << target;
        return false;
    }
    return true;
}

// ---- Settings and facts

QString SystemService::getLocale()
{
    return "ja_JP";
}

QString SystemService::getLocaleInForce()
{
    const QString locale = getDebugLocale();
    return locale.isEmpty() || locale == "-" ? getLocale() : locale;
}

void SystemService::installTranslator(QCoreApplication *app, const QString &folder)
{
    // One translation at a time: one left installed would answer the texts the new one lacks.
    static QPointer<QTranslator> current;
    delete current;
    const QString locale = getLocaleInForce();
    if (locale == "Raw")
        return;
    current = new QTranslator(app);
    const bool loaded = current->load(locale, folder);
    qDebug() << kSource << "SystemService::installTranslator" << __LINE__ << folder + "/" + locale << loaded;
    app->installTranslator(current);
}

QString SystemService::getDebugLocale()
{
    return readSetting(kDebugLocaleKey, getLocale()).toString();
}

void SystemService::setDebugLocale(const QString &locale)
{
    writeSetting(kDebugLocaleKey, locale);
}

QStringList SystemService::getDebugLocaleList()
{
    return { "en_US", "ja_JP", "Raw", "-" };
}

void SystemService::setDisplayLocale(const QString &locale)
{
    if (locale == getDebugLocale())
        return;
    setDebugLocale(locale);
    emit displayLocaleChanged();
}

QVariantMap SystemService::getDevelopPortInfo()
{
    QVariantMap info;
    info.insert("portFixed", readSetting(kDevelopPortFixedKey, false).toBool());
    info.insert("port", readSetting(kDevelopPortKey, 1234).toInt());
    return info;
}

void SystemService::setDevelopPortInfo(bool portFixed, int port)
{
    writeSetting(kDevelopPortFixedKey, portFixed);
    writeSetting(kDevelopPortKey, port);
}

void SystemService::setPlayerPathname(const QString &pathname)
{
    writeSetting(kPlayerPathnameKey, pathname);
}

void SystemService::setRuntimePathname(const QString &pathname)
{
    writeSetting(kRuntimePathnameKey, pathname);
}

QStringList SystemService::getStyleList()
{
    return { "Default", "Material", "Universal" };
}

QString SystemService::getPlatform()
{
    // Linux stands in for the Windows desktop.
    return "linux";
}

QString SystemService::version()
{
    return "0.8.0";
}

QString SystemService::copyright()
{
    return "Copyright (C) 2024 Ondrelco. All rights reserved.";
}

bool SystemService::debug()
{
    return false;
}

bool SystemService::develop()
{
    return false;
}

// ---- Recent-project list

QString SystemService::getRecentProjectListJson()
{
    const QString text = readSetting(kRecentProjectFolderListKey, "[]").toString();
    QStringList entries;
    if (!text.isEmpty()) {
        try {
            const JsonWrapper list(text);
            const int count = list.length();
            for (int i = 0; i < count; ++i) {
                const JsonWrapper element = list[i];
                const QString projectPath = element["projectPath"].toString();
                if (projectPath.isEmpty())
                    continue;
                QString projectFile = projectPath + kProjectFilename;
                if (!QFileInfo(projectFile).isFile())
                    projectFile = projectPath + kLegacyProjectFilename;
                if (!QFileInfo(projectFile).isFile())
                    continue; // the folder holds no project now; the element stays in the setting
                QString gameIcon = element["gameIcon"].toString();
                if (gameIcon == "GameIcon")
                    gameIcon.clear();
                entries.append(recentEntry(element["title"].toString(), projectPath, gameIcon, modificationTime(projectFile)));
            }
        } catch (const JsonWrapperException &e) {
            qWarning() << kSource << "SystemService::getRecentProjectListJson" << __LINE__ << e.toString();
        }
    }
    return recentList(entries);
}

void SystemService::setProjectDocument(QObject *project)
{
    sProjectDocument = project;
}

void SystemService::updateRecentByCurrentProject()
{
    QObject *project = sProjectDocument;
    if (!project) {
        qWarning() << kSource << "SystemService::updateRecentByCurrentProject" << __LINE__ << "no project";
        return;
    }
    QString projectPath;
    QVariant title;
    QMetaObject::invokeMethod(project, "getProjectPath", Qt::DirectConnection, Q_RETURN_ARG(QString, projectPath));
    QMetaObject::invokeMethod(project, "getGameInformationDataValue", Qt::DirectConnection, Q_RETURN_ARG(QVariant, title),
                              Q_ARG(QString, QStringLiteral("title")));
    const QString projectFile = projectPath + kProjectFilename;
    if (!QFileInfo(projectFile).isFile()) {
        qWarning() << kSource << "SystemService::updateRecentByCurrentProject" << __LINE__ << "not found" << projectFile;
        return;
    }

    // Loads and saves on worker threads may update at once: within the process the
    // read, edit and write of the list happen one call at a time, so none is lost.
    static QMutex mutex;
    const QMutexLocker locker(&mutex);

    const QString text = readSetting(kRecentProjectFolderListKey, QString()).toString();
    QStringList entries;
    if (!text.isEmpty()) {
        try {
            const JsonWrapper list(text);
            const int count = list.length();
            for (int i = 0; i < count; ++i) {
                const JsonWrapper element = list[i];
                const QString elementPath = element["projectPath"].toString();
                if (elementPath == projectPath)
                    continue;
                entries.append(recentEntry(element["title"].toString(), elementPath,
                                           element["gameIcon"].toString(), element["datetime"].toString()));
            }
        } catch (const JsonWrapperException &e) {
            qWarning() << kSource << "SystemService::updateRecentByCurrentProject" << __LINE__ << e.toString();
            entries.clear();
        }
    }
    entries.append(recentEntry(title.toString(), projectPath, project->property("gameIcon").toString(),
                               modificationTime(projectFile)));
    writeSetting(kRecentProjectFolderListKey, recentList(entries));
}
