/*
 * Drives the quick list models against a small project built in memory and compares up to three
 * places after each edit: the model's rows, the object's own lists and the copies held by an
 * instance placed in a scene. Edits whose undo steps are counted or undone run through inSequence,
 * which makes them one step. Undo and direct changes to the object do not update a model's rows,
 * so tests refresh the model before relying on them again. The additional display tests also
 * compare the exact warnings for bad text and missing ids.
 */
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "quick/ObjectActionCommandListModel.h"
#include "quick/ObjectAdditionalDisplayListModel.h"
#include "quick/ObjectCommonActionListModel.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUndoStack>

#include <functional>

// The object tab's command and common action lists: which rows they show, their selection,
// and deletions that take the placed instances' copies and the group entries along in one step.
namespace {

// Shared by the object itself, the placed instance that refers to it and the models' item id.
const int kListObjectId = 5;

// Ids in row order, as the model shows them, which may lag behind the object's list after an undo.
QList<int> rowIds(const SelectableIdListModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); row++)
        ids.append(model.getIdByIndex(row));
    return ids;
}

QList<int> commandIds(const QList<ObjCommand> &commands)
{
    QList<int> ids;
    for (const ObjCommand &command : commands)
        ids.append(command.id());
    return ids;
}

// The object has action 2 with commands 1, 3 and 4, common action setting 4 with command 7, and a
// disappear list with command 8. The command ids do not overlap, so the ids in a result tell which
// list was read.
class ObjectListModelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        object = new ObjectData();
        object->setId(kListObjectId);
        ObjAction action;
        action.setField("id", 2);
        action.objCommandList = { makeCommand(1, 34, true), makeCommand(3, 25, false), makeCommand(4, 34, false) };
        object->actionList.append(action);
        ObjCommonActionSetting setting;
        setting.setField("id", 4);
        // The setting has id 4 and its action has id 9. The model's rows and the instance's copies
        // go by the setting's id, the group's list by the action's id, and a mix-up of the two
        // shows in the results.
        setting.objAction.setField("id", 9);
        setting.objAction.objCommandList = { makeCommand(7, 34, false) };
        object->commonActionSettingList.append(setting);
        object->commonActionGroup.actionIdList = { 9 };
        object->disappearSetting.objCommandList = { makeCommand(8, 25, false) };
        project.collection<ObjectData>().appendData(object);

        auto *scene = new SceneData();
        scene->setId(3);
        project.collection<SceneData>().appendData(scene);
        part = new ScenePartData();
        part->setId(6);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setField("objectId", kListObjectId);
        scene->scenePartList.items.append(part);
        // This comes last, when the object is in the project and the instance names it. The tests
        // count on the instance starting with the same commands as the object.
        part->sceneObject.copyFromBaseObject(-1, -1);
    }

    // Whatever the edit records between begin and end becomes one undo step, however many model
    // calls it makes.
    void inSequence(const char *name, const std::function<void()> &edit)
    {
        undoRedo.beginSequence(name);
        edit();
        undoRedo.endSequence();
    }

    // Declared before the project, so it is constructed first and destroyed after it.
    UndoRedo undoRedo;
    ProjectData project;
    // Both pointers refer to data that SetUp has put into the project; the fixture does not delete
    // them.
    ObjectData *object = nullptr;
    ScenePartData *part = nullptr;
};

