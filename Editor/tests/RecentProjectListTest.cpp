// The recent-project list kept by SystemService in the setting
// "recentProjectFolderList".
#include "ProjectData.h"
#include "ProjectData/GameInformationData.h"
#include "SystemService.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "MessageCapture.h"
#include "SettingsFolder.h"

#include <ostream>

// Failure messages show texts as text.
static void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The compact form puts an entry on one line, which makes two differing entries easy to compare in
// a failure message.
static void PrintTo(const QJsonObject &object, std::ostream *os)
{
    *os << QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// The tests read and write this setting directly, so they see what the service stored and can
// plant texts the service would not write itself.
const char *const kRecentListKey = "recentProjectFolderList";

// Gives an empty text when the setting does not exist.
QString storedList()
{
    return QSettings().value(kRecentListKey).toString();
}

void storeList(const QString &text)
{
    QSettings settings;
    settings.setValue(kRecentListKey, text);
    // Writes the value out now instead of leaving it to the event loop.
    settings.sync();
}

// Uses EXPECT because ASSERT needs a function that returns void. A text that does not parse is
// reported here, and the caller goes on with an empty array.
QJsonArray parsedArray(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text.toStdString();
    EXPECT_TRUE(doc.isArray()) << text.toStdString();
    return doc.array();
}

// Builds the four members of a stored element. QJsonObject compares by key, so the order in which
// the service writes them plays no part when a test compares with this.
QJsonObject entry(const QString &title, const QString &projectPath, const QString &gameIcon, const QString &datetime)
{
    return QJsonObject{ { "title", title }, { "projectPath", projectPath }, { "gameIcon", gameIcon }, { "datetime", datetime } };
}

QString toText(const QJsonArray &array)
{
    return QString::fromUtf8(QJsonDocument(array).toJson());
}

// Gives each test a settings folder, a folder for projects and a ProjectData of its own, so no
// test sees the list another one stored.
class RecentProjectListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(settingsTmp.isValid());
        // A fatal failure in SetUp skips the test body. That keeps the tests from overwriting the
        // user's real list should the settings not be redirected.
        ASSERT_TRUE(QSettings().fileName().startsWith(settingsTmp.path())) << "settings are the test's own";
    }

    // A project folder holding a project file with the given modification time.
    QString makeProject(const QString &name, const QDateTime &modified,
                        const QString &filename = "Game.tslproject")
    {
        const QString folder = tmp.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        QFile file(folder + "/" + filename);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{}");
        file.flush(); // a later write would set the time anew
        EXPECT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        return folder;
    }

    // Makes the folder's project the open project.
    void openProject(const QString &folder, const QString &title, const QString &gameIcon = QString())
    {
        // Nothing here checks that the file exists; the test for a missing project file relies on
        // that.
        project.setProjectFilename(folder + "/Game.tslproject");
        project.gameInformationData().setValue(GameInformationData::Title, title);
        project.setProjectSetting("gameIcon", gameIcon);
    }

    // Must stay above settingsFolder, which is initialised from its path and, being destroyed in
    // reverse order, is gone before the folder is removed.
    QTemporaryDir settingsTmp;
    SettingsFolder settingsFolder { settingsTmp.path() };
    QTemporaryDir tmp;
    ProjectData project;
    // The single-digit parts show the padding with zeros: this time has to appear as 2023/04/05
    // 06:07:08. The second time has two digits in most places and is later, so the two cannot be
    // mixed up.
    const QDateTime t1 = QDateTime(QDate(2023, 4, 5), QTime(6, 7, 8));
    const QDateTime t2 = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 1));
};

} // namespace

TEST_F(RecentProjectListTest, WithoutAStoredListTheListingIsAnEmptyArray)
{
    EXPECT_EQ(SystemService::getRecentProjectListJson(), "[\n\t]");
}

TEST_F(RecentProjectListTest, UpdateRecordsTheOpenProjectInTheDocumentedTextForm)
{
    const QString folder = makeProject("p1", t1);
    openProject(folder, "My \"Game\"", folder + "/img/gameIcon.png");
    SystemService::updateRecentByCurrentProject();

    // Compared character by character, tabs and line breaks included. The one arg() call fills in
    // both %1, and each quote of the title is stored with a backslash before it.
    const QString expected = QString("[\n\t\t{\n\t\t\"title\": \"My \\\"Game\\\"\",\n\t\t\"projectPath\": \"%1\",\n"
                                     "\t\t\"gameIcon\": \"%1/img/gameIcon.png\",\n\t\t\"datetime\": \"2023/04/05 06:07:08\"\t}\n]")
                                 .arg(folder);
    EXPECT_EQ(storedList(), expected);
    // Parsed as well, to show that the hand-checked text is valid JSON and gives the plain title
    // back.
    const QJsonArray list = parsedArray(storedList());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].toObject(), entry("My \"Game\"", folder, folder + "/img/gameIcon.png", "2023/04/05 06:07:08"));
}

