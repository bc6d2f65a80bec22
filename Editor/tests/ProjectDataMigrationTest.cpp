#include "ProjectData.h"
#include "ProjectFolder.h"
#include "ProjectMigration.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace {

QStringList numbered(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; i++)
        names.append(QString::number(i));
    return names;
}

QJsonObject withPlayerCountVariable(double initialValue, int playerCount)
{
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCount", playerCount);
    json.insert("variableList", QJsonArray { QJsonObject {
        { "id", 9 }, { "name", "Folder" }, { "folder", true },
        { "children", QJsonArray { QJsonObject { { "id", 6 }, { "name", "Player count" }, { "initialValue", initialValue } } } } } });
    return json;
}

double playerCountInitialValue(const QJsonObject &json)
{
    return json.value("variableList").toArray().first().toObject().value("children").toArray().first().toObject()
            .value("initialValue").toDouble();
}

} // namespace

TEST(ProjectMigrationTest, EveryVersionRunsExactlyTheStepsNewerThanIt)
{
    const struct {
        const char *version;
        QStringList steps;
    } cases[] = {
        { "", QStringList("frameCells") + numbered(1, 26) + QStringList("removeCommand6") },
        { "20170808", numbered(2, 26) + QStringList("removeCommand6") },
        { "20171230", numbered(12, 26) + QStringList("removeCommand6") },
        { "20180329", { "removeCommand6" } },
        { "0.1.1", numbered(28, 32) },
        { "0.5.2", { "31", "32" } },
        { "0.5.3", { "32" } },
        { "0.5.4", {} },
        { "0.8.0", {} },
        { "0.10.0", {} },
        { "1.0", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ProjectMigration(c.version).plan(), c.steps);
    }
}

TEST(ProjectMigrationTest, DottedVersionsCompareNumberByNumber)
{
    EXPECT_TRUE(ProjectMigration::isOlderDotted("0.5.3", "0.5.4"));
    EXPECT_FALSE(ProjectMigration::isOlderDotted("0.5.4", "0.5.4"));
    EXPECT_FALSE(ProjectMigration::isOlderDotted("0.10.0", "0.5.4"));
    EXPECT_TRUE(ProjectMigration::isOlderDotted("0.5", "0.5.1"));
}

TEST(ProjectMigrationTest, ThePlayerCountVariableFollowsThePlayerCountOnlyForOlderVersions)
{
    const struct {
        const char *version;
        double expected;
    } cases[] = { { "0.5.0", 3 }, { "0.5.3", 3 }, { "0.5.4", 0 }, { "0.8.0", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        QJsonObject json = withPlayerCountVariable(0, 3);
        QString error;
        ASSERT_TRUE(ProjectMigration(c.version).run(&json, &error)) << error.toStdString();
        EXPECT_EQ(playerCountInitialValue(json), c.expected);
    }
}

TEST(ProjectMigrationTest, AStepThatCannotRunYetRefusesTheWholeProjectUnchanged)
{
    const struct {
        const char *name;
        const char *version;
        const char *list;
        QJsonArray records;
        const char *what;
    } cases[] = {
        { "objects of a date version", "20180207", "objectList", { QJsonObject { { "id", 1 } } }, "objects" },
        { "no version at all", "", "sceneList", {}, "menu scene" },
        { "an obsolete variable", "0.5.2", "variableList", { QJsonObject { { "id", 4 } } }, "removed variable" },
        { "scenes of a date version", "20180326", "sceneList", { QJsonObject { { "id", 1 } } }, "scenes" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = withPlayerCountVariable(0, 2);
        if (!c.records.isEmpty())
            json.insert(c.list, c.records);
        const QJsonObject before = json;
        QString error;
        EXPECT_FALSE(ProjectMigration(c.version).run(&json, &error));
        EXPECT_TRUE(error.contains(c.what)) << error.toStdString();
        EXPECT_EQ(json, before) << "not even the steps that could run have run";
    }
}

TEST(ProjectMigrationTest, StepsWithNothingToChangeLetAnOldProjectLoad)
{
    UndoRedo undoRedo;
    ProjectData project;
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("version", "20180329");
    folder.writeJson(json);
    EXPECT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_FALSE(QFileInfo(folder.file("fonts")).isDir()) << "folders come only for versions before 20171101";

    json.insert("version", "0.5.2");
    json.insert("variableList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "old" } } });
    folder.writeJson(json);
    EXPECT_FALSE(project.loadProject(folder.projectFile()));
    EXPECT_FALSE(project.isProjectLoaded());
    EXPECT_TRUE(project.getError().contains("0.5.2")) << project.getError().toStdString();
}

TEST(ProjectMigrationTest, TextsAreKeyedByTheCanonicalCodeOfTheirLanguage)
{
    QJsonObject json = withPlayerCountVariable(0, 1);
    const auto texts = [](const QJsonObject &table) {
        return QJsonArray { QJsonObject { { "id", 1 }, { "name", "greeting" }, { "text", table } } };
    };
    json.insert("textList", texts({ { "ja", "konnichiwa" }, { "en_US", "hello" }, { "pt", "ola" } }));
    QString error;
    ASSERT_TRUE(ProjectMigration("20180322").run(&json, &error)) << error.toStdString();
    EXPECT_EQ(json.value("textList").toArray(), texts({ { "ja_JP", "konnichiwa" }, { "en_US", "hello" }, { "pt_BR", "ola" } }));
}

// One small project per band of format versions, with what it migrates to or why it is refused.
TEST(ProjectMigrationTest, EachVersionBandMigratesToItsExpectedDocument)
{
    const QDir fixtures(QString(EDITOR_SOURCE_DIR) + "/tests/migration");
    const QStringList files = fixtures.entryList({ "*.json" }, QDir::Files);
    ASSERT_EQ(files.size(), 7);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile input(fixtures.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        const QJsonObject fixture = QJsonDocument::fromJson(input.readAll()).object();
        QJsonObject document = fixture.value("input").toObject();
        QString error;
        const bool migrated = ProjectMigration(fixture.value("version").toString()).run(&document, &error);
        if (fixture.contains("refused")) {
            EXPECT_FALSE(migrated);
            EXPECT_TRUE(error.contains(fixture.value("refused").toString())) << error.toStdString();
            EXPECT_EQ(document, fixture.value("input").toObject());
        } else {
            EXPECT_TRUE(migrated) << error.toStdString();
            EXPECT_EQ(document, fixture.value("expected").toObject());
        }
    }
}
