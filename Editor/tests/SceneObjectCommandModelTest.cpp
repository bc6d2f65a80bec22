/*
 * Checks, on a small project built in memory, the models that list a placed object's configurable
 * command copies, and the role constants QML reads them by. The fixture places one object in one
 * scene and copies its commands into the placed part. A model is then told the scene and the part,
 * and the command model also the container and the action, before its rows are read. Edits go to
 * the part's copies inside an undo sequence, and failed look-ups are told apart by the captured
 * messages.
 */
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/SceneData.h"
#include "UndoRedo.h"
#include "quick/Gui.h"
#include "quick/ObjectGraphItemListModel.h"
#include "quick/SceneObjectActionCommandListModel.h"
#include "quick/SceneObjectActionIdListModel.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

// The lists behind a placed object's configurable commands: which command lists hold a copy
// the user may set per instance, which copies they show, and the copies' payloads edited as
// JSON with undo.
namespace {

const int kSceneId = 3;
const int kPartId = 8;
const int kObjectId = 5;

// Action 2 and the disappear setting hold configurable commands while common action 4 holds none,
// so listed and unlisted containers stand side by side.
class SceneObjectCommandModelTest : public ::testing::Test
{
protected:
    // The part names its object by id alone, so the object has to be in the project before the
    // copying at the end.
    void SetUp() override
    {
        auto *scene = new SceneData();
        scene->setId(kSceneId);
        project.collection<SceneData>().appendData(scene);
        part = new ScenePartData();
        part->setId(kPartId);
        part->partType = Gui::PartTypeObject;
        part->sceneObject.setField("objectId", kObjectId);
        scene->scenePartList.items.append(part);

        object = new ObjectData();
        object->setId(kObjectId);
        // With both flags on, a container that is not listed is left out because of its commands
        // and not because its setting is off.
        object->assignField("commonActionSettingFlag", true);
        object->assignField("disappearSettingFlag", true);
        ObjAction action;
        action.setField("id", 2);
        action.setField("name", "Jump");
        // The third argument marks a command as configurable per instance. Command 11 is not and
        // lies between two that are, so the shown ids have to skip it.
        action.objCommandList = { makeCommand(10, 25, true), makeCommand(11, 34, false), makeCommand(12, 25, true) };
        object->actionList.append(action);
        ObjCommonActionSetting setting;
        setting.setField("id", 4);
        setting.objAction.setField("name", "Hurt");
        setting.objAction.objCommandList = { makeCommand(20, 34, false) };
        object->commonActionSettingList.append(setting);
        object->disappearSetting.objCommandList = { makeCommand(30, 25, true) };
        project.collection<ObjectData>().appendData(object);
        part->sceneObject.copyFromBaseObject(-1, -1);
    }

    // Turns a model into plain values, one list per row in the order of the given roles, so a
    // whole model can be compared at once. An empty model gives an empty list.
    static QList<QVariantList> rows(const QStandardItemModel &model, const QList<int> &roles)
    {
        QList<QVariantList> result;
        for (int row = 0; row < model.rowCount(); row++) {
            QVariantList values;
            for (int role : roles)
                values.append(model.item(row)->data(role));
            result.append(values);
        }
        return result;
    }

    // Declared before the project and therefore destroyed after it.
    UndoRedo undoRedo;
    ProjectData project;
    // Both point at data handed to the project in SetUp; the fixture does not delete them.
    ScenePartData *part = nullptr;
    ObjectData *object = nullptr;
};

} // namespace

