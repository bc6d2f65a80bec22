// The SystemService singleton's paths, files, conversions, desktop
// openers, settings and facts.
#include "SystemService.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "SettingsFolder.h"

#include <memory>
#include <ostream>

// Failure messages show texts as text.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

// Stands in for the desktop: records what the openers hand over instead of
// launching a browser or a file manager.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    // Handlers are set for refused schemes such as ftp and javascript as well, so that an address
    // wrongly let through is recorded here and cannot start a real program.
    DesktopRecorder()
    {
        // QDesktopServices calls the handler by its slot name, so open must stay a slot of a class
        // with Q_OBJECT.
        for (const char *scheme : { "http", "https", "file", "ftp", "javascript", "mailto" })
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopRecorder() override
    {
        // Handlers are registered for the whole process, so each scheme taken in the constructor
        // is given back here. The two lists have to stay the same.
        for (const char *scheme : { "http", "https", "file", "ftp", "javascript", "mailto" })
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Addresses in the order they were handed over. It stays empty as long as the openers refuse
    // what they are given.
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened.append(url); }
};

// Gives each test an empty settings store and an empty folder for its files, so defaults can be
// checked and nothing written by one test reaches the next.
class SystemServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // folder that could not be made.
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(settingsTmp.isValid());
        // A default QSettings object is what the tests read back, so its file has to lie in the
        // temporary folder before any setter runs. Otherwise the setters would write into a store
        // shared with other tests.
        ASSERT_TRUE(QSettings().fileName().startsWith(settingsTmp.path())) << "settings are the test's own";
    }

    // The name is relative to tmp and may hold folders: "one/file.txt" first makes the folder
    // "one". The file is closed when the function returns, so the bytes are on disk before the
    // caller reads them.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = tmp.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this method has to
        // return a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // The order of these members matters: settingsFolder is built from settingsTmp's path, and
    // since members are destroyed in reverse, it is gone before that folder is deleted.
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    QTemporaryDir tmp;
};

// Points the platform's documents folder into a temporary home for one test.
class DocumentsFolderTest : public SystemServiceTest
{
protected:
    void SetUp() override
    {
        SystemServiceTest::SetUp();
        // HOME belongs to the whole process, so the old value is kept and put back in TearDown,
        // which runs even when the test body fails.
        savedHome = qgetenv("HOME");
        qputenv("HOME", tmp.path().toLocal8Bit());
    }
    void TearDown() override
    {
        qputenv("HOME", savedHome);
        SystemServiceTest::TearDown();
    }
    // Spelled out by hand, so that the expected path does not come from the same lookup as the
    // path under test.
    QString documents() const { return tmp.path() + "/Documents"; }

    QByteArray savedHome;
};

// The help tests put folders beside the test program, which every test
// process shares: one at a time, across processes.
class HelpFolderTest : public SystemServiceTest
{
protected:
    void SetUp() override
    {
        SystemServiceTest::SetUp();
        // Zero means a lock is never taken for stale because of its age. With the default limit, a
        // slow test could lose its lock to another process while its folders are still in place.
        lock.setStaleLockTime(0);
        // Waits until no other process holds the lock. It is released when the fixture is
        // destroyed, which is after the test body has removed its folders.
        ASSERT_TRUE(lock.lock());
    }

    // The lock file lies beside the program because that is the folder being shared: every process
    // running from it meets the same file.
    QLockFile lock { QCoreApplication::applicationDirPath() + "/.help-folder-test.lock" };
};

} // namespace

// ---- Paths

TEST_F(SystemServiceTest, ApplicationPathIsTheProgramFolder)
{
    EXPECT_EQ(SystemService::getApplicationPath(), QCoreApplication::applicationDirPath());
}

TEST_F(SystemServiceTest, PlayerIsBesideTheEditorAndTheRuntimePackageInItsResources)
{
    const QString app = QCoreApplication::applicationDirPath();
    EXPECT_EQ(SystemService::getPlayerPathname(), app + "/player");
    EXPECT_EQ(SystemService::getRuntimePathname(), app + "/resource/runtime.zip");
}

TEST_F(HelpFolderTest, HelpPathFallsBackToEnglishWhenTheLocaleHasNoPage)
{
    // The test makes no page for this locale, so the lookup has to go on to the English one.
    SystemService::setDebugLocale("Raw");
    // The English page, or the user guide standing in for it when there is none.
    EXPECT_EQ(SystemService::getHelpPath(),
              SystemService::userGuidePath(QCoreApplication::applicationDirPath() + "/Help/en_US/index.html"));
}

