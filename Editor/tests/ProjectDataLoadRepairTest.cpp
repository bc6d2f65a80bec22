/*
 * Feeds old, damaged or ambiguous projects to a load and checks what the repairs make of them.
 * Tests write JSON into a ProjectFolder, load it, save it and read data/project.json back. The
 * central rule is that the repairs settle at once: loading what a save wrote and saving again must
 * give the same bytes. Input is either built by hand or taken from the Starter sample and then
 * altered. One ProjectData serves all loads of a test, so a reload also has to replace what the
 * load before it left.
 */
#include "MessageCapture.h"
#include "ObjectRecordFixture.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/SeData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "StarterSample.h"
#include "UndoRedo.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <random>

namespace {

class ProjectDataLoadRepairTest : public ::testing::Test
{
protected:
    // The call is static: the state it clears does not belong to this fixture's UndoRedo and would
    // otherwise reach the next test.
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // A failure is reported here with the project's own error text, while the returned bool lets
    // the caller stop.
    bool loadFolder(const ProjectFolder &folder)
    {
        const bool loaded = project.loadProject(folder.projectFile());
        EXPECT_TRUE(loaded) << project.getError().toStdString();
        return loaded;
    }

    // Loads and saves; the bytes of "data/project.json" the save wrote.
    QByteArray loadAndSave(const ProjectFolder &folder)
    {
        // An empty array stands for a failed load. Callers test for it, since two failed rounds
        // would otherwise compare as equal.
        if (!loadFolder(folder))
            return QByteArray();
        EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
        return folder.read("data/project.json");
    }

    UndoRedo undoRedo;
    ProjectData project;
};

// The first node of a tree with the id, folders' children included.
QJsonObject nodeWithId(const QJsonArray &nodes, int id)
{
    for (const QJsonValue &value : nodes) {
        const QJsonObject node = value.toObject();
        // The default of -1 keeps a node without a numeric id from passing as id 0.
        if (node.value("id").toInt(-1) == id)
            return node;
        // A folder is compared before its children, so where both have the same id the folder is
        // returned. A node without children gives an empty array, which ends the recursion; an
        // empty object means not found.
        const QJsonObject inside = nodeWithId(node.value("children").toArray(), id);
        if (!inside.isEmpty())
            return inside;
    }
    return QJsonObject();
}

QJsonObject repairObject(int id, const QString &name, const QJsonArray &variables)
{
    return readableObjectJson(id, name, { { "variableList", variables } });
}

TEST_F(ProjectDataLoadRepairTest, AProjectWithoutInputMappingGetsTheDefaultMappingsAndNoKeys)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(loadFolder(folder));
    EXPECT_EQ(project.inputMappingData().inputMappingList.size(), 22);
    EXPECT_TRUE(project.inputMappingData().operationKeyList.isEmpty());

    // Once saved, the file's reader brings the default keys.
    ASSERT_TRUE(project.saveProject());
    // This load reads a file that now has a mapping section. The mappings must still number 22, so
    // the defaults are not added a second time.
    ASSERT_TRUE(loadFolder(folder));
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 27);
    EXPECT_EQ(project.inputMappingData().inputMappingList.size(), 22);
}

TEST_F(ProjectDataLoadRepairTest, OlderProjectsSaveTheControllerIdVariableUnassigned)
{
    const QJsonObject stored = { { "id", 22 }, { "name", "Controller ID" }, { "initialValue", 0 }, { "folder", false } };
    // The change lies between these two versions: at 0.1.1 the stored 0 becomes -1, at 0.1.2 it
    // stays 0. The object without the variable must end with the same value as the one that stores
    // it.
    const struct {
        const char *version;
        double expected;
    } cases[] = { { "0.1.1", -1 }, { "0.1.2", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("version", c.version);
        // One object stores the variable, the other predates it and gets it when read.
        json.insert("objectList", QJsonArray { repairObject(1, "Stored", QJsonArray { stored }),
                                               repairObject(2, "Older", QJsonArray()) });
        folder.writeJson(json);
        ASSERT_TRUE(loadFolder(folder));
        ASSERT_TRUE(project.saveProject());
        const QJsonArray objects = folder.readJson().value("objectList").toArray();
        for (int id : { 1, 2 }) {
            const QJsonObject object = nodeWithId(objects, id);
            const QJsonObject variable = nodeWithId(object.value("variableList").toArray(), 22);
            // Checked first because a missing variable would read as 0, which is just the value
            // expected for 0.1.2.
            ASSERT_FALSE(variable.isEmpty()) << "object " << id;
            EXPECT_EQ(variable.value("initialValue").toDouble(), c.expected) << "object " << id;
        }
    }
}

TEST_F(ProjectDataLoadRepairTest, TheLoadProgressCountsTheRecordsOfTheFileBeforeMigration)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("version", "0.5.2");
    // Migration removes the obsolete variable 4; the file still holds it.
    json.insert("variableList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "old" }, { "folder", false } },
                                             QJsonObject { { "id", 2000 }, { "name", "score" }, { "folder", false } } });
    folder.writeJson(json);
    QList<double> steps;
    QObject::connect(&project, &ProjectData::progressChanged, [&] { steps.append(project.getProgress()); });
    ASSERT_TRUE(loadFolder(folder));
    // first() must not be called on an empty list, so a load without any progress signal ends the
    // test here.
    ASSERT_FALSE(steps.isEmpty());
    // 2 records and 7 steps make 9, so the first report is 1/9. Counting after variable 4 is
    // removed would give 1/8.
    EXPECT_DOUBLE_EQ(steps.first(), 1.0 / 9) << "two variables and the seven fixed steps";
}