TEST_F(ObjectListModelsTest, TheCommandListShowsTheListItsOwnerNames)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    EXPECT_EQ(rowIds(model), QList<int>({ 8 })) << "no action chosen: the disappear list";
    model.setActionId(2);
    EXPECT_EQ(rowIds(model), QList<int>({ 1, 3, 4 }));
    EXPECT_EQ(model.containerType(), Gui::CommandContainerAction);
    EXPECT_FALSE(model.index(0, 0).data(ObjectActionCommandListModel::RoleName).toString().isEmpty());
    // The action id stays 2 when the switch is made, but now it is looked up among the common
    // action settings, where only 4 exists.
    model.setCommonAction(true);
    EXPECT_TRUE(rowIds(model).isEmpty()) << "no common action 2";
    // The id is that of the setting, not the 9 of the action inside it.
    model.setActionId(4);
    EXPECT_EQ(rowIds(model), QList<int>({ 7 }));
    EXPECT_EQ(model.containerType(), Gui::CommandContainerCommonAction);
    // An action id of -1 selects the disappear list even though the common action switch is still
    // on.
    model.setActionId(-1);
    EXPECT_EQ(rowIds(model), QList<int>({ 8 }));
    EXPECT_EQ(model.containerType(), Gui::CommandContainerDisappearAction);
}

TEST_F(ObjectListModelsTest, SelectionFollowsSingleToggleAndRangeChoices)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    model.setActionId(2);
    // The last argument tells whether the other rows lose their selection: here it clears them,
    // and in the next call it keeps command 3 selected.
    model.setSelected(3, true, true);
    model.setSelected(4, true, false);
    EXPECT_EQ(model.getSelectedIdList(), QList<int>({ 3, 4 }));
    // The ends may come in either order. Command 4 is in row 2 and command 1 in row 0, so the row
    // between them is taken as well.
    model.setSelectedBetween(4, 1);
    EXPECT_EQ(model.getSelectedIdList(), QList<int>({ 1, 3, 4 }));
    model.setSelectedBetween(99, 3);
    EXPECT_EQ(model.getSelectedIdList(), QList<int>({ 3 })) << "only the id that has a row";
    // No row has id -1, so all this call does is clear the selection.
    model.setSelected(-1, false, true);
    EXPECT_TRUE(model.getSelectedIdList().isEmpty());
}

TEST_F(ObjectListModelsTest, CutAndPasteOfCommandsAreOneStepEachAndReachThePlacedInstances)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    model.setActionId(2);
    // The instance has to start with the same commands, or the comparisons after the cut would
    // prove nothing.
    ASSERT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), QList<int>({ 1, 3, 4 }));
    const int steps = undoRedo.undoStack()->count();

    // The copy is taken before the deletions, while commands 1 and 4 are still in the list.
    project.copyObjectActionCommand(kListObjectId, model.containerType(), 2, { 1, 4 });
    inSequence("objectActionCommandList.cutIdList", [&] {
        model.deleteById(4);
        model.deleteById(1);
    });
    EXPECT_EQ(rowIds(model), QList<int>({ 3 }));
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 3 }));
    EXPECT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), QList<int>({ 3 }));

    QList<int> pasted;
    inSequence("objectActionCommandList.pasteObjectActionCommand",
               [&] { pasted = project.pasteObjectActionCommand(kListObjectId, model.containerType(), 2); });
    // Pasted commands get the smallest free ids. With only 3 left in the list these are 1 and 2,
    // so the former 4 comes back as 2.
    EXPECT_EQ(pasted, QList<int>({ 1, 2 }));
    // The paste went through the project and not through the model, so the rows have to be read
    // again.
    model.refresh();
    EXPECT_EQ(rowIds(model), QList<int>({ 3, 1, 2 }));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 2);

    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 1, 3, 4 }));
    EXPECT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), QList<int>({ 1, 3, 4 }));

    // An id the action no longer holds still takes a placed instance's stale copy away.
    object->actionList[0].objCommandList.removeLast();
    // Command 4 was taken from the object's list directly, which left the instance with 1, 3 and
    // 4. The deletion finds nothing in the object but still brings the instance down to 1 and 3.
    inSequence("objectActionCommandList.deleteById", [&] { model.deleteById(4); });
    EXPECT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), QList<int>({ 1, 3 }));
}

