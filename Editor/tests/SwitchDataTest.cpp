/*
 * Tests switch records on their own, inside a project and under undo. The fixture puts switches
 * into a project under an owner, where 0 stands for the project and another number for the object
 * of that id. Edits are made between a begin and an end call on the undo stack, and the tests then
 * undo them and read the project again. Much of what is checked concerns ids: a rename can give a
 * switch another id, and locks that refer to the switch have to move with it and come back on
 * undo.
 */
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/VariableData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/SwitchVariableSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

class SwitchDataTest : public ::testing::Test
{
protected:
    TreeDataTemplate<SwitchData> *switches(int owner)
    {
        // The null pointer carries only a type, which picks the switch lists among the project's
        // trees.
        return project.treeData(static_cast<SwitchData *>(nullptr), owner);
    }

    // The owner must already be in the project, since its list is used without a check. Three
    // entries are made that have to agree: the record, a tree node with the same id, and the
    // name's id in the switch support.
    SwitchData *addSwitch(int owner, int id, const QString &name)
    {
        auto *record = new SwitchData();
        record->setId(id);
        record->name = name;
        switches(owner)->appendData(record);
        TreeItem<SwitchData> node;
        node.id = id;
        switches(owner)->root.addChild(node);
        project.switchSupport().registerNameId(name, id);
        return record;
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    ProjectData project;
    // Declared after the project and so destroyed before it.
    UndoRedo undoRedo;
};

std::unique_ptr<SwitchData> readSwitch(const QJsonObject &json)
{
    // fromJson hands back a raw pointer; owning it here frees it at the end of the test, and
    // callers check it for null first.
    return std::unique_ptr<SwitchData>(SwitchData::fromJson(JsonWrapper(json)));
}

} // namespace

TEST_F(SwitchDataTest, DefaultsAndTheMemoOfBuiltInSwitches)
{
    SwitchData data;
    EXPECT_EQ(data.getId(), -1);
    EXPECT_FALSE(data.initialValue());
    EXPECT_TRUE(data.toBeSaved());
    EXPECT_EQ(data.preset, 0);
    // The memo is stored while the id is still -1. It is hidden, not lost, under id 5, whose
    // built-in text is shown instead, and it shows again under 2000. Id 500 gives an empty text
    // although "x" is still stored.
    data.setMemo(0, "x");
    data.setId(5);
    EXPECT_EQ(data.getValue("memo").toString(), "It turns ON when this object receives critical damage.");
    data.setId(2000);
    EXPECT_EQ(data.getValue("memo").toString(), "x");
    data.setId(500);
    EXPECT_EQ(data.getValue("memo").toString(), "");
    EXPECT_EQ(SwitchData::getObjectSystemSwitchList().size(), 10);
}

// The English window names the built-in switches as the game's manual does.
TEST_F(SwitchDataTest, TheBuiltInSwitchesCarryTheirEnglishNames)
{
    QTranslator translator;
    ASSERT_TRUE(translator.load("en_US", EDITOR_TRANSLATIONS_DIR));
    QCoreApplication::installTranslator(&translator);
    // The names are gathered while the translator is installed and compared after its removal, so
    // a mismatch does not leave the application translated for later tests.
    QStringList names;
    for (const auto &entry : SwitchData::getObjectSystemSwitchList())
        names.append(entry.first);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(names, QStringList({ "Invincibility", "Free Movement", "Lock Target", "Portal Touched",
                                   "Critical Received", "Disable", "SlipOnSlope", "AffectOtherPhysics",
                                   "AffectedByOtherPhysics", "FollowConnectedPhysics" }));
}

TEST_F(SwitchDataTest, ReadingAndWriting)
{
    std::unique_ptr<SwitchData> plain = readSwitch({ { "id", 2001 }, { "name", "a" }, { "folder", false } });
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->initialValue());
    EXPECT_FALSE(plain->toBeSaved()) << "a missing toBeSaved reads false";
    // A folder ignores the initialValue it is given and reads as to be saved even without the key,
    // unlike the plain switch above.
    std::unique_ptr<SwitchData> folder = readSwitch({ { "id", 3 }, { "name", "f" }, { "folder", true }, { "initialValue", true } });
    ASSERT_TRUE(folder);
    EXPECT_FALSE(folder->initialValue());
    EXPECT_TRUE(folder->toBeSaved());

    // This record is in no project list and no undo group is open, yet the setters take effect, as
    // the written text shows.
    SwitchData door;
    door.setId(2000);
    door.name = "door";
    door.setInitialValue(0, true);
    door.setToBeSaved(0, false);
    EXPECT_EQ(door.toJson(QString(), QString(), false, false),
              "{\n\t\"id\": 2000,\n\t\"name\": \"door\",\n\t\"initialValue\": true,\n\t\"toBeSaved\": false,\n"
              "\t\"memo\": \"\"\n}");
    // With the third argument true just the id and name are written; the values set above are left
    // out.
    EXPECT_EQ(door.toJson(QString(), QString(), true, false), "{\n\t\"id\": 2000,\n\t\"name\": \"door\"\n}");
}