TEST_F(RecentProjectListTest, TheListingShowsARecordedProject)
{
    const QString folder = makeProject("p1", t1);
    openProject(folder, "Title", "icon.gif");
    SystemService::updateRecentByCurrentProject();

    const QJsonArray list = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].toObject(), entry("Title", folder, "icon.gif", "2023/04/05 06:07:08"));
}

TEST_F(RecentProjectListTest, UpdatingTheSameProjectTwiceKeepsOneEntryAtTheEndWithTheCurrentTime)
{
    const QString first = makeProject("first", t1);
    const QString second = makeProject("second", t1);
    // The list is first, second after these updates. The third update takes the first project from
    // the front and puts it at the end, with its new title and file time.
    openProject(first, "First");
    SystemService::updateRecentByCurrentProject();
    openProject(second, "Second");
    SystemService::updateRecentByCurrentProject();

    // The first project is saved again later.
    QFile file(first + "/Game.tslproject");
    // ReadWrite opens the file without truncating it; the file has to be open for its time to be
    // set.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(t2, QFileDevice::FileModificationTime));
    file.close();
    openProject(first, "First renamed");
    SystemService::updateRecentByCurrentProject();

    const QJsonArray list = parsedArray(storedList());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject().value("projectPath").toString(), second);
    EXPECT_EQ(list[1].toObject(), entry("First renamed", first, "", "2024/12/31 23:59:01"));
}

TEST_F(RecentProjectListTest, UpdateCarriesOtherEntriesAlongUnchangedEvenWhenTheirFolderIsGone)
{
    const QString current = makeProject("current", t1);
    const QJsonObject gone = entry("Gone", tmp.filePath("deleted"), "GameIcon", "2001/01/01 00:00:00");
    // The folder of this entry was never made, and its icon and time differ from what a listing
    // would show, so a rewrite of any member would be noticed.
    storeList(toText(QJsonArray{ gone }));
    openProject(current, "Current");
    SystemService::updateRecentByCurrentProject();

    const QJsonArray list = parsedArray(storedList());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].toObject(), gone) << "stored members, datetime and \"GameIcon\" included, stay as they were";
    EXPECT_EQ(list[1].toObject().value("projectPath").toString(), current);
}

TEST_F(RecentProjectListTest, AListedProjectWhoseFolderWasDeletedIsLeftOutButStaysInTheSetting)
{
    const QString kept = makeProject("kept", t1);
    const QString deleted = makeProject("deleted", t1);
    openProject(deleted, "Deleted");
    SystemService::updateRecentByCurrentProject();
    openProject(kept, "Kept");
    SystemService::updateRecentByCurrentProject();
    // Deleted only now, since an update needs the project file to be there.
    ASSERT_TRUE(QDir(deleted).removeRecursively());

    const QString before = storedList();
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject().value("projectPath").toString(), kept);
    EXPECT_EQ(storedList(), before) << "the listing does not change the setting";
    EXPECT_EQ(parsedArray(storedList()).size(), 2);
}

TEST_F(RecentProjectListTest, AStoredGameIconNamedGameIconIsListedEmpty)
{
    const QString folder = makeProject("p", t1);
    // This one icon name is blanked in the listing, while an update of the list keeps it as
    // stored. The stored time is no date at all and does not stop the entry.
    storeList(toText(QJsonArray{ entry("T", folder, "GameIcon", "x") }));
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject().value("gameIcon").toString(), "");
}

TEST_F(RecentProjectListTest, TheListingTakesTheProjectFilesTimeNotTheStoredOne)
{
    const QString folder = makeProject("p", t2);
    // The stored time is 1999 and the file's is t2, so the result shows which of the two was used.
    storeList(toText(QJsonArray{ entry("T", folder, "icon.png", "1999/01/01 00:00:00") }));
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject(), entry("T", folder, "icon.png", "2024/12/31 23:59:01"));
}

