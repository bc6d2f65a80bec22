/*
 * Checks how variable records behave on their own and inside a project: defaults, JSON, undoable
 * edits, renames and edits routed by region and ids. The fixture holds one ProjectData and one
 * UndoRedo. The helpers fill the project, a test edits a record directly, through a command or
 * through the undo service, and the outcome is read back from the record, its tree item, the name
 * table and the undo stack. Owner 0 stands for the project's own variables, a positive owner for
 * the object with that id. A rename also moves the record to the id that belongs to the new name,
 * so the rename tests compare ids as well as names.
 */
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ModifyVariableDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/VariableData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <limits>
#include <memory>

namespace {

class VariableDataTest : public ::testing::Test
{
protected:
    // The records of one owner together with their tree; the same id may occur under several
    // owners, so a record is found by owner and id.
    TreeDataTemplate<VariableData> *variables(int owner)
    {
        // The null pointer carries nothing but the type that selects the kind of data.
        return project.treeData(static_cast<VariableData *>(nullptr), owner);
    }

    // Objects lie under no owner, so an invalid QVariant stands where variables pass an owner id.
    // Tests that give an owner above 0 create that object first.
    ObjectData *addObject(int id)
    {
        auto *object = new ObjectData();
        object->setId(id);
        project.treeData(static_cast<ObjectData *>(nullptr), QVariant())->appendData(object);
        return object;
    }

    // A variable entered in its owner's records, tree and the project's name table.
    VariableData *addVariable(int owner, int id, const QString &name)
    {
        // The id has to agree in all three places. A rename is expected to move the record, the
        // tree item and the registration together, and the tests look at each of them.
        auto *record = new VariableData();
        record->setId(id);
        record->name = name;
        variables(owner)->appendData(record);
        TreeItem<VariableData> node;
        node.id = id;
        variables(owner)->root.addChild(node);
        // A second registration of the same name and id raises the entry's count: "hp" entered as
        // 2005 for two owners gives a count of 2.
        project.variableSupport().registerNameId(name, id);
        return record;
    }