TEST_F(SwitchDataTest, InitialValueEditsMergeAndRenamesMoveIds)
{
    SwitchData *door = addSwitch(0, 2005, "door");
    addSwitch(0, 2006, "gate");
    // A single group folds the three edits into one entry. Its undo must return to the value
    // before the first edit, false, and not to one in between.
    undoRedo.beginSingle("switchInitialValue");
    door->setInitialValue(0, true);
    door->setInitialValue(0, false);
    door->setInitialValue(0, true);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    undoRedo.undo();
    EXPECT_FALSE(door->initialValue());

    undoRedo.beginSequence("switchName");
    EXPECT_EQ(door->setName(0, "gate"), 2005) << "another switch of the project has the name";
    // The name is new to the project, so the switch leaves 2005 for a free id. Only 2005 and 2006
    // are taken, which makes 2000 the lowest.
    EXPECT_EQ(door->setName(0, "fresh"), 2000) << "the smallest id no switch holds";
    undoRedo.endSequence();
    EXPECT_EQ(door->getId(), 2000);
    // One undo covers the whole sequence and restores the id together with the name.
    undoRedo.undo();
    EXPECT_EQ(door->getId(), 2005);
    EXPECT_EQ(door->getName(), "door");
}

TEST_F(SwitchDataTest, ANewObjectFromTheTreeHasTheBuiltInSwitchesAndVariables)
{
    auto *object = new ObjectData();
    object->setupSystemVariableList();
    object->setupSystemSwitchList();
    std::unique_ptr<ObjectData> owner(object);
    ASSERT_EQ(object->switchList.root.children.size(), 10);
    // Positions count from 0 and built-in ids from 1, so the node at position 0 has id 1.
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(object->switchList.root.children[i].id, i + 1);
    ASSERT_EQ(object->variableList.items.size(), 35);
    EXPECT_EQ(object->variableList.getData(8)->initialValue(), -1.0);
    EXPECT_EQ(object->variableList.getData(32)->initialValue(), 100.0);
    EXPECT_TRUE(object->variableList.getData(1)->readOnly());
    EXPECT_FALSE(object->variableList.getData(2)->readOnly());
    EXPECT_EQ(object->switchList.getData(7)->preset, 7);
}

// The built-in names are those of the language in force at each setup: a translation
// installed after an earlier setup renames the records of the next one.
TEST_F(SwitchDataTest, TheBuiltInNamesFollowTheLanguageInForce)
{
    std::unique_ptr<ObjectData> object(new ObjectData());
    object->setupSystemVariableList();
    object->setupSystemSwitchList();
    // Copies of the texts, because the second setup below renames the built-in records.
    const QString variableName = object->variableList.getData(4)->name;
    const QString switchName = object->switchList.getData(1)->name;
    QTranslator translator;
    ASSERT_TRUE(translator.load("ja_JP", EDITOR_TRANSLATIONS_DIR));
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    // The same object is set up again, and the records are fetched anew afterwards instead of
    // through pointers kept from the first setup.
    object->setupSystemVariableList();
    object->setupSystemSwitchList();
    const QString translatedVariable = object->variableList.getData(4)->name;
    const QString translatedSwitch = object->switchList.getData(1)->name;
    QCoreApplication::removeTranslator(&translator);
    EXPECT_NE(translatedVariable, variableName);
    EXPECT_NE(translatedSwitch, switchName);
    // The name from the first setup serves as the source text of the translation. The translator
    // is asked directly, so it can answer after its removal from the application.
    EXPECT_EQ(translatedVariable, translator.translate("VariableData", variableName.toUtf8().constData()));
}