TEST_F(ObjectListModelsTest, NewCommonActionsJoinTheGroupAndDeletingOneTakesItsEntryAlongInOneStep)
{
    ObjectCommonActionListModel model;
    model.setItemId(kListObjectId);
    EXPECT_EQ(rowIds(model), QList<int>({ 4 }));
    int added = -1;
    inSequence("objectCommonActionListModel.appendNew", [&] { added = model.appendNew(); });
    // Setting ids are counted apart from action ids: 4 is the only setting id taken, so the new
    // one is 1.
    EXPECT_EQ(added, 1);
    EXPECT_EQ(rowIds(model), QList<int>({ 4, 1 }));
    // The reference points into the list, so it is read before the next append changes that list.
    const ObjCommonActionSetting &setting = object->commonActionSettingList.at(1);
    EXPECT_EQ(setting.objAction.id(), 1) << "the smallest id no action or common action holds";
    EXPECT_EQ(setting.objAction.textField("name"), "CommonAction001");
    // The group lists action ids, so the entry beside the new 1 is 9 and not 4.
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 9, 1 }));
    EXPECT_TRUE(part->sceneObject.commonActionCommandListObject.contains(1));
    EXPECT_FALSE(model.index(1, 0).data(ObjectCommonActionListModel::RoleLinkOk1).isNull());
    inSequence("objectCommonActionListModel.appendNew", [&] { added = model.appendNew(); });
    EXPECT_EQ(added, 2);
    EXPECT_EQ(object->commonActionSettingList.at(2).objAction.textField("name"), "CommonAction002");
    // The second new setting has id 2, but its action gets 3: 1 went to the first new common
    // action and 2 is the ordinary action.
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 9, 1, 3 })) << "action 2 is taken";

    const int steps = undoRedo.undoStack()->count();
    inSequence("objectCommonActionListModel.deleteById", [&] { model.deleteById(4); });
    EXPECT_EQ(rowIds(model), QList<int>({ 1, 2 }));
    // Deleting setting 4 has to remove 9 from the group, the id of the action it held.
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 1, 3 }));
    EXPECT_FALSE(part->sceneObject.commonActionCommandListObject.contains(4));
    EXPECT_EQ(model.getExistId(kListObjectId, 4), 1) << "a deleted focus moves to the first one";
    undoRedo.undo();
    // The index is compared and not the count, because an undone step stays on the stack and is
    // still counted.
    EXPECT_EQ(undoRedo.undoStack()->index(), steps);
    EXPECT_EQ(object->commonActionSettingList.size(), 3);
    EXPECT_EQ(object->commonActionGroup.actionIdList, QList<int>({ 9, 1, 3 }));
    EXPECT_TRUE(part->sceneObject.commonActionCommandListObject.contains(4));

    // An id the list does not hold still takes a placed instance's stale copy away.
    part->sceneObject.commonActionCommandListObject.insert(7, part->sceneObject.commonActionCommandListObject.value(4));
    inSequence("objectCommonActionListModel.deleteById", [&] { model.deleteById(7); });
    EXPECT_FALSE(part->sceneObject.commonActionCommandListObject.contains(7));
    EXPECT_EQ(object->commonActionSettingList.size(), 3);
}

