/*
 * Builds small projects of switches, variables and objects and checks how ids and names are kept
 * unique and how references follow when an id changes. construct walks the project's own list and
 * then the objects' lists, registers each name and id, and moves local records whose id or name
 * clashes. reassignId moves one item, and ReferrerListModel then rewrites the references, inside
 * one undo sequence. A reference is a pair of owner and item id, so many checks place the same id
 * under several owners to show that only the right pair changes.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionFlowLink.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "quick/ReferrerListModel.h"
#include "tool/JsonWrapper.h"
#include "tool/SwitchVariableSupport.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <memory>
#include <type_traits>

#include <gtest/gtest.h>

namespace {

// Supplies a project with an undo stack and the helpers that fill both. Helpers do not register
// names or ids; a test does so through construct or by calling the support tables itself.
class SwitchVariableSupportTest : public ::testing::Test
{
protected:
    // An item lives in two places, and both are filled here: the record with its name goes into
    // the flat list, and a node with the same id goes into the tree. Without a parent the node
    // lands at the root. Owner 0 is the project's common list, other numbers are object ids.
    template<class T>
    T *add(int owner, int id, const QString &name, TreeItem<T> *parent = nullptr)
    {
        TreeDataTemplate<T> *list = project.treeData(static_cast<T *>(nullptr), owner);
        auto *record = new T();
        record->setId(id);
        record->name = name;
        list->appendData(record);
        TreeItem<T> node;
        node.id = id;
        (parent ? parent : &list->root)->children.append(node);
        return record;
    }

    SwitchData *addSwitch(int owner, int id, const QString &name) { return add<SwitchData>(owner, id, name); }

    // Needed before items are added for a nonzero owner, since that owner's lists belong to the
    // object. Only the record is appended; no tree node is made for it.
    void addObject(int id)
    {
        auto *object = new ObjectData();
        object->setId(id);
        project.treeData(static_cast<ObjectData *>(nullptr), QVariant())->appendData(object);
    }

    // A flow link holding one switch condition and one variable assignment per reference pair.
    TransitionFlowLink *addReferences(const QList<QPair<int, int>> &pairs)
    {
        // Each pair is used for both kinds: the condition refers to a switch and to a variable
        // under the same numbers, and the assignment refers to two variables. A repair of one kind
        // that touched the other would therefore show.
        TransitionFlowLink link;
        for (const auto &pair : pairs) {
            SwitchVariableCondition condition;
            condition.setField("switchObjectId", pair.first);
            condition.setField("switchId", pair.second);
            condition.setField("variableObjectId", pair.first);
            condition.setField("variableId", pair.second);
            link.switchVariableConditionList.append(condition);
            SwitchVariableAssign assign;
            assign.setField("variableObjectId", pair.first);
            assign.setField("variableId", pair.second);
            assign.setField("assignVariableObjectId", pair.first);
            assign.setField("assignVariableId", pair.second);
            link.postMoveSwitchVariableAssignList.append(assign);
        }
        // The id is the number of links already present, so the first link gets 0.
        link.setField("id", project.transitionFlowData().flowLinkList.size());
        project.transitionFlowData().flowLinkList.append(link);
        // Points into the list itself, so it holds only until the list is changed or an edit
        // replaces the link. Tests that go through move read the link again instead.
        return &project.transitionFlowData().flowLinkList.last();
    }

    // The owner's item moves from oldId to newId and the references to it follow, in one
    // transaction, as a rename moves them.
    template<class T>
    void move(int owner, int oldId, int newId)
    {
        // The sequence joins the item's move and the reference edits, so a single undo takes back
        // both.
        undoRedo.beginSequence("rename");
        // The two kinds have separate support objects and separate reference functions; the branch
        // is picked at compile time from T.
        if constexpr (std::is_same<T, SwitchData>::value) {
            project.switchSupport().reassignId(owner, oldId, newId);
            ReferrerListModel::reassignSwitchReference(owner, oldId, newId);
        } else {
            project.variableSupport().reassignId(owner, oldId, newId);
            ReferrerListModel::reassignVariableReference(owner, oldId, newId);
        }
        undoRedo.endSequence();
    }

    // Keeps the order of the list, so a result can be compared position by position with the pairs
    // given to addReferences.
    static QList<QPair<int, int>> switchReferences(const TransitionFlowLink *link)
    {
        QList<QPair<int, int>> pairs;
        for (const auto &condition : link->switchVariableConditionList)
            pairs.append({ condition.intField("switchObjectId"), condition.intField("switchId") });
        return pairs;
    }

    static QList<QPair<int, int>> assignReferences(const TransitionFlowLink *link)
    {
        QList<QPair<int, int>> pairs;
        for (const auto &assign : link->postMoveSwitchVariableAssignList)
            pairs.append({ assign.intField("variableObjectId"), assign.intField("assignVariableId") });
        return pairs;
    }

    // Looks at switches only, and index counts the root's direct children, not nested ones. The
    // cast is there because treeData is called on a non-const project.
    int nodeId(int owner, int index) const
    {
        return const_cast<ProjectData &>(project).treeData(static_cast<SwitchData *>(nullptr), owner)->root.children[index].id;
    }

    // Members are constructed in this order and destroyed in reverse, so the undo stack exists for
    // the project's whole life.
    UndoRedo undoRedo;
    ProjectData project;
};

TEST_F(SwitchVariableSupportTest, TablesCountUsesOfNamesAndIds)
{
    SwitchVariableSupport<SwitchData> &support = project.switchSupport();
    support.addName("Door", 2000);
    support.addId(2000, "Door");
    // The name is already bound to 2000, so this use raises the count to 2 and the id 2005 is not
    // taken over.
    support.addName("Door", 2005);
    EXPECT_EQ(support.getRegisteredId("Door"), 2000) << "a second use keeps the first id";
    EXPECT_EQ(support.nameTable().value("Door").count, 2);
    support.removeName("Door");
    EXPECT_EQ(support.nameTable().value("Door").count, 1);
    // The count falls from 1 to 0 and the entry disappears. The third removal meets no entry and
    // changes nothing, after which the lookup gives -1.
    support.removeName("Door");
    EXPECT_FALSE(support.nameTable().contains("Door"));
    support.removeName("Door");
    EXPECT_EQ(support.getRegisteredId("Door"), -1);
    // An unregistered name is free for any id, whereas a registered one is free only for the id
    // that holds it, as Lamp shows with 2001 and 2002.
    EXPECT_TRUE(support.isNameAvailable("Door", 1234));

    support.addName("Lamp", 2001);
    EXPECT_TRUE(support.isNameAvailable("Lamp", 2001));
    EXPECT_FALSE(support.isNameAvailable("Lamp", 2002));

    support.clear();
    EXPECT_EQ(support.getUnusedId({}), 2000);
    support.addId(2001, "x");
    // The search starts at 2000 and passes over both the given ids and the registered ones: 2000
    // and 2002 are in the argument, 2001 is in the table, so 2003 is the first left.
    EXPECT_EQ(support.getUnusedId({ 2000, 2002 }), 2003);
    support.registerNameId("system", 12);
    EXPECT_FALSE(support.idTable().contains(12)) << "system ids are never registered";
}

TEST_F(SwitchVariableSupportTest, LocalSwitchOfARegisteredNameTakesItsId)
{
    addObject(5);
    addObject(6);
    addSwitch(0, 2000, "Door");
    // The project's list is walked first and binds Door to 2000; the local Door on 2003 then has
    // to join that id.
    addSwitch(5, 2003, "Door");
    TransitionFlowLink *link = addReferences({ { 5, 2003 }, { 0, 2003 }, { 6, 2003 } });

    project.switchSupport().construct();

    // Tree node and record must change together, or the node would point at an id without a
    // record; hence a check of each.
    EXPECT_EQ(nodeId(5, 0), 2000);
    EXPECT_EQ(project.treeData(static_cast<SwitchData *>(nullptr), 5)->items[0]->getId(), 2000);
    // Of three references to 2003 only the one owned by object 5 follows. The other two name lists
    // in which nothing moved.
    EXPECT_EQ(switchReferences(link), (QList<QPair<int, int>>{ { 5, 2000 }, { 0, 2003 }, { 6, 2003 } }));
    EXPECT_EQ(assignReferences(link), (QList<QPair<int, int>>{ { 5, 2003 }, { 0, 2003 }, { 6, 2003 } }))
        << "the switch repair leaves variable references alone";
    // Two switches share the one name, so there is a single entry with two uses.
    EXPECT_EQ(project.switchSupport().nameTable().value("Door").count, 2);
    EXPECT_EQ(project.switchSupport().nameTable().count(), 1);
}

TEST_F(SwitchVariableSupportTest, LocalSwitchOnATakenIdMovesToAFreeOne)
{
    addObject(5);
    addSwitch(0, 2000, "Door");
    // Here the names differ but the id is the same. Door holds 2000 from the earlier walk of the
    // project's list, so Lamp goes to 2001, the first free id.
    addSwitch(5, 2000, "Lamp");
    TransitionFlowLink *link = addReferences({ { 5, 2000 }, { 0, 2000 } });

    project.switchSupport().construct();

    EXPECT_EQ(nodeId(0, 0), 2000);
    EXPECT_EQ(nodeId(5, 0), 2001);
    // Both references carried 2000, and only the owner tells them apart: the local one follows
    // Lamp, the common one still means Door.
    EXPECT_EQ(switchReferences(link), (QList<QPair<int, int>>{ { 5, 2001 }, { 0, 2000 } }));
    EXPECT_EQ(project.switchSupport().getRegisteredId("Lamp"), 2001);
}

TEST_F(SwitchVariableSupportTest, AChainOfClashesNeverLeavesTwoRecordsOnOneId)
{
    addObject(5);
    addSwitch(0, 2000, "W");
    addSwitch(0, 2001, "Y");
    // X must leave 2001; 2002 is not registered yet but Z of the same object holds it, so X
    // takes an id no list holds and Z keeps its own.
    addSwitch(5, 2001, "X");
    addSwitch(5, 2002, "Z");
    TransitionFlowLink *link = addReferences({ { 5, 2001 }, { 5, 2002 }, { 0, 2001 } });

    project.switchSupport().construct();

    EXPECT_EQ(nodeId(5, 0), 2003);
    EXPECT_EQ(nodeId(5, 1), 2002);
    const auto *local = project.treeData(static_cast<SwitchData *>(nullptr), 5);
    EXPECT_EQ(local->getData(2003)->getName(), "X");
    EXPECT_EQ(local->getData(2002)->getName(), "Z");
    // Had X gone to 2002, its reference and Z's would both read 5 and 2002 and could no longer be
    // separated. The common reference to 2001 still means Y.
    EXPECT_EQ(switchReferences(link), (QList<QPair<int, int>>{ { 5, 2003 }, { 5, 2002 }, { 0, 2001 } }));
    for (int id : { 2000, 2001, 2002, 2003 })
        EXPECT_EQ(project.switchSupport().idTable().value(id).count, 1) << id;
}

TEST_F(SwitchVariableSupportTest, FirstObjectDecidesBetweenLocalVariables)
{
    addObject(5);
    addObject(6);
    add<VariableData>(5, 2004, "hp");
    // Neither name is in the project's list, so the walk order decides: object 5 comes first and
    // binds hp to 2004, and object 6 moves from 2009 to it.
    add<VariableData>(6, 2009, "hp");
    TransitionFlowLink *link = addReferences({ { 6, 2009 }, { 5, 2009 } });

    project.variableSupport().construct();

    EXPECT_EQ(project.treeData(static_cast<VariableData *>(nullptr), 6)->root.children[0].id, 2004);
    // Object 5 owns no variable 2009, so nothing moved there and its reference keeps the number.
    EXPECT_EQ(assignReferences(link), (QList<QPair<int, int>>{ { 6, 2004 }, { 5, 2009 } }));
    EXPECT_EQ(link->switchVariableConditionList[0].intField("variableId"), 2004);
    EXPECT_EQ(link->switchVariableConditionList[0].intField("switchId"), 2009) << "switch pairs are not variable references";
}

// The switch walk names each object and each record it meets; both walks name every first registration.
TEST_F(SwitchVariableSupportTest, TheWalkLogsObjectsRecordsAndFirstRegistrations)
{
    addObject(5);
    project.treeData(static_cast<ObjectData *>(nullptr), QVariant())->getData(5)->name = "Hero";
    addSwitch(0, 2000, "Door");
    addSwitch(5, 2003, "Door");
    addSwitch(5, 2004, "Lamp");
    add<VariableData>(0, 2000, "hp");
    // Opened after the setup, so that only what the walks log is counted.
    MessageCapture messages;

    project.switchSupport().construct();

    // The seven are one line for the object, three for the records, one for the name clash of the
    // local Door and two for the first registrations of Door and Lamp.
    EXPECT_EQ(messages.count("SwitchVariableSupport<class SwitchData>::construct"), 7);
    EXPECT_EQ(messages.count(" 5 \"Hero\""), 1);
    EXPECT_EQ(messages.count("2003 \"Door\""), 2) << "the record line and the name batting";
    EXPECT_EQ(messages.count("reassign register"), 2);
    EXPECT_EQ(messages.count("reassign register 2004 \"Lamp\""), 1);

    // The messages gathered so far stay in the capture. The counts below remain exact because they
    // look for the variable class and for the name hp, which the switch walk did not log.
    project.variableSupport().construct();

    EXPECT_EQ(messages.count("SwitchVariableSupport<class VariableData>::construct"), 1);
    EXPECT_EQ(messages.count("reassign register 2000 \"hp\""), 1);
}

TEST_F(SwitchVariableSupportTest, SystemIdsAndMissingRecordsAreSkippedButTheirChildrenWalked)
{
    auto *list = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    TreeItem<SwitchData> system;
    // Neither this node nor the next has a record behind it: 12 is a system id, and 2100 is an
    // ordinary id that is simply absent from the flat list.
    system.id = 12;
    system.folder = true;
    TreeItem<SwitchData> orphan;
    orphan.id = 2100;
    orphan.folder = true;
    list->root.children = { system, orphan };
    add<SwitchData>(0, 2001, "inSystem", &list->root.children[0]);
    add<SwitchData>(0, 2002, "inOrphan", &list->root.children[1]);
    // The opposite case: a record and a node both exist, but the system id keeps it out of the
    // tables.
    add<SwitchData>(0, 5, "systemRecord");

    project.switchSupport().construct();

    // Only the two nested switches are registered; 12, 2100 and 5 are not. A walk that stopped at
    // a skipped node would find none.
    EXPECT_EQ(project.switchSupport().idTable().keys().count(), 2);
    EXPECT_TRUE(project.switchSupport().idTable().contains(2001));
    EXPECT_TRUE(project.switchSupport().idTable().contains(2002));
}

// Folders are walked like items: a folder's name fixes its id for the switches met later, and
// a folder on an id another name holds moves to a free one.
TEST_F(SwitchVariableSupportTest, FoldersTakePartInTheNameAndIdRule)
{
    addObject(5);
    auto *projectList = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    auto *local = project.treeData(static_cast<SwitchData *>(nullptr), 5);
    add<SwitchData>(0, 2000, "Door");
    // add makes plain nodes, so the folder flag is set on the node afterwards.
    projectList->root.children[0].folder = true;
    add<SwitchData>(5, 2000, "Stuff");
    local->root.children[0].folder = true;
    add<SwitchData>(5, 2003, "Door", &local->root.children[0]);
    TransitionFlowLink *link = addReferences({ { 5, 2003 }, { 0, 2003 } });

    // The order of the walk matters. The common folder binds Door to 2000, the local folder Stuff
    // meets that taken id and moves to 2001, and only then does its child Door move from 2003 to
    // the 2000 that Stuff has left. Parents are handled before their children, so the two local
    // records are not on 2000 together.
    project.switchSupport().construct();

    EXPECT_EQ(local->root.children[0].children[0].id, 2000) << "the local Door follows the folder's name";
    EXPECT_EQ(local->getData(2000)->getName(), "Door");
    EXPECT_EQ(local->root.children[0].id, 2001);
    EXPECT_EQ(local->getData(2001)->getName(), "Stuff");
    EXPECT_EQ(switchReferences(link), (QList<QPair<int, int>>{ { 5, 2000 }, { 0, 2003 } }));
    EXPECT_EQ(project.switchSupport().nameTable().value("Door").count, 2);
    EXPECT_EQ(project.switchSupport().idTable().value(2001).name, "Stuff");
}

// A folder and a switch of one list that share a name keep their own ids: the switch would
// otherwise move onto the folder's id, two records of the list would share it, and its
// references would lead to the folder.
TEST_F(SwitchVariableSupportTest, AFolderAndASwitchOfOneListNamedAlikeKeepTheirIds)
{
    auto *projectList = project.treeData(static_cast<SwitchData *>(nullptr), 0);
    add<SwitchData>(0, 2003, "Door");
    projectList->root.children[0].folder = true;
    // The switch sits inside the folder of the same name and in the same list. The rule that a
    // later record takes the id of its name applies between lists, not here.
    add<SwitchData>(0, 2005, "Door", &projectList->root.children[0]);
    TransitionFlowLink *link = addReferences({ { 0, 2005 } });

    project.switchSupport().construct();

    EXPECT_EQ(projectList->root.children[0].id, 2003);
    EXPECT_EQ(projectList->root.children[0].children[0].id, 2005);
    EXPECT_EQ(projectList->getData(2005)->getName(), "Door");
    EXPECT_FALSE(projectList->getData(2005)->getId() == 2003);
    EXPECT_EQ(switchReferences(link), (QList<QPair<int, int>>{ { 0, 2005 } }));
    // The shared name has two uses, yet each id has a single one, because nothing was moved.
    EXPECT_EQ(project.switchSupport().nameTable().value("Door").count, 2);
    EXPECT_EQ(project.switchSupport().idTable().value(2003).count, 1);
    EXPECT_EQ(project.switchSupport().idTable().value(2005).count, 1);
}

TEST_F(SwitchVariableSupportTest, ReassignChangesOnlyTheOwnersPairs)
{
    addObject(7);
    addSwitch(7, 2000, "Door");
    // The third pair already holds the target id 2001, so it looks the same before and after the
    // move; the second has the old id but another owner.
    addReferences({ { 7, 2000 }, { 0, 2000 }, { 7, 2001 } });
    // The edits replace the link: it is read anew each time.
    const auto link = [this] { return &project.transitionFlowData().flowLinkList[0]; };

    move<SwitchData>(7, 2000, 2001);

    EXPECT_EQ(nodeId(7, 0), 2001);
    EXPECT_EQ(switchReferences(link()), (QList<QPair<int, int>>{ { 7, 2001 }, { 0, 2000 }, { 7, 2001 } }));
    // No object 8 exists, and the reference of owner 7 on the same id 2001 must not be taken for
    // one of owner 8.
    move<SwitchData>(8, 2001, 2002);
    EXPECT_EQ(switchReferences(link())[0], qMakePair(7, 2001)) << "an unknown owner moves nothing of another";
}

// An owner that no object has is logged for both kinds; an object of that id writes nothing.
TEST_F(SwitchVariableSupportTest, ReassignForAnUnknownOwnerWarns)
{
    addObject(7);
    MessageCapture messages;

    project.switchSupport().reassignId(8, 2000, 2001);
    project.variableSupport().reassignId(9, 2000, 2001);
    // Object 7 exists, though it has no switch 2000, and owner 0 is the project itself, which
    // needs no object record. An unknown item id is thus no reason for this warning; only an
    // unknown owner is.
    project.switchSupport().reassignId(7, 2000, 2001);
    project.variableSupport().reassignId(0, 2000, 2001);

    const QStringList warnings = messages.warnings();
    // Asserted, not merely expected, because the lines below index into the list. The order of the
    // warnings is that of the calls.
    ASSERT_EQ(warnings.size(), 2) << messages.warningText().toStdString();
    EXPECT_TRUE(warnings[0].contains("SwitchVariableSupport<class SwitchData>::reassignId"));
    EXPECT_TRUE(warnings[0].contains("objectData not found 8"));
    EXPECT_TRUE(warnings[1].contains("SwitchVariableSupport<class VariableData>::reassignId"));
    EXPECT_TRUE(warnings[1].contains("objectData not found 9"));
}

// References moved by a rename reach the views, both ways; a move that meets no reference
// tells nobody.
TEST_F(SwitchVariableSupportTest, MovedReferencesAreAnnounced)
{
    addObject(7);
    addSwitch(7, 2000, "Door");
    addReferences({ { 7, 2000 } });
    // Connected after the setup, so the counter begins at 0 for the move.
    SignalCounter flowChanged(&project.transitionFlowData(), &TransitionFlowData::changed);

    move<SwitchData>(7, 2000, 2001);
    const int announced = flowChanged.count();
    // At least one signal is required, and the exact number is left open; the undo is then
    // measured against the number reached here.
    EXPECT_GE(announced, 1);
    // One step takes back the whole sequence and must itself announce the change, or a view would
    // go on showing 2001.
    undoRedo.undo();
    EXPECT_GT(flowChanged.count(), announced);
    EXPECT_EQ(switchReferences(&project.transitionFlowData().flowLinkList[0]),
              (QList<QPair<int, int>>{ { 7, 2000 } }));

    // Taken after the undo, so it includes those signals. No reference carries 2500, and the count
    // must stand still.
    const int before = flowChanged.count();
    move<SwitchData>(7, 2500, 2501);
    EXPECT_EQ(flowChanged.count(), before);
}

// Portal and flow records and the tiles' gimmick lists (kept as JSON) have only the
// references of the owner whose ids moved rewritten.
TEST_F(SwitchVariableSupportTest, ReassignRewritesReferencesKeptAsJson)
{
    addObject(7);
    addSwitch(7, 2000, "Door");
    add<VariableData>(7, 2000, "hp");
    // Switch and variable share owner 7 and id 2000 on purpose, so a move of one kind that rewrote
    // the other would be seen. The compared variable has the same id under owner 0 and must stay
    // as it is.
    const QJsonObject condition { { "swtch", true }, { "switchObjectId", 7 }, { "switchId", 2000 },
                                  { "variableObjectId", 7 }, { "variableId", 2000 },
                                  { "comparedVariableObjectId", 0 }, { "comparedVariableId", 2000 } };
    // Here the assigned variable belongs to owner 0 and stays, while the switch and the source
    // variable belong to owner 7 and move.
    const QJsonObject assign { { "switchObjectId", 7 }, { "switchId", 2000 }, { "variableObjectId", 0 },
                               { "variableId", 2000 }, { "assignVariableObjectId", 7 }, { "assignVariableId", 2000 } };
    const QJsonArray conditions { condition };
    const QJsonArray assigns { assign };
    // Portal settings and flow links hold typed records, while a tile keeps JSON objects. All are
    // made from the same two objects, so one expectation fits every place.
    std::unique_ptr<SwitchVariableCondition> conditionRecord(SwitchVariableCondition::fromJson(JsonWrapper(condition)));
    std::unique_ptr<SwitchVariableAssign> assignRecord(SwitchVariableAssign::fromJson(JsonWrapper(assign)));
    auto *portal = new TransitionPortalData();
    portal->setId(1);
    // The settings come with the newly made portal; each of its four lists gets one record.
    for (TransitionPortalMoveSetting &setting : portal->moveSettingList) {
        setting.preMoveSwitchVariableConditionList.append(*conditionRecord);
        setting.preMoveTouchedSwitchVariableConditionList.append(*conditionRecord);
        setting.preMoveSwitchVariableAssignList.append(*assignRecord);
        setting.postMoveSwitchVariableAssignList.append(*assignRecord);
    }
    project.collection<TransitionPortalData>().appendData(portal);
    // The key "13" is the tile's number counted along rows of four tiles: 3 * 4 + 1 = 13, so the
    // tile is found at column 1, row 3 below.
    auto *tileset = TilesetData::fromJson(JsonWrapper(QJsonObject {
            { "id", 1 }, { "name", "t" }, { "horzTileCount", 4 }, { "vertTileCount", 4 },
            { "tileData", QJsonObject { { "13", QJsonObject { { "gimmickDescription", "" },
                                                              { "switchVariableConditionList", conditions },
                                                              { "switchVariableAssignList", assigns } } } } } }));
    project.collection<TilesetData>().appendData(tileset);
    std::unique_ptr<TransitionFlowLink> link(TransitionFlowLink::fromJson(JsonWrapper(QJsonObject {
            { "id", 0 }, { "inputConditionList", QJsonArray() }, { "switchVariableConditionList", conditions },
            { "postMoveSwitchVariableAssignList", assigns }, { "postMoveObjectActionList", QJsonArray() },
            { "coordList", QJsonArray() } })));
    ASSERT_TRUE(link);
    project.transitionFlowData().flowLinkList.append(*link);

    move<SwitchData>(7, 2000, 2001);
    // The second move uses another target, 2002, so the results show which of the two moves wrote
    // a field.
    move<VariableData>(7, 2000, 2002);

    // The expected objects are copies of the originals with two keys changed each. Comparing whole
    // objects for the tile therefore also proves that the references of owner 0 kept their 2000.
    QJsonObject movedCondition = condition;
    movedCondition["switchId"] = 2001;
    movedCondition["variableId"] = 2002;
    QJsonObject movedAssign = assign;
    movedAssign["switchId"] = 2001;
    movedAssign["assignVariableId"] = 2002;
    for (const TransitionPortalMoveSetting &setting : portal->moveSettingList) {
        for (const auto *conditions : { &setting.preMoveSwitchVariableConditionList,
                                        &setting.preMoveTouchedSwitchVariableConditionList }) {
            EXPECT_EQ(conditions->first().intField("switchId"), 2001);
            EXPECT_EQ(conditions->first().intField("variableId"), 2002);
        }
        for (const auto *assigns : { &setting.preMoveSwitchVariableAssignList, &setting.postMoveSwitchVariableAssignList }) {
            EXPECT_EQ(assigns->first().intField("switchId"), 2001);
            EXPECT_EQ(assigns->first().intField("assignVariableId"), 2002);
        }
    }
    // Asserted first, since the lookup gives a pointer and the next two lines dereference it.
    ASSERT_TRUE(tileset->findTileData(1, 3));
    EXPECT_EQ(tileset->findTileData(1, 3)->switchVariableConditionList, QList<QJsonObject> { movedCondition });
    EXPECT_EQ(tileset->findTileData(1, 3)->switchVariableAssignList, QList<QJsonObject> { movedAssign });
    // Read from the list after both moves, because the edits replace the link; the record parsed
    // above was only copied in and still has the old ids.
    const TransitionFlowLink &moved = project.transitionFlowData().flowLinkList.last();
    EXPECT_EQ(moved.switchVariableConditionList[0].intField("switchId"), 2001);
    EXPECT_EQ(moved.switchVariableConditionList[0].intField("variableId"), 2002);
    EXPECT_EQ(moved.postMoveSwitchVariableAssignList[0].intField("switchId"), 2001);
    EXPECT_EQ(moved.postMoveSwitchVariableAssignList[0].intField("assignVariableId"), 2002);
}

} // namespace