TEST_F(SceneObjectCommandModelTest, OnlyListsWithAConfigurableCopyAreListedAndTheFilterNarrowsThem)
{
    SceneObjectActionIdListModel model;
    model.setItemId(kSceneId);
    model.setScenePartId(kPartId);
    // A row is read as container, id and show-all flag. The disappear list belongs to no numbered
    // action, so its id is -1.
    const QList<int> roles { SceneObjectActionIdListModel::RoleContainerTypeValue, SceneObjectActionIdListModel::RoleIdValue,
                             SceneObjectActionIdListModel::RoleShowAllCommandsValue };
    EXPECT_EQ(rows(model, roles), QList<QVariantList>({ { Gui::CommandContainerAction, 2, false },
                                                        { Gui::CommandContainerDisappearAction, -1, false } }))
            << "the common action holds no configurable command";
    // The text matches the name of action 2. The disappear row goes, and the remaining row's last
    // value turns from false to true.
    model.setFilterText("Jump");
    EXPECT_EQ(rows(model, roles), QList<QVariantList>({ { Gui::CommandContainerAction, 2, true } }));
    model.setFilterText("jump");
    EXPECT_EQ(model.rowCount(), 0) << "the filter minds case";
    model.setFilterText(QString());
    object->assignField("disappearSettingFlag", false);
    // The flag was changed behind the model's back, on the object itself, so the rows are rebuilt
    // before they are counted; action 2 is the one left.
    model.refresh();
    EXPECT_EQ(model.rowCount(), 1) << "a switched-off disappear setting offers nothing";
}