TEST_F(ObjectListModelsTest, CommonActionsMoveOnePlaceAStepAndRowsFollowTheListKeepingTheirSelection)
{
    ObjectCommonActionListModel model;
    model.setItemId(kListObjectId);
    for (int i = 0; i < 3; i++)
        inSequence("objectCommonActionListModel.appendNew", [&] { model.appendNew(); });
    EXPECT_EQ(rowIds(model), QList<int>({ 4, 1, 2, 3 }));
    const int steps = undoRedo.undoStack()->count();
    inSequence("setObject commonAction move", [&] {
        // Each pair is a source and a target row, applied to the list that the pair before it
        // left. Setting 4 goes from row 0 to 1, then to 2, then to 3.
        model.applyMove(QVariantList { QVariantList { 0, 1 }, QVariantList { 1, 2 }, QVariantList { 2, 3 } });
    });
    EXPECT_EQ(rowIds(model), QList<int>({ 1, 2, 3, 4 }));
    EXPECT_EQ(object->commonActionSettingList.last().intField("id"), 4);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1) << "the three moves are one step";
    undoRedo.undo();
    EXPECT_EQ(object->commonActionSettingList.first().intField("id"), 4);
    // The undo restored the object's list but not the rows, so they are read again before the next
    // moves.
    model.refresh();
    // A source of -1 is below the first row, and a target of 4 is one past the last of the four
    // rows.
    for (const QVariantList &moves : { QVariantList { QVariantList { -1, 0 } }, QVariantList { QVariantList { 0, 4 } } }) {
        model.applyMove(moves);
        EXPECT_EQ(rowIds(model), QList<int>({ 4, 1, 2, 3 })) << "out of range moves nothing";
    }

    model.setSelected(1, true, true);
    // Changing the list directly leaves the model's rows as they were until refreshPartial
    // compares the two.
    object->commonActionSettingList.removeFirst();
    object->commonActionSettingList.removeLast();
    model.refreshPartial();
    EXPECT_EQ(rowIds(model), QList<int>({ 1, 2 }));
    // The flag stays with the row and not with the id. Row 1 was selected while it showed setting
    // 1; once settings 4 and 3 are gone, row 1 shows setting 2, which is now the selected one.
    EXPECT_EQ(model.getSelectedIdList(), QList<int>({ 2 })) << "the rows that stay keep their flags";
    object->commonActionSettingList[0].objAction.setField("name", "Renamed");
    // The argument is the setting's id. Setting 1 is in row 0 by now, and its new name is read
    // from there.
    model.refreshItem(1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "Renamed");
}

TEST_F(ObjectListModelsTest, AdditionalDisplayRolesAreReadableFromTheModel)
{
    ObjectAdditionalDisplayListModel model;
    const QHash<int, QByteArray> roles = model.roleNames();
    for (const auto &role : { std::make_pair("RoleName", "name"), std::make_pair("RoleId", "id"),
                              std::make_pair("RoleHide", "hide") }) {
        const QVariant number = model.property(role.first);
        // An unknown property would convert to 0 and be compared as role 0, so the test stops here
        // instead.
        ASSERT_TRUE(number.isValid()) << role.first;
        EXPECT_EQ(roles.value(number.toInt()), role.second) << role.first;
    }
    // Custom roles start above Qt::UserRole, which is 256.
    EXPECT_EQ(model.property("RoleId").toInt(), 257);
    EXPECT_EQ(model.property("RoleHide").toInt(), 258);
}