// The switch page's rename: the id it ends with, which a name used elsewhere in the project
// decides, and a name another switch of the same owner has is refused.
TEST_F(SwitchDataTest, ThePageRenameAnswersTheIdItEndsWith)
{
    addSwitch(0, 2005, "door");
    addSwitch(0, 2006, "gate");
    // The object joins the project before its switches are added, because addSwitch looks the
    // owner up by id.
    auto *object = new ObjectData();
    object->setId(7);
    project.collection<ObjectData>().appendData(object);
    addSwitch(7, 2010, "lamp");
    addSwitch(7, 2011, "bell");

    undoRedo.beginSequence("switchName");
    EXPECT_EQ(project.setSwitchName(0, 2005, "door"), 2005) << "the same name";
    EXPECT_EQ(project.setSwitchName(0, 2005, "gate"), 2005) << "another project switch has the name";
    EXPECT_EQ(project.getSwitchDataValue(0, 2005, "name").toString(), "door");
    EXPECT_EQ(project.setSwitchName(7, 2010, "bell"), 2010) << "another switch of the object has the name";
    // Names and ids go together across owners: "gate" is already 2006 in the project, so the
    // object's switch takes 2006 instead of a new id.
    EXPECT_EQ(project.setSwitchName(7, 2010, "gate"), 2006) << "the project's name brings its id";
    undoRedo.endSequence();
    EXPECT_EQ(project.getSwitchDataValue(7, 2006, "name").toString(), "gate");
    // The id passed in comes back unchanged, and no undo entry arises: the two undos below still
    // reach the rename.
    EXPECT_EQ(project.setSwitchName(99, 2010, "x"), 2010) << "no such owner";

    undoRedo.beginSequence("switchToBeSaved");
    project.setSwitchDataValue(7, 2006, "toBeSaved", false);
    undoRedo.endSequence();
    EXPECT_FALSE(project.getSwitchDataValue(7, 2006, "toBeSaved").toBool());
    // The first undo takes back toBeSaved while the switch is still 2006, the second the rename.
    // From then on the switch is found under 2010 again.
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_TRUE(project.getSwitchDataValue(7, 2010, "toBeSaved").toBool());
    EXPECT_EQ(project.getSwitchDataValue(7, 2010, "name").toString(), "lamp");
}

// The undo of an edit of an object's switch after the object has gone names the object it
// looked for and changes nothing.
TEST_F(SwitchDataTest, AnEditWhoseObjectIsGoneSaysSoOnUndo)
{
    auto *object = new ObjectData();
    object->setId(7);
    object->setupSystemSwitchList();
    project.collection<ObjectData>().appendData(object);
    undoRedo.beginSequence("switchInitialValue");
    // The owner id 7 given here must be the object's own, as the undo looks the object up by it.
    object->switchList.getData(1)->setInitialValue(7, true);
    undoRedo.endSequence();
    ASSERT_TRUE(object->switchList.getData(1)->initialValue());
    project.collection<ObjectData>().deleteData(7);
    // Made after the deletion, so that the warnings found below come from the undo. The object
    // pointer is not used any more from here on.
    MessageCapture capture;
    undoRedo.undo();
    EXPECT_TRUE(capture.hasWarning("..\\Editor\\cpp\\ProjectData\\SwitchData ModifySwitchDataCommand::apply"))
            << capture.warningText().toStdString();
    EXPECT_TRUE(capture.hasWarning("objectData not found 7")) << capture.warningText().toStdString();
}

// A lock on a group names the switch of its id on whichever object it meets: it follows a
// rename of that id on any object, while another object's switch keeps the old id; a lock on
// one object follows only that object's switch.
TEST_F(SwitchDataTest, AGroupLockFollowsTheRenamedIdOfAnyOwner)
{
    // Objects 5 and 6 each get a switch 2003 named "hp", while object 7 has none and just carries
    // the locks.
    for (int id : { 5, 6, 7 }) {
        auto *object = new ObjectData();
        object->setId(id);
        project.collection<ObjectData>().appendData(object);
    }
    addSwitch(5, 2003, "hp");
    addSwitch(6, 2003, "hp");
    QList<ObjCommand> &commands = project.collection<ObjectData>().getData(7)->disappearSetting.objCommandList;
    // objectType 0 is the lock on a group, and objectType 1 the lock on the one object named by
    // objectId, here 5 and then 6.
    commands = { commandWith(1, 1, { { "objectType", 0 }, { "useType", 0 }, { "switchId", 2003 } }),
                 commandWith(2, 1, { { "objectType", 1 }, { "objectId", 5 }, { "useType", 0 }, { "switchId", 2003 } }),
                 commandWith(3, 1, { { "objectType", 1 }, { "objectId", 6 }, { "useType", 0 }, { "switchId", 2003 } }) };
    // Reads the commands afresh at each call through the reference, so the same helper serves
    // after the rename and after the undo.
    const auto lockedIds = [&commands] {
        QList<int> ids;
        for (const ObjCommand &command : commands)
            ids.append(command.getValue("switchId").toInt());
        return ids;
    };

    undoRedo.beginSequence("switchName");
    const int shieldId = project.setSwitchName(5, 2003, "shield");
    undoRedo.endSequence();
    // Were the id still 2003, the comparison below would hold even if no lock had moved.
    ASSERT_NE(shieldId, 2003);
    EXPECT_EQ(lockedIds(), (QList<int> { shieldId, shieldId, 2003 }))
            << "the group lock follows although object 6 keeps hp";

    // One undo brings back the locks' ids along with the rename.
    undoRedo.undo();
    EXPECT_EQ(lockedIds(), (QList<int> { 2003, 2003, 2003 }));
}