TEST_F(HelpFolderTest, HelpPathUsesTheDisplayLocalesPageWhenItExists)
{
    // A locale folder of the test's own, removed again, beside the test program.
    const QString locale = "zz_SystemServiceTest";
    const QString folder = QCoreApplication::applicationDirPath() + "/Help/" + locale;
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile page(folder + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    // An empty page is enough, as the lookup goes by the file's existence and not by its content.
    page.close();
    SystemService::setDebugLocale(locale);
    // Asked while the page exists and compared only after the cleanup, since getHelpPath looks at
    // the disk when it is called.
    const QString help = SystemService::getHelpPath();
    QDir(folder).removeRecursively();
    // rmdir removes only an empty folder, so a Help folder that holds other locales stays, while
    // one made by the mkpath above goes away.
    QDir().rmdir(QCoreApplication::applicationDirPath() + "/Help");
    EXPECT_EQ(help, folder + "/index.html");
}

TEST_F(HelpFolderTest, WithoutAHelpPageTheHelpIsTheUserGuideInTheDocsFolder)
{
    // A docs folder of the test's own beside the test program, removed again.
    const QString docs = QCoreApplication::applicationDirPath() + "/docs";
    // The test later deletes this folder with all its content, so it must not start if a folder of
    // that name is already there.
    ASSERT_FALSE(QFileInfo::exists(docs)) << "the test's docs folder is in the way";
    ASSERT_TRUE(QDir().mkpath(docs));
    // The files are made empty just by opening them. index.md sorts before user-guide.md, so
    // taking the first file found would give the wrong answer, and notes.md must not be picked at
    // all.
    for (const char *name : { "index.md", "notes.md", "user-guide.md" }) {
        QFile file(docs + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // For en_US the locale's own page and the English fallback are the same path, so when it is
    // absent the user guide is what remains.
    SystemService::setDebugLocale("en_US");
    const QString withGuide = SystemService::getHelpPath();
    // Taking away the guide between the two calls also shows that the answer is worked out anew
    // each time and not remembered.
    QFile::remove(docs + "/user-guide.md");
    const QString withIndex = SystemService::getHelpPath();
    QDir(docs).removeRecursively();
    EXPECT_EQ(withGuide, docs + "/user-guide.md");
    EXPECT_EQ(withIndex, docs + "/index.md") << "the folder's index stands in for a guide";
}

TEST_F(HelpFolderTest, HelpPathIgnoresALocaleThatLeavesTheHelpFolder)
{
    // Put into the path unchecked, this would give Help/../../index.html, a file in the folder
    // above the program's.
    SystemService::setDebugLocale("../..");
    // The English page, or the user guide standing in for it when there is none.
    EXPECT_EQ(SystemService::getHelpPath(),
              SystemService::userGuidePath(QCoreApplication::applicationDirPath() + "/Help/en_US/index.html"));
}

TEST_F(DocumentsFolderTest, DefaultProjectBasePathIsTesalInTheDocumentsFolderAndIsCreated)
{
    const QString path = SystemService::getDefaultProjectBasePath();
    EXPECT_EQ(path, documents() + "/TESAL");
    // Neither this folder nor the documents folder above it was made by the test, so the getter
    // has to create the missing parents too.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DocumentsFolderTest, DefaultOutputPathIsOutputInTheDocumentsFolderAndIsCreated)
{
    const QString path = SystemService::getDefaultOutputPath();
    EXPECT_EQ(path, documents() + "/Output");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(DocumentsFolderTest, DefaultMaterialPathIsTheFolderAboveTheDocumentsFolder)
{
    // The documents folder has to exist here: canonicalPath resolves ".." on the disk and gives an
    // empty text for a path that is not there.
    QDir().mkpath(documents());
    const QString path = SystemService::getDefaultMaterialPath();
    EXPECT_TRUE(path.endsWith("/.."));
    // The getter leaves the ".." in its result, so the texts differ although the folder is the
    // same. Both sides are made canonical, which also evens out links in the temporary path.
    EXPECT_EQ(QDir(path).canonicalPath(), QDir(tmp.path()).canonicalPath());
}

// ---- Files and text

TEST_F(SystemServiceTest, FileExistsAndIsDirTellFilesFromFolders)
{
    const QString file = writeFile("a.txt", "x");
    EXPECT_TRUE(SystemService::fileExists(file));
    // A folder counts as existing too, so a caller that needs a plain file must ask isDir as well.
    EXPECT_TRUE(SystemService::fileExists(tmp.path()));
    EXPECT_FALSE(SystemService::fileExists(tmp.filePath("missing")));
    EXPECT_FALSE(SystemService::fileExists(""));
    EXPECT_TRUE(SystemService::isDir(tmp.path()));
    EXPECT_FALSE(SystemService::isDir(file));
    EXPECT_FALSE(SystemService::isDir(tmp.filePath("missing")));
}

TEST_F(SystemServiceTest, DirEmptyOfAFolderHoldingOneFileIsFalse)
{
    writeFile("one/file.txt", "x");
    EXPECT_FALSE(SystemService::dirEmpty(tmp.filePath("one")));
}

TEST_F(SystemServiceTest, DirEmptyOfAMissingFolderOrAFileIsTrue)
{
    // True means only that no entries were found. A caller that wants to use the folder has to
    // check separately that it exists and is a folder.
    EXPECT_TRUE(SystemService::dirEmpty(tmp.filePath("missing")));
    EXPECT_TRUE(SystemService::dirEmpty(writeFile("plain.txt", "x")));
    QDir().mkpath(tmp.filePath("empty"));
    EXPECT_TRUE(SystemService::dirEmpty(tmp.filePath("empty")));
}

TEST_F(SystemServiceTest, DirEmptyCountsHiddenEntries)
{
    writeFile("hidden/.git", "x");
    EXPECT_FALSE(SystemService::dirEmpty(tmp.filePath("hidden")));
}

TEST_F(SystemServiceTest, LoadFileReadsTheWholeFileAsUtf8)
{
    // The text mixes characters of one, two and three UTF-8 bytes and ends in a newline, so a
    // wrong decoding or a trimmed end would show.
    const QString text = QString::fromUtf8("línea 1\nゲーム\n");
    EXPECT_EQ(SystemService::loadFile(writeFile("t.txt", text.toUtf8())), text);
}

TEST_F(SystemServiceTest, LoadFileOfAMissingFileWarnsAndGivesEmptyText)
{
    MessageCapture warnings;
    EXPECT_TRUE(SystemService::loadFile(tmp.filePath("missing.txt")).isEmpty());
    EXPECT_TRUE(warnings.hasWarning("failed to read"));
    // The warning has to name the file: the returned text is empty for an empty file too, so only
    // the message tells the caller's log what failed.
    EXPECT_TRUE(warnings.hasWarning("missing.txt"));
}

TEST_F(SystemServiceTest, LoadFileOfAFolderWarnsAndGivesEmptyText)
{
    // A folder passes a test for existence, so the failure has to be noticed when reading, not by
    // looking for the path.
    MessageCapture warnings;
    EXPECT_TRUE(SystemService::loadFile(tmp.path()).isEmpty());
    EXPECT_TRUE(warnings.hasWarning("failed to read"));
}

TEST_F(SystemServiceTest, Base64OfAFileHoldsAllItsBytes)
{
    // The length is given and the zero byte is appended on its own, because a plain C string would
    // end at the zero. Together with the last two bytes, which are not valid UTF-8, this makes 11
    // bytes, or 16 Base64 characters with one padding sign.
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    bytes.append('\0');
    bytes.append("\xff\xfe");
    const QString base64 = SystemService::getBase64FromFile(writeFile("b.bin", bytes));
    EXPECT_EQ(QByteArray::fromBase64(base64.toLatin1()), bytes);
    // Decoding alone is not enough: fromBase64 skips characters outside its alphabet by default,
    // so line breaks in the result would go unnoticed without this exact comparison.
    EXPECT_EQ(base64, QString::fromLatin1(bytes.toBase64()));
}

TEST_F(SystemServiceTest, Base64OfAnEmptyFileIsEmptyWithoutAWarning)
{
    MessageCapture warnings;
    EXPECT_TRUE(SystemService::getBase64FromFile(writeFile("empty.bin", QByteArray())).isEmpty());
    // An empty file was read successfully, and the absence of a warning is the only thing that
    // sets it apart from a failed read.
    EXPECT_EQ(warnings.warnings().size(), 0);
}

TEST_F(SystemServiceTest, Base64OfAMissingFileOrAFolderWarnsAndGivesEmptyText)
{
    for (const QString &path : { tmp.filePath("missing.bin"), tmp.path() }) {
        // A new capture for each path, so that the warning for the missing file cannot count for
        // the folder.
        MessageCapture warnings;
        EXPECT_TRUE(SystemService::getBase64FromFile(path).isEmpty()) << path.toStdString();
        EXPECT_TRUE(warnings.hasWarning("failed to read")) << path.toStdString();
    }
}

TEST_F(SystemServiceTest, LocalFilesAndFileUrlsConvertBothWays)
{
    // The "#" is the hard part: left unescaped in a URL it starts the fragment, and the way back
    // would lose "#1.png". The space and the Japanese letters need escaping as well.
    const QString path = "/tmp/some folder/ゲーム #1.png";
    const QString url = SystemService::getUrlFromLocalFile(path);
    EXPECT_TRUE(url.startsWith("file:///tmp/")) << url.toStdString();
    EXPECT_EQ(SystemService::getLocalFileFromUrl(url), path);
    EXPECT_EQ(SystemService::getLocalFileFromUrl("file:///home/user/Game.tslproject"), "/home/user/Game.tslproject");
}

// Cutting at the last dot instead would give "b.tar" for the first path.
TEST_F(SystemServiceTest, FilenameBaseDropsTheFolderAndEverythingFromTheFirstDot)
{
    EXPECT_EQ(SystemService::getFilenameBase("a/b.tar.gz"), "b");
    EXPECT_EQ(SystemService::getFilenameBase("/x/y/image.png"), "image");
}

// A relative path stays relative, so "a/b.png" gives "a" and not a folder below the working
// directory. The result has no slash at its end.
TEST_F(SystemServiceTest, PathIsTheFolderPart)
{
    EXPECT_EQ(SystemService::getPath("a/b.png"), "a");
    EXPECT_EQ(SystemService::getPath("/x/y/z.txt"), "/x/y");
}

// The order inside matters: if entities were resolved before the tags are removed, "&lt;3" would
// become "<3" and could be taken for the start of a tag.
TEST_F(SystemServiceTest, TagStrippedTextRemovesTagsAndResolvesEntities)
{
    EXPECT_EQ(SystemService::getTagStrippedText("<b>Bold</b> &amp; <i>plain</i> &lt;3"), "Bold & plain <3");
}

// ---- Desktop openers: only web addresses and existing local folders

TEST_F(SystemServiceTest, BrowserAcceptsHttpAndHttpsAddresses)
{
    EXPECT_EQ(SystemService::browserUrl("https://example.com/ja/"), QUrl("https://example.com/ja/"));
    EXPECT_EQ(SystemService::browserUrl("http://example.com"), QUrl("http://example.com"));
    // Schemes are case-insensitive, and QUrl turns them into lower case when parsing, so the check
    // has to look at the parsed address rather than the given text.
    EXPECT_TRUE(SystemService::browserUrl("HTTPS://Example.com/page?q=1").isValid());
}

TEST_F(SystemServiceTest, BrowserRefusesEverythingElse)
{
    for (const char *url : { "", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com/x",
                             "mailto:someone@example.com", "example.com", "/usr/bin/xterm", "http://",
                             "https:///path-only", "smb://server/share" }) {
        EXPECT_TRUE(SystemService::browserUrl(url).isEmpty()) << url;
    }
}

TEST_F(SystemServiceTest, OpenDesktopBrowserHandsOnlyWebAddressesToTheDesktop)
{
    // Has to be in place before the first call, or an accepted address would go to the real
    // desktop.
    DesktopRecorder desktop;
    MessageCapture warnings;
    SystemService::openDesktopBrowser("file:///etc/passwd");
    SystemService::openDesktopBrowser("javascript:alert(1)");
    SystemService::openDesktopBrowser("ftp://example.com/x");
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(warnings.hasWarning("refused"));

    SystemService::openDesktopBrowser("https://example.com/en/");
    // An assertion, because first() may not be called on an empty list.
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl("https://example.com/en/"));
}

TEST_F(SystemServiceTest, FolderAcceptsAnExistingLocalFolderAsPathOrFileUrl)
{
    const QUrl expected = QUrl::fromLocalFile(tmp.path());
    EXPECT_EQ(SystemService::folderUrl(tmp.path()), expected);
    // The same folder written as a file URL has to give the same result as the plain path.
    EXPECT_EQ(SystemService::folderUrl(QUrl::fromLocalFile(tmp.path()).toString()), expected);
}

TEST_F(SystemServiceTest, FolderRefusesFilesMissingFoldersRelativePathsAndOtherSchemes)
{
    const QString file = writeFile("file.txt", "x");
    // "." always exists, so it is refused for being relative and not for being missing. The last
    // entry is a proper file URL, refused because it leads to a file.
    for (const QString &folder : { file, tmp.filePath("missing"), QString("relative/folder"), QString("."),
                                   QString(""), QString("http://example.com/"), QString("smb://server/share"),
                                   QUrl::fromLocalFile(file).toString() }) {
        EXPECT_TRUE(SystemService::folderUrl(folder).isEmpty()) << folder.toStdString();
    }
}

TEST_F(SystemServiceTest, OpenDesktopFolderHandsOnlyExistingFoldersToTheDesktop)
{
    DesktopRecorder desktop;
    MessageCapture warnings;
    // Unlike openDesktopBrowser, this opener also returns whether the folder was accepted, so both
    // the answer and the recorder are checked.
    EXPECT_FALSE(SystemService::openDesktopFolder(writeFile("file.txt", "x")));
    EXPECT_FALSE(SystemService::openDesktopFolder(tmp.filePath("missing")));
    EXPECT_FALSE(SystemService::openDesktopFolder("https://example.com/"));
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(warnings.hasWarning("refused"));

    EXPECT_TRUE(SystemService::openDesktopFolder(tmp.path()));
    ASSERT_EQ(desktop.opened.size(), 1);
    EXPECT_EQ(desktop.opened.first(), QUrl::fromLocalFile(tmp.path()));
}

// ---- Settings and facts

TEST_F(SystemServiceTest, LocaleIsAlwaysJapanese)
{
    EXPECT_EQ(SystemService::getLocale(), "ja_JP");
}

TEST_F(SystemServiceTest, DebugLocaleDefaultsToTheLocaleAndIsStoredInTheSettings)
{
    // Nothing is stored yet in the test's own settings, so the getter falls back to the fixed
    // locale.
    EXPECT_EQ(SystemService::getDebugLocale(), "ja_JP");
    SystemService::setDebugLocale("en_US");
    // A separate QSettings object reads the key, so the value must have gone to the store and not
    // just into a variable of the service.
    EXPECT_EQ(QSettings().value("debugLocale").toString(), "en_US") << "written to the settings store";
    EXPECT_EQ(SystemService::getDebugLocale(), "en_US");
}

TEST_F(SystemServiceTest, DebugLocaleListAndStyleListAreFixed)
{
    // The comparison covers the order too, so adding or moving an entry has to be matched here.
    EXPECT_EQ(SystemService::getDebugLocaleList(), QStringList({ "en_US", "ja_JP", "Raw", "-" }));
    EXPECT_EQ(SystemService::getStyleList(), QStringList({ "Default", "Material", "Universal" }));
}

TEST_F(SystemServiceTest, SettingTheDisplayLocaleStoresItAndNotifiesOnce)
{
    SystemService service;
    int notified = 0;
    QObject::connect(&service, &SystemService::displayLocaleChanged, [&notified] { ++notified; });
    // setProperty returns true only for a declared, writable property. A misspelled name would
    // merely add a dynamic property and return false.
    EXPECT_TRUE(service.setProperty("displayLocale", "en_US"));
    EXPECT_EQ(notified, 1);
    EXPECT_EQ(service.property("displayLocale").toString(), "en_US");
    // The property and the static getter share one stored setting, so a change through either is
    // seen by the other.
    EXPECT_EQ(SystemService::getDebugLocale(), "en_US");
}

TEST_F(SystemServiceTest, SettingTheDisplayLocaleToItsCurrentValueEmitsNothing)
{
    SystemService service;
    int notified = 0;
    QObject::connect(&service, &SystemService::displayLocaleChanged, [&notified] { ++notified; });
    service.setProperty("displayLocale", "ja_JP"); // the default
    EXPECT_EQ(notified, 0);
    SystemService::setDebugLocale("Raw"); // the plain setter emits nothing either
    EXPECT_EQ(notified, 0);
    // The new value is compared with the stored setting, which is already "Raw". A copy kept in
    // the object would still say "ja_JP", and this line would then notify.
    service.setProperty("displayLocale", "Raw");
    EXPECT_EQ(notified, 0);
}

TEST_F(SystemServiceTest, DevelopPortInfoDefaultsAndIsStored)
{
    QVariantMap info = SystemService::getDevelopPortInfo();
    EXPECT_EQ(info.value("portFixed"), QVariant(false));
    EXPECT_EQ(info.value("port"), QVariant(1234));
    // One call stores both values, and each replaces the default checked above.
    SystemService::setDevelopPortInfo(true, 5678);
    info = SystemService::getDevelopPortInfo();
    EXPECT_EQ(info.value("portFixed"), QVariant(true));
    EXPECT_EQ(info.value("port"), QVariant(5678));
    EXPECT_EQ(QSettings().value("developPort").toInt(), 5678);
}

TEST_F(SystemServiceTest, PlayerAndRuntimePathnameSettersStoreTheirSettings)
{
    SystemService::setPlayerPathname("/opt/tessal/player");
    SystemService::setRuntimePathname("/opt/tessal/runtime.zip");
    QSettings settings;
    EXPECT_EQ(settings.value("playerPathname").toString(), "/opt/tessal/player");
    EXPECT_EQ(settings.value("runtimePathname").toString(), "/opt/tessal/runtime.zip");
    // The stored pathname does not change what getPlayerPathname returns, although the setter's
    // name suggests it.
    EXPECT_EQ(SystemService::getPlayerPathname(), QCoreApplication::applicationDirPath() + "/player")
        << "the getter gives the program's own runtime";
}

TEST_F(SystemServiceTest, BuildFacts)
{
    EXPECT_EQ(SystemService::getPlatform(), "linux");
    // These values are tied to the build: the platform holds on Linux only, and a new version
    // number has to be entered here and in the QML test below.
    EXPECT_EQ(SystemService::version(), "0.8.0");
    EXPECT_TRUE(SystemService::copyright().contains("Ondrelco"));
    EXPECT_FALSE(SystemService::debug());
    EXPECT_FALSE(SystemService::develop());
}

// ---- The singleton

TEST_F(SystemServiceTest, ProviderCreatesOneInstanceWithoutAParent)
{
    // Holds only if no earlier test in this process left a provided instance alive.
    ASSERT_EQ(SystemService::instance(), nullptr);
    // The provider gives back an object without a parent, so whoever asked for it owns it. Here
    // that is the unique_ptr, in QML it is the engine.
    std::unique_ptr<QObject> first(SystemService::provider(nullptr, nullptr));
    EXPECT_EQ(first.get(), SystemService::instance());
    EXPECT_EQ(first->parent(), nullptr);
    // A second call gives the same object again, so its result must not be put into another owning
    // pointer.
    EXPECT_EQ(SystemService::provider(nullptr, nullptr), first.get());
    first.reset();
    // Destroying the object clears the shared pointer, which lets the provider make a new instance
    // for a later engine.
    EXPECT_EQ(SystemService::instance(), nullptr);
}

TEST_F(SystemServiceTest, QmlCallsTheServiceThroughTheSingletonName)
{
    // Type registration lasts for the whole process, so a static variable makes it happen once
    // even if the test is repeated.
    static const bool registered = [] {
        qmlRegisterSingletonType<SystemService>("Brask.qel", 1, 0, "SystemService", &SystemService::provider);
        return true;
    }();
    Q_UNUSED(registered)
    SystemService::setDebugLocale("en_US");

    // Declared before the component and the probe, so it is destroyed after both. The singleton
    // made by the provider goes with it.
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQml 2.15
import Brask.qel 1.0
QtObject {
    property string locale: SystemService.getLocale()
    property string displayLocale: SystemService.displayLocale
    property string platform: SystemService.getPlatform()
    property string base: SystemService.getFilenameBase("a/b.tar.gz")
    property var ports: SystemService.getDevelopPortInfo()
    property var styles: SystemService.getStyleList()
    property string version: SystemService.version()
}
)", QUrl("qrc:/SystemServiceProbe.qml"));
    // create returns null when the text does not compile or a type is missing, and the component
    // then holds the reason. The caller owns the created object.
    std::unique_ptr<QObject> probe(component.create());
    ASSERT_TRUE(probe) << component.errorString().toStdString();
    // The display locale was set to en_US above, yet getLocale keeps its fixed answer. Only the
    // displayLocale property follows the setting.
    EXPECT_EQ(probe->property("locale").toString(), "ja_JP");
    EXPECT_EQ(probe->property("displayLocale").toString(), "en_US");
    EXPECT_EQ(probe->property("platform").toString(), "linux");
    EXPECT_EQ(probe->property("base").toString(), "b");
    EXPECT_EQ(probe->property("ports").toMap().value("port").toInt(), 1234);
    EXPECT_EQ(probe->property("styles").toStringList().size(), 3);
    EXPECT_EQ(probe->property("version").toString(), "0.8.0");
}

#include "SystemServiceTest.moc"