TEST_F(ProjectDataLoadRepairTest, ASoundWhoseFileNameCannotBeStoredStillLetsTheProjectBeSaved)
{
    ProjectFolder folder;
    // The compact form ends exactly at the closing brace, which chop(1) takes off so that another
    // member can be appended. The indented form ends with a line break, and that would be removed
    // instead.
    QByteArray text = QJsonDocument(ProjectFolder::minimalJson()).toJson(QJsonDocument::Compact);
    text.chop(1);
    // The escape is half of a surrogate pair, which has no valid UTF-8 form. It is therefore
    // appended as raw text and not passed through a QJsonObject.
    text.append(R"(,"seList":[{"id":1,"name":"Beep","folder":false,"filename":"\ud800"}]})");
    folder.write("data/project.json", text);
    MessageCapture capture;
    ASSERT_TRUE(loadFolder(folder));
    EXPECT_TRUE(capture.hasWarning("Beep")) << "the record with the refused name is not named";
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    // The saved file must load again with the sound still in it, and that second state must be
    // savable as well.
    ASSERT_TRUE(loadFolder(folder));
    ASSERT_NE(project.collection<SeData>().getData(1), nullptr);
    EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
}

TEST_F(ProjectDataLoadRepairTest, RecordsSharingOneFileGetTheirOwnFilesFromOneCopy)
{
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    QJsonArray images;
    for (int id = 1; id <= 3; id++) {
        images.append(QJsonObject { { "id", id }, { "name", QString("picture%1").arg(id) }, { "folder", false },
                                    { "filename", "img/shared.png" } });
    }
    json.insert("imageList", images);
    folder.writeJson(json);
    QImage picture(4, 4, QImage::Format_ARGB32);
    // A new QImage holds uninitialized pixels, so it is filled before use.
    picture.fill(Qt::red);
    // QImage::save does not create missing folders.
    QDir().mkpath(folder.file("img"));
    ASSERT_TRUE(picture.save(folder.file("img/shared.png")));
    const QByteArray bytes = folder.read("img/shared.png");
    ASSERT_TRUE(loadFolder(folder));
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();

    QSet<QString> names;
    // Inode numbers tell separate copies from several names for one file, which comparing contents
    // cannot do.
    QList<ino_t> inodes;
    for (const ImageData *image : project.collection<ImageData>().items) {
        names.insert(image->filename);
        EXPECT_TRUE(image->filename.startsWith(folder.path() + "/img/")) << image->filename.toStdString();
        QFile file(image->filename);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), bytes);
        struct stat info {};
        // stat takes the name in the file system's encoding, hence encodeName.
        ASSERT_EQ(::stat(QFile::encodeName(image->filename).constData(), &info), 0);
        inodes.append(info.st_ino);
    }
    EXPECT_EQ(names.size(), 3) << "every record has a file of its own name";
    // Three names with one inode are hard links to a single file. A copy for each record would
    // give three inodes.
    EXPECT_EQ(QSet<ino_t>(inodes.begin(), inodes.end()).size(), 1) << "the shared file was copied more than once";
    const QJsonArray saved = folder.readJson().value("imageList").toArray();
    // The separate names must also be in the saved JSON, or the next load would find the records
    // sharing a file again.
    EXPECT_NE(saved[0].toObject().value("filename"), saved[1].toObject().value("filename"));
}

