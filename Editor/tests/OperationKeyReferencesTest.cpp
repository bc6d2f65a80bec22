#include "ActionGraphFixture.h"

#include "ProjectData/InputMappingData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TransitionPortalData.h"

namespace {

using namespace actiongraph;

const int kKey = 1000;

// An operation key used by an object's jump key, a link's key-input condition, a message
// command, a display-direction key, a scene's axis part and a portal.
class OperationKeyReferencesTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        QJsonObject json = objectJson({ action(1, 0, 0, 64, 32), action(2, 100, 0, 64, 32) },
                                      { link(1, end(A, 1), end(A, 2), 0) }, {});
        json.insert("jumpInputOperationKeyId", kKey);
        json.insert("upMoveKeyId", kKey + 1);
        load(json);
        LinkInputCondition condition;
        condition.setField("id", 4);
        condition.setField("operationKeyId", kKey);
        object->actionLinkList[0].inputConditionList.append(condition);
        ObjCommand message;
        message.setField("id", 1);
        message.setField("commandType", 26);
        message.assignValue("keyId", kKey);
        object->actionList[0].objCommandList.append(message);
        object->moveDispDirectionSetting.setField("leftOperationKeyId", kKey);

        auto *scene = new SceneData();
        scene->setId(3);
        project.collection<SceneData>().appendData(scene);
        axis = new ScenePartData();
        axis->setId(8);
        axis->partType = Gui::PartTypePhysics;
        axis->physics.type = 5;
        scene->scenePartList.items.append(axis);
        axis->physics.setValue(true, 3, 8, "leftRotationKeyId", kKey);
        axis->physics.setValue(true, 3, 8, "brakeKeyId", kKey);
        axis->physics.setValue(true, 3, 8, "rightRotationKeyId", kKey + 1);

        portal = new TransitionPortalData();
        portal->setId(2);
        portal->moveSettingList[0].setField("preMoveOperationKeyId", kKey);
        portal->moveSettingList[1].setField("preMoveOperationKeyId", kKey);
        portal->reverseMoveSettingSame = true;
        project.collection<TransitionPortalData>().appendData(portal);

        project.inputMappingData().operationKeyList = { OperationKey { kKey, "Dash" }, OperationKey { kKey + 1, "Up" } };
    }

    // Every place that may name a key, in one list.
    QList<int> keys() const
    {
        return { object->field("jumpInputOperationKeyId").toInt(), object->field("upMoveKeyId").toInt(),
                 object->actionLinkList[0].inputConditionList[0].intField("operationKeyId"),
                 object->actionList[0].objCommandList.last().getValue("keyId").toInt(),
                 object->moveDispDirectionSetting.intField("leftOperationKeyId"),
                 axis->physics.fieldValue("leftRotationKeyId").toInt(), axis->physics.fieldValue("brakeKeyId").toInt(),
                 axis->physics.fieldValue("rightRotationKeyId").toInt(),
                 portal->moveSettingList[0].intField("preMoveOperationKeyId"),
                 portal->moveSettingList[1].intField("preMoveOperationKeyId") };
    }

    ScenePartData *axis = nullptr;
    TransitionPortalData *portal = nullptr;
};

TEST_F(OperationKeyReferencesTest, RemovingAKeyClearsEveryReferenceToItAndOneUndoBringsAllBack)
{
    const QList<int> before = keys();
    ASSERT_EQ(before, QList<int>({ kKey, kKey + 1, kKey, kKey, kKey, kKey, kKey, kKey + 1, kKey, kKey }));
    project.inputMappingData().removeOperationKey(kKey);

    // Another key stays; a portal's way back follows its way there.
    EXPECT_EQ(keys(), QList<int>({ -1, kKey + 1, -1, -1, -1, -1, -1, kKey + 1, -1, -1 }));
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 1);
    undoRedo.undo();
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 2);
}

TEST_F(OperationKeyReferencesTest, ReplacingAKeyClearsOnlyWhenItsIdChanges)
{
    InputMappingData &data = project.inputMappingData();
    data.setOperationKey(0, OperationKey { kKey, "Run" });
    EXPECT_EQ(keys().first(), kKey) << "the same id renamed keeps its references";
    data.setOperationKey(1, OperationKey { kKey + 5, "Down" });
    EXPECT_EQ(object->field("upMoveKeyId").toInt(), -1);
    EXPECT_EQ(axis->physics.fieldValue("rightRotationKeyId").toInt(), -1);
    undoRedo.undo();
    EXPECT_EQ(object->field("upMoveKeyId").toInt(), kKey + 1);
    EXPECT_EQ(data.operationKeyList.at(1).name, "Up");
}

TEST_F(OperationKeyReferencesTest, ClearingTheKeysClearsTheReferencesOfEach)
{
    project.inputMappingData().clearOperationKeyList();
    EXPECT_EQ(keys(), QList<int>({ -1, -1, -1, -1, -1, -1, -1, -1, -1, -1 }));
    undoRedo.undo();
    EXPECT_EQ(keys().at(1), kKey + 1);
    EXPECT_EQ(project.inputMappingData().operationKeyList.size(), 2);
}

} // namespace