    // Gives -1 for a name that is not registered, which the rename tests use to show that an old
    // name was released.
    int registeredId(const QString &name) { return project.variableSupport().getRegisteredId(name); }
    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Declared before undoRedo, so it is destroyed after it: the stack and its commands go while
    // the project still exists.
    ProjectData project;
    // The setters are not handed this object, yet their edits arrive on its stack. The bracket
    // calls on it decide whether edits become one merged command or a sequence of children.
    UndoRedo undoRedo;
};

TEST_F(VariableDataTest, ANewVariableHasItsDefaultsAndDerivedLimits)
{
    VariableData variable;
    EXPECT_EQ(variable.dataType, 9);
    EXPECT_EQ(variable.getValue("initialValue").toDouble(), 0.0);
    EXPECT_TRUE(variable.getValue("toBeSaved").toBool());
    EXPECT_EQ(variable.getValue("preset").toInt(), 0);
    EXPECT_FALSE(variable.getValue("readOnly").toBool());
    // The bounds are those of a float, although initial values are read as double. The lower one
    // is lowest(), since min() of a floating-point type is its smallest positive value.
    EXPECT_EQ(variable.getValue("minimumValue").toFloat(), std::numeric_limits<float>::lowest());
    EXPECT_EQ(variable.getValue("maximumValue").toFloat(), std::numeric_limits<float>::max());
}

// For the low ids used here the memo is a fixed text or empty, and the assigned "mine" does not
// show through; for id 2000 the record's own memo is returned. Decimals go by the single id: 11
// gives 2 while its neighbour 12 gives 0.
TEST_F(VariableDataTest, DecimalsAndMemoDependOnTheId)
{
    struct Case {
        int id;
        int decimals;
        QString memo;
    } cases[] = {
        { 11, 2, "Every frame The amount of X direction movement of this object is substituted." },
        { 12, 0, "Every frame The amount of Y direction movement of this object is substituted." },
        { 19, 0, "It stores the instance ID when this object is placed in the scene." },
        { 23, 0, "Horizontal move amount in the \"Move and jump\" settings." },
        { 24, 2, "Vertical move amount in the \"Move and jump\" settings." },
        { 500, 2, "" },
        { 2000, 2, "mine" },
    };
    for (const Case &c : cases) {
        VariableData variable;
        // The id is set before the memo is assigned, so the assignment is tried on a record that
        // already has its final id.
        variable.setId(c.id);
        variable.assignValue(VariableData::indexOf("memo"), "mine");
        EXPECT_EQ(variable.getValue("decimals").toInt(), c.decimals) << c.id;
        EXPECT_EQ(variable.getValue("memo").toString(), c.memo) << c.id;
    }
    // A position in this list is not an id: position 5 holds id 15, while position 34 holds id 34.
    // The count is asserted first because the lines below index up to 34.
    const QVector<QPair<QString, int>> list = VariableData::getObjectSystemVariableList();
    ASSERT_EQ(list.count(), 35);
    EXPECT_EQ(list[5], qMakePair(QString("Critical ratio(%)"), 15));
    EXPECT_EQ(list[34], qMakePair(QString("Display priority"), 34));
    EXPECT_TRUE(VariableData::getObjectSystemVariableDescription(36).isEmpty());
}

TEST_F(VariableDataTest, JsonRoundTripAndTolerantReading)
{
    // The quotes in the name and the line break in the memo have to be escaped on writing, or the
    // text could not be parsed again.
    VariableData *variable = addVariable(0, 2001, "score \"x\"");
    variable->assignValue(VariableData::indexOf("initialValue"), 2.5);
    variable->assignValue(VariableData::indexOf("toBeSaved"), false);
    variable->assignValue(VariableData::indexOf("memo"), "line1\nline2");
    const QString text = variable->toJson("", "", false, false);
    // Numbers are written with six decimals, so 2.5 appears as 2.500000.
    EXPECT_TRUE(text.contains("\"initialValue\": 2.500000")) << text.toStdString();
    std::unique_ptr<VariableData> read(VariableData::fromJson(JsonWrapper(text)));
    // Comparing the two texts covers whatever toJson writes, without a list of fields to keep up
    // to date.
    EXPECT_EQ(read->toJson("", "", false, false), text);

    // Values of the wrong type are not converted: the text "3" reads as 0.0 and the number 4 as an
    // empty memo. A folder is the exception for the save flag: it reads as true without one, and
    // its initial value 5 is dropped.
    struct Case {
        const char *json;
        double initialValue;
        bool toBeSaved;
        QString memo;
    } cases[] = {
        // A save flag that is missing or no boolean keeps the variable out of the save data.
        { R"({"id": 2001, "name": "a"})", 0.0, false, "" },
        { R"({"id": 2001, "initialValue": "3", "toBeSaved": 0, "memo": 4})", 0.0, false, "" },
        { R"({"id": 2001, "toBeSaved": "true"})", 0.0, false, "" },
        { R"({"id": 2001, "toBeSaved": true})", 0.0, true, "" },
        { R"({"id": 2001, "initialValue": -1, "toBeSaved": false, "memo": "m"})", -1.0, false, "m" },
        { R"({"id": 2001, "folder": true, "initialValue": 5})", 0.0, true, "" },
    };
    for (const Case &c : cases) {
        std::unique_ptr<VariableData> item(VariableData::fromJson(JsonWrapper(QString(c.json))));
        EXPECT_EQ(item->initialValue(), c.initialValue) << c.json;
        EXPECT_EQ(item->toBeSaved(), c.toBeSaved) << c.json;
        EXPECT_EQ(item->memo(), c.memo) << c.json;
    }
}

// Edits and reads of text items leave their traces in the debug log.
TEST_F(VariableDataTest, SettingAValueAndReadingATextAreLogged)
{
    VariableData variable;
    // Installed before the edit, so that the line setValue logs is caught.
    MessageCapture capture;
    variable.setValue(0, "initialValue", 4.5);
    ASSERT_EQ(capture.count("VariableData::setValue"), 1);
    const QString line = capture.debugLines().first();
    EXPECT_TRUE(line.contains(" 2 ") && line.contains("4.5")) << line.toStdString();

    const QString text = R"({"id": 2001, "name": "lives"})";
    // The text itself is passed here, not a JsonWrapper, because the test is about the lines
    // logged when reading from text.
    std::unique_ptr<VariableData> read(VariableData::fromJson(text));
    ASSERT_TRUE(read);
    const QStringList lines = capture.debugLines().filter("VariableData::fromJson");
    // Two lines come from one read, the text and then the parsed document. The size is asserted
    // before both are indexed.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(text)) << "the text as given: " << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("\"name\": \"lives\"") && lines[1].endsWith("false false"))
            << "the document read back, neither empty nor null: " << lines[1].toStdString();
}

// JSON has no notation for NaN or infinity, and Qt writes such numbers as null. The setter
// therefore has to turn them away before a command reaches the stack: the value stays 0.0 and the
// step count 0.
TEST_F(VariableDataTest, NonFiniteInitialValuesAreRefused)
{
    VariableData *variable = addVariable(0, 2001, "a");
    MessageCapture capture;
    variable->setInitialValue(0, std::numeric_limits<double>::quiet_NaN());
    variable->setInitialValue(0, std::numeric_limits<double>::infinity());
    EXPECT_EQ(variable->initialValue(), 0.0);
    EXPECT_EQ(stack()->count(), 0);
    EXPECT_FALSE(variable->toJson("", "", false, false).contains("null"));
}

TEST_F(VariableDataTest, ValueEditsMergeButRenamesStaySeparate)
{
    VariableData *variable = addVariable(0, 2001, "a");
    addVariable(0, 2002, "b");
    // Three edits of one record, two of its initial value and one of its save flag, end up as a
    // single step. The value goes 0, 1, 2, and one undo leads back to 0 and also restores the
    // flag.
    undoRedo.beginSingle("variableInitialValue");
    variable->setInitialValue(0, 1);
    variable->setInitialValue(0, 2);
    variable->setValue(0, "toBeSaved", false);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(variable->initialValue(), 0.0) << "one undo restores the value before the first edit";
    EXPECT_TRUE(variable->toBeSaved());
    // Redone so that the stack stands at its end again. A push onto a stack with undone steps
    // deletes them, and the count below would then be 1 instead of 2.
    undoRedo.redo();

    undoRedo.beginSequence("variableName");
    variable->setName(0, "c");
    // This edits another record, 2002, whose id the rename of "a" does not change. It must stay a
    // child of its own beside the rename.
    variables(0)->getData(2002)->setMemo(0, "memo");
    undoRedo.endSequence();
    ASSERT_EQ(stack()->count(), 2);
    EXPECT_EQ(stack()->command(1)->childCount(), 2) << "nothing merges into a rename";
}

// The flag is written without a command, so the bracket closes empty and adds no step. An undo
// cannot bring the old flag back.
TEST_F(VariableDataTest, ReadOnlyIsSetDirectly)
{
    VariableData *variable = addVariable(0, 2001, "a");
    undoRedo.beginSingle("readOnly");
    variable->setValue(0, "readOnly", true);
    undoRedo.endSingle();
    EXPECT_TRUE(variable->readOnly());
    EXPECT_EQ(stack()->count(), 0);
}

// The name decides the id. "hp" is already registered as 2005 by object 1, so object 2's "mp"
// moves from 2001 to 2005 and both records share the entry. That is allowed because they have
// different owners.
TEST_F(VariableDataTest, RenamingToAnotherObjectsVariableSharesItsIdAndUndoesCleanly)
{
    addObject(1);
    addObject(2);
    addVariable(1, 2005, "hp");
    VariableData *mp = addVariable(2, 2001, "mp");

    undoRedo.beginSequence("variableName");
    EXPECT_EQ(mp->setName(2, "hp"), 2005);
    undoRedo.endSequence();
    EXPECT_EQ(mp->getId(), 2005);
    EXPECT_EQ(mp->getName(), "hp");
    EXPECT_EQ(variables(2)->root.children[0].id, 2005) << "the tree item follows";
    EXPECT_EQ(registeredId("hp"), 2005);
    // "mp" had one user, so its registration ends with the rename, while "hp" now counts 2.
    EXPECT_EQ(registeredId("mp"), -1);
    EXPECT_EQ(project.variableSupport().nameTable().value("hp").count, 2);

    undoRedo.undo();
    EXPECT_EQ(mp->getId(), 2001);
    EXPECT_EQ(mp->getName(), "mp");
    EXPECT_EQ(variables(2)->root.children[0].id, 2001);
    EXPECT_EQ(registeredId("mp"), 2001);
    // Undo has to take back the registration too: the count of "hp" falls from 2 to 1, under its
    // name as well as under its id.
    EXPECT_EQ(project.variableSupport().nameTable().value("hp").count, 1);
    EXPECT_EQ(project.variableSupport().idTable().value(2005).count, 1);

    undoRedo.redo();
    EXPECT_EQ(mp->getId(), 2005) << "every redo lands on the same id";
}

// A lock on a group names the variable of its id on whichever object it meets: it follows a
// rename of that id on any object, while another object's variable keeps the old id; a lock on
// one object follows only that object's variable.
TEST_F(VariableDataTest, AGroupLockFollowsTheRenamedIdOfAnyOwner)
{
    for (int id : { 5, 6, 7 })
        addObject(id);
    VariableData *hp = addVariable(5, 2003, "hp");
    addVariable(6, 2003, "hp");
    // Object 7 has no variable of its own, so its locks are references from elsewhere in the
    // project. The list is held by reference because the rename changes the commands in place.
    QList<ObjCommand> &commands = project.collection<ObjectData>().getData(7)->disappearSetting.objCommandList;
    commands = { commandWith(1, 1, { { "objectType", 0 }, { "useType", 1 }, { "variableId", 2003 } }),
                 commandWith(2, 1, { { "objectType", 1 }, { "objectId", 6 }, { "useType", 1 }, { "variableId", 2003 } }) };
    // Reads the commands again at each call, so the same lambda serves after the rename and after
    // the undo.
    const auto lockedIds = [&commands] {
        return QList<int> { commands[0].getValue("variableId").toInt(), commands[1].getValue("variableId").toInt() };
    };

    undoRedo.beginSequence("variableName");
    const int shieldId = hp->setName(5, "shield");
    undoRedo.endSequence();
    // Object 6 still holds "hp" under 2003, so the new name needs another id. Were the two equal,
    // the comparison of the locks would show nothing.
    ASSERT_NE(shieldId, 2003);
    EXPECT_EQ(lockedIds(), (QList<int> { shieldId, 2003 })) << "the group lock follows although object 6 keeps hp";

    undoRedo.undo();
    EXPECT_EQ(lockedIds(), (QList<int> { 2003, 2003 }));
}

TEST_F(VariableDataTest, ARenameToAnUnusedNameTakesTheSmallestFreeId)
{
    addVariable(0, 2000, "a");
    VariableData *b = addVariable(0, 2002, "b");
    undoRedo.beginSequence("variableName");
    // 2000 belongs to "a" and 2002 to the record being renamed, which leaves 2001 as the smallest
    // free id. setName returns the id the record has afterwards.
    EXPECT_EQ(b->setName(0, "z"), 2001);
    undoRedo.endSequence();
    EXPECT_EQ(registeredId("z"), 2001);
    EXPECT_EQ(b->getValue("id").toInt(), 2001);
}

// Object 2 already has "hp" under 2005. Renaming its "mp" to "hp" would give that owner two
// records with id 2005, and a lookup by owner and id could not tell them apart.
TEST_F(VariableDataTest, ARenameThatWouldGiveTwoVariablesOfAnOwnerOneIdIsRefused)
{
    addObject(1);
    addObject(2);
    addVariable(1, 2005, "hp");
    addVariable(2, 2005, "hp");
    VariableData *mp = addVariable(2, 2006, "mp");
    MessageCapture capture;
    undoRedo.beginSequence("variableName");
    // A refused rename returns the unchanged id, so a caller sees the refusal by comparing ids or
    // names.
    EXPECT_EQ(mp->setName(2, "hp"), 2006);
    undoRedo.endSequence();
    EXPECT_EQ(mp->getName(), "mp");
    EXPECT_EQ(mp->getId(), 2006);
    EXPECT_FALSE(undoRedo.canUndo());
    EXPECT_TRUE(capture.hasWarning("id already used by the owner"));
    // The count is still 2, so the refused rename left no registration behind.
    EXPECT_EQ(project.variableSupport().nameTable().value("hp").count, 2);
    EXPECT_EQ(registeredId("mp"), 2006);
}

// Register returns -1 for the edit that works as well as for the one without a target, so the memo
// and the step count have to tell them apart. The object id -1 leads to the project's variables
// here.
TEST_F(VariableDataTest, TheGenericRouterEditsTheProjectVariable)
{
    VariableData *variable = addVariable(0, 2003, "a");
    EXPECT_EQ(ModifyVariableDataCommand::Register(-1, 2003, PropertyHash("target", "memo"), "m", QString(), {}), -1);
    EXPECT_EQ(variable->memo(), "m");
    EXPECT_EQ(stack()->count(), 1);
    MessageCapture capture;
    EXPECT_EQ(ModifyVariableDataCommand::Register(7, 2003, PropertyHash("target", "memo"), "x", QString(), {}), -1);
    EXPECT_EQ(stack()->count(), 1) << "an object that does not exist has no variables to edit";
}

// Both records have id 2003 and differ by owner alone, so the presence of objectId decides which
// one is edited.
TEST_F(VariableDataTest, TheUndoServiceRoutesEditsByRegionAndIds)
{
    VariableData *project0 = addVariable(0, 2003, "a");
    addObject(7);
    VariableData *own = addVariable(7, 2003, "a");
    struct Case {
        QVariantHash target;
        QString expectedProjectMemo;
        QString expectedObjectMemo;
    };
    const QVariantHash variable { { "region", 4 }, { "subRegion", 7 }, { "target", "memo" }, { "variableId", 2003 } };
    QVariantHash ofObject = variable;
    ofObject.insert("objectId", 7);
    QVariantHash otherRegion = variable;
    otherRegion.insert("region", 3);
    QVariantHash noId = variable;
    noId.remove("variableId");
    const Case cases[] = {
        { variable, "v", "" },
        { ofObject, "v", "v" },
        { otherRegion, "v", "v" },
        { noId, "v", "v" },
    };
    // The cases run in order on the same two records and nothing is reset between them, so the
    // expected memos are a running state: the first case fills the project's memo, the second the
    // object's, and both read "v" from then on.
    for (const Case &c : cases) {
        PropertyHash target;
        for (auto it = c.target.cbegin(); it != c.target.cend(); ++it)
            target.insert(it.key(), it.value());
        undoRedo.registerModifyCommand(target, "v", QString());
        EXPECT_EQ(project0->memo(), c.expectedProjectMemo) << c.target.value("region").toInt();
        EXPECT_EQ(own->memo(), c.expectedObjectMemo) << c.target.value("objectId").toInt();
    }
}

// The owner in the link comes from the argument, not from where the record lies: it is stored
// under owner 0, yet the link says objectId 4. Region 4 and subRegion 7 are the same address that
// the undo service routes to variables.
TEST_F(VariableDataTest, TheJumpLinkNamesTheOwner)
{
    VariableData *variable = addVariable(0, 2003, "a");
    const JsonWrapper link(variable->getVariableLinkJson(4));
    EXPECT_EQ(link["region"].toInt(), 4);
    EXPECT_EQ(link["subRegion"].toInt(), 7);
    EXPECT_EQ(link["variableId"].toInt(), 2003);
    EXPECT_EQ(link["objectId"].toInt(), 4);
}

} // namespace