// Data that the first load reads in one way of several; a second save must not read it anew.
QJsonObject ambiguousJson()
{
    QJsonObject json = ProjectFolder::minimalJson();
    auto screen = [](int id, int x) {
        return QJsonObject { { "id", id }, { "scene", true }, { "sceneMenuId", -1 }, { "x", x }, { "y", 8 },
                             { "width", 64 }, { "height", 16 } };
    };
    // Of the points only the first is a plain pair of whole numbers. The others are too short, a
    // string, fractional, too long or nested, so a reader has to choose what to keep, and the
    // choice must hold once saved.
    const QJsonObject link = { { "id", 1 }, { "screenIdPair", QJsonArray { 1, 2 } }, { "inputConditionList", QJsonArray() },
                               { "switchVariableConditionList", QJsonArray() },
                               { "postMoveSwitchVariableAssignList", QJsonArray() },
                               { "postMoveObjectActionList", QJsonArray() },
                               { "coordList", QJsonArray { QJsonArray { 10, 20 }, QJsonArray { 5 }, "x",
                                                           QJsonArray { 1.5, 2.5 }, QJsonArray { 30, 40, 50 },
                                                           QJsonArray { QJsonArray { 1 }, true } } } };
    json.insert("transitionFlow", QJsonObject { { "flowScreenList", QJsonArray { screen(1, 8), screen(2, 100) } },
                                                { "flowLinkList", QJsonArray { link } },
                                                { "flowGroupList", QJsonArray() } });
    // The scene has the same id and name as the folder around it, so a lookup of id 1 has two
    // candidates. The object list below repeats this with an object.
    const QJsonObject innerScene = { { "id", 1 }, { "name", "Stage" }, { "folder", false }, { "gravityAccel", 0 } };
    json.insert("sceneList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Stage" }, { "folder", true },
                                                        { "children", QJsonArray { innerScene } } } });
    const QJsonObject innerObject = readableObjectJson(1, "Hero", { { "initialDisplayDirection", 270 } });
    json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" }, { "folder", true },
                                                         { "children", QJsonArray { innerObject } } } });
    return json;
}

TEST_F(ProjectDataLoadRepairTest, SavingTwiceWritesTheSameBytesForDataOfSeveralReadings)
{
    ProjectFolder folder;
    folder.writeJson(ambiguousJson());
    const QByteArray first = loadAndSave(folder);
    ASSERT_FALSE(first.isEmpty());
    // Saving must not alter the data in memory, for instance by renumbering or by fitting points
    // again.
    EXPECT_TRUE(project.saveProject());
    EXPECT_EQ(folder.read("data/project.json"), first) << "a second save without a load";
    const QByteArray second = loadAndSave(folder);
    EXPECT_EQ(first, second);
    // A third round shows that the result stays put and does not swing between two forms.
    EXPECT_EQ(loadAndSave(folder), second);
}

TEST_F(ProjectDataLoadRepairTest, AFolderThatContainsItselfLeavesItsIdToTheRecordInside)
{
    ProjectFolder folder;
    folder.writeJson(ambiguousJson());
    // The first round reads the ambiguous file, the second what the first one saved; the record
    // must win in both.
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(loadFolder(folder));
        // False here means that id 1 leads to the scene and not to the folder of the same id.
        EXPECT_FALSE(project.getSceneDataValue(1, "folder").toBool());
        EXPECT_EQ(project.getSceneDataValue(1, "gravityAccel").toDouble(), 0.0);
        EXPECT_FALSE(project.getObjectDataValue(1, "folder").toBool());
        // The 270 is set only on the inner object, so finding it proves which of the two was
        // reached.
        EXPECT_EQ(project.getObjectDataValue(1, "initialDisplayDirection").toInt(), 270);
        ASSERT_TRUE(project.saveProject());
    }
}

} // namespace