TEST_F(ObjectListModelsTest, AdditionalDisplaysAreReplacedInTheirPlaceOnlyWithReadableText)
{
    ObjectAdditionalDisplayListModel model;
    model.setItemId(kListObjectId);
    inSequence("objectAdditionalDisplayListModel.appendNew", [&] {
        // The text asks for a hidden display, but hide is reset on appending, as checked below.
        model.appendNew("{\"showText\": false, \"hide\": true}");
        model.appendNew("{}");
    });
    ASSERT_EQ(object->additionalDisplayList.size(), 2);
    EXPECT_EQ(object->additionalDisplayList[0].intField("id"), 1);
    EXPECT_FALSE(object->additionalDisplayList[0].boolField("hide")) << "a new display is shown";
    EXPECT_EQ(object->additionalDisplayList[1].intField("id"), 2);

    const QString text = model.getJson(1);
    QString edited = text;
    edited.replace("\"adjustX\": 0", "\"adjustX\": 12");
    // The replacement depends on the exact spacing of the text. If it matched nothing, applyTo
    // would get unchanged text and the check on adjustX would fail for a misleading reason.
    ASSERT_NE(edited, text);
    inSequence("objectAdditionalDisplayListModel.applyTo", [&] { model.applyTo(1, edited); });
    EXPECT_EQ(object->additionalDisplayList[0].intField("adjustX"), 12) << "the display keeps its place";
    {
        MessageCapture messages;
        model.applyTo(1, "{ not json");
        EXPECT_EQ(object->additionalDisplayList.size(), 2) << "unreadable text costs no display";
        EXPECT_EQ(object->additionalDisplayList[0].intField("adjustX"), 12);
        EXPECT_TRUE(model.getJson(9).isEmpty());
        EXPECT_TRUE(messages.hasWarning("additionalDisplay id not found"));
        model.setHide(9, true);
        // The pattern accepts any source line number but fixes the rest of the warning: the
        // method, the message, the object's id and then the display's id. The anchors rule out
        // extra text on either side.
        const QRegularExpression missing(QString("^cpp/quick/ObjectAdditionalDisplayListModel "
                                                 "ObjectAdditionalDisplayListModel::setHide \\d+ "
                                                 "additionalDisplayData not found %1 9$").arg(kListObjectId));
        EXPECT_EQ(messages.warnings().filter(missing).size(), 1) << messages.warningText().toStdString();
    }
    // The rejected calls in the block above recorded nothing, so the latest step is still the
    // applyTo that set adjustX to 12.
    undoRedo.undo();
    EXPECT_EQ(object->additionalDisplayList[0].intField("adjustX"), 0);
    // Display 2 is in row 1, which is where the role is read.
    inSequence("objectAdditionalDisplayListModel.setHide", [&] { model.setHide(2, true); });
    EXPECT_TRUE(object->additionalDisplayList[1].boolField("hide"));
    EXPECT_TRUE(model.index(1, 0).data(ObjectAdditionalDisplayListModel::RoleHide).toBool());
    inSequence("objectAdditionalDisplayListModel.deleteById", [&] { model.deleteById(1); });
    EXPECT_EQ(object->additionalDisplayList.size(), 1);
    EXPECT_EQ(model.rowCount(), 1);
}

TEST_F(ObjectListModelsTest, AdditionalDisplaysWarnOfTextThatHoldsNoDisplay)
{
    ObjectAdditionalDisplayListModel model;
    model.setItemId(kListObjectId);
    model.appendNew("{}");
    const QString text = model.getJson(1);
    // Text that parses but is no object, and text that does not parse.
    for (const QString &unreadable : { QString("[1]"), QString("{ not json") }) {
        SCOPED_TRACE(unreadable.toStdString());
        // A fresh capture for each text keeps the count exact: one warning from appendNew and one
        // from applyTo make two.
        MessageCapture messages;
        model.appendNew(unreadable);
        model.applyTo(1, unreadable);
        EXPECT_EQ(messages.warnings().filter("toObject()").size(), 2) << messages.warningText().toStdString();
        EXPECT_EQ(object->additionalDisplayList.size(), 1);
        // The rejected text must leave the stored display exactly as it was, so the whole text is
        // compared and not a single field.
        EXPECT_EQ(model.getJson(1), text);
    }
}

TEST_F(ObjectListModelsTest, AdditionalDisplaysNameTheirOwnSourceAndLineWhenTheObjectIsMissing)
{
    MessageCapture messages;
    {
        // The inner block destroys the model while the capture is still listening, so the debug
        // line of its destructor can be counted at the end.
        ObjectAdditionalDisplayListModel model;
        // The project has no object 99, so this call already warns, through the model's refresh.
        model.setItemId(99);
        model.appendNew("{}");
        model.applyTo(1, "{}");
        model.setHide(1, true);
        EXPECT_TRUE(model.getJson(1).isEmpty());
        model.deleteById(1);
    }
    // Captures the method and the message. The line number may be any, and the text has to end
    // with the missing object's id.
    const QRegularExpression pattern(
            "^cpp/quick/ObjectAdditionalDisplayListModel ObjectAdditionalDisplayListModel::(\\w+) \\d+ (.*) 99$");
    QStringList found;
    for (const QString &warning : messages.warnings()) {
        const QRegularExpressionMatch match = pattern.match(warning);
        // Warnings of another form are passed over, so the comparison covers just the ones this
        // model writes about object 99.
        if (match.hasMatch())
            found.append(match.captured(1) + ": " + match.captured(2));
    }
    // The joined texts are compared as a whole, so a missing, additional or reordered warning
    // fails. Standard strings keep the failure output readable.
    EXPECT_EQ(found.join("; ").toStdString(), QStringList({ "refresh: objectData not found", "appendNew: objectData not found",
                                   "applyTo: objectData not found", "setHide: objectData not found",
                                   "getJson: object id not found", "deleteById: object id not found" }).join("; ").toStdString())
            << messages.warningText().toStdString();
    EXPECT_EQ(messages.debugLines().filter("ObjectAdditionalDisplayListModel::~ObjectAdditionalDisplayListModel").size(), 1);
}

} // namespace

