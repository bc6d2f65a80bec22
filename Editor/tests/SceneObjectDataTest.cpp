/*
 * Checks how a placed object's instance data is written, read, edited and undone, and how it
 * follows changes made to its object. The fixture builds one scene with one placed part and the
 * object it refers to; the instance starts without command lists, and a test that needs them
 * copies them in first. Edits that name a scene and run inside a sequence or single become undo
 * steps, while those with -1 for scene and part take effect at once. The tests compare the step
 * count or position before and after an edit, then walk back and forth with undo and redo. The
 * later tests edit the object, the scene or the project and expect the instance to change within
 * the same step.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ModifySceneObjectDataCommand.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/ObjectListEdit.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/SceneObjectData.h"
#include "ProjectData/ScenePartData.h"
#include "PhysicsPartFixture.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace {

// Sets the id and the kind and leaves the rest at its defaults, on which later checks rely: the
// volume of a kind 25 command, for example, reads 100 until it is edited.
ObjCommand makeCommand(int id, int type)
{
    ObjCommand command;
    command.setField("id", id);
    command.setField("commandType", type);
    return command;
}

// Reduces a list to its ids in order, which shows missing, extra and misplaced commands but not
// changed fields.
QList<int> ids(const QList<ObjCommand> &commands)
{
    QList<int> result;
    for (const ObjCommand &command : commands)
        result.append(command.id());
    return result;
}

// The scene and the object belong to the project and the part to the scene's list, so the raw
// pointers below are for access and are not deleted here.
class SceneObjectDataTest : public ::testing::Test
{
protected:
    static constexpr int kSceneId = 3;
    static constexpr int kPartId = 8;
    static constexpr int kObjectId = 5;
    static constexpr int kSoundPlay = 25;

    void SetUp() override
    {
        scene = new SceneData();
        scene->setId(kSceneId);
        project.collection<SceneData>().appendData(scene);
        part = new ScenePartData();
        part->setId(kPartId);
        part->partType = Gui::PartTypeObject;
        part->layerIndex = 0;
        part->sceneObject.setField("objectId", kObjectId);
        scene->scenePartList.items.append(part);

        object = new ObjectData();
        object->setId(kObjectId);
        // These values differ from what a new instance holds (direction 270, flag off, priority
        // 0), so a test can tell whether they were taken over from the object.
        object->assignField("initialDisplayDirectionFlag", true);
        object->assignField("initialDisplayDirection", 45.0);
        object->assignField("dispPriority", 7);
        ObjAction action;
        action.setField("id", 2);
        action.objCommandList = { makeCommand(10, kSoundPlay), makeCommand(11, 34) };
        object->actionList.append(action);
        ObjCommonActionSetting setting;
        setting.setField("id", 4);
        setting.objAction.objCommandList = { makeCommand(20, 26) };
        object->commonActionSettingList.append(setting);
        object->disappearSetting.objCommandList = { makeCommand(30, 7) };
        project.collection<ObjectData>().appendData(object);
    }

    // Refers to the data inside the part, so direct writes through it change the placed instance.
    SceneObjectData &instance() { return part->sceneObject; }

    // Groups the edits of the callback into one undo step, however many there are. If they record
    // nothing, no step is added.
    void step(const std::function<void()> &edit)
    {
        undoRedo.beginSequence("edit");
        edit();
        undoRedo.endSequence();
    }

    // Opens the mode in which an edit may merge with the step before it, so repeated calls can
    // leave a single step on the stack.
    void single(const std::function<void()> &edit)
    {
        undoRedo.beginSingle("edit");
        edit();
        undoRedo.endSingle();
    }

    // The same layout arguments for each call, so two texts differ only if the data does.
    static QString write(const ScenePartData &p) { return p.toJson("\t\t", QString(), false, false); }

    UndoRedo undoRedo;
    ProjectData project;
    SceneData *scene = nullptr;
    ScenePartData *part = nullptr;
    ObjectData *object = nullptr;
};

TEST_F(SceneObjectDataTest, AnInstanceRoundTripsWithItsListsAndStartPointMembers)
{
    // Fills the instance's three kinds of lists from the object: 10 and 11 under action 2, 20
    // under common action 4, and 30 for disappearing.
    instance().assignFromObject(*object);
    instance().setX(-1, -1, 1234.5678);
    instance().setValue(-1, -1, "scalingY", 50);
    instance().setCourseScenePartId(-1, -1, 12);
    // An ordinary instance keeps these bits in memory but does not write them, so the part read
    // back has 0. Once the object id below makes this instance a start point, the same 5 is
    // written.
    instance().setStartPointPlayerBit(-1, -1, 5);
    const QString text = write(*part);
    EXPECT_FALSE(text.contains("startPointPlayerBit")) << "an ordinary instance has no start-point members";
    EXPECT_FALSE(text.contains("physicsPartList"));
    std::unique_ptr<ScenePartData> again(ScenePartData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(again) << text.toStdString();
    // Equal text shows that nothing written was lost or altered on the way. The values are checked
    // one by one as well, because a member left out of both texts would go unnoticed.
    EXPECT_EQ(write(*again), text);
    const SceneObjectData &read = again->sceneObject;
    EXPECT_DOUBLE_EQ(read.getValue("x").toDouble(), 1234.5678);
    EXPECT_EQ(read.getValue("courseScenePartId").toInt(), 12);
    EXPECT_EQ(read.getValue("startPointPlayerBit").toInt(), 0);
    EXPECT_TRUE(read.getValue("initialDisplayDirectionFlag").toBool());
    EXPECT_EQ(ids(read.actionCommandListObject.value(2)), QList<int>({ 10, 11 }));
    EXPECT_EQ(ids(read.commonActionCommandListObject.value(4)), QList<int>({ 20 }));
    EXPECT_EQ(ids(read.disappearActionCommandList), QList<int>({ 30 }));

    // A start point keeps its bits and group; physics copies come back as parts.
    instance().setObjectId(-1, -1, Gui::StartPointObjectId);
    instance().setStartPointGroupIndex(-1, -1, 3);
    ScenePartData disk;
    disk.setId(40);
    disk.partType = Gui::PartTypePhysics;
    // The table is keyed by the part's own id, so the key and the id have to agree.
    instance().physicsPartList.insert(40, disk);
    const QString start = write(*part);
    std::unique_ptr<ScenePartData> startAgain(ScenePartData::fromJson(JsonWrapper(start)));
    ASSERT_TRUE(startAgain) << start.toStdString();
    EXPECT_EQ(write(*startAgain), start);
    EXPECT_TRUE(startAgain->getValue("isStartPoint").toBool());
    EXPECT_EQ(startAgain->getValue("startPointPlayerBit").toInt(), 5);
    EXPECT_EQ(startAgain->getValue("startPointGroupIndex").toInt(), 3);
    EXPECT_EQ(startAgain->sceneObject.physicsPartList.keys(), QList<int>({ 40 }));
}

TEST_F(SceneObjectDataTest, ReadingFollowsTheFileFormat)
{
    const auto read = [](const QJsonObject &json) {
        return std::unique_ptr<ScenePartData>(ScenePartData::fromJson(JsonWrapper(json)));
    };
    // Most members are left out on purpose: each keeps its default, and the fractional 12.9 is cut
    // to 12 instead of being rounded to 13.
    std::unique_ptr<ScenePartData> sparse = read({ { "id", 1 }, { "name", "i" }, { "partType", 0 }, { "objectId", 5 },
                                                   { "courseScenePartId", 12.9 } });
    ASSERT_TRUE(sparse);
    EXPECT_EQ(sparse->getValue("x").toDouble(), 0.0);
    EXPECT_EQ(sparse->getValue("courseScenePartId").toInt(), 12);
    EXPECT_EQ(sparse->getValue("courseStartPointId").toInt(), -1) << "absent: the default stays";
    EXPECT_EQ(sparse->getValue("initialDisplayDirection").toDouble(), 270.0);
    EXPECT_EQ(sparse->getValue("scalingX").toDouble(), 100.0) << "a missing scale does not hide the instance";
    // A folder is accepted without an object id.
    EXPECT_TRUE(read({ { "id", 2 }, { "name", "f" }, { "partType", 0 }, { "folder", true } }));

    MessageCapture messages;
    // A table where a list belongs, or the reverse, makes the whole part fail to load instead of
    // leaving the member empty.
    EXPECT_FALSE(read({ { "id", 3 }, { "name", "a" }, { "partType", 0 }, { "actionCommandListObject", QJsonArray() } }));
    EXPECT_FALSE(read({ { "id", 4 }, { "name", "d" }, { "partType", 0 }, { "disappearActionCommandList", QJsonObject() } }));
    EXPECT_GE(messages.count("Failed to load SceneObjectData"), 2);
}

TEST_F(SceneObjectDataTest, AssignmentTakesTheSourcesDataAndParent)
{
    // Both parents are declared before the instances and so outlive them.
    QObject owner;
    QObject other;
    SceneObjectData target(&owner);
    SceneObjectData source(&other);
    source.setX(-1, -1, 9);
    source.disappearActionCommandList.append(makeCommand(1, 34));
    // Assignment hands over the parent too, whereas the copy constructed below starts without one.
    target = source;
    EXPECT_EQ(target.parent(), &other) << "the target kept the parent it had";
    EXPECT_EQ(target.getValue("x").toDouble(), 9.0);
    EXPECT_EQ(target.disappearActionCommandList.size(), 1);
    const SceneObjectData copy(source);
    EXPECT_EQ(copy.parent(), nullptr);
}

TEST_F(SceneObjectDataTest, PropertyEditsMergePerInstanceAndAssignWithoutAScene)
{
    // The copy needs an id of its own, because edits address an instance by scene id and part id.
    auto *second = new ScenePartData(*part);
    second->setId(9);
    scene->scenePartList.items.append(second);
    const int steps = undoRedo.undoStack()->count();
    MessageCapture messages;
    // The first two edits concern the same member of the same part, so the later value replaces
    // the earlier one. The third concerns another part and is kept beside them in the same step,
    // which then holds 20 for part 8 and 5 for part 9. One undo takes both back to 0.
    single([&] { instance().setX(kSceneId, kPartId, 10); });
    single([&] { instance().setX(kSceneId, kPartId, 20); });
    single([&] { second->sceneObject.setX(kSceneId, 9, 5); });
    EXPECT_EQ(messages.count("unmerged(2)"), 1);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(instance().getValue("x").toDouble(), 0.0);
    EXPECT_EQ(second->sceneObject.getValue("x").toDouble(), 0.0);
    undoRedo.redo();
    EXPECT_EQ(instance().getValue("x").toDouble(), 20.0);

    // The same value records nothing; scene id -1 assigns at once, also in a transaction.
    const int before = undoRedo.undoStack()->index();
    step([&] { instance().setX(kSceneId, kPartId, 20); });
    step([&] { instance().setValue(-1, -1, "rotation", 30); });
    step([&] { instance().setValueOfCommand(-1, -1, 1, 2, 10, "ignored", true); });
    EXPECT_EQ(undoRedo.undoStack()->index(), before);
    EXPECT_EQ(instance().getValue("rotation").toDouble(), 30.0);
}

TEST_F(SceneObjectDataTest, CopyFromBaseObjectIsUndoneWhole)
{
    // Gives the instance a state that differs from the object's in each place, so undo has
    // something definite to restore. The -1 for scene and part keeps the position out of the undo
    // history.
    instance().setField("initialActionId", 2);
    instance().actionCommandListObject.insert(2, { makeCommand(99, 34) });
    instance().setX(-1, -1, 15);
    // The copying is started through the part's general setter by name, with an empty value. It
    // goes through the part because the display priority, which changes as well, is a member of
    // the part and not of the instance.
    step([&] { part->setValue(true, kSceneId, "copyFromBaseObject", QVariant()); });
    // The start action is reset although action 2 still exists in the object.
    EXPECT_EQ(instance().getValue("initialActionId").toInt(), -1);
    EXPECT_EQ(instance().getValue("initialDisplayDirection").toDouble(), 45.0);
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 10, 11 }));
    EXPECT_EQ(ids(instance().disappearActionCommandList), QList<int>({ 30 }));
    EXPECT_EQ(part->dispPriority, 7);
    EXPECT_EQ(instance().getValue("x").toDouble(), 15.0) << "the position stays";
    undoRedo.undo();
    EXPECT_EQ(instance().getValue("initialActionId").toInt(), 2);
    EXPECT_FALSE(instance().getValue("initialDisplayDirectionFlag").toBool());
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 99 }));
    EXPECT_TRUE(instance().commonActionCommandListObject.isEmpty());
    EXPECT_TRUE(instance().disappearActionCommandList.isEmpty());
    EXPECT_EQ(part->dispPriority, 0);
    undoRedo.redo();
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(4)), QList<int>({ 20 }));
}

TEST_F(SceneObjectDataTest, ListOperationsUndoAndNeverMerge)
{
    instance().assignFromObject(*object);
    const int steps = undoRedo.undoStack()->count();
    // The last edit puts an empty list in place of the reordered one. Undo has to run backwards:
    // first 11, 10 returns in place of the empty list, then the old order 10, 11. Taken in the
    // other direction, the reordering would be undone on an empty list.
    step([&] {
        instance().appendObjCommand(kSceneId, kPartId, Gui::CommandContainerCommonAction, 6, makeCommand(21, 34));
        instance().reorderActionCommandList(kSceneId, kPartId, Gui::CommandContainerAction, 2, { 11, 10 });
        // The disappear list is not numbered, so 77 is ignored and the 0 selects its first
        // command.
        instance().deleteActionCommand(kSceneId, kPartId, Gui::CommandContainerDisappearAction, 77, 0);
        instance().deleteCommonActionCommandList(kSceneId, kPartId, 4);
        instance().insertActionCommandList(kSceneId, kPartId, 2);
    });
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(6)), QList<int>({ 21 })) << "created on append";
    EXPECT_FALSE(instance().commonActionCommandListObject.contains(4));
    EXPECT_TRUE(instance().disappearActionCommandList.isEmpty());
    EXPECT_TRUE(instance().actionCommandListObject.value(2).isEmpty());
    undoRedo.undo();
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 10, 11 }))
            << "the replaced list and the order come back";
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(4)), QList<int>({ 20 }));
    EXPECT_EQ(ids(instance().disappearActionCommandList), QList<int>({ 30 }));
    // value() also returns an empty list for an absent key, so this holds whether the key goes or
    // an empty list stays behind.
    EXPECT_TRUE(instance().commonActionCommandListObject.value(6).isEmpty());
    undoRedo.redo();
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(6)), QList<int>({ 21 }));

    // Outside a transaction: missing lists warn and change nothing; the disappear list takes any id.
    MessageCapture messages;
    // Unlike the append inside the step above, this one does not create the missing list.
    instance().appendObjCommand(-1, -1, Gui::CommandContainerAction, 50, makeCommand(1, 34));
    EXPECT_FALSE(instance().actionCommandListObject.contains(50));
    EXPECT_EQ(messages.count("not found"), 1);
    instance().appendObjCommand(-1, -1, Gui::CommandContainerDisappearAction, 5, makeCommand(2, 34));
    EXPECT_EQ(ids(instance().disappearActionCommandList), QList<int>({ 2 }));
    instance().appendObjCommand(-1, -1, Gui::CommandContainerDisappearAction, 9, makeCommand(3, 34));
    // The ids 5 and 9 led to the same list, which held 2 and 3 before this call.
    instance().reorderActionCommandList(-1, -1, Gui::CommandContainerDisappearAction, 5, { 3, 2 });
    EXPECT_EQ(ids(instance().disappearActionCommandList), QList<int>({ 3, 2 }));
    instance().setValueOfCommand(-1, -1, Gui::CommandContainerDisappearAction, 5, 2, "ignored", true);
    // After the reordering command 2 is at index 1; the edit found it by its id.
    EXPECT_TRUE(instance().disappearActionCommandList.at(1).getValue("ignored").toBool());
    // Reading is stricter than editing here: the single disappear list is announced as -1, and
    // asking for it as 5 finds nothing, although the edits above accepted 5.
    EXPECT_EQ(instance().getActionIdList(Gui::CommandContainerDisappearAction), QList<int>({ -1 }));
    EXPECT_EQ(instance().getActionCommandList(Gui::CommandContainerDisappearAction, 5), nullptr);
    QList<ObjCommand> ordered = { makeCommand(10, 34), makeCommand(20, 34), makeCommand(30, 34) };
    // The list is sorted in place by the position of each command's id in the second argument.
    SceneObjectData::sortByIds(&ordered, { 30, 10, 20 });
    EXPECT_EQ(ids(ordered), QList<int>({ 30, 10, 20 }));
}

TEST_F(SceneObjectDataTest, CommandFieldEditsAcceptTheKeysOfTheCommandsKind)
{
    // One attempt to set a key on a command of the given kind. The value has to differ from the
    // field's initial one, or a refused edit would look like an accepted one.
    struct Case {
        int commandType;
        const char *key;
        QVariant value;
        bool accepted;
    };
    // The same key can be accepted for one kind and refused for another: "volume" works for 25 and
    // 29 but not for 0. For kind 34 the two flags can be set, while the id, by which the command
    // is found, cannot.
    const QList<Case> cases = {
        { kSoundPlay, "volume", 40, true },
        { 29, "volume", 40, true },
        { 0, "volume", 40, false },
        { 0, "horizontalInfinite", true, true },
        { 4, "angle", 12.5, true },
        { 31, "assignScript", QString("a = 1"), true },
        { 10, "objectId", 3, false },
        { 35, "duration300", 3, false },
        { 1000, "customId", 4, true },
        { 1000, "volume", 4, false },
        { 34, "ignored", true, true },
        { 34, "instanceConfigurable", true, true },
        { 34, "id", 77, false },
        { 26, "textId", 5, true },
        { 26, "digits", 5, false },
        { 26, "zeroPadding", true, false },
        { 42, "timerVariableId", 5, true },
        { 42, "timerVariableQualifierId", 5, false },
    };
    for (const Case &c : cases) {
        const int commandId = 60;
        // Each case starts with a new command, so no field set by an earlier case can influence
        // it. The brackets also create list 2, which the instance does not have at first.
        instance().actionCommandListObject[2] = { makeCommand(commandId, c.commandType) };
        const QVariant before = instance().actionCommandListObject[2][0].getValue(c.key);
        step([&] { instance().setValueOfCommand(kSceneId, kPartId, Gui::CommandContainerAction, 2, commandId, c.key, c.value); });
        const ObjCommand &edited = instance().actionCommandListObject[2][0];
        // One comparison serves both outcomes: the new value has to be there if the key is
        // accepted and must not be there if it is refused.
        EXPECT_EQ(edited.getValue(c.key) == c.value, c.accepted) << c.commandType << " " << c.key;
        // The earlier value has to be back in either case, so a refused key must not leave
        // anything that undo could apply wrongly.
        undoRedo.undo();
        EXPECT_EQ(instance().actionCommandListObject[2][0].getValue(c.key), before) << c.commandType << " " << c.key;
    }
}

TEST_F(SceneObjectDataTest, CommandFieldEditsMergeAndApplyJsonRestoresTheCommand)
{
    instance().assignFromObject(*object);
    const int steps = undoRedo.undoStack()->count();
    // Setting 50 and then 60 gives one step, and its undo goes past 50 to the initial 100.
    single([&] { instance().setValueOfCommand(kSceneId, kPartId, Gui::CommandContainerAction, 2, 10, "volume", 50); });
    single([&] { instance().setValueOfCommand(kSceneId, kPartId, Gui::CommandContainerAction, 2, 10, "volume", 60); });
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(instance().actionCommandListObject[2][0].getValue("volume").toInt(), 100);

    ObjCommand &message = instance().commonActionCommandListObject[4][0];
    message.setField("instanceConfigurable", true);
    // A full copy for the comparison at the end, since the reference above follows each change to
    // the stored command.
    const ObjCommand original = message;
    // The payload is changed in a copy, so the stored command keeps its old values until the JSON
    // is applied in the step.
    ObjCommandPayload changed = *original.payload();
    changed.setField("textId", 12);
    changed.setField("duration300", 900);
    step([&] {
        ModifySceneObjectDataCommand::RegisterApplyJson(kSceneId, kPartId, Gui::CommandContainerCommonAction, 4, 20,
                                                        changed.toJson());
    });
    // This reference is read again after undo and redo, which relies on the command being changed
    // at its place in the list and not replaced along with it.
    ObjCommand &applied = instance().commonActionCommandListObject[4][0];
    EXPECT_EQ(applied.getValue("textId").toInt(), 12);
    // Its jump link names the command and its kind, not the action.
    undoRedo.undo();
    // The link is read after the undo. It identifies the command by its id and its kind of
    // container.
    const QJsonObject link = QJsonDocument::fromJson(project.getPendingJumpLink().toUtf8()).object();
    EXPECT_EQ(link.value("commandId").toInt(), 20);
    EXPECT_TRUE(link.value("CommonAction").toBool());
    EXPECT_FALSE(link.contains("actionId"));
    undoRedo.redo();
    EXPECT_EQ(applied.getValue("duration300").toInt(), 900);
    // The flag was set on the command and not in the applied JSON, and applying the payload leaves
    // it alone.
    EXPECT_TRUE(applied.getValue("instanceConfigurable").toBool());
    undoRedo.undo();
    EXPECT_TRUE(instance().commonActionCommandListObject[4][0] == original);

    // Kind 32 edits one item of its list by index.
    ObjCommand reset = makeCommand(70, 32);
    reset.payload()->resetList = { {}, {} };
    instance().disappearActionCommandList = { reset };
    // This call has no way to name an item, so it changes neither of the two. The target built
    // below adds index 1, and then that item alone turns false while item 0 keeps its initial
    // true.
    step([&] { instance().setValueOfCommand(kSceneId, kPartId, Gui::CommandContainerDisappearAction, -1, 70, "swtch", false); });
    const PropertyHash target = [] {
        PropertyHash t("target", "swtch");
        t.insert("commandId", 70);
        t.insert("disappearSetting", true);
        t.insert("actionId", -1);
        t.insert("index", 1);
        return t;
    }();
    step([&] { ModifySceneObjectDataCommand::Register(kSceneId, kPartId, target, false, QString()); });
    EXPECT_TRUE(instance().disappearActionCommandList[0].payload()->resetList[0].swtch);
    EXPECT_FALSE(instance().disappearActionCommandList[0].payload()->resetList[1].swtch);
}

} // namespace

namespace {

TEST_F(SceneObjectDataTest, InstancesFollowTheObjectsCommandsInTheSameStep)
{
    instance().assignFromObject(*object);
    const int steps = undoRedo.undoStack()->index();
    // No sequence is opened here: the object's edit makes its own step and takes the instance's
    // copy along.
    object->addCommand(Gui::CommandContainerAction, 2, makeCommand(12, 34));
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 10, 11, 12 }));
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1) << "one step for the object and its instances";
    undoRedo.undo();
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 10, 11 }));
    undoRedo.redo();

    // Switching the flag off and on leaves a fresh copy of the object's command at the end.
    instance().actionCommandListObject[2][0].setField("ignored", true);
    ObjCommand &stored = object->actionList[0].objCommandList[0];
    stored.setValue(kObjectId, Gui::CommandContainerAction, 2, "instanceConfigurable", true);
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 11, 12, 10 }));
    EXPECT_FALSE(instance().actionCommandListObject[2].last().getValue("ignored").toBool());
    stored.setValue(kObjectId, Gui::CommandContainerAction, 2, "instanceConfigurable", false);
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 11, 12 }));
    // Takes back only the switching off, so the copy returns to the end of the list and not to its
    // place in the object's order.
    undoRedo.undo();
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 11, 12, 10 }));

    // The 1 is an index into the object's list 10, 11, 12 and means command 11. In the instance's
    // list 11, 12, 10 the same index would be command 12, so the copy has to be removed by id.
    object->deleteCommand(Gui::CommandContainerAction, 2, 1);
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 12, 10 })) << "command 11 went";
    undoRedo.undo();
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 11, 12, 10 }));
}

} // namespace

namespace {

// Copied parts land moved by the paste position, on the receiving layer, with new ids and names.
TEST_F(SceneObjectDataTest, PastedPartsMoveByThePastePositionAndTakeTheLayer)
{
    // The first part uses id 8, which the scene already has, so it has to be given another. The
    // group's children stand for the exceptions: a camera tied to the player and a slope with two
    // points in place of x and y.
    const QString parts = R"([
        { "id": 8, "name": "part 8", "partType": 0, "layerIndex": 1, "objectId": 5, "x": 100, "y": 40 },
        { "id": 20, "name": "group", "partType": 2, "folder": true, "children": [
            { "id": 21, "name": "camera", "partType": 2, "layerIndex": -1, "othersType": 0,
              "camera": { "initialPlayerPosition": true, "x": 10, "y": 10 } },
            { "id": 22, "name": "slope", "partType": 2, "layerIndex": 0, "othersType": 4,
              "slope": { "startX": 120, "startY": 50, "endX": 200, "endY": 90 } } ] }
    ])";
    QJsonObject payload { { "minX", 100 }, { "minY", 40 } };
    payload.insert("scenePartList", QJsonDocument::fromJson(parts.toUtf8()).array());
    project.setMimeData("ScenePartObject/ItemList", QJsonDocument(payload).toJson());
    undoRedo.beginSequence("paste");
    // A coordinate moves by the paste position minus the smallest copied one plus 16. For x this
    // is 300 - 100 + 16 = 216, so 100 becomes 316 and the slope's 120 becomes 336. For y it is 200
    // - 40 + 16 = 176, so 40 becomes 216 and 90 becomes 266.
    const QList<int> pasted = project.pasteScenePartList(true, kSceneId, 2, 300, 200, 16);
    undoRedo.endSequence();
    // The returned ids are those of the top level; the folder's two children are reached through
    // its tree item.
    ASSERT_EQ(pasted.size(), 2);
    const ScenePartData *instancePart = scene->scenePartList.getData(pasted[0]);
    ASSERT_TRUE(instancePart);
    EXPECT_NE(instancePart->getId(), kPartId);
    EXPECT_NE(instancePart->getName(), part->getName()) << "a vacant name";
    EXPECT_EQ(instancePart->sceneObject.getValue("x").toDouble(), 316.0);
    EXPECT_EQ(instancePart->sceneObject.getValue("y").toDouble(), 216.0);
    EXPECT_EQ(instancePart->layerIndex, 2);
    const TreeItem<ScenePartData> *folder = scene->scenePartList.getTreeItem(pasted[1]);
    ASSERT_TRUE(folder);
    ASSERT_EQ(folder->children.size(), 2);
    const ScenePartData *camera = scene->scenePartList.getData(folder->children[0].id);
    const ScenePartData *slope = scene->scenePartList.getData(folder->children[1].id);
    EXPECT_EQ(camera->getValue("x").toInt(), 10) << "a camera at the player's position stays";
    EXPECT_EQ(camera->layerIndex, -1) << "a part without a layer keeps none";
    EXPECT_EQ(slope->getValue("startX").toInt(), 336);
    EXPECT_EQ(slope->getValue("endY").toInt(), 266);
    EXPECT_EQ(slope->layerIndex, 2);
    undoRedo.undo();
    EXPECT_FALSE(scene->scenePartList.getData(pasted[0]));
    EXPECT_FALSE(scene->scenePartList.getTreeItem(pasted[1]));

    EXPECT_TRUE(project.pasteScenePartList(true, 77, 0, 0, 0, 0).isEmpty()) << "no such scene";
    project.setMimeData("ScenePartObject/ItemList", "{ \"minX\": 1 }");
    EXPECT_TRUE(project.pasteScenePartList(true, kSceneId, 0, 0, 0, 0).isEmpty()) << "an incomplete payload";
    // A number in place of a part, members of the wrong type, and a part with nothing but an id.
    // The result is left open; what counts is that no exception leaves the call while the sequence
    // is open.
    for (const char *text : { R"({ "minX": 1, "minY": 1, "scenePartList": [5] })",
                              R"({ "minX": 1, "minY": 1, "scenePartList": [{ "id": "x", "children": 3 }] })",
                              R"({ "minX": 1, "minY": 1, "scenePartList": [{ "id": 5 }] })" }) {
        project.setMimeData("ScenePartObject/ItemList", text);
        undoRedo.beginSequence("paste");
        EXPECT_NO_THROW(project.pasteScenePartList(true, kSceneId, 0, 0, 0, 0)) << text;
        undoRedo.endSequence();
    }
}

} // namespace

namespace {

TEST_F(SceneObjectDataTest, FewerPlayersClearTheStartPointBitsBeyondThemInTheSameStep)
{
    // The count is raised first, so that the bits set below all belong to existing players.
    project.setPlayerCount(4);
    auto *start = new ScenePartData(*part);
    start->setId(9);
    start->sceneObject.setObjectId(-1, -1, Gui::StartPointObjectId);
    start->sceneObject.setStartPointPlayerBit(-1, -1, 0b1101);
    scene->scenePartList.items.append(start);
    // The ordinary instance gets bits beyond the second player too, to show that it is passed
    // over.
    instance().setStartPointPlayerBit(-1, -1, 0b1100);
    const int steps = undoRedo.undoStack()->index();
    // Two players leave the lowest two bits, so 1101 becomes 0001. The count and the cleared bits
    // form one step, and a single undo restores both.
    project.setPlayerCount(2);
    EXPECT_EQ(start->sceneObject.getValue("startPointPlayerBit").toInt(), 0b0001);
    EXPECT_EQ(instance().getValue("startPointPlayerBit").toInt(), 0b1100) << "no start point";
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(start->sceneObject.getValue("startPointPlayerBit").toInt(), 0b1101);
    EXPECT_EQ(project.getPlayerCount(), 4);
    // The undo has already brought the count back to 4, so this sets the value it has and adds no
    // step.
    project.setPlayerCount(4);
    EXPECT_EQ(undoRedo.undoStack()->index(), steps) << "the stored count changes nothing";
}

} // namespace

namespace {

// Actions and common actions added to or removed from the object give or take the instances'
// lists in the same undo step.
TEST_F(SceneObjectDataTest, InstancesFollowTheObjectsActionsAndCommonActionsInTheSameStep)
{
    instance().assignFromObject(*object);
    instance().setInitialActionId(-1, -1, 2);
    // Taken anew before each group of edits, because the undo and redo calls in between move the
    // position.
    int steps = undoRedo.undoStack()->index();
    const int added = ActionGraphEdit(*object).appendNewAction(40, 40, -1);
    ASSERT_GE(added, 0);
    // A pointer that is not null shows that the list exists, even though a new action has no
    // commands to copy.
    EXPECT_TRUE(instance().getActionCommandList(Gui::CommandContainerAction, added));
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1);
    undoRedo.undo();
    EXPECT_FALSE(instance().getActionCommandList(Gui::CommandContainerAction, added));
    // Leaves the new action in place, so the removal below works on an object that has other
    // actions too.
    undoRedo.redo();

    steps = undoRedo.undoStack()->index();
    // Removing the action reaches the instance in two places, its command list and its start
    // action, and both come back with one undo.
    ActionGraphEdit(*object).removeAction(2);
    EXPECT_FALSE(instance().getActionCommandList(Gui::CommandContainerAction, 2));
    EXPECT_EQ(instance().getValue("initialActionId").toInt(), -1) << "its start action is gone";
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(ids(instance().actionCommandListObject.value(2)), QList<int>({ 10, 11 }));
    EXPECT_EQ(instance().getValue("initialActionId").toInt(), 2);

    ObjectListEdit edit(*object);
    ObjCommonActionSetting setting;
    setting.setField("id", 6);
    steps = undoRedo.undoStack()->index();
    edit.insertRecord("insertCommonAction", "CommonAction", -1, setting);
    EXPECT_TRUE(instance().getActionCommandList(Gui::CommandContainerCommonAction, 6));
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 1);
    // Gives the instance's list content that the object does not have. Undoing the removal
    // therefore has to restore the instance's own list; a new copy from the object would be empty.
    instance().commonActionCommandListObject[6] = { makeCommand(60, 7) };
    // The records move up after a removal, so index 0 means common action 4 first and 6 second.
    // Undo brings them back in reverse, 6 before 4.
    edit.removeRecord(ObjectListEdit::CommonAction, 0);
    edit.removeRecord(ObjectListEdit::CommonAction, 0);
    EXPECT_TRUE(instance().commonActionCommandListObject.isEmpty());
    EXPECT_EQ(undoRedo.undoStack()->index(), steps + 3);
    undoRedo.undo();
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(6)), QList<int>({ 60 })) << "the list comes back whole";
    undoRedo.undo();
    EXPECT_EQ(ids(instance().commonActionCommandListObject.value(4)), QList<int>({ 20 }));
    undoRedo.undo();
    EXPECT_FALSE(instance().getActionCommandList(Gui::CommandContainerCommonAction, 6));
}

} // namespace

namespace {

// The instance's copies of its object's physics layout: rebuilt, cleared and moved as one
// step each, written with the layout's order as priority and read back as parts.
TEST_F(SceneObjectDataTest, AnInstanceKeepsItsOwnCopiesOfTheObjectsPhysicsParts)
{
    TreeDataTemplate<ScenePartData> &layout = object->physicsPartList;
    ScenePartData *rope = physicsPart(4, Gui::PhysicsTypeRope);
    rope->physics.rope.pointList = { QPointF(1, 2), QPointF(3, 4) };
    // The order of appending matters: it gives the written priorities, while the instance's table
    // is sorted by id.
    layout.appendData(physicsPart(ObjectData::kSelfPhysicsPartId, Gui::PhysicsTypeDisk));
    layout.appendData(physicsPart(9, Gui::PhysicsTypeDisk));
    layout.appendData(rope);
    // The folder appears twice, as a part with data and as a tree item marked as a folder. The
    // rebuilt table must not contain it.
    layout.appendData(physicsPart(12, -1));
    TreeItem<ScenePartData> folder;
    folder.id = 12;
    folder.folder = true;
    layout.root.addChild(folder);
    // This id is not part of the layout, so rebuilding has to drop it and undoing the rebuild has
    // to bring it back.
    ScenePartData stale;
    stale.setId(77);
    instance().physicsPartList.insert(77, stale);

    step([&] { instance().createPhysicsPartHash(kSceneId, kPartId); });
    EXPECT_EQ(instance().physicsPartList.keys(), QList<int>({ 4, 9 })) << "no self part, folder or stale part";
    step([&] {
        // Two edits of the same member within one step: the later value 50 holds, and undo returns
        // to 0 and not to the 30 in between.
        instance().setPhysicsPartValue(kSceneId, kPartId, 9, "x", 30);
        instance().setPhysicsPartValue(kSceneId, kPartId, 9, "x", 50);
        instance().setPhysicsRopePoint(kSceneId, kPartId, 4, 1, 7, 8);
        // Part 9 is a disk and has no rope points, so this leaves it as it is.
        instance().setPhysicsRopePoint(kSceneId, kPartId, 9, 0, 7, 8);
    });
    EXPECT_EQ(instance().physicsPartList[9].physics.getValue("x").toDouble(), 50.0);
    EXPECT_EQ(instance().physicsPartList[4].physics.rope.pointList[1], QPointF(7, 8));
    EXPECT_EQ(layout.getData(9)->physics.getValue("x").toDouble(), 0.0) << "the object's own part stays";

    // Priorities follow the layout (self 0, 9 at 1, 4 at 2); every entry reads back as a part.
    const QString text = write(*part);
    // Reading the text back shows that the entries are complete parts with their edited values,
    // and not just references to the object's layout.
    std::unique_ptr<ScenePartData> again(ScenePartData::fromJson(JsonWrapper(text)));
    ASSERT_TRUE(again) << text.toStdString();
    const QMap<int, ScenePartData> &read = again->sceneObject.physicsPartList;
    ASSERT_EQ(read.keys(), QList<int>({ 4, 9 }));
    EXPECT_EQ(read[9].priority, 1);
    EXPECT_EQ(read[4].priority, 2);
    EXPECT_EQ(read[9].physics.getValue("x").toDouble(), 50.0);
    EXPECT_EQ(read[4].physics.rope.pointList, QList<QPointF>({ QPointF(1, 2), QPointF(7, 8) }));

    undoRedo.undo();
    EXPECT_EQ(instance().physicsPartList[9].physics.getValue("x").toDouble(), 0.0) << "the edits of one step undone";
    EXPECT_EQ(instance().physicsPartList[4].physics.rope.pointList[1], QPointF(3, 4));
    // Clearing is a step of its own. The first of the two undos below takes it back, and the
    // second takes back the rebuild, so the table is again the one holding 77.
    step([&] { instance().clearPhysicsPartHash(kSceneId, kPartId); });
    EXPECT_TRUE(instance().physicsPartList.isEmpty());
    EXPECT_FALSE(write(*part).contains("physicsPartList"));
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(instance().physicsPartList.keys(), QList<int>({ 77 })) << "the table before the rebuild";

    // Outside a transaction, or for an instance of no scene, the changes are made at once.
    MessageCapture messages;
    instance().createPhysicsPartHash(-1, -1);
    // Without a scene the value is set directly even though a sequence is open.
    step([&] { instance().setPhysicsPartValue(-1, -1, 9, "rotation", 90); });
    EXPECT_EQ(instance().physicsPartList[9].physics.getValue("rotation").toDouble(), 90.0);
    // A rope point on a disk and a value for the unknown part 55: each is reported once and
    // changes nothing.
    instance().setPhysicsRopePoint(-1, -1, 9, 0, 1, 1);
    instance().setPhysicsPartValue(-1, -1, 55, "x", 1);
    EXPECT_EQ(messages.count("Unimplemented"), 1);
    EXPECT_EQ(messages.count("scenePartData not found"), 1);
    // No object has this id, so a rebuild has nothing to copy from. It has to keep the old table
    // instead of emptying it, both when done directly and as a step.
    instance().setObjectId(-1, -1, 404);
    instance().createPhysicsPartHash(-1, -1);
    EXPECT_EQ(messages.count("objectData not found"), 1);
    EXPECT_EQ(instance().physicsPartList.keys(), QList<int>({ 4, 9 })) << "unchanged without its object";
    step([&] { instance().createPhysicsPartHash(kSceneId, kPartId); });
    EXPECT_EQ(instance().physicsPartList.keys(), QList<int>({ 4, 9 })) << "also as an undoable step";
}

// A renumbering of the scene's layers moves the layer of a placed instance's command copy
// through the instance's own edit, which undo takes back.
TEST_F(SceneObjectDataTest, ALayerRenumberingEditsTheInstancesCopiesThroughTheInstance)
{
    // SetUp appends the part to the items only; here it also gets its node in the scene's tree.
    TreeItem<ScenePartData> node;
    node.id = kPartId;
    scene->scenePartList.root.children.append(node);
    const int kLayerHide = 46;
    ObjCommand hide = makeCommand(40, kLayerHide);
    hide.payload()->setField("layerIndex", 2);
    instance().actionCommandListObject[2] = { hide, makeCommand(41, 34) };
    // Looks the part up again on each call, so it reads what the scene holds at that moment,
    // before or after an undo.
    const auto copyLayer = [&] {
        const ScenePartData *placed = scene->scenePartList.getData(kPartId);
        return placed->sceneObject.actionCommandListObject.value(2).at(0).payload()->intField("layerIndex");
    };

    undoRedo.beginSequence("layers");
    // The position in the list is the old layer and the entry the new one: 0 stays, 1 has no
    // successor, and 2 becomes 1.
    scene->replaceLayerIndex({ 0, -1, 1 });
    undoRedo.endSequence();
    EXPECT_EQ(copyLayer(), 1);
    // The last command on the stack is the sequence and its children are the recorded edits. The
    // first child's text has to name the instance's own command with scene 3 and part 8, which
    // shows by which route the layer was changed.
    const QUndoCommand *step = undoRedo.undoStack()->command(undoRedo.undoStack()->count() - 1);
    ASSERT_TRUE(step && step->childCount() > 0);
    EXPECT_TRUE(step->child(0)->text().startsWith(QString("ModifySceneObjectDataCommand(%1, %2").arg(kSceneId).arg(kPartId)))
            << step->child(0)->text().toStdString();
    undoRedo.undo();
    EXPECT_EQ(copyLayer(), 2);
    undoRedo.redo();
    EXPECT_EQ(copyLayer(), 1);
}

} // namespace