namespace {

// One project a repair has to settle: switches and variables of the project and of the objects
// sharing ids and names at random, commands naming them, and flow links whose points hold
// numbers far outside any screen.
QJsonObject shuffledProject(QJsonObject json, std::mt19937 &random)
{
    // Yields 0 to count - 1, so count must be at least 1.
    const auto pick = [&random](int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(random)); };
    const QStringList names = { "a", "b", "c", "d", "e", "f", "g" };
    const auto items = [&](bool swtch) {
        QJsonArray list;
        const int count = 1 + pick(12);
        for (int i = 0; i < count; i++) {
            // Ids fall in 1996 to 2007 and names come from a pool of seven. A list of eight or
            // more new items therefore repeats a name for certain, and ids collide often, both
            // within a list and between lists.
            list.append(QJsonObject { { "id", 1996 + pick(12) }, { "name", names[pick(names.size())] }, { "folder", false },
                                      { "initialValue", swtch ? QJsonValue(false) : QJsonValue(0) }, { "memo", "" },
                                      { "toBeSaved", true } });
        }
        return list;
    };
    // The owner's switch and variable lists each gain some.
    const auto grow = [&items](QJsonObject &owner) {
        // New items go behind the existing ones, so the owner's original entries keep their places
        // at the front.
        for (const char *key : { "switchList", "variableList" }) {
            QJsonArray list = owner.value(key).toArray();
            for (const QJsonValue &item : items(QString(key) == "switchList"))
                list.append(item);
            owner.insert(key, list);
        }
    };
    grow(json);
    QJsonArray objects = json.value("objectList").toArray();
    for (int o = 0; o < objects.size(); o++) {
        QJsonObject object = objects[o].toObject();
        grow(object);
        QJsonArray actions = object.value("actionList").toArray();
        // Only an object with an action can take commands; indexing an empty array must be
        // avoided.
        if (!actions.isEmpty()) {
            QJsonObject action = actions[0].toObject();
            QJsonArray commands = action.value("objCommandList").toArray();
            for (int c = 0; c < 3; c++) {
                const bool swtch = pick(2) == 0;
                // The three outcomes are equally likely: 0 in one third of cases, and the
                // remaining two thirds are split evenly between -2 and the object's own id.
                const int owner = pick(3) == 0 ? 0 : (pick(2) == 0 ? -2 : object.value("id").toInt());
                // Ids from 1998 to 2005 lie inside the range used for the items. A command may
                // thus name an item that exists once, one that exists several times, or none.
                QJsonObject change { { "swtch", swtch }, { "switchObjectId", owner }, { "switchId", 1998 + pick(8) },
                                     { "variableObjectId", owner }, { "variableId", 1998 + pick(8) } };
                commands.append(QJsonObject { { "id", 800 + c }, { "commandType", 31 }, { "ignored", false },
                                              { "instanceConfigurable", false }, { "switchVariableChange", change } });
            }
            // Qt's JSON values are copies, so each changed level has to be put back into the one
            // above: commands into the action, the action into its list, the list into the object.
            // A missed step would silently lose the change.
            action.insert("objCommandList", commands);
            actions[0] = action;
            object.insert("actionList", actions);
        }
        objects[o] = object;
    }
    json.insert("objectList", objects);
    // Most of these strain a conversion to 32-bit int: 2147483647 and -2147483648 are its limits,
    // 3e9 and 1e15 lie beyond them, and 4294967296 is 2^32, whose low 32 bits are zero. 12345 fits
    // easily.
    const double huge[] = { 3e9, -3e9, 1e15, 2147483647.0, -2147483648.0, 4294967296.0, 12345.0 };
    QJsonObject flow = json.value("transitionFlow").toObject();
    QJsonArray links = flow.value("flowLinkList").toArray();
    for (int l = 0; l < links.size(); l++) {
        QJsonObject link = links[l].toObject();
        QJsonArray coords;
        // pick(2) runs once, when the loop starts, so a link gets two or three points.
        for (int n = 2 + pick(2); n > 0; n--)
            coords.append(QJsonArray { huge[pick(7)], huge[pick(7)] });
        link.insert("coordList", coords);
        link.insert("endPointFactor", QJsonArray { huge[pick(7)], huge[pick(7)] });
        links[l] = link;
    }
    // A group that links end at, whose points a load may fit to the group's box.
    flow.insert("flowGroupList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "g" }, { "screenIdList", QJsonArray { 3 } },
                                                            { "x", huge[pick(7)] }, { "y", 40 }, { "width", 64 },
                                                            { "height", 64 }, { "collapsed", pick(2) == 0 } } });
    for (int l = 0; l < links.size(); l++) {
        QJsonObject link = links[l].toObject();
        // About half of the links get new ends; the others keep what the sample gave them, so both
        // kinds occur together.
        if (pick(2) == 0)
            link.insert("typeIdPair", QJsonArray { QJsonArray { 0, 1 }, QJsonArray { 1, 1 } });
        links[l] = link;
    }
    flow.insert("flowLinkList", links);
    json.insert("transitionFlow", flow);
    return json;
}

} // namespace