namespace {

// The payload text a kind's page hands back, with its defaults.
QString payloadText(int type)
{
    ObjCommand command;
    // The kind comes first because it decides which payload the command has.
    command.setField("commandType", type);
    return command.payload()->toJson(QString());
}

} // namespace

TEST_F(ObjectListModelsTest, NewCommandsTakeFreeIdsOfTheListInKeyTextOrderAndReachThePlacedInstances)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    model.setActionId(2);
    // A JSON object keeps its keys sorted as text, whatever order they are written in here.
    const QJsonObject picked { { "9", payloadText(9) }, { "10", payloadText(10) } };
    const QString json = QString::fromUtf8(QJsonDocument(picked).toJson());
    const int steps = undoRedo.undoStack()->count();
    inSequence("objectActionCommandListModel.appendNew", [&] { model.appendNew(json); });
    const QList<ObjCommand> &commands = object->actionList.at(0).objCommandList;
    // Ids 1, 3 and 4 are taken, so the first new command gets 2 and the second 5. Both go to the
    // end of the list, which is therefore not sorted by id.
    EXPECT_EQ(commandIds(commands), QList<int>({ 1, 3, 4, 2, 5 }));
    EXPECT_EQ(commands.at(3).commandType(), 10) << "\"10\" comes before \"9\"";
    EXPECT_EQ(commands.at(4).commandType(), 9);
    EXPECT_FALSE(commands.at(3).boolField("ignored") || commands.at(3).boolField("instanceConfigurable"));
    EXPECT_EQ(rowIds(model), commandIds(commands));
    EXPECT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), commandIds(commands));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);

    // The rows still show the undone commands; the next ids come from the list all the same.
    undoRedo.undo();
    inSequence("objectActionCommandListModel.appendNew",
               [&] { model.appendNew(QString::fromUtf8(QJsonDocument(QJsonObject { { "34", payloadText(34) } }).toJson())); });
    // The list held 1, 3 and 4 again, so the free id is 2. Counted from the rows, which still
    // showed 2 and 5, it would have been 6.
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 1, 3, 4, 2 }));
}

TEST_F(ObjectListModelsTest, PayloadsGoInAndOutWithoutTheCommonFields)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    model.setActionId(2);
    const QString json = model.getJson(4);
    EXPECT_TRUE(json.contains("\"duration300\"")) << json.toStdString();
    EXPECT_FALSE(json.contains("\"id\"") || json.contains("commandType"));
    // The text carries no id, yet the command must still be number 4 afterwards, because only its
    // payload is replaced.
    inSequence("objectActionCommandListModel.applyTo",
               [&] { model.applyTo(4, "{ \"duration300\": 87, \"stopGame\": false }"); });
    const ObjCommand &wait = object->actionList.at(0).objCommandList.at(2);
    EXPECT_EQ(wait.id(), 4);
    EXPECT_EQ(wait.payload()->intField("duration300"), 87);
    EXPECT_TRUE(model.getJson(4).contains("87"));
    EXPECT_TRUE(model.isAvailable(4));
    EXPECT_TRUE(model.getJson(99).isEmpty());

    // Two separate sequences, so the undo below takes back the second one alone.
    inSequence("objectActionCommandListModel.setIgnored", [&] { model.setIgnored(3, true); });
    inSequence("objectActionCommandListModel.setInstanceConfigurable", [&] { model.setInstanceConfigurable(3, true); });
    EXPECT_TRUE(object->actionList.at(0).objCommandList.at(1).boolField("ignored"));
    EXPECT_TRUE(object->actionList.at(0).objCommandList.at(1).boolField("instanceConfigurable"));
    EXPECT_TRUE(model.index(1, 0).data(ObjectActionCommandListModel::RoleIgnored).toBool());
    undoRedo.undo();
    EXPECT_FALSE(object->actionList.at(0).objCommandList.at(1).boolField("instanceConfigurable"));
}

