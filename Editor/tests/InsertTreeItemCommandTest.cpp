/*
 * Checks where InsertTreeItemCommand puts a new scene part, and what it logs when it cannot place
 * or recognise an item. Each test starts from a scene with four top-level parts sorted by type;
 * Register carries out the insertion at once, and the resulting order is compared as a string of
 * names. The later checks cover the command's text and what its destructor does with a record of
 * an unknown data type.
 */
#include "InsertTreeItemCommand.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <QUndoStack>

namespace {

// Where an inserted scene part lands among the parts of a scene, and what the command tells.
class InsertTreeItemCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        scene = addTreeRecord(project.collection<SceneData>(), 1, "field");
        // Top level: a (type 0), b (type 0), c (type 1), d (type 2).
        const QList<QPair<QString, int>> parts { { "a", 0 }, { "b", 0 }, { "c", 1 }, { "d", 2 } };
        // Ids follow the position plus one, so the parent ids 1, 3 and 4 in the cases below are a,
        // c and d.
        for (int i = 0; i < parts.size(); i++)
            addTreeRecord(scene->scenePartList, i + 1, parts[i].first)->partType = parts[i].second;
    }

    // Walks the top level of the tree only; a part nested under another would be missing from the
    // string.
    QString order() const
    {
        QStringList names;
        for (const TreeItem<ScenePartData> &node : scene->scenePartList.root.children)
            names.append(scene->scenePartList.getData(node.id)->getName());
        return names.join(' ');
    }

    // The part always gets id 9, so an earlier insertion has to be undone before the next one.
    void insert(int parentId, int index, int partType)
    {
        auto *part = new ScenePartData();
        part->setId(9);
        part->name = "new";
        part->partType = partType;
        InsertTreeItemCommand::Register(ProjectData::DataTypeScenePart, parentId, index, 9, part, QString(),
                                        { { "sceneId", 1 } });
    }

    ProjectData project;
    UndoRedo undoRedo;
    SceneData *scene = nullptr;
};

TEST_F(InsertTreeItemCommandTest, APartAlwaysLandsInItsOwnTypesGroup)
{
    // A parentId of -1 means the top level and an index of -1 no chosen place. Groups stand in
    // rising order of type, and a part outside its group is moved to the end of it: type 0 asked
    // for beside d lands after b, the last part of type 0. With no equal or lower type, as for -1,
    // it goes to the front. An index given inside the right group is kept, so index 0 beside d
    // puts the part before d.
    struct Case {
        const char *what;
        int parentId;
        int index;
        int partType;
        const char *order;
    } cases[] = {
        { "beside a part of its type", 1, -1, 0, "a new b c d" },
        { "beside a part of another type", 1, -1, 1, "a b c new d" },
        { "beside a part of another type, a lower one", 4, -1, 0, "a b new c d" },
        { "beside another type, none lower", 3, -1, -1, "new a b c d" },
        { "beside another type, an index given", 1, 0, 2, "a b c d new" },
        { "beside its own type, an index given", 4, 0, 2, "a b c new d" },
        { "at the end of the top level", -1, -1, 1, "a b c new d" },
        { "a given place outside its group", -1, 0, 2, "a b c new d" },
    };
    for (const Case &c : cases) {
        insert(c.parentId, c.index, c.partType);
        EXPECT_EQ(order(), c.order) << c.what;
        // Restores the four parts, so that each case starts from the same order.
        undoRedo.undo();
        EXPECT_EQ(order(), "a b c d") << c.what;
    }
}

TEST_F(InsertTreeItemCommandTest, TheStepNamesItsPlaceAndAnUnknownKindIsLogged)
{
    insert(-1, 0, 0);
    // index() counts the steps done, so the newest is one below it. The text gives data type,
    // parent, index and item id.
    EXPECT_EQ(undoRedo.undoStack()->text(undoRedo.undoStack()->index() - 1), "InsertTreeItemCommand(14, -1, 0, 9)");
    MessageCapture messages;
    InsertTreeItemCommand::Register(17, -1, -1, 5, nullptr, QString(), {});
    EXPECT_EQ(messages.count("Bad dataType"), 1);
    EXPECT_EQ(order(), "new a b c d") << "nothing else changed";

    // Such a command leaves a record alone when it goes; only one it holds, undone, is named.
    auto *record = new QObject;
    // The QPointer turns null if the record is deleted, so it shows at the end whether a command
    // took the record with it.
    const QPointer<QObject> held(record);
    InsertTreeItemCommand::Register(17, -1, -1, 6, record, QString(), {});
    // Clearing destroys the command while its insertion is still done; in the second round it is
    // undone first, and only then does the destructor log the type.
    undoRedo.clear();
    EXPECT_EQ(messages.count("~InsertTreeItemCommand Bad mDataType 17"), 0) << "dropped while done";
    InsertTreeItemCommand::Register(17, -1, -1, 6, record, QString(), {});
    undoRedo.undo();
    undoRedo.clear();
    EXPECT_EQ(messages.count("~InsertTreeItemCommand Bad mDataType 17"), 1) << messages.warningText().toStdString();
    EXPECT_TRUE(held);
    // The commands left the record alone, so the test frees it itself.
    delete record;

    // No part has id 77, so there is nothing to insert beside and the command logs the id.
    insert(77, -1, 0);
    EXPECT_EQ(messages.count("no place for an item 77"), 1);
    // Every warning names the command's own source file first.
    for (const QString &warning : messages.warnings())
        EXPECT_TRUE(warning.startsWith("cpp/InsertTreeItemCommand InsertTreeItemCommand::")) << warning.toStdString();
}

} // namespace