TEST_F(RecentProjectListTest, AFolderWithOnlyTheLegacyProjectFileIsListed)
{
    const QString folder = makeProject("legacy", t2, "Game.zuvproject");
    // The stored time is empty, so the listed one can come only from the legacy file.
    storeList(toText(QJsonArray{ entry("Old", folder, "", "") }));
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject().value("datetime").toString(), "2024/12/31 23:59:01");
}

TEST_F(RecentProjectListTest, AnElementMissingMembersIsListedWithThemEmpty)
{
    const QString folder = makeProject("p", t1);
    // Title and icon are missing and come out as empty texts; the time is read from the project
    // file.
    storeList(toText(QJsonArray{ QJsonObject{ { "projectPath", folder } } }));
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject(), entry("", folder, "", "2023/04/05 06:07:08"));
}

TEST_F(RecentProjectListTest, AnElementWithoutAProjectPathIsLeftOut)
{
    storeList(toText(QJsonArray{ QJsonObject{ { "title", "No folder" } } }));
    EXPECT_EQ(parsedArray(SystemService::getRecentProjectListJson()).size(), 0);
}

TEST_F(RecentProjectListTest, TheListingKeepsTheEntriesMadeBeforeABrokenElement)
{
    const QString a = makeProject("a", t1);
    const QString b = makeProject("b", t1);
    // The list is A, the number 5, B. The listing stops at the number: A is kept and B is not
    // reached. The two-argument form of arg() replaces both marks in one pass, so a percent sign
    // inside the first text could not be taken for a mark.
    storeList(QString("[%1, 5, %2]").arg(QString::fromUtf8(QJsonDocument(entry("A", a, "", "")).toJson()),
                                         QString::fromUtf8(QJsonDocument(entry("B", b, "", "")).toJson())));
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject().value("title").toString(), "A");
}

TEST_F(RecentProjectListTest, ASettingThatIsNoJsonArrayListsNothing)
{
    // A text that does not parse, an object, a bare number and blanks all give the same listing as
    // no setting.
    for (const char *text : { "not json", "{\"projectPath\": \"/tmp\"}", "42", "   " }) {
        storeList(text);
        EXPECT_EQ(SystemService::getRecentProjectListJson(), "[\n\t]") << text;
    }
}

TEST_F(RecentProjectListTest, UpdateOfABrokenSettingStoresTheCurrentProjectOnly)
{
    const QString folder = makeProject("p", t1);
    openProject(folder, "Current");
    // The third text has a usable element before the broken one. The update drops that too, unlike
    // the listing, which keeps what came before.
    for (const char *text : { "not json", "{\"a\": 1}", "[{\"projectPath\": \"/x\"}, \"text\"]" }) {
        storeList(text);
        SystemService::updateRecentByCurrentProject();
        const QJsonArray list = parsedArray(storedList());
        ASSERT_EQ(list.size(), 1) << text;
        EXPECT_EQ(list[0].toObject().value("projectPath").toString(), folder) << text;
    }
}

TEST_F(RecentProjectListTest, UpdateWithoutAProjectFileWarnsNotFoundAndChangesNothing)
{
    MessageCapture capture;

    const QString folder = tmp.filePath("empty");
    QDir().mkpath(folder);
    // A known list is stored first, so that an update that wrote something would show.
    storeList("[\n\t]");
    openProject(folder, "No file");
    SystemService::updateRecentByCurrentProject();
    const QStringList warnings = capture.warnings();

    EXPECT_EQ(storedList(), "[\n\t]");
    // Stops the test here if there is no warning, because first() needs an element.
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().contains("not found")) << warnings.first().toStdString();
    EXPECT_TRUE(warnings.first().contains(folder + "/Game.tslproject")) << warnings.first().toStdString();
}

TEST_F(RecentProjectListTest, TextsThatNeedEscapingSurviveTheRoundTrip)
{
    // The folder name holds a quote, a backslash and a tab, and the title a line break and letters
    // outside ASCII. Each has to be escaped on storing and come back the same in the listing.
    const QString folder = makeProject("quote\" back\\slash tab\t", t1);
    const QString title = QString::fromUtf8("ゲーム \"1\"\n\\ end");
    openProject(folder, title, "C:\\icons\\a.png");
    SystemService::updateRecentByCurrentProject();
    const QJsonArray listing = parsedArray(SystemService::getRecentProjectListJson());
    ASSERT_EQ(listing.size(), 1);
    EXPECT_EQ(listing[0].toObject(), entry(title, folder, "C:\\icons\\a.png", "2023/04/05 06:07:08"));
}