TEST_F(ObjectListModelsTest, AMoveIsOneStepPerPlaceAndTheInstancesFollow)
{
    ObjectActionCommandListModel model;
    model.setItemId(kListObjectId);
    model.setActionId(2);
    const int steps = undoRedo.undoStack()->count();
    int index = -1;
    inSequence("objectActionCommandListModel.applyMove",
               [&] { index = model.applyMove(QVariantList { QVariantList { 2, 1 }, QVariantList { 1, 0 } }, 4); });
    EXPECT_EQ(index, 0);
    EXPECT_EQ(rowIds(model), QList<int>({ 4, 1, 3 }));
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 4, 1, 3 }));
    EXPECT_EQ(commandIds(part->sceneObject.actionCommandListObject.value(2)), QList<int>({ 4, 1, 3 }));
    EXPECT_EQ(undoRedo.undoStack()->count(), steps + 1);
    undoRedo.undo();
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 1, 3, 4 }));

    // The rows still show the moved order after the undo, and the results below are rows in the
    // restored order.
    model.refresh();
    MessageCapture messages;
    // Three rows allow targets 0 to 2, so 3 is refused. The call still answers with the current
    // row of command 3.
    EXPECT_EQ(model.applyMove(QVariantList { QVariantList { 0, 3 } }, 3), 1) << "out of range moves nothing";
    EXPECT_TRUE(messages.hasWarning("out of range"));
    // With no moves at all, the call simply reports the row of command 4.
    EXPECT_EQ(model.applyMove(QVariantList(), 4), 2);
    EXPECT_EQ(commandIds(object->actionList.at(0).objCommandList), QList<int>({ 1, 3, 4 }));
}

TEST_F(ObjectListModelsTest, ASwitchedOffSettingTakesNoMove)
{
    // A second command in the disappear list makes a change of order visible in the last check.
    object->disappearSetting.objCommandList.append(makeCommand(5, 34, false));
    const struct {
        const char *setting;
        const char *flag;
        bool commonAction;
        int actionId;
        // A command that is in the list shown, so a result of -1 cannot come from an unknown id.
        int id;
    } cases[] = { { "disappear", "disappearSettingFlag", false, -1, 5 }, { "common action", "commonActionSettingFlag", true, 4, 7 } };
    for (const auto &switchedOff : cases) {
        object->setValue(switchedOff.flag, false);
        ObjectActionCommandListModel model;
        model.setItemId(kListObjectId);
        model.setCommonAction(switchedOff.commonAction);
        model.setActionId(switchedOff.actionId);
        // The rows must be there, or a refused move would say nothing about the switched off
        // setting.
        ASSERT_FALSE(rowIds(model).isEmpty()) << switchedOff.setting << ": the list is still shown";
        // The capture starts after the model is set up, so the warning it finds comes from the
        // move.
        MessageCapture messages;
        EXPECT_EQ(model.applyMove(QVariantList { QVariantList { 0, 0 } }, switchedOff.id), -1) << switchedOff.setting;
        EXPECT_TRUE(messages.hasWarning("commandListData not found")) << switchedOff.setting;
    }
    EXPECT_EQ(commandIds(object->disappearSetting.objCommandList), QList<int>({ 8, 5 }));
}