TEST_F(SceneObjectCommandModelTest, ConfigurableCopiesAreShownAndTheirPayloadsEditedAsOneStep)
{
    SceneObjectActionCommandListModel model;
    model.setItemId(kSceneId);
    model.setScenePartId(kPartId);
    model.setContainerType(Gui::CommandContainerAction);
    // The four setters together address one list: scene 3, part 8, the action container, action 2.
    model.setActionId(2);
    EXPECT_EQ(rows(model, { SceneObjectActionCommandListModel::RoleIdValue }),
              QList<QVariantList>({ { 10 }, { 12 } }));
    EXPECT_FALSE(model.item(0)->data(SceneObjectActionCommandListModel::RoleQmlNameValue).toString().isEmpty());

    const QString before = model.getJson(10);
    QJsonObject payload = QJsonDocument::fromJson(before.toUtf8()).object();
    ASSERT_FALSE(payload.isEmpty()) << before.toStdString();
    // Picks the first numeric member whatever its name, so the test does not depend on the
    // payload's keys. Adding 1 then makes sure that the written value differs from the stored one.
    const QString key = std::find_if(payload.begin(), payload.end(), [](const QJsonValue &v) { return v.isDouble(); }).key();
    ASSERT_FALSE(key.isEmpty());
    payload[key] = payload[key].toDouble() + 1;
    undoRedo.beginSequence("setSceneObjectCommand update");
    model.applyTo(10, QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
    undoRedo.endSequence();
    const QJsonObject after = QJsonDocument::fromJson(model.getJson(10).toUtf8()).object();
    EXPECT_EQ(after[key].toDouble(), payload[key].toDouble());
    // The copy and the object's command had equal payloads before the edit, so the text taken from
    // the copy also serves to show that the object's command did not change.
    EXPECT_EQ(object->getAction(2)->objCommandList[0].payload()->toJson(), before) << "the object's own command stays";
    undoRedo.undo();
    EXPECT_EQ(model.getJson(10), before);

    // Three failures with three messages: writing to an unknown command, reading an unknown
    // command, and reading from an unknown list.
    MessageCapture messages;
    model.applyTo(99, "{}");
    EXPECT_EQ(messages.count("command not found"), 1);
    EXPECT_TRUE(model.getJson(99).isEmpty()) << "no such copy";
    EXPECT_EQ(messages.count("command id not found"), 1);
    // Command 10 exists in list 2, but under action 77 the search ends at the missing list, before
    // any command is looked for.
    model.setActionId(77);
    EXPECT_TRUE(model.getJson(10).isEmpty()) << "no such list";
    EXPECT_EQ(messages.count("commandListData not found"), 1);
}

// A list the object lacks is reported as the object's own look-up reports it, besides the
// model's own line; while no action is named the model stays quiet.
TEST_F(SceneObjectCommandModelTest, AMissingObjectListIsReportedByTheObjectsLookUp)
{
    SceneObjectActionCommandListModel model;
    model.setItemId(kSceneId);
    model.setScenePartId(kPartId);
    const struct {
        int containerType;
        int actionId;
        const char *reported;
    } cases[] = {
        { Gui::CommandContainerAction, 77, "actionData not found" },
        { Gui::CommandContainerCommonAction, 9, "commonActionSetting not found" },
    };
    for (const auto &missing : cases) {
        // A new capture for each case, so the counts start from zero.
        MessageCapture messages;
        model.setContainerType(missing.containerType);
        model.setActionId(missing.actionId);
        EXPECT_EQ(model.rowCount(), 0);
        EXPECT_EQ(messages.count(missing.reported), 1) << missing.reported;
        EXPECT_EQ(messages.count("templateCommandListData not found"), 1) << missing.reported;
        // Without an action the next pass can switch the container silently. Otherwise that switch
        // could add a message of its own and the counts of one would fail.
        model.setActionId(-1);
    }
    MessageCapture messages;
    model.setContainerType(Gui::CommandContainerAction);
    model.setActionId(-1);
    model.refresh();
    EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warningText().toStdString();
}

// A plug-in copy's page reads the plug-in's declaration of the command from the row; a command
// the plug-in no longer declares shows as lost, without parameters.
TEST_F(SceneObjectCommandModelTest, PluginCopiesCarryTheirDeclarationOrTheLostCommand)
{
    auto *plugin = new PluginData;
    plugin->setId(2);
    plugin->setPluginInfo(R"({ "actionCommand": [ { "id": 4, "name": "Throw", "parameter": [ { "id": 1, "type": "ObjectId" } ] } ] })");
    project.collection<PluginData>().appendData(plugin);
    // Both commands are of the same kind and differ in customId: the plug-in declares 4 but not 9.
    object->getAction(2)->objCommandList << commandWith(13, 1200, { { "customId", 4 }, { "instanceConfigurable", true } })
                                         << commandWith(14, 1200, { { "customId", 9 }, { "instanceConfigurable", true } });
    // SetUp copied the list before 13 and 14 were added, so the instance has to copy again to get
    // them.
    part->sceneObject.copyFromBaseObject(-1, -1);

    SceneObjectActionCommandListModel model;
    model.setItemId(kSceneId);
    model.setScenePartId(kPartId);
    model.setContainerType(Gui::CommandContainerAction);
    model.setActionId(2);
    // Commands 10, 12, 13 and 14; the one that is not configurable stays out.
    ASSERT_EQ(model.rowCount(), 4);
    const auto info = [&model](int row) {
        return QJsonDocument::fromJson(model.item(row)->data(SceneObjectActionCommandListModel::RoleInfoValue).toString().toUtf8()).object();
    };
    EXPECT_TRUE(model.item(0)->data(SceneObjectActionCommandListModel::RoleInfoValue).toString().isEmpty()) << "a built-in kind";
    EXPECT_EQ(info(2).value("name").toString(), "Throw");
    EXPECT_EQ(info(2).value("parameter").toArray().size(), 1);
    // The lost command has the same members as a declared one, with id -1 and an empty parameter
    // list, so a reader can treat both alike.
    EXPECT_EQ(info(3), (QJsonObject { { "id", -1 }, { "name", "Lost plugin command" }, { "parameter", QJsonArray() } }));
}

// QML reads a row's value by passing a model's published role constant to data(): every role of
// the table has one, named after it.
TEST(ListModelRoleConstantTest, EveryRoleIsPublishedUnderItsName)
{
    ObjectGraphItemListModel graphItems;
    SceneObjectActionIdListModel containers;
    SceneObjectActionCommandListModel copies;
    // The element type is spelled out because the three addresses have different types and no
    // common one would be deduced.
    for (QStandardItemModel *model : std::initializer_list<QStandardItemModel *> { &graphItems, &containers, &copies }) {
        const QHash<int, QByteArray> roles = model->roleNames();
        for (auto role = roles.cbegin(); role != roles.cend(); ++role) {
            // A role called "idValue" is looked up as "RoleIdValue". For a name that does not
            // exist property() returns an invalid value, which equals no role number, so a
            // forgotten constant fails here.
            const QByteArray name = "Role" + role.value().left(1).toUpper() + role.value().mid(1);
            EXPECT_EQ(model->property(name.constData()), QVariant(role.key())) << model->metaObject()->className() << " " << name.constData();
        }
    }
}
