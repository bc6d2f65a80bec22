#include "ProjectData.h"
#include "ProjectData/ImportExport.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "UndoRedo.h"
#include "tool/ZipSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// Archives written from a list's items and read back into a project as new items.
class ImportExportTest : public ::testing::Test
{
protected:
    template<class T>
    T *add(int id, const QString &name)
    {
        auto *record = new T();
        record->setId(id);
        record->name = name;
        TreeDataTemplate<T> &list = project.collection<T>();
        list.appendData(record);
        TreeItem<T> node;
        node.id = id;
        list.root.children.append(node);
        return record;
    }

    QString file(const QString &name) const { return folder.filePath(name); }

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    UndoRedo undoRedo;
    ProjectData project;
    QTemporaryDir folder;
};

TEST_F(ImportExportTest, ExportedItemsComeBackAsNewItemsInOneStep)
{
    add<ObjectData>(4, "hero");
    add<ObjectData>(9, "enemy");
    add<SceneData>(2, "stage");
    QString error;
    ASSERT_TRUE(ImportExport::exportAssets(project, ProjectData::DataTypeObject, { 4, 9 }, file("objects"),
                                           "title \"quoted\"", "me", "two\nlines", &error))
            << error.toStdString();
    const QString archive = file("objects.tslexport");
    ZipSupport zip;
    EXPECT_EQ(zip.getZipFilelist(archive),
              QStringList({ "meta.json", "data/", "data/asset.json", "data/digest.json" }));
    const QJsonObject meta = QJsonDocument::fromJson(zip.unarchiveFile(archive, "meta.json").toByteArray()).object();
    EXPECT_EQ(meta.value("title").toString(), "title \"quoted\"");
    EXPECT_EQ(meta.value("description").toString(), "two\nlines");
    const QJsonObject assets =
            QJsonDocument::fromJson(zip.unarchiveFile(archive, "data/asset.json").toByteArray()).object();
    EXPECT_EQ(assets.keys(), QStringList({ "objectList" }));

    undoRedo.beginSequence("import");
    const QList<int> ids = ImportExport::importAssets(project, ProjectData::DataTypeObject, archive, &error);
    undoRedo.endSequence();
    ASSERT_EQ(ids.size(), 2) << error.toStdString();
    const TreeDataTemplate<ObjectData> &objects = project.collection<ObjectData>();
    EXPECT_EQ(objects.items.size(), 4);
    EXPECT_FALSE(ids.contains(4) || ids.contains(9)) << "fresh ids";
    EXPECT_NE(objects.getData(ids[0])->name, "hero") << "a vacant name beside the original";
    EXPECT_TRUE(objects.getData(ids[0])->name.startsWith("hero"));
    undoRedo.undo();
    EXPECT_EQ(objects.items.size(), 2);
}

TEST_F(ImportExportTest, ChosenPathsAreCheckedBeforeAnythingIsWrittenOrRead)
{
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub.tslexport"));
    ASSERT_TRUE(QFile::link(file("elsewhere"), file("link.tslexport")));
    QFile plain(file("notes.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        const char *chosen;
        QString expected;
    } cases[] = {
        { "relative/name", QString() },
        { "", QString() },
        { "sub.tslexport", QString() },
        { "link.tslexport", QString() },
        { "new", file("new.tslexport") },
        { "Upper.TSLEXPORT", file("Upper.TSLEXPORT") },
    };
    for (const Case &c : cases) {
        const QString chosen = c.chosen[0] && QString(c.chosen) != "relative/name" ? file(c.chosen) : c.chosen;
        QString error;
        EXPECT_EQ(ImportExport::exportPath(chosen, &error), c.expected) << c.chosen;
        EXPECT_EQ(error.isEmpty(), !c.expected.isEmpty()) << c.chosen;
    }
    QString error;
    EXPECT_TRUE(ImportExport::importPath(file("notes.txt"), &error).isEmpty());
    EXPECT_TRUE(ImportExport::importPath(file("missing.tslexport"), &error).isEmpty());
    EXPECT_TRUE(ImportExport::importPath(file("sub.tslexport"), &error).isEmpty());
}

TEST_F(ImportExportTest, AFailedExportKeepsTheOldFileAndABadArchiveAddsNothing)
{
    add<ObjectData>(4, "hero");
    QFile old(file("kept.tslexport"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old content");
    old.close();
    QString error;
    EXPECT_FALSE(ImportExport::exportAssets(project, ProjectData::DataTypeObject, { 4, 77 }, file("kept.tslexport"),
                                            "t", "a", "d", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(file("kept.tslexport")), "old content") << "a failed export deletes or replaces nothing";

    // Archives lacking a member, or holding something other than items, add nothing.
    const QList<QPair<QString, QByteArray>> broken = {
        { "meta.json", "{\"title\":\"t\",\"author\":\"a\"}" },
        { "data/asset.json", "{\"objectList\":[1, 2]}" },
        { "data/asset.json", "[]" },
    };
    for (const auto &member : broken) {
        ZipSupport zip;
        const QString path = file("broken.tslexport");
        ASSERT_TRUE(zip.create(path));
        const QByteArray meta = member.first == "meta.json" ? member.second
                                                            : ImportExport::metaJson("t", "a", "d");
        const QByteArray assets = member.first == "data/asset.json" ? member.second : QByteArray("{}");
        ASSERT_TRUE(zip.archiveData("meta.json", meta) && zip.archiveData("data/asset.json", assets)
                    && zip.archiveData("data/digest.json", "{}") && zip.close());
        undoRedo.beginSequence("import");
        EXPECT_TRUE(ImportExport::importAssets(project, ProjectData::DataTypeObject, path, &error).isEmpty())
                << member.second.constData();
        undoRedo.endSequence();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(project.collection<ObjectData>().items.size(), 1);
    }
}

} // namespace
