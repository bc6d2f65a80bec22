#ifndef SYSTEMSERVICE_H
#define SYSTEMSERVICE_H

#include <QQuickItem>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

class QCoreApplication;

class QJSEngine;
class QQmlEngine;

// The QML singleton "SystemService": the program's and the user's
// folders, the editor's own settings, the recent-project list, small
// file utilities, URL and path conversions, the desktop browser and file browser,
// and fixed facts about the build. It holds no state: values live in the settings
// store (QSettings under the organization and application names, opened anew on
// every access) or are computed on demand. Draws nothing.
//
// Every method that needs no instance is static, so program code can call it
// without the singleton (SystemService::getDefaultProjectBasePath()); QML calls
// them through the singleton all the same.
//
// Linux stand-ins for the Windows desktop: getPlatform gives
// "linux"; the test-play runtime is "player" beside the editor program; the
// documents folder is the platform's DocumentsLocation.
class SystemService : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString displayLocale READ getDebugLocale WRITE setDisplayLocale NOTIFY displayLocaleChanged)

public:
    explicit SystemService(QQuickItem *parent = nullptr);
    ~SystemService() override;

    static QObject *provider(QQmlEngine *engine, QJSEngine *scriptEngine);
    static SystemService *instance();

    // Paths
    Q_INVOKABLE static QString getApplicationPath();
    Q_INVOKABLE static QString getHelpPath();
    // The user guide in a docs folder by the program; the path given when there is none.
    static QString userGuidePath(const QString &otherwise);
    Q_INVOKABLE static QString getPlayerPathname();
    Q_INVOKABLE static QString getRuntimePathname();
    // The runtime program the user chose ("playerPathname"); empty when none was chosen.
    static QString getPlayerPathnameSetting();
    Q_INVOKABLE static QString getDefaultMaterialPath();
    Q_INVOKABLE static QString getDefaultOutputPath();
    Q_INVOKABLE static QString getDefaultProjectBasePath();

    // Files and text
    Q_INVOKABLE static bool fileExists(const QString &path);
    Q_INVOKABLE static bool isDir(const QString &path);
    Q_INVOKABLE static bool dirEmpty(const QString &path);
    Q_INVOKABLE static QString loadFile(const QString &filename);
    Q_INVOKABLE static QString getBase64FromFile(const QString &filename);
    Q_INVOKABLE static QString getUrlFromLocalFile(const QString &file);
    Q_INVOKABLE static QString getLocalFileFromUrl(const QString &url);
    Q_INVOKABLE static QString getFilenameBase(const QString &filename);
    Q_INVOKABLE static QString getPath(const QString &filename);
    Q_INVOKABLE static QString getTagStrippedText(const QString &text);
    // Opens only http:// and https:// addresses; anything else is refused with a warning.
    Q_INVOKABLE static void openDesktopBrowser(const QString &url);
    // Opens the local help page in the desktop's browser; false when it is not installed.
    Q_INVOKABLE static bool openHelp();
    // Opens only an existing local folder (a path or a "file:" URL); anything else
    // is refused with a warning. False when refused or when no program of the desktop opens it.
    Q_INVOKABLE static bool openDesktopFolder(const QString &folder);

    // The checks of the two openers: the URL to hand to the desktop, or an invalid
    // URL when the argument is refused.
    static QUrl browserUrl(const QString &url);
    static QUrl folderUrl(const QString &folder);

    // Settings and facts
    Q_INVOKABLE static QString getLocale();
    // The interface's translation by the "debugLocale" setting ("Raw": the source texts), in
    // place of the one installed before.
    static void installTranslator(QCoreApplication *app, const QString &folder = QStringLiteral(":/translations"));
    // The locale in force: the "debugLocale" setting, "-" or empty meaning the editor locale.
    static QString getLocaleInForce();
    Q_INVOKABLE static QString getDebugLocale();
    Q_INVOKABLE static void setDebugLocale(const QString &locale);
    Q_INVOKABLE static QStringList getDebugLocaleList();
    void setDisplayLocale(const QString &locale);
    Q_INVOKABLE static QVariantMap getDevelopPortInfo();
    Q_INVOKABLE static void setDevelopPortInfo(bool portFixed, int port);
    Q_INVOKABLE static void setPlayerPathname(const QString &pathname);
    Q_INVOKABLE static void setRuntimePathname(const QString &pathname);
    Q_INVOKABLE static QStringList getStyleList();
    Q_INVOKABLE static QString getPlatform();
    Q_INVOKABLE static QString version();
    Q_INVOKABLE static QString copyright();
    Q_INVOKABLE static bool debug();
    Q_INVOKABLE static bool develop();

    // Recent-project list. Both may run on worker threads: each opens
    // its own settings-store object.
    Q_INVOKABLE static QString getRecentProjectListJson();
    // Puts the open project at the end of the recent list, in place of an older entry of its folder.
    Q_INVOKABLE static void updateRecentByCurrentProject();
    // The project document that the recent list records; it names itself here while it lives.
    static void setProjectDocument(QObject *project);

signals:
    void displayLocaleChanged();
    // Never emitted by this class: the background job that gathers the sample
    // games emits it on the singleton from its worker thread.
    void sampleGameListJsonGotten(const QString &jsonStr);

private:
    static SystemService *sInstance;
    static QObject *sProjectDocument;

    QQmlEngine *mEngine = nullptr;
    QJSEngine *mScriptEngine = nullptr;
};

#endif // SYSTEMSERVICE_H