// The load's repairs depend on the file alone: what a load and save wrote, a second load and
// save writes again byte for byte.
TEST_F(ProjectDataLoadRepairTest, TheRepairsOfALoadSettleInOneRound)
{
    const QString sample = starterSampleFolder();
    // A fixed seed repeats the same sequence in every run with the same standard library. The
    // generator is passed by reference and moves on, so each of the 16 rounds gets a different
    // project.
    std::mt19937 random(20261227);
    for (int round = 0; round < 16; round++) {
        SCOPED_TRACE(round);
        ProjectFolder folder;
        // A fresh copy for each round keeps the changes of one round from piling up in the next.
        folder.copyFrom(sample);
        folder.writeJson(shuffledProject(folder.readJson(), random));
        const QByteArray first = loadAndSave(folder);
        // Starts from the file the first call wrote, so it sees repaired data and should find
        // nothing left to change.
        const QByteArray second = loadAndSave(folder);
        ASSERT_FALSE(first.isEmpty());
        // Compared by hand because EXPECT_EQ would print both whole files on a mismatch.
        if (first != second) {
            const QList<QByteArray> a = first.split('\n');
            const QList<QByteArray> b = second.split('\n');
            int line = 0;
            // Stops at the first difference, or at the end of the shorter file if that one is a
            // prefix of the other.
            while (line < a.size() && line < b.size() && a[line] == b[line])
                line++;
            ADD_FAILURE() << "second save differs at line " << line + 1 << ": "
                          << a.mid(line - 12, 16).join('\n').toStdString() << "\n / \n" << b.mid(line - 12, 16).join('\n').toStdString();
        }
    }
}

namespace {

// The project's list holds one folder node twice; the first object's own list holds the id a
// repair inside the project's list alone would give the folder.
QJsonObject doubledFolderProject(QJsonObject json, const char *list, int ownId)
{
    const QJsonObject folder { { "id", 2000 }, { "name", "Group" }, { "folder", true }, { "children", QJsonArray() } };
    QJsonArray nodes = json.value(list).toArray();
    // Added twice on purpose: two nodes with id 2000 in one list, of which at least one has to be
    // renumbered.
    nodes.append(folder);
    nodes.append(folder);
    json.insert(list, nodes);
    QJsonArray objects = json.value("objectList").toArray();
    // Expects the project to hold at least one object.
    QJsonObject object = objects[0].toObject();
    QJsonArray own = object.value(list).toArray();
    // The item's initial value must suit its list: false for a switch, 0 for a variable.
    const bool swtch = qstrcmp(list, "switchList") == 0;
    own.append(QJsonObject { { "id", ownId }, { "name", "Own" }, { "folder", false },
                             { "initialValue", swtch ? QJsonValue(false) : QJsonValue(0) }, { "memo", "" },
                             { "toBeSaved", true } });
    object.insert(list, own);
    objects[0] = object;
    json.insert("objectList", objects);
    return json;
}

} // namespace

TEST_F(ProjectDataLoadRepairTest, ADoubledFolderTakesAnIdFreeInEveryListOfItsIdSpace)
{
    const QString sample = starterSampleFolder();
    // The Starter's own user ids: variables 2000 and 2001, switch 2000.
    const struct {
        const char *list;
        // Looking at the project's list alone, the next free id would be 2002 for variables and
        // 2001 for switches. Those are the ids given to the object's own item, so a repair that
        // ignores the object lists causes a collision.
        int ownId;
    } cases[] = { { "variableList", 2002 }, { "switchList", 2001 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        ProjectFolder folder;
        folder.copyFrom(sample);
        folder.writeJson(doubledFolderProject(folder.readJson(), c.list, c.ownId));
        const QByteArray first = loadAndSave(folder);
        ASSERT_FALSE(first.isEmpty());
        // The new id has to be final: a second load must find no conflict and leave every byte as
        // it was.
        EXPECT_EQ(loadAndSave(folder), first);
        const QJsonObject saved = folder.readJson();
        const QJsonArray own = saved.value("objectList").toArray().at(0).toObject().value(c.list).toArray();
        // The folder has to give way, not the item, since commands may refer to the item by its
        // id.
        EXPECT_FALSE(nodeWithId(own, c.ownId).isEmpty()) << "the object's own item keeps its id";
        // The search also enters folders, so the id must not turn up at any depth of the project's
        // list.
        EXPECT_TRUE(nodeWithId(saved.value(c.list).toArray(), c.ownId).isEmpty()) << "no folder takes it";
    }
}
