/*
 * The tests drive copy and paste of actions, links, commands and common actions through the
 * project, starting either from a copy call or from text put on the clipboard under a chosen kind.
 * SetUp loads object 5 and places it in two scenes, so a paste can be checked in the object and in
 * the command lists of its instances. Pastes that are to succeed run inside one undo sequence, and
 * a single undo then has to take back the changes to object and instances together. The last test
 * passes unsuitable input and checks that the object stays as loaded.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "CommandFixture.h"

#include <QJsonDocument>

#include <functional>
#include <memory>

namespace {

using namespace actiongraph;

// The record is taken by value, so only the copy gets the name; insert() replaces a name that is
// already there.
QJsonObject named(QJsonObject record, const char *name)
{
    record.insert("name", name);
    return record;
}

// Link 1 leads into the box and link 2 out of it. Their far ends carry the id -1 instead of an
// action's id, so the record names no box of the object it is pasted into.
QJsonObject commonAction(int id, int actionId, double x, double y)
{
    QJsonObject box = action(actionId, x, y, 64, 32);
    box.insert("name", "Dash");
    return { { "id", id }, { "objActionLink", link(1, end(A, -1), end(A, actionId), 0) }, { "objAction", box },
             { "objActionLink2", link(2, end(A, actionId), end(A, -1), 0) } };
}

// Object 5 with actions 1, 2 ("Jump") and 4, a link from 1 to 2, and two placed instances in two scenes.
class ObjectActionClipboardTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject jump = named(action(2, 100, 0, 64, 32), "Jump");
        // The commands have the ids 1 and 3, which leaves 2 as a gap; the command test relies on a
        // paste filling that gap first.
        jump.insert("objCommandList", QJsonArray { runAction(1, -2, 4), runAction(3, -2, 1) });
        QJsonObject joined = link(1, end(A, 1), end(A, 2), 0);
        joined.insert("priority", 7);
        joined.insert("memo", "landing");
        joined.insert("coordList", QJsonArray { QJsonArray { 5, 5 }, QJsonArray { 40, 90 }, QJsonArray { 150, 10 } });
        QJsonObject json = objectJson({ action(1, 0, 0, 64, 32), jump, action(4, 300, 0, 64, 32) }, { joined }, {});
        json.insert("initialActionId", 1);
        load(json);
        for (int sceneId : { 1, 2 }) {
            auto *scene = new SceneData();
            scene->setId(sceneId);
            auto *part = new ScenePartData();
            // The parts get the ids 11 and 12, which instance() computes again from the scene id.
            part->setId(10 + sceneId);
            part->partType = Gui::PartTypeObject;
            part->layerIndex = 0;
            part->sceneObject.setField("objectId", 5);
            scene->scenePartList.items.append(part);
            project.collection<SceneData>().appendData(scene);
        }
    }

    // Takes only the scene ids 1 and 2 that SetUp makes, since the results of both lookups are
    // dereferenced unchecked.
    SceneObjectData &instance(int sceneId)
    {
        return project.collection<SceneData>().getData(sceneId)->scenePartList.getData(10 + sceneId)->sceneObject;
    }

    // The edit runs before this returns, so a lambda may capture locals by reference and its
    // results can be read on the next line.
    void inStep(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("paste");
        edit();
        undoRedo.endSequence();
    }

    // Bypasses the copy methods, so a test can offer content of its own, such as an array of
    // numbers under the kind for a single box.
    void setPayload(const char *kind, const QJsonDocument &document) { project.setMimeData(kind, document.toJson()); }
};

} // namespace

TEST_F(ObjectActionClipboardTest, AnActionBoxIsPastedWithAFreeIdAnOwnNameAndInstanceListsInOneStep)
{
    project.copyObjectAction(5, Gui::TypeAction, 2);
    EXPECT_EQ(project.getMimeType(), "ObjectActionBox/Item");
    int id = -1;
    // Ids 1, 2 and 4 are taken, so the paste picks the gap 3. The name "Jump" is taken too and
    // gets a number in brackets.
    inStep([&] { id = project.pasteObjectAction(5, Gui::TypeAction, -1, 120, 80, -1); });
    EXPECT_EQ(id, 3);
    const ObjAction *pasted = object->getAction(3);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->textField("name"), "Jump(1)");
    EXPECT_EQ(QPointF(pasted->doubleField("x"), pasted->doubleField("y")), QPointF(120, 80));
    EXPECT_EQ(pasted->objCommandList.size(), 2);
    for (int sceneId : { 1, 2 }) {
        // Each instance gets an entry for action 3, but an empty one, although the pasted action
        // itself carries two commands.
        const QList<ObjCommand> *overrides = instance(sceneId).getActionCommandList(Gui::CommandContainerAction, 3);
        ASSERT_TRUE(overrides) << sceneId;
        EXPECT_TRUE(overrides->isEmpty());
    }

    undoRedo.undo();
    EXPECT_FALSE(object->getAction(3));
    EXPECT_FALSE(instance(1).getActionCommandList(Gui::CommandContainerAction, 3));
    undoRedo.redo();
    ASSERT_TRUE(object->getAction(3));
    EXPECT_EQ(object->getAction(3)->textField("name"), "Jump(1)") << "a redo brings back the pasted content";

    // Object 6 has no actions, so the same clipboard content, pasted once more, meets neither a
    // taken id nor a taken name.
    QJsonObject empty = objectJson({}, {}, {});
    empty.insert("id", 6);
    ObjectData *other = ObjectData::fromJson(JsonWrapper(empty));
    project.collection<ObjectData>().appendData(other);
    inStep([&] { id = project.pasteObjectAction(6, Gui::TypeAction, -1, 0, 0, -1); });
    EXPECT_EQ(id, 1);
    EXPECT_EQ(other->getAction(1)->textField("name"), "Jump") << "a free name stays";
    EXPECT_EQ(other->field("initialActionId").toInt(), 1) << "the first action is where the object starts";
}

TEST_F(ObjectActionClipboardTest, APastedLinkJoinsTheBoxesOfTheCallAndKeepsItsSettings)
{
    project.copyObjectAction(5, Gui::TypeActionLink, 1);
    EXPECT_EQ(project.getMimeType(), "ObjectActionLink/Item");
    int id = -1;
    // For a link the third and fourth arguments name the start and end box; a box paste reads x
    // and y from the fourth and fifth. Link 1 exists, so the new link is 2.
    inStep([&] { id = project.pasteObjectAction(5, Gui::TypeActionLink, 4, 1, -1, -1); });
    ASSERT_EQ(id, 2);
    const ObjActionLink *pasted = object->getActionLink(2);
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->ends[0].id, 4);
    EXPECT_EQ(pasted->ends[1].id, 1);
    EXPECT_EQ(pasted->intField("priority"), 7);
    EXPECT_EQ(pasted->textField("memo"), "landing");
    // Of the three copied points none is carried over as a bend: the pasted link has just its two
    // ends, worked out for boxes 4 and 1.
    EXPECT_EQ(pasted->coordList.size(), 2) << "the copied bend points stay with the copied link";
    EXPECT_NE(pasted->coordList.value(1), QPoint(40, 90));
    undoRedo.undo();
    EXPECT_FALSE(object->getActionLink(2));
    EXPECT_EQ(object->actionLinkList.size(), 1);

    inStep([&] { id = project.pasteObjectAction(5, Gui::TypeActionLink, 4, 99, -1, -1); });
    EXPECT_EQ(id, -1) << "a missing box takes no link";

    // A bunch link copied from a collapsed group lands between two boxes as a normal link that
    // stands for no others.
    QJsonObject bunch = link(6, end(G, 3), end(A, 2), Gui::LinkTypeCloseBunch, { 1 });
    bunch.insert("priority", 3);
    setPayload("ObjectActionLink/Item", QJsonDocument(bunch));
    inStep([&] { id = project.pasteObjectAction(5, Gui::TypeActionLink, 4, 1, -1, -1); });
    ASSERT_TRUE(object->getActionLink(id));
    EXPECT_EQ(object->getActionLink(id)->intField("linkType"), Gui::LinkTypeNormal);
    EXPECT_TRUE(object->getActionLink(id)->actionLinkIdList.isEmpty());
    EXPECT_EQ(object->getActionLink(id)->intField("priority"), 3);
}

TEST_F(ObjectActionClipboardTest, CommandsTakeFreeIdsAndLoseReferencesTheProjectLacks)
{
    setPayload("ObjectActionCommand/ItemList",
               QJsonDocument(QJsonArray { runAction(1, -2, 4), runAction(2, 99, 3), runAction(3, 5, 2) }));
    QList<int> ids;
    // Action 2 holds the commands 1 and 3, so three pasted commands take 2, 4 and 5 in payload
    // order. They are appended, which puts the one that named object 99 at index 3 and the one for
    // object 5 at index 4.
    inStep([&] { ids = project.pasteObjectActionCommand(5, Gui::CommandContainerAction, 2); });
    EXPECT_EQ(ids, (QList<int> { 2, 4, 5 }));
    const QList<ObjCommand> &commands = object->getAction(2)->objCommandList;
    ASSERT_EQ(commands.size(), 5);
    EXPECT_EQ(commands.at(3).getValue("objectId").toInt(), -1) << "object 99 is not in the project";
    EXPECT_EQ(commands.at(4).getValue("actionId").toInt(), 2);
    for (int sceneId : { 1, 2 }) {
        const QList<ObjCommand> *copies = instance(sceneId).getActionCommandList(Gui::CommandContainerAction, 2);
        ASSERT_TRUE(copies);
        EXPECT_EQ(copies->size(), 3) << "every instance takes the pasted commands";
    }
    undoRedo.undo();
    EXPECT_EQ(object->getAction(2)->objCommandList.size(), 2);
    // After the undo the instance may have no entry or an empty one; both count as restored.
    const QList<ObjCommand> *restored = instance(1).getActionCommandList(Gui::CommandContainerAction, 2);
    EXPECT_TRUE(!restored || restored->isEmpty());

    project.copyObjectActionCommand(5, Gui::CommandContainerAction, 2, { 3, 8 });
    const QJsonArray copied = QJsonDocument::fromJson(project.getMimeData("ObjectActionCommand/ItemList")).array();
    ASSERT_EQ(copied.size(), 1) << "a missing command is skipped";
    EXPECT_EQ(copied.at(0).toObject().value("id").toInt(), 3);
}

TEST_F(ObjectActionClipboardTest, CommonActionsArePastedBesideTheCopyWithNewIdsAndNames)
{
    setPayload("ObjectCommonAction/ItemList", QJsonDocument(QJsonArray { commonAction(1, 7, 10, 20) }));
    QList<int> first, second;
    // The payload's box at (10, 20) lands at (42, 36), 32 to the right and 16 down. The place is
    // reckoned from the clipboard, not from the last paste, so the second box lies exactly on the
    // first.
    inStep([&] { first = project.pasteObjectCommonAction(5); });
    inStep([&] { second = project.pasteObjectCommonAction(5); });
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_NE(first, second);
    ASSERT_EQ(object->commonActionSettingList.size(), 2);
    const ObjAction &a = object->commonActionSettingList.at(0).objAction;
    const ObjAction &b = object->commonActionSettingList.at(1).objAction;
    EXPECT_EQ(QPointF(a.doubleField("x"), a.doubleField("y")), QPointF(42, 36));
    EXPECT_EQ(QPointF(b.doubleField("x"), b.doubleField("y")), QPointF(42, 36));
    EXPECT_NE(a.textField("name"), b.textField("name"));
    EXPECT_FALSE(QList<int>({ 1, 2, 4 }).contains(a.id())) << "the box takes an action id that is free";
    EXPECT_NE(a.id(), b.id());
    EXPECT_EQ(object->commonActionGroup.actionIdList, (QList<int> { a.id(), b.id() }));
    EXPECT_TRUE(instance(2).getActionCommandList(Gui::CommandContainerCommonAction, second[0]));

    project.copyObjectCommonAction(5, { first[0], 42 });
    EXPECT_EQ(QJsonDocument::fromJson(project.getMimeData("ObjectCommonAction/ItemList")).array().size(), 1);

    // Each paste was a step of its own, so one undo removes the second common action and leaves
    // the first.
    undoRedo.undo();
    EXPECT_EQ(object->commonActionSettingList.size(), 1);
    EXPECT_EQ(object->commonActionGroup.actionIdList.size(), 1);
}

TEST_F(ObjectActionClipboardTest, WrongShapesMissingRecordsAndKindsPasteNothing)
{
    MessageCapture messages;
    EXPECT_EQ(project.pasteObjectAction(9, Gui::TypeAction, -1, 0, 0, -1), -1);
    EXPECT_EQ(messages.count("objectData not found"), 1);
    // The kind is right but the content is an array where one record is expected.
    setPayload("ObjectActionBox/Item", QJsonDocument(QJsonArray { 1, 2 }));
    EXPECT_EQ(project.pasteObjectAction(5, Gui::TypeAction, -1, 0, 0, -1), -1);
    EXPECT_EQ(project.pasteObjectAction(5, Gui::TypeActionGroup, -1, 0, 0, -1), -1);
    EXPECT_TRUE(project.pasteObjectCommonAction(5).isEmpty()) << "the clipboard holds another kind";
    setPayload("ObjectActionCommand/ItemList", QJsonDocument(QJsonArray { runAction(1, -2, 4) }));
    EXPECT_TRUE(project.pasteObjectActionCommand(5, Gui::CommandContainerCommonAction, 3).isEmpty());
    EXPECT_EQ(messages.count("commonActionSettingData not found"), 1);
    EXPECT_TRUE(project.pasteObjectActionCommand(5, Gui::CommandContainerAction, 3).isEmpty());
    EXPECT_EQ(messages.count("actionData not found"), 1);
    // Action 2 exists, so it is the container type 7 alone that makes this paste return nothing.
    EXPECT_TRUE(project.pasteObjectActionCommand(5, 7, 2).isEmpty());
    EXPECT_EQ(object->actionList.size(), 3);
    EXPECT_EQ(object->getAction(2)->objCommandList.size(), 2);
}
