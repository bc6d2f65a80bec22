/*
 * Builds small projects in memory and checks which places a referrer list names for a given item,
 * in what order, with what wording and with what jump target. Each fixture first loads an object,
 * then plants the same id in many kinds of place, including some that must give no row. Some tests
 * read the rows through a model's roles; the later ones call ReferrerListModel::entriesOf through
 * rowsOf and compare whole rows with expectRows. Other tests run the static functions that rewrite
 * or clear references, inside an undo sequence, and then undo them. Expected labels come from the
 * same label functions the rows are compared with, so the checks pin structure and order and not
 * the wording of those labels.
 */
#include "ActionGraphFixture.h"
#include "CommandFixture.h"

#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjActionLinkConditionPayload.h"
#include "ProjectData/ObjEffectSetting.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/SwitchVariableCondition.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/TransitionFlowLink.h"
#include "ProjectData/TransitionFlowData.h"
#include "MessageCapture.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/FontReferrerListModel.h"
#include "quick/ImageReferrerListModel.h"
#include "quick/ReferrerListModel.h"
#include "quick/SoundReferrerListModel.h"
#include "quick/TextReferrerListModel.h"
#include "tool/SwitchVariableSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTranslator>

#include <utility>
#include <vector>

namespace referrerlisting {

using namespace actiongraph;

// Reads the names through the model's role interface, so a filter that is set on the model is
// taken into account. The names come back in row order, which lets one comparison check the
// wording, the number and the order of the rows.
QStringList shownNames(const ReferrerListModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); row++)
        names.append(model.data(model.index(row, 0), ReferrerListModel::RoleName).toString());
    return names;
}

// Two objects both named "Hero" show image 5, one of them twice.
class ReferrerListModelTest : public ActionGraphTestBase
{
protected:
    // The rows for image 5 come out as object one command 1, object one command 2, object two
    // command 1. Both objects share the name, the action and the command values, so the three rows
    // read the same and differ in their jump target alone.
    void SetUp() override
    {
        load(objectJson({ action(1, 0, 0, 64, 32) }, {}, {}));
        object->setName("Hero");
        const ObjCommand image = commandWith(1, 30, { { "imageId", 5 } });
        object->actionList[0].objCommandList = { image, commandWith(2, 30, { { "imageId", 5 } }) };
        ObjectData *second = ObjectData::fromJson(JsonWrapper(objectJson({ action(1, 0, 0, 64, 32) }, {}, {})));
        // The second object is read from the same JSON as the first, so it needs an id of its own;
        // the id plus one is what the jump target test looks for.
        second->setId(object->getId() + 1);
        second->setName("Hero");
        second->actionList[0].objCommandList = { image };
        // The collection keeps the raw pointer in its items. The fixtures derived from this one
        // take this object out again with takeLast and delete it themselves.
        project.collection<ObjectData>().appendData(second);
    }
};

// Runs one model through its states: no item, an item, a series of filters, the same item again
// and finally no item. The steps build on each other, since the filter set last still applies when
// the item changes.
TEST_F(ReferrerListModelTest, RowsNamePlacesAndCarryJumpTargetsWhileTheFilterKeepsEqualNames)
{
    ReferrerListModel model;
    EXPECT_EQ(model.rowCount(), 0);
    // Role 0 is Qt::DisplayRole and 257 is Qt::UserRole + 1. The numbers are written out so that a
    // reordering of the role enum shows up here.
    EXPECT_EQ(model.roleNames().value(0), "name");
    EXPECT_EQ(model.roleNames().value(257), "reference");
    model.setDataType(ProjectData::DataTypeImage);
    model.setItemId(5);
    const QString separator = ProjectData::getReferrerSeparator();
    // One expected name serves for the three rows, because the label is built from the command's
    // values and those are equal in the three commands. Their command ids, 1 and 2, do not show in
    // the name.
    const QString hero = QStringList({ ReferrerListModel::tr("Object"), "Hero", ReferrerListModel::tr("Action program"),
                                       ReferrerListModel::tr("Action"), "action 1",
                                       ObjectData::getActionCommandLabel(object->actionList[0].objCommandList[0],
                                                                         object->getId(), -1) })
                                 .join(separator);
    ASSERT_EQ(shownNames(model), QStringList({ hero, hero, hero }));
    // Row 2 belongs to the second object, hence the id plus one and command 1. The whole JSON
    // object is compared, so an extra key fails as well as an absent one.
    const QJsonObject target
            = QJsonDocument::fromJson(model.data(model.index(2, 0), ReferrerListModel::RoleReference).toByteArray()).object();
    EXPECT_EQ(target, (QJsonObject { { "region", Gui::RegionObject }, { "objectId", object->getId() + 1 },
                                     { "subRegion", Gui::SubRegionActionProgram }, { "actionId", 1 },
                                     { "commandId", 1 } }));

    // Typing and deleting characters that keep every row never shows more rows than entries.
    for (const char *text : { "H", "He", "Hero", "He", "" }) {
        model.setFilterText(text);
        EXPECT_EQ(model.rowCount(), 3) << text;
    }
    model.setFilterText("hero");
    EXPECT_EQ(model.rowCount(), 0) << "the filter is case-sensitive";
    // The separator stands in each full name, so the filter must match against the joined text and
    // not just against one component.
    model.setFilterText(separator);
    EXPECT_EQ(model.rowCount(), 3);
    // The names are equal, so a mix-up between filtered rows and entries would not show in them.
    // The references differ in object or command id, which is why those are compared.
    for (int row = 0; row < 3; row++) {
        EXPECT_EQ(model.data(model.index(row, 0), ReferrerListModel::RoleReference).toString(),
                  model.entryList().at(row).reference);
    }

    // The spy starts after the first setItemId, so it counts later changes alone. Setting 5 again
    // is no change and must emit nothing.
    QSignalSpy changed(&model, &ReferrerListModel::itemIdChanged);
    model.setItemId(5);
    EXPECT_EQ(changed.count(), 0);
    // An id of -1 is what a field without a reference holds. If it were looked up like another id,
    // each such field would turn into a row.
    model.setItemId(-1);
    EXPECT_EQ(model.rowCount(), 0) << "no item is named by the fields that hold none";
}

// Project switch 2000 is read by a common action's condition and command, a flow link's
// condition and a portal's assignment before the move from A to B.
TEST_F(ReferrerListModelTest, RowsNameEachPlaceAsTheUserFindsIt)
{
    // Common action 4 uses the switch twice, in the condition that leads to it and in its own
    // command. That must give two rows, told apart by the index in their jump targets.
    ObjCommonActionSetting common;
    common.setField("id", 4);
    common.objAction.setField("name", "Jump");
    ObjActionLinkCondition condition;
    condition.setField("id", 1);
    condition.setField("type", 17);
    condition.payload()->setField("swtch", true);
    // A switch is identified by its owner and its id together. Owner 0 stands for the project here
    // and matches the setObjectId(0) given to the model below.
    condition.payload()->setField("switchObjectId", 0);
    condition.payload()->setField("switchId", 2000);
    common.objActionLink.linkConditionList = { condition };
    ObjCommand change;
    change.setField("id", 6);
    change.setField("commandType", 31);
    change.assignValue("switchObjectId", 0);
    change.assignValue("switchId", 2000);
    common.objAction.objCommandList = { change };
    object->commonActionSettingList = { common };

    // The flow screen gets no name, yet the expected row calls it "Start"; the label follows from
    // the scene flag together with a sceneMenuId of -1. Both ends of the link point at this
    // screen, which gives "Start->Start".
    TransitionFlowScreen start;
    start.setField("id", 1);
    start.setField("scene", true);
    start.setField("sceneMenuId", -1);
    project.transitionFlowData().flowScreenList.append(start);
    TransitionFlowLink link;
    link.setField("id", 3);
    link.endType[0] = link.endType[1] = 0;
    link.endId[0] = link.endId[1] = 1;
    SwitchVariableCondition flowCondition;
    flowCondition.setField("swtch", true);
    flowCondition.setField("switchObjectId", 0);
    flowCondition.setField("switchId", 2000);
    // The default condition in front is a filler. It moves the real one to position 1, so a row
    // that reported index 0 by default would be caught.
    link.switchVariableConditionList = { SwitchVariableCondition(), flowCondition };
    project.transitionFlowData().flowLinkList.append(link);
    TransitionPortalData *portal = addTreeRecord(project.collection<TransitionPortalData>(), 2, "Gate");
    SwitchVariableAssign assign;
    assign.setField("swtch", true);
    assign.setField("switchObjectId", 0);
    assign.setField("switchId", 2000);
    // Entry 0 of moveSettingList is the move from A to B; the expected row says "A->B" and its
    // target has a2b set to true.
    portal->moveSettingList[0].preMoveSwitchVariableAssignList = { assign };

    ReferrerListModel model;
    model.setDataType(ProjectData::DataTypeSwitch);
    model.setObjectId(0);
    model.setItemId(2000);
    const QString separator = ProjectData::getReferrerSeparator();
    const QString jump = ReferrerListModel::tr("Condition to %1").arg("Jump");
    // The order is part of the expectation: the object's places come first, then the flow link,
    // then the portal. Within the common action the condition leading to it comes before its
    // commands.
    const QStringList expected {
        QStringList({ ReferrerListModel::tr("Object"), "Hero", ReferrerListModel::tr("Common action"), jump,
                      ObjectData::getActionLinkConditionLabel(condition) }).join(separator),
        QStringList({ ReferrerListModel::tr("Object"), "Hero", ReferrerListModel::tr("Common action"), "Jump",
                      ObjectData::getActionCommandLabel(change, object->getId(), -1) }).join(separator),
        QStringList({ ReferrerListModel::tr("Transition"), ReferrerListModel::tr("Flow"), "Start->Start",
                      ReferrerListModel::tr("Conditions"), SwitchVariableCondition::getLabel(-1, flowCondition) })
                .join(separator),
        QStringList({ ReferrerListModel::tr("Transition"), ReferrerListModel::tr("Portal"), "Gate", "A->B",
                      ReferrerListModel::tr("Change switch/variable before move"),
                      SwitchVariableAssign::getLabel(portal->areaSettingList[0].intField("sceneId"), assign) })
                .join(separator),
    };
    EXPECT_EQ(shownNames(model), expected);

    // Parses the JSON text stored under the reference role. A key that is absent reads as 0 or
    // false through toInt and toBool, so a check against 0 alone does not prove that the key
    // exists.
    const auto target = [&model](int row) {
        return QJsonDocument::fromJson(model.data(model.index(row, 0), ReferrerListModel::RoleReference).toByteArray())
                .object();
    };
    // For a common action the index selects a section of its page: 0 holds the conditions leading
    // to it, 1 its own commands and 2 the conditions leading from it.
    EXPECT_EQ(target(0).value("index").toInt(), 0);
    EXPECT_EQ(target(0).value("commonActionId").toInt(), 4);
    EXPECT_EQ(target(1).value("index").toInt(), 1) << "the common action's own commands";
    EXPECT_EQ(target(1).value("commandId").toInt(), change.id());
    EXPECT_EQ(target(2).value("transitionFlowLinkId").toInt(), 3);
    EXPECT_EQ(target(2).value("switchVariableCondition").toBool(), true);
    EXPECT_EQ(target(2).value("index").toInt(), 1) << "the second condition of the link";
    EXPECT_EQ(target(3).value("a2b").toBool(), true);
    EXPECT_EQ(target(3).value("preMoveSwitchVariableAssign").toBool(), true);
}

// BGM 3 plays in a scene and changes before a portal's move from A to B.
TEST_F(ReferrerListModelTest, MusicRowsNameTheSceneSettingAndThePortalsStep)
{
    // The scene and the portal name the same BGM through different fields, bgmId and preMoveBgmId.
    // The last component of the row tells the user which setting it is.
    SceneData *scene = addTreeRecord(project.collection<SceneData>(), 1, "Field");
    scene->assignValue("playBgmType", 1);
    scene->assignValue("bgmId", 3);
    TransitionPortalData *portal = addTreeRecord(project.collection<TransitionPortalData>(), 2, "Gate");
    portal->moveSettingList[0].setField("preMoveBgmId", 3);

    ReferrerListModel model;
    model.setDataType(ProjectData::DataTypeBgm);
    model.setItemId(3);
    const QString separator = ProjectData::getReferrerSeparator();
    EXPECT_EQ(shownNames(model),
              QStringList({ QStringList({ ReferrerListModel::tr("Scene"), "Field", ReferrerListModel::tr("Play BGM") })
                                    .join(separator),
                            QStringList({ ReferrerListModel::tr("Transition"), ReferrerListModel::tr("Portal"), "Gate",
                                          "A->B", ReferrerListModel::tr("Change BGM before move") })
                                    .join(separator) }));
    // The target carries the name of the field as a key with the value true, not the BGM id. The
    // id is already known to whoever asked for the list, while the page needs to know which field
    // to show.
    const QJsonObject portalTarget
            = QJsonDocument::fromJson(model.data(model.index(1, 0), ReferrerListModel::RoleReference).toByteArray())
                      .object();
    EXPECT_EQ(portalTarget.value("preMoveBgmId").toBool(), true);
    EXPECT_EQ(portalTarget.value("a2b").toBool(), true);
}

// A common action keeps conditions in two links, objActionLink and objActionLink2. The same
// condition is put in both, so a removal that visited just one of them would leave a 3 behind.
TEST_F(ReferrerListModelTest, AViewportLightLeavesTheLinkConditionsOfCommonActionsToo)
{
    ObjActionLinkCondition found;
    found.setField("id", 1);
    found.setField("type", 10);
    found.payload()->setField("viewportId", 3);
    ObjCommonActionSetting setting;
    setting.setField("id", 4);
    setting.objActionLink.linkConditionList = { found };
    setting.objActionLink2.linkConditionList = { found };
    object->commonActionSettingList = { setting };

    // The removal writes through the undo system. Bracketing it in one sequence makes the single
    // undo below bring back both conditions together.
    undoRedo.beginSequence("deleteViewportLight");
    ReferrerListModel::removeObjectViewportLightReference(object->getId(), 3);
    undoRedo.endSequence();
    // Reads from the object on each call, because found and setting were copied into the lists and
    // do not change with them. The argument 0 picks objActionLink; another value, here 2, picks
    // objActionLink2, in line with the index used in jump targets.
    const auto viewport = [this](int link) {
        const ObjActionLink &owner = link == 0 ? object->commonActionSettingList[0].objActionLink
                                               : object->commonActionSettingList[0].objActionLink2;
        return owner.linkConditionList.at(0).payload()->intField("viewportId");
    };
    EXPECT_EQ(viewport(0), -1);
    EXPECT_EQ(viewport(2), -1);
    undoRedo.undo();
    EXPECT_EQ(viewport(0), 3);
    EXPECT_EQ(viewport(2), 3);
}

// A placed instance's command copy, a camera and an axis use project switch 2000.
TEST_F(ReferrerListModelTest, AnIdThatMovesTakesTheScenesAlongAndMovesBack)
{
    // Collects places that hold a switch id outside the object's actions, so that changing the id
    // can be checked on scene data and physics parts as well. A place the rewrite passed over
    // would go on pointing at the old id.
    auto *scene = new SceneData();
    scene->setId(1);
    project.collection<SceneData>().appendData(scene);
    auto *instance = new ScenePartData();
    instance->setId(1);
    instance->partType = Gui::PartTypeObject;
    // The instance refers to the object by id, and its command copies are keyed by the id of the
    // action they belong to, here action 1.
    instance->sceneObject.setField("objectId", object->getId());
    ObjCommand change;
    change.setField("id", 1);
    change.setField("commandType", 31);
    change.assignValue("switchObjectId", 0);
    change.assignValue("switchId", 2000);
    instance->sceneObject.actionCommandListObject[1] = { change };
    scene->scenePartList.items.append(instance);
    auto *camera = new ScenePartData();
    camera->setId(2);
    camera->partType = Gui::PartTypeOthers;
    camera->others.othersType = Gui::OthersTypeCamera;
    camera->others.assignValue("switchObjectId", 0);
    camera->others.assignValue("switchId", 2000);
    scene->scenePartList.items.append(camera);
    // An axis of the object's physics layout turns by the switch too.
    auto *axis = new ScenePartData();
    axis->setId(3);
    axis->partType = Gui::PartTypePhysics;
    axis->physics.type = Gui::PhysicsTypeAxis;
    axis->physics.axis.setField("rightRotationSwitchObjectId", 0);
    axis->physics.axis.setField("rightRotationSwitchId", 2000);
    object->physicsPartList.items.append(axis);
    // The object's own switch 2000 is another switch and stays.
    axis->physics.axis.setField("brakeSwitchObjectId", object->getId());
    // Two switches share the id 2000 on one part: the project's for the right rotation and the
    // object's own for the brake. A rewrite that compared the id without the owner would change
    // both.
    axis->physics.axis.setField("brakeSwitchId", 2000);
    // Captures the pointers by reference and reads the live values, so the same call serves before
    // the undo and after it. The rewrite and its undo change these records in place; the pointers
    // are not fetched again.
    const auto ids = [&] {
        return QList<int> { instance->sceneObject.actionCommandListObject[1][0].getValue("switchId").toInt(),
                            camera->others.getValue("switchId").toInt(),
                            axis->physics.axis.intField("rightRotationSwitchId"),
                            axis->physics.axis.intField("brakeSwitchId") };
    };

    // The new id is written to three records of different types. They belong to one sequence, so
    // one undo must restore them together.
    UndoRedo::instance()->beginSequence("switchName");
    ReferrerListModel::reassignSwitchReference(0, 2000, 2005);
    UndoRedo::instance()->endSequence();
    // The fourth value stays 2000, since its owner is the object and the call names owner 0. The
    // values before it move from 2000 to 2005.
    EXPECT_EQ(ids(), QList<int>({ 2005, 2005, 2005, 2000 }));
    UndoRedo::instance()->undo();
    EXPECT_EQ(ids(), QList<int>({ 2000, 2000, 2000, 2000 }));
}

// Builds a tile's assignment in its JSON form, as the tile table stores these lists. The callers
// pass the position within the list as index, so the stored number and the real position agree.
QJsonObject switchAt(int index, int switchId)
{
    return { { "swtch", true }, { "switchObjectId", 0 }, { "switchId", switchId }, { "index", index } };
}

// Each kind of place that the used-by rows word apart: a tileset's tiles, a physics part's
// switches, an animation's frames and particles, an object setting.
TEST_F(ReferrerListModelTest, RowsWordTilesPhysicsFramesAndSettingsAsTheirPagesDo)
{
    TilesetData *tileset = addTreeRecord(project.collection<TilesetData>(), 1, "Cave");
    // Takes the tile by reference, so the fields are written into the tileset's own table. Both
    // tiles get the same sound and differ in where the switches stand in their lists.
    const auto gimmick = [tileset](int x, int y, const QList<QJsonObject> &assigns, int seId) {
        TileData &tile = tileset->tileTable()[{ x, y }];
        tile.setField("switchVariableAssign", true);
        tile.switchVariableAssignList = assigns;
        tile.setField("playSe", true);
        tile.setField("playSeId", seId);
    };
    // Switch 2001 is the second assignment of both tiles, switch 2002 the second of one and the third
    // of the other; SE 4 plays on both.
    gimmick(3, 4, { switchAt(0, 2000), switchAt(1, 2001), switchAt(2, 2002) }, 4);
    gimmick(5, 6, { switchAt(0, 2000), switchAt(1, 2001), switchAt(2, 2000), switchAt(3, 2002) }, 4);

    SceneData *scene = addTreeRecord(project.collection<SceneData>(), 1, "Field");
    auto *axis = new ScenePartData();
    axis->setId(7);
    axis->setName("Wheel");
    axis->partType = Gui::PartTypePhysics;
    axis->physics.type = Gui::PhysicsTypeAxis;
    axis->physics.axis.setField("enableBySwitch", true);
    // One part holds the same switch in three fields, with names such as "rightRotationSwitchId"
    // put together from the prefix. Three rows are expected, one for each field, in the order
    // right, left, brake.
    for (const char *prefix : { "rightRotation", "leftRotation", "brake" }) {
        axis->physics.axis.setField(QString(prefix) + "SwitchObjectId", 0);
        axis->physics.axis.setField(QString(prefix) + "SwitchId", 2003);
    }
    scene->scenePartList.items.append(axis);

    AnimationData *animation = addTreeRecord(project.collection<AnimationData>(), 2, "Spark");
    animation->type = 0;
    AnimMotion motion;
    motion.setField("id", 1);
    motion.setField("name", "Walk");
    AnimDirection direction;
    direction.setField("id", 2);
    direction.setField("name", "Left");
    // The two silent frames push the playing one to the third place. The row shows the position
    // counted from one, "#3", while the jump target carries the frame's id, 9.
    AnimFrame silent;
    AnimFrame playing;
    playing.setField("id", 9);
    playing.setField("playSe", true);
    playing.setField("playSeId", 5);
    direction.frameList = { silent, silent, playing };
    motion.directionList = { direction };
    animation->motionList = { motion };
    AnimationData *particles = addTreeRecord(project.collection<AnimationData>(), 3, "Smoke");
    particles->type = 2;
    AnimParticle puff;
    puff.setField("id", 6);
    puff.setField("name", "Puff");
    puff.setField("playSe", true);
    puff.setField("playSeId", 5);
    particles->particleList = { puff };

    // The effect has objectSwitch set to false and holds the project's switch in systemSwitchId.
    // The target says so with the key systemSwitch.
    object->assignField("effectSettingFlag", true);
    ObjEffectSetting effect;
    effect.setField("id", 8);
    effect.setField("name", "Glow");
    effect.setField("objectSwitch", false);
    effect.setField("systemSwitchId", 2004);
    object->effectSettingList = { effect };

    const QString tile = ReferrerListModel::tr("Tileset");
    const QString physics = ReferrerListModel::tr("Physics");
    const QString assign = ReferrerListModel::tr("Assign");
    // The rows are kept as lists of components and joined in the loop. The keys are a subset: what
    // the target holds beyond them is not checked here, unlike in expectRows.
    struct Case {
        int dataType;
        int id;
        QList<QStringList> rows;
        QVariantMap keys; // some of the first row's jump keys
    };
    // Tiles of one tileset share a row that lists the cell of each use. Switch 2001 stands at
    // position 1 in both tiles, so the index is 1. Switch 2002 stands at 2 and at 3, so no
    // position fits both and the index is 0. Switch 2000 stands at 0 in the first tile and at 0
    // and 2 in the second, which names the cell (5, 6) twice.
    const Case cases[] = {
        { ProjectData::DataTypeSwitch, 2001, { { tile, "Cave", "(3, 4), (5, 6)", assign } },
          { { "gimmick", true }, { "switchVariableAssign", true }, { "index", 1 },
            { "coordList", QVariantList { QVariantList { 3, 4 }, QVariantList { 5, 6 } } } } },
        { ProjectData::DataTypeSwitch, 2002, { { tile, "Cave", "(3, 4), (5, 6)", assign } }, { { "index", 0 } } },
        { ProjectData::DataTypeSwitch, 2000, { { tile, "Cave", "(3, 4), (5, 6), (5, 6)", assign } }, { { "index", 0 } } },
        { ProjectData::DataTypeSe, 4, { { tile, "Cave", "(3, 4), (5, 6)" } }, { { "seId", true }, { "tilesetId", 1 } } },
        { ProjectData::DataTypeSwitch, 2003,
          { { ReferrerListModel::tr("Scene"), "Field", physics, "Wheel", ReferrerListModel::tr("Rotation(right)") },
            { ReferrerListModel::tr("Scene"), "Field", physics, "Wheel", ReferrerListModel::tr("Rotation(left)") },
            { ReferrerListModel::tr("Scene"), "Field", physics, "Wheel", ReferrerListModel::tr("Brake") } },
          { { "axis", true }, { "rightRotationSwitch", true }, { "scenePartId", 7 } } },
        { ProjectData::DataTypeSe, 5,
          { { ReferrerListModel::tr("Animation"), "Spark", "Walk", "Left", "#3" },
            { ReferrerListModel::tr("Animation"), "Smoke", "Puff" } },
          { { "animationId", 2 }, { "motionId", 1 }, { "directionId", 2 }, { "frameId", 9 } } },
        { ProjectData::DataTypeSwitch, 2004,
          { { ReferrerListModel::tr("Object"), "Hero", ReferrerListModel::tr("Effect"), "Glow" } },
          { { "effectSettingId", 8 }, { "systemSwitch", true } } },
    };
    const QString separator = ProjectData::getReferrerSeparator();
    for (const Case &c : cases) {
        ReferrerListModel model;
        model.setDataType(c.dataType);
        model.setObjectId(0);
        model.setItemId(c.id);
        QStringList expected;
        for (const QStringList &row : c.rows)
            expected.append(row.join(separator));
        // A failed ASSERT leaves the test, so the cases after it do not run. It has to be an
        // ASSERT, because the lines below read row 0.
        ASSERT_EQ(shownNames(model), expected) << c.id;
        // The target is turned into a QVariantMap to allow comparison with values written as
        // QVariant, nested coordinate lists included. JSON numbers come back as another numeric
        // type than int, and QVariant compares them by value.
        const QVariantMap target
                = QJsonDocument::fromJson(model.data(model.index(0, 0), ReferrerListModel::RoleReference).toByteArray())
                          .object()
                          .toVariantMap();
        for (auto it = c.keys.cbegin(); it != c.keys.cend(); ++it)
            EXPECT_EQ(target.value(it.key()), it.value()) << c.id << " " << qPrintable(it.key());
    }
}

// The object's own places come before its placed instances'; a motion animation's entries of
// an anim-only resource carry their number; the resource entries open the animation's settings;
// kinds the material pages do not list give no rows.
TEST_F(ReferrerListModelTest, ObjectsComeFirstResourceEntriesCarryTheirNumberAndOtherKindsListNothing)
{
    // Combines several rules that depend on what kind of data is listed. One instance holds a copy
    // of an image command and of a movie command, and the two lists treat these copies
    // differently.
    SceneData *scene = addTreeRecord(project.collection<SceneData>(), 1, "Field");
    auto *instance = new ScenePartData();
    instance->setId(4);
    instance->setName("Placed");
    instance->partType = Gui::PartTypeObject;
    instance->sceneObject.setObjectId(0, -1, object->getId());
    // Both copies name item 5 of their kind. The movie copy is expected as a row under the scene;
    // the image copy is expected to give none.
    instance->sceneObject.actionCommandListObject[1] = { commandWith(1, 30, { { "imageId", 5 } }),
                                                         commandWith(2, 29, { { "movieId", 5 } }) };
    object->actionList[0].objCommandList.append(commandWith(3, 29, { { "movieId", 5 } }));
    scene->scenePartList.items.append(instance);
    ReferrerListModel movies;
    movies.setDataType(ProjectData::DataTypeMovie);
    movies.setItemId(5);
    const QStringList names = shownNames(movies);
    // Exactly two rows: command 3 of the object and copy 2 of the instance. The size is asserted
    // first because first() and last() need a row to exist.
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names.first().startsWith(ReferrerListModel::tr("Object"))) << names.first().toStdString();
    EXPECT_TRUE(names.last().startsWith(ReferrerListModel::tr("Scene"))) << names.last().toStdString();
    ReferrerListModel images;
    images.setDataType(ProjectData::DataTypeImage);
    images.setItemId(5);
    for (const QString &name : shownNames(images))
        EXPECT_FALSE(name.startsWith(ReferrerListModel::tr("Scene"))) << "an instance's copies show no image row";

    AnimationData *animation = addTreeRecord(project.collection<AnimationData>(), 2, "Spark");
    animation->type = 0;
    // Both resource entries store their number in imageId, and the image flag tells what the
    // number refers to. Entry 11 names image 3, entry 12 the anim-only resource 3, so the list for
    // the latter must skip entry 11.
    AnimResourceInfo sheet;
    sheet.setField("id", 11);
    sheet.setField("image", true);
    sheet.setField("imageId", 3);
    AnimResourceInfo only = sheet;
    only.setField("id", 12);
    only.setField("image", false);
    animation->resourceInfoList = { sheet, only };
    ReferrerListModel resources;
    resources.setDataType(ProjectData::DataTypeAnimOnly);
    resources.setItemId(3);
    const QString separator = ProjectData::getReferrerSeparator();
    // "#2" is the position of the entry in the resource list counted from one. Skipped entries
    // count too: entry 11 gives no row but still takes the first place.
    ASSERT_EQ(shownNames(resources), QStringList { QStringList({ ReferrerListModel::tr("Animation"), "Spark", "#2" }).join(separator) });
    const QVariantMap target = QJsonDocument::fromJson(resources.data(resources.index(0, 0), ReferrerListModel::RoleReference)
                                                               .toByteArray()).object().toVariantMap();
    EXPECT_EQ(target.value("settingDialog"), QVariant(true));
    EXPECT_EQ(target.value("resourceInfoId"), QVariant(12));

    // The placed instance does refer to this object, so the empty list shows that the kind is not
    // covered and not that there are no users.
    ReferrerListModel objects;
    objects.setDataType(ProjectData::DataTypeObject);
    objects.setItemId(object->getId());
    EXPECT_EQ(objects.rowCount(), 0);
}

// Tileset 1 and the image font 2 are drawn from image 5; font 3 names it but draws text.
TEST(ResourceReferrerListModelTest, TheImageAndFontModelsListTheirUsersWithTheirJumpRoles)
{
    // This test has no fixture and creates both objects itself. undoRedo is declared first, so it
    // is destroyed after the project and its records.
    UndoRedo undoRedo;
    ProjectData project;
    addTreeRecord(project.collection<TilesetData>(), 1, "Ground")->assignProperty("imageId", 5);
    FontData *imageFont = addTreeRecord(project.collection<FontData>(), 2, "Pixel");
    imageFont->assignValue(FontData::indexOf("imageFontFlag"), true);
    imageFont->assignValue(FontData::indexOf("imageId"), 5);
    // This font holds the image id while its imageFontFlag is off. ImageReferrerListModel leaves
    // it out, which is why two rows are expected below and not three.
    FontData *plain = addTreeRecord(project.collection<FontData>(), 3, "Plain");
    plain->assignValue(FontData::indexOf("imageFontFlag"), false);
    plain->assignValue(FontData::indexOf("imageId"), 5);
    addTreeRecord(project.collection<TextData>(), 4, "Title")->assignValue(TextData::indexOf("fontId"), 2);

    ImageReferrerListModel images;
    EXPECT_EQ(images.rowCount(), 0);
    QSignalSpy changed(&images, &ImageReferrerListModel::imageIdChanged);
    images.setImageId(5);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(images.rowCount(), 2);
    // An id alone does not identify a user, since tilesets and fonts are numbered separately. The
    // region and sub-region roles say which page the id belongs to.
    EXPECT_EQ(images.getIdByIndex(images.index(0, 0)), 1);
    EXPECT_EQ(images.data(images.index(0, 0), ImageReferrerListModel::RoleRegion).toInt(), Gui::RegionTileset);
    EXPECT_EQ(images.getIdByIndex(images.index(1, 0)), 2);
    EXPECT_EQ(images.data(images.index(1, 0), ImageReferrerListModel::RoleSubRegion).toInt(), Gui::SubRegionFont);
    // An invalid index yields -1, the value for no record, so a caller can ask without checking
    // the index first.
    EXPECT_EQ(images.getIdByIndex(QModelIndex()), -1);
    // 258 and 259 are Qt::UserRole + 2 and + 3, pinned as numbers like the roles of the other
    // model.
    EXPECT_EQ(images.roleNames().value(258), "id");
    EXPECT_EQ(images.roleNames().value(259), "subRegion");

    FontReferrerListModel fonts;
    fonts.setFontId(2);
    ASSERT_EQ(fonts.rowCount(), 1);
    // data is called without a role here and so uses Qt::DisplayRole, which gives the same kind of
    // joined name that ReferrerListModel shows.
    EXPECT_EQ(fonts.data(fonts.index(0, 0)).toString(),
              FontReferrerListModel::tr("Text") + ProjectData::getReferrerSeparator() + "Title");

    // Text 4 uses font 2, but nothing uses text 4. The direction matters: a list shows the users
    // of an item and not what the item uses.
    TextReferrerListModel texts;
    texts.setTextId(4);
    EXPECT_EQ(texts.rowCount(), 0);
    SoundReferrerListModel sounds;
    QSignalSpy typed(&sounds, &SoundReferrerListModel::typeChanged);
    // The setter stores the value as given and signals once. Neither clamping nor rejecting takes
    // place at this level.
    sounds.setType(5);
    EXPECT_EQ(sounds.type(), 5) << "a type out of range is kept";
    EXPECT_EQ(typed.count(), 1);
}

} // namespace referrerlisting

namespace referrerlisting {

// One row as its place components and its whole jump target.
struct Row {
    // The name split at the separator. A record name that contained the separator would fall into
    // two components, so the names used in these fixtures avoid it.
    QStringList place;
    // The parsed reference in full, so that a comparison also notices keys that should not be
    // there.
    QJsonObject keys;
};

// Asks the static entriesOf directly, without a model or a filter, so that the walk itself is
// tested. QString::split keeps empty parts by default, which means that an empty name still comes
// out as a component of its own.
QList<Row> rowsOf(int dataType, int owner, int id)
{
    QList<Row> rows;
    for (const ReferrerEntry &entry : ReferrerListModel::entriesOf(dataType, owner, id))
        rows.append({ entry.name.split(ProjectData::getReferrerSeparator()),
                      QJsonDocument::fromJson(entry.reference.toUtf8()).object() });
    return rows;
}

// ASSERT_EQ needs a function that returns void, and on failure it leaves just this helper; the
// calling test goes on. The size must match before the loop, since the loop runs over expected and
// indexes actual with the same number. The message shows the last actual row, often the surplus
// one.
void expectRows(const QList<Row> &actual, const QList<Row> &expected)
{
    ASSERT_EQ(actual.size(), expected.size()) << (actual.isEmpty() ? std::string()
                                                                   : actual.last().place.join(" / ").toStdString());
    for (int i = 0; i < expected.size(); i++) {
        EXPECT_EQ(actual[i].place, expected[i].place) << "row " << i;
        EXPECT_EQ(actual[i].keys, expected[i].keys) << "row " << i << " " << actual[i].place.join(" / ").toStdString();
    }
}

// Without a translator installed, tr returns its source text. That is why these expected words
// match the rows even though the rows translate most of them in another context, as the translator
// tests below show. Expected rows built with this function must not be compared with rows from
// markedRowsOf.
QString tr(const char *text)
{
    return ReferrerListModel::tr(text);
}

// Builds a link condition whose payload holds the given values. The id ends up as linkConditionId
// in the jump target, so the callers choose distinct ids within an object.
ObjActionLinkCondition switchVariableCondition(int id, const QVariantMap &values)
{
    ObjActionLinkCondition condition;
    condition.setField("id", id);
    condition.setField("type", 17);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        condition.payload()->setField(it.key(), it.value());
    return condition;
}

// Fills any record type that has setField. With an empty map it returns a default record, which
// the fixtures use as a filler to move the real entry away from position 0.
template<class R>
R entryWith(const QVariantMap &values)
{
    R entry;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        entry.setField(it.key(), it.value());
    return entry;
}

// Project variable 2005 and project switch 2006 in every kind of place their lists show, in
// an order that differs from the walk's.
class SwitchVariableRowsTest : public ReferrerListModelTest
{
protected:
    // Starts from the base fixture and removes the second object. takeLast hands the raw pointer
    // back without freeing it, so it has to be deleted here. The places are set up in mixed order,
    // so a list that followed the order of creation would not match.
    void SetUp() override
    {
        ReferrerListModelTest::SetUp();
        delete project.collection<ObjectData>().items.takeLast();
        hero = object->getId();
        // The swtch flag decides whether the variable fields or the switch fields of a record
        // count. The two maps are reused for conditions, assignments and tile entries, so these
        // places name the same variable or switch.
        const QVariantMap variable { { "swtch", false }, { "variableObjectId", 0 }, { "variableId", 2005 } };
        const QVariantMap swtch { { "swtch", true }, { "switchObjectId", 0 }, { "switchId", 2006 } };

        ObjCommonActionSetting common;
        common.setField("id", 4);
        common.objAction.setField("name", "Jump");
        common.objActionLink.linkConditionList = { switchVariableCondition(1, variable) };
        // Sets and reads the variable: one place, one row.
        common.objAction.objCommandList = { commandWith(6, 31, { { "variableObjectId", 0 }, { "variableId", 2005 },
                                                                 { "assignVariableObjectId", 0 },
                                                                 { "assignVariableId", 2005 } }) };
        // Condition 2 names the variable on the side it is compared with, not on the tested side,
        // and must be found all the same. Condition 3 shares the link and belongs in the switch's
        // list alone, so each list must pick its own condition.
        common.objActionLink2.linkConditionList = {
            switchVariableCondition(2, { { "swtch", false }, { "compareValueType", 1 },
                                         { ObjActionLinkConditionPayload::kCompareVariableObjectId, 0 },
                                         { ObjActionLinkConditionPayload::kCompareVariableId, 2005 } }),
            switchVariableCondition(3, swtch) };
        object->commonActionSettingList = { common };
        // A show-text command's variable; a switch change of the object's own switch 2006.
        object->actionList[0].objCommandList = { commandWith(7, 26, { { "variableObjectId", 0 }, { "variableId", 2005 } }),
                                                 commandWith(8, 31, { { "switchObjectId", -2 }, { "switchId", 2006 } }) };
        // A link from a group, whose conditions copy those of the links it stands for.
        ObjActionLink fromGroup;
        // Conditions 5 and 11 name the switch and the variable but appear in none of the expected
        // rows. The link they copy gives the row where there is one, so listing both would name
        // one place twice.
        fromGroup.setField("id", 9);
        fromGroup.ends[0] = { G, 1, -1 };
        fromGroup.ends[1] = { A, 1, -1 };
        fromGroup.linkConditionList = { switchVariableCondition(5, swtch), switchVariableCondition(11, variable) };
        object->actionLinkList.append(fromGroup);
        object->disappearSetting.objCommandList = { commandWith(10, 42, { { "timerVariableObjectId", 0 },
                                                                          { "timerVariableId", 2005 } }) };
        ObjAdditionalDisplay display;
        display.setField("id", 3);
        display.setField("variableObjectId", 0);
        display.setField("variableId", 2005);
        object->additionalDisplayList = { display };
        object->effectSettingList = { entryWith<ObjEffectSetting>({ { "id", 8 }, { "name", "Glow" }, { "systemSwitchId", 2006 } }) };

        SceneData *scene = addTreeRecord(project.collection<SceneData>(), 1, "Field");
        // This instance refers to object 99, which the project does not have. Its command uses
        // switch 2006, yet no row is expected, because the walk warns and moves on when it cannot
        // find the object.
        auto *lost = new ScenePartData();
        lost->setId(1);
        lost->setName("Lost");
        lost->partType = Gui::PartTypeObject;
        lost->sceneObject.setField("objectId", 99);
        lost->sceneObject.disappearActionCommandList = { commandWith(1, 31, { { "switchObjectId", 0 }, { "switchId", 2006 } }) };
        scene->scenePartList.items.append(lost);
        auto *placed = new ScenePartData();
        placed->setId(2);
        placed->setName("Placed");
        placed->partType = Gui::PartTypeObject;
        placed->sceneObject.setField("objectId", hero);
        // The copy has the id of the object's command 8 but different values: there the switch is
        // the object's own, here it is the project's, and the copy also names the variable. Rows
        // for an instance must therefore be drawn from the copy's values and not from the object's
        // command.
        placed->sceneObject.actionCommandListObject[1] = { commandWith(8, 31, { { "switchObjectId", 0 }, { "switchId", 2006 },
                                                                                 { "variableObjectId", 0 },
                                                                                 { "variableId", 2005 } }) };
        scene->scenePartList.items.append(placed);
        auto *course = new ScenePartData();
        course->setId(3);
        course->setName("Rail");
        course->partType = Gui::PartTypeOthers;
        course->others.othersType = 1;
        SceneCourseData::CoursePointData point;
        // The filler puts the variable at position 1, shown as "#2". The same point is entered
        // twice, so the two rows must differ in the point's number, "Point1" and "Point2".
        point.switchVariableAssignList = { entryWith<SwitchVariableAssign>({}),
                                           entryWith<SwitchVariableAssign>(variable) };
        course->others.course.pointList = { point, point };
        scene->scenePartList.items.append(course);

        // A tileset whose name reads like a cell.
        TilesetData *tileset = addTreeRecord(project.collection<TilesetData>(), 2, "(3, 4)");
        const QJsonObject assign = QJsonObject::fromVariantMap(variable);
        // Both cells hold the variable at position 1, so they share one row with index 1. Cell (5,
        // 6) also has a condition on the switch, which belongs in the switch's list as a row of
        // its own.
        tileset->tileTable()[{ 3, 4 }].switchVariableAssignList = { QJsonObject(), assign };
        tileset->tileTable()[{ 5, 6 }].switchVariableAssignList = { QJsonObject(), assign };
        tileset->tileTable()[{ 5, 6 }].switchVariableConditionList = { QJsonObject::fromVariantMap(swtch) };

        TransitionFlowScreen start;
        start.setField("id", 1);
        start.setField("scene", true);
        start.setField("sceneMenuId", -1);
        project.transitionFlowData().flowScreenList.append(start);
        TransitionFlowLink link;
        link.setField("id", 3);
        link.endType[0] = link.endType[1] = 0;
        link.endId[0] = link.endId[1] = 1;
        // Two fillers bring the variable to position 2, the index expected in the jump target.
        link.postMoveSwitchVariableAssignList = { SwitchVariableAssign(), SwitchVariableAssign(),
                                                  entryWith<SwitchVariableAssign>(variable) };
        link.switchVariableConditionList = { entryWith<SwitchVariableCondition>(swtch) };
        project.transitionFlowData().flowLinkList.append(link);
        // A link from a flow group, which the game never follows.
        TransitionFlowLink fromFlowGroup;
        // The conditions and assignments name both the switch and the variable, so this link would
        // show up in either list if group ends were not skipped.
        fromFlowGroup.setField("id", 4);
        fromFlowGroup.endType[0] = ProjectData::TransitionFlowItemGroup;
        fromFlowGroup.endType[1] = ProjectData::TransitionFlowItemScreen;
        fromFlowGroup.endId[0] = fromFlowGroup.endId[1] = 1;
        fromFlowGroup.postMoveSwitchVariableAssignList = { entryWith<SwitchVariableAssign>(variable),
                                                           entryWith<SwitchVariableAssign>(swtch) };
        fromFlowGroup.switchVariableConditionList = { entryWith<SwitchVariableCondition>(swtch),
                                                      entryWith<SwitchVariableCondition>(variable) };
        project.transitionFlowData().flowLinkList.append(fromFlowGroup);
        portal = addTreeRecord(project.collection<TransitionPortalData>(), 2, "Gate");
        // With this flag off, the move from B to A has a setting of its own in entry 1. The
        // variable is put in that entry and the switch in entry 0, so each list must report the
        // right direction.
        portal->reverseMoveSettingSame = false;
        portal->moveSettingList[1].preMoveTouchedSwitchVariableConditionList = { entryWith<SwitchVariableCondition>(variable) };
        portal->moveSettingList[0].postMoveSwitchVariableAssignList = { entryWith<SwitchVariableAssign>(swtch) };
    }

    // Adds the given keys to the two that the object's rows share. insert replaces an existing
    // value, so a caller could override the region or the object id.
    QJsonObject objectKeys(const QJsonObject &more) const
    {
        QJsonObject keys { { "region", Gui::RegionObject }, { "objectId", hero } };
        for (auto it = more.begin(); it != more.end(); ++it)
            keys.insert(it.key(), it.value());
        return keys;
    }

    int hero = -1;
    // Points into the project's collection, which holds the record; the fixture does not delete
    // it.
    TransitionPortalData *portal = nullptr;
};

TEST_F(SwitchVariableRowsTest, TheVariableListsOneRowPerPlaceInTheWalksOrder)
{
    // The labels are worked out before the rows are asked for, from references into the live
    // project. Nothing in between changes the lists, so the references stay valid.
    const ObjCommonActionSetting &common = object->commonActionSettingList[0];
    // A command's label depends on the motion of the action it belongs to, so the motion id is
    // passed along. The disappear commands below have no such action and use -1.
    const QString commonLabel = ObjectData::getActionCommandLabel(common.objAction.objCommandList[0], hero,
                                                                  common.objAction.intField("animMotionId"));
    const int motion = object->actionList[0].intField("animMotionId");
    const auto sceneKeys = [](const QJsonObject &more) {
        QJsonObject keys { { "region", Gui::RegionScene }, { "sceneId", 1 } };
        for (auto it = more.begin(); it != more.end(); ++it)
            keys.insert(it.key(), it.value());
        return keys;
    };
    // items[1] is the instance "Placed". The instance of object 99 was added before it and sits at
    // 0.
    const ObjCommand &copy = project.collection<SceneData>().getData(1)->scenePartList.items[1]->sceneObject
                                     .actionCommandListObject[1][0];
    const SwitchVariableCondition &touched = portal->moveSettingList[1].preMoveTouchedSwitchVariableConditionList[0];
    const SwitchVariableAssign &flowAssign = project.transitionFlowData().flowLinkList[0].postMoveSwitchVariableAssignList[2];
    // The capture has to exist before rowsOf runs, or the warning about object 99 would be gone by
    // the time it is counted.
    MessageCapture warnings;
    // Twelve rows in the order objects, scenes, tilesets, flow links, portals. Within the object
    // come the common action, the action program, the disappear commands and the displays. Command
    // 6 names the variable as target and as source but gives one row. Owner 0 is passed to ask for
    // the project's variable.
    expectRows(rowsOf(ProjectData::DataTypeVariable, 0, 2005), {
        { { tr("Object"), "Hero", tr("Common action"), tr("Condition to %1").arg("Jump"),
            ObjectData::getActionLinkConditionLabel(common.objActionLink.linkConditionList[0]) },
          objectKeys({ { "subRegion", 23 }, { "commonActionId", 4 }, { "index", 0 }, { "linkConditionId", 1 } }) },
        { { tr("Object"), "Hero", tr("Common action"), "Jump", commonLabel },
          objectKeys({ { "subRegion", 23 }, { "commonActionId", 4 }, { "index", 1 }, { "commandId", 6 } }) },
        { { tr("Object"), "Hero", tr("Common action"), tr("Condition from %1").arg("Jump"),
            ObjectData::getActionLinkConditionLabel(common.objActionLink2.linkConditionList[0]) },
          objectKeys({ { "subRegion", 23 }, { "commonActionId", 4 }, { "index", 2 }, { "linkConditionId", 2 } }) },
        { { tr("Object"), "Hero", tr("Action program"), tr("Action"), "action 1",
            ObjectData::getActionCommandLabel(object->actionList[0].objCommandList[0], hero, motion) },
          objectKeys({ { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 7 } }) },
        { { tr("Object"), "Hero", tr("Disappear"),
            ObjectData::getActionCommandLabel(object->disappearSetting.objCommandList[0], hero, -1) },
          objectKeys({ { "subRegion", 16 }, { "commandId", 10 } }) },
        { { tr("Object"), "Hero", tr("Display and parent-child relationship"),
            ObjectData::getAdditionalDisplayLabel(object->additionalDisplayList[0]) },
          objectKeys({ { "subRegion", 15 }, { "additionalDisplayId", 3 } }) },
        { { tr("Scene"), "Field", tr("Object"), "Placed", tr("Action program"), tr("Action"), "action 1",
            ObjectData::getActionCommandLabel(copy, hero, motion) },
          sceneKeys({ { "subRegion", 27 }, { "scenePartId", 2 }, { "containerType", "actionProgram" }, { "commandId", 8 } }) },
        { { tr("Scene"), "Field", tr("Others"), "Rail", tr("Point%1").arg(1), tr("#%1").arg(2), tr("Assign") },
          sceneKeys({ { "subRegion", 28 }, { "scenePartId", 3 }, { "switchVariableAssign", true }, { "pointIndex", 0 },
                      { "assignIndex", 1 } }) },
        { { tr("Scene"), "Field", tr("Others"), "Rail", tr("Point%1").arg(2), tr("#%1").arg(2), tr("Assign") },
          sceneKeys({ { "subRegion", 28 }, { "scenePartId", 3 }, { "switchVariableAssign", true }, { "pointIndex", 1 },
                      { "assignIndex", 1 } }) },
        { { tr("Tileset"), "(3, 4)", "(3, 4), (5, 6)", tr("Assign") },
          { { "region", Gui::RegionTileset }, { "tilesetId", 2 }, { "gimmick", true }, { "switchVariableAssign", true },
            { "index", 1 }, { "coordList", QJsonArray { QJsonArray { 3, 4 }, QJsonArray { 5, 6 } } } } },
        { { tr("Transition"), tr("Flow"), "Start->Start", tr("Post-effect"), SwitchVariableAssign::getLabel(-1, flowAssign) },
          { { "region", Gui::RegionTransition }, { "subRegion", 10 }, { "transitionFlowLinkId", 3 },
            { "postMoveSwitchVariableAssign", true }, { "index", 2 } } },
        { { tr("Transition"), tr("Portal"), "Gate", "B->A", tr("Switch/variable condition of touching player before move"),
            SwitchVariableCondition::getLabel(portal->areaSettingList[1].intField("sceneId"), touched) },
          { { "region", Gui::RegionTransition }, { "subRegion", 11 }, { "portalId", 2 }, { "a2b", false },
            { "preMoveTouchedSwitchVariableCondition", true }, { "index", 0 } } },
    });
    EXPECT_EQ(warnings.count("objectData not found"), 1) << "the instance of object 99 gives no row";
}

// The group's link copies the condition of the link it stands for: a new id reaches both, so that
// the copy stays in step, while the list names the place once.
TEST_F(SwitchVariableRowsTest, ANewIdReachesTheGroupLinksCopyWhileTheListNamesTheLinkOnce)
{
    // Link 12 is the real link and link 9, already in the object, stands for it as a group's link.
    // Listing and rewriting treat the pair differently: the list shows link 12 alone, while the
    // rewrite has to touch both.
    ObjActionLink link;
    link.setField("id", 12);
    link.ends[0] = link.ends[1] = { A, 1, -1 };
    link.linkConditionList = { switchVariableCondition(5, { { "swtch", true }, { "switchObjectId", 0 },
                                                            { "switchId", 2006 } }) };
    object->actionLinkList.append(link);
    // Entry 0 is link 9 from the fixture. Inserting 12 in its id list records which link it stands
    // for.
    object->actionLinkList[0].setField("linkType", 1);
    object->actionLinkList[0].actionLinkIdList.insert(12);
    // Reads the first condition of each link in list order, so the result gives link 9 first and
    // then link 12. In both links that condition is the one on the switch.
    const auto switchIds = [this] {
        QList<int> ids;
        for (const ObjActionLink &each : qAsConst(object->actionLinkList))
            ids.append(each.linkConditionList.at(0).payload()->intField("switchId"));
        return ids;
    };
    // Keeps the rows whose target has a linkId and drops the others, since the fixture names the
    // switch in many more places.
    const auto linkRows = [](int switchId) {
        QList<QJsonValue> links;
        for (const Row &row : rowsOf(ProjectData::DataTypeSwitch, 0, switchId)) {
            if (row.keys.contains("linkId"))
                links.append(row.keys.value("linkId"));
        }
        return links;
    };
    // One entry and not two: the row for condition 5 carries the id of link 12, and link 9 gives
    // none.
    EXPECT_EQ(linkRows(2006), QList<QJsonValue>({ QJsonValue(12) }));

    undoRedo.beginSequence("switchName");
    ReferrerListModel::reassignSwitchReference(0, 2006, 2010);
    undoRedo.endSequence();
    // If the copy in link 9 kept 2006, it would no longer match the link it stands for, and the
    // list would not reveal it because group links have no rows.
    EXPECT_EQ(switchIds(), QList<int>({ 2010, 2010 }));
    // Asking for the new id finds the link again and asking for the old one finds nothing, so the
    // place has moved and was not duplicated.
    EXPECT_EQ(linkRows(2010), QList<QJsonValue>({ QJsonValue(12) }));
    EXPECT_TRUE(linkRows(2006).isEmpty());
    undoRedo.undo();
    EXPECT_EQ(switchIds(), QList<int>({ 2006, 2006 }));
}

// Marks every text with the context, and the disambiguation, it is translated in.
class ContextMarkingTranslator : public QTranslator
{
public:
    // A QTranslator with nothing loaded reports itself as empty. This one makes up its answers in
    // translate and so declares that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *disambiguation, int) const override
    {
        // The disambiguation is added when there is one. The word "Flow" with the disambiguation
        // "Transition" becomes "Gui/Transition:Flow", while a plain "Object" becomes "Gui:Object".
        const QString scope = disambiguation ? QString("%1/%2").arg(context, disambiguation) : QString(context);
        // Both values go in at one pass, so a %1 within the source text is left alone. "Condition
        // to %1" comes back as "Gui:Condition to %1", and the caller's own arg can still turn it
        // into "Gui:Condition to Jump".
        return QString("%1:%2").arg(scope, QString::fromUtf8(source));
    }
};

// The rows with every text marked by the context it is translated in.
QList<Row> markedRowsOf(int dataType, int owner, int id)
{
    // The translator is installed just around the call, because the words are translated while the
    // entries are built. It is removed before returning so that labels a test works out afterwards
    // carry no mark. Installing a translator needs a QCoreApplication object to exist.
    ContextMarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QList<Row> rows = rowsOf(dataType, owner, id);
    QCoreApplication::removeTranslator(&translator);
    return rows;
}

// No location word is translated in the model's own context but a course point's numbering.
void expectGuiWords(const QList<Row> &rows)
{
    for (const Row &row : rows) {
        for (const QString &word : row.place) {
            // The marks make the context visible as a prefix. Words marked with a context other
            // than the model's pass, as do record names, which carry no mark; so the label at the
            // end of a row may come from a context of its own.
            const bool numbering = word.startsWith("ReferrerListModel:Point") || word.startsWith("ReferrerListModel:#");
            EXPECT_TRUE(!word.startsWith("ReferrerListModel:") || numbering)
                    << word.toStdString() << " in " << row.place.join(" / ").toStdString();
        }
    }
}

// The words of a location read in the context "Gui", the flow and the portal told apart by
// "Transition"; only a course point's numbering reads in "ReferrerListModel".
TEST_F(SwitchVariableRowsTest, LocationWordsAreTranslatedInTheGuiContext)
{
    // Both lists are needed, as each covers kinds of place the other does not: the variable has
    // the course points and displays, the switch the effect setting.
    const QList<Row> variableRows = markedRowsOf(ProjectData::DataTypeVariable, 0, 2005);
    const QList<Row> switchRows = markedRowsOf(ProjectData::DataTypeSwitch, 0, 2006);

    // The checks below read rows up to index 11, so the test must stop if the number differs.
    ASSERT_EQ(variableRows.size(), 12);
    // Joins the first components of a row and leaves out the rest. Row 0 is cut after four,
    // because the fifth is the condition's own label and not a word of the location.
    const auto words = [&variableRows](int row, int count) {
        return variableRows[row].place.mid(0, count).join(" / ").toStdString();
    };
    EXPECT_EQ(words(0, 4), "Gui:Object / Hero / Gui:Common action / Gui:Condition to Jump");
    EXPECT_EQ(words(7, 7), "Gui:Scene / Field / Gui:Others / Rail / ReferrerListModel:Point1 / ReferrerListModel:#2"
                           " / Gui:Assign");
    // Flow and portal carry the disambiguation "Transition" in the mark, which shows that
    // translators can word them apart from the same words elsewhere.
    EXPECT_EQ(words(10, 2), "Gui:Transition / Gui/Transition:Flow");
    EXPECT_EQ(words(11, 5), "Gui:Transition / Gui/Transition:Portal / Gate / Gui:B->A"
                            " / Gui:Switch/variable condition of touching player before move");
    expectGuiWords(variableRows);
    ASSERT_FALSE(switchRows.isEmpty());
    expectGuiWords(switchRows);
}

// Returns a part that belongs to nobody yet. The callers append it to a scene's or an object's
// part list right away or after setting its fields.
ScenePartData *physicsPart(int id, const QString &name, int type)
{
    auto *part = new ScenePartData();
    part->setId(id);
    part->setName(name);
    part->partType = Gui::PartTypePhysics;
    part->physics.type = type;
    return part;
}

// An object or a setting without a name still takes its place in the location.
TEST_F(SwitchVariableRowsTest, AnEmptyNameIsAnEmptyComponentOfTheLocation)
{
    // Both names on the path are emptied. If the walk dropped empty components, the row would
    // shrink from four to two and the words after the gap would move to the wrong place.
    object->setName(QString());
    object->effectSettingList[0].setField("name", QString());
    const QList<Row> rows = rowsOf(ProjectData::DataTypeSwitch, 0, 2006);
    ASSERT_GE(rows.size(), 2);
    // Row 1 is the effect setting, since the common action's condition comes first. Its target
    // still finds the setting by id, so the jump does not depend on the name.
    EXPECT_EQ(rows[1].place, QStringList({ tr("Object"), QString(), tr("Effect"), QString() }));
    EXPECT_EQ(rows[1].keys.value("effectSettingId"), QJsonValue(8));
}

// Checks the switch's list against a set of places that should stay out of it: a group's links, an
// object that does not exist, the object's own physics parts and a switch with the same id but
// another owner.
TEST_F(SwitchVariableRowsTest, TheSwitchListsSettingsAndScenePhysicsAndSkipsGroupLinksAndAMissingObject)
{
    SceneData *scene = project.collection<SceneData>().getData(1);
    ScenePartData *axis = physicsPart(7, "Wheel", Gui::PhysicsTypeAxis);
    axis->physics.axis.setField("brakeSwitchObjectId", 0);
    axis->physics.axis.setField("brakeSwitchId", 2006);
    scene->scenePartList.items.append(axis);
    // The object's own parts are no place the switch is listed at, neither the project's switch
    // nor, through SelfObject, the object's own.
    ScenePartData *wheel = physicsPart(11, "Crank", Gui::PhysicsTypeAxis);
    // The list leaves out the object's own parts, although reassignSwitchReference does rewrite
    // them, as an earlier test shows. The two walks cover different places, so a change to one
    // should not be assumed to fit the other.
    wheel->physics.axis.setField("rightRotationSwitchObjectId", 0);
    wheel->physics.axis.setField("rightRotationSwitchId", 2006);
    wheel->physics.axis.setField("brakeSwitchObjectId", Gui::SelfObject);
    wheel->physics.axis.setField("brakeSwitchId", 2006);
    ScenePartData *magnet = physicsPart(12, "Magnet", Gui::PhysicsTypeForce);
    magnet->physics.force.setField("repulsiveForceSwitchObjectId", 0);
    magnet->physics.force.setField("repulsiveForceSwitchId", 2006);
    object->physicsPartList.items.append(wheel);
    object->physicsPartList.items.append(magnet);
    MessageCapture warnings;
    const QList<Row> rows = rowsOf(ProjectData::DataTypeSwitch, 0, 2006);
    EXPECT_EQ(warnings.count("objectData not found"), 1) << "the instance of object 99";
    QStringList places;
    // Four components are enough to tell the rows apart here and keep the labels out of the
    // comparison. The tileset row has exactly four, and mid returns shorter rows as they are.
    for (const Row &row : rows)
        places.append(row.place.mid(0, 4).join(" / "));
    EXPECT_EQ(places, QStringList({
            QStringList({ tr("Object"), "Hero", tr("Common action"), tr("Condition from %1").arg("Jump") }).join(" / "),
            QStringList({ tr("Object"), "Hero", tr("Effect"), "Glow" }).join(" / "),
            QStringList({ tr("Scene"), "Field", tr("Object"), "Placed" }).join(" / "),
            QStringList({ tr("Scene"), "Field", tr("Physics"), "Wheel" }).join(" / "),
            QStringList({ tr("Tileset"), "(3, 4)", "(5, 6)", tr("Condition") }).join(" / "),
            QStringList({ tr("Transition"), tr("Flow"), "Start->Start", tr("Conditions") }).join(" / "),
            QStringList({ tr("Transition"), tr("Portal"), "Gate", "A->B" }).join(" / ") }))
            << "the object's own switch 2006 in action 1 is another switch";
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[1].keys, objectKeys({ { "subRegion", 18 }, { "effectSettingId", 8 }, { "systemSwitch", true } }));
    // The instance's row is marked as one for a scene object, in contrast to the physics part in
    // the row after it.
    EXPECT_EQ(rows[2].keys.value("sceneObject"), QJsonValue(true));
    EXPECT_EQ(rows[3].place.value(4), tr("Brake"));
    // The part's target names both the kind of part, axis, and the field, brakeSwitch, so that the
    // page can open the right setting.
    EXPECT_EQ(rows[3].keys, (QJsonObject { { "region", 0 }, { "sceneId", 1 }, { "subRegion", 21 }, { "scenePartId", 7 },
                                           { "scenePhysics", true }, { "axis", true }, { "brakeSwitch", true } }));
    EXPECT_EQ(rows[4].keys.value("index"), QJsonValue(0));
    EXPECT_EQ(rows[5].keys.value("transitionFlowLinkId"), QJsonValue(3)) << "the flow group's link is not listed";
    EXPECT_EQ(rows[6].keys.value("postMoveSwitchVariableAssign"), QJsonValue(true));

    QStringList own;
    // Asks for the same id with the object as owner. The command stores -2 as owner and is still
    // found, so that value is resolved to the object it stands in. The brake of "Crank" refers to
    // the object's switch too but gives no row.
    for (const Row &row : rowsOf(ProjectData::DataTypeSwitch, hero, 2006))
        own.append(row.place.join(" / "));
    EXPECT_EQ(own, QStringList({
            QStringList({ tr("Object"), "Hero", tr("Action program"), tr("Action"), "action 1",
                          ObjectData::getActionCommandLabel(object->actionList[0].objCommandList[1], hero,
                                                            object->actionList[0].intField("animMotionId")) })
                    .join(" / ") }));
}

} // namespace referrerlisting

namespace referrerlisting {

// Item 5 of every media kind in each kind of place its list shows, and in places it does not.
class MediaRowsTest : public ReferrerListModelTest
{
protected:
    // One number, 5, is used for every kind of item, so a list that looked at the wrong field
    // would pick up rows from another kind. Ids of commands and settings differ within the object,
    // which lets the expectations name each place.
    void SetUp() override
    {
        ReferrerListModelTest::SetUp();
        delete project.collection<ObjectData>().items.takeLast();
        hero = object->getId();
        ObjCommonActionSetting common;
        common.setField("id", 4);
        common.objAction.setField("name", "Jump");
        // Command 6 names a sound effect, a BGM and a voice at once and is expected in the three
        // lists, whatever its soundType. Command 7 does the same for text, font and image.
        common.objAction.objCommandList = { commandWith(6, 25, { { "soundType", 0 }, { "seId", 5 }, { "bgmId", 5 },
                                                                 { "voiceId", 5 } }),
                                            commandWith(7, 26, { { "textId", 5 }, { "fontId", 5 }, { "imageId", 5 } }) };
        object->commonActionSettingList = { common };
        ObjCommand filter = commandWith(11, 17, {});
        // The image of this command sits in the filter effect of its payload and not among the
        // command's values, so the walk has to look there as well.
        filter.payload()->filterEffect.setField("imageId", 5);
        ObjCommand configurable = commandWith(21, 25, { { "seId", 5 } });
        // With this flag set on the object's command 21, the instance's copy of it counts in the
        // sound list. Copy 20 has no such command behind it and gives no row.
        configurable.setField("instanceConfigurable", true);
        object->actionList[0].objCommandList = { commandWith(8, 29, { { "movieId", 5 } }),
                                                 commandWith(9, 30, { { "imageId", 5 } }),
                                                 commandWith(10, 27, { { "textId", 5 } }), filter, configurable };
        object->disappearSetting.objCommandList = { commandWith(12, 29, { { "movieId", 5 } }) };
        // The invincible setting names a BGM directly and an image through its filter effect. It
        // therefore gives one row in each of two lists, with the same place and a different field
        // key.
        ObjInvincibleSetting star;
        star.setField("id", 2);
        star.setField("name", "Star");
        star.setField("bgmId", 5);
        star.filterEffect.setField("imageId", 5);
        object->invincibleSettingList = { star };
        ObjDamagedSetting hurt;
        hurt.setField("id", 3);
        hurt.setField("name", "Hurt");
        hurt.setField("seId", 5);
        hurt.filterEffect.setField("imageId", 5);
        object->damagedSettingList = { hurt };
        ObjAdditionalDisplay display;
        display.setField("id", 4);
        display.setField("textId", 5);
        // The display's font is held in paramTextFontId, while the jump target calls it fontId as
        // for the other places.
        display.setField("paramTextFontId", 5);
        object->additionalDisplayList = { display };
        // Unlike the switch's list, the image list does include the object's own physics parts,
        // under "Add physics parts".
        object->physicsPartList.items.append(disk(60, "Ball"));

        AnimationData *walker = addTreeRecord(project.collection<AnimationData>(), 2, "Walker");
        walker->type = AnimationData::Motion;
        AnimFrame playing;
        playing.setField("id", 9);
        playing.setField("playSeId", 5);
        playing.setField("playVoiceId", 5);
        AnimDirection direction;
        direction.setField("id", 2);
        direction.setField("name", "Left");
        // The default frame in front makes the playing one the second, shown as "#2", while its id
        // in the target is 9.
        direction.frameList = { AnimFrame(), playing };
        AnimMotion motion;
        motion.setField("id", 1);
        motion.setField("name", "Walk");
        motion.directionList = { direction };
        walker->motionList = { motion };
        // Entry 11 belongs in the image list and entry 12 in the anim-only list, both with the
        // number 5.
        walker->resourceInfoList = { resource(11, true), resource(12, false) };
        AnimationData *smoke = addTreeRecord(project.collection<AnimationData>(), 3, "Smoke");
        smoke->type = AnimationData::Particle;
        AnimParticle puff;
        puff.setField("id", 6);
        puff.setField("name", "Puff");
        puff.setField("playSeId", 5);
        smoke->particleList = { puff };
        // For the particle animation the row ends at the animation's name. The "#" number is
        // expected for the motion animation's anim-only entry alone.
        smoke->resourceInfoList = { resource(13, false) };

        SceneData *scene = addTreeRecord(project.collection<SceneData>(), 1, "Field");
        scene->assignValue("bgmId", 5);
        scene->assignValue("bgImageId", 5);
        // The first effect has no image 5 and takes the first place, so the second shows as "#2"
        // while its target uses the id 7.
        SceneFilterEffect other;
        other.id = 1;
        SceneFilterEffect shown;
        shown.id = 7;
        shown.filterEffect.setField("imageId", 5);
        scene->sceneFilterEffectList = { other, shown };
        auto *placed = new ScenePartData();
        placed->setId(2);
        placed->setName("Placed");
        placed->partType = Gui::PartTypeObject;
        placed->sceneObject.setField("objectId", hero);
        // The copy of a command the object does not let instances set counts for no sound.
        placed->sceneObject.actionCommandListObject[1] = { commandWith(20, 25, { { "seId", 5 } }),
                                                           commandWith(21, 25, { { "seId", 5 } }),
                                                           commandWith(8, 29, { { "movieId", 5 } }),
                                                           commandWith(9, 30, { { "imageId", 5 } }),
                                                           commandWith(22, 26, { { "textId", 6 }, { "fontId", 5 } }) };
        // Copies of a common action's commands are kept apart from those of the action program and
        // are keyed by the common action's id, 4.
        placed->sceneObject.commonActionCommandListObject[4] = { commandWith(7, 26, { { "textId", 5 } }) };
        scene->scenePartList.items.append(placed);
        scene->scenePartList.items.append(disk(61, "Rock"));

        TilesetData *cave = addTreeRecord(project.collection<TilesetData>(), 2, "Cave");
        cave->assignProperty("imageId", 5);
        cave->tileTable()[{ 2, 5 }].setField("playSeId", 5);
        cave->tileTable()[{ 7, 1 }].setField("playSeId", 5);
        FontData *pixel = addTreeRecord(project.collection<FontData>(), 3, "Pixel");
        // The flag is off and the image list still names this font. ImageReferrerListModel leaves
        // such a font out, so the two models differ on purpose in these tests' expectations.
        pixel->assignValue(FontData::indexOf("imageFontFlag"), false);
        pixel->assignValue(FontData::indexOf("imageId"), 5);
        addTreeRecord(project.collection<TextData>(), 4, "Title")->assignValue(TextData::indexOf("fontId"), 5);

        TransitionFlowScreen start;
        start.setField("id", 1);
        start.setField("scene", true);
        start.setField("sceneMenuId", -1);
        project.transitionFlowData().flowScreenList.append(start);
        TransitionFlowLink link;
        link.setField("id", 3);
        link.endType[0] = link.endType[1] = 0;
        link.endId[0] = link.endId[1] = 1;
        link.setField("preMoveBgmId", 5);
        link.setField("postMoveSeId", 5);
        project.transitionFlowData().flowLinkList.append(link);
        // Links from and to a flow group, which the game never follows.
        for (const auto &[id, groupEnd] : { std::pair(4, 0), std::pair(5, 1) }) {
            // A copy of link 3 with one end replaced: link 4 has the group at its start, link 5 at
            // its end. The two other sound fields are filled as well, so these links would appear
            // under both effects if one end were not checked.
            TransitionFlowLink withGroup = link;
            withGroup.setField("id", id);
            withGroup.endType[groupEnd] = ProjectData::TransitionFlowItemGroup;
            withGroup.setField("postMoveBgmId", 5);
            withGroup.setField("preMoveSeId", 5);
            project.transitionFlowData().flowLinkList.append(withGroup);
        }
        TransitionPortalData *gate = addTreeRecord(project.collection<TransitionPortalData>(), 2, "Gate");
        // Gives the move from B to A its own setting, so the BGM is expected for "A->B" and the
        // sound effect for "B->A".
        gate->reverseMoveSettingSame = false;
        gate->moveSettingList[0].setField("postMoveBgmId", 5);
        gate->moveSettingList[1].setField("preMoveSeId", 5);
    }

    // Used for a part of the object and a part of the scene, so the two image rows differ just by
    // where the part stands.
    static ScenePartData *disk(int id, const QString &name)
    {
        auto *part = new ScenePartData();
        part->setId(id);
        part->setName(name);
        part->partType = Gui::PartTypePhysics;
        part->physics.type = 0;
        part->physics.disk.setField("imageId", 5);
        return part;
    }

    // The number goes into imageId in either case; the image flag decides which list the entry
    // belongs to.
    static AnimResourceInfo resource(int id, bool image)
    {
        AnimResourceInfo info;
        info.setField("id", id);
        info.setField("image", image);
        info.setField("imageId", 5);
        return info;
    }

    // Looks a command up by id in the action, then in the disappear commands, then in the common
    // action, and labels it with the motion of the place where it was found. The ids do not repeat
    // across these lists, so the first match is the right one. An unknown id gives an empty text,
    // which then fails the comparison of rows.
    QString label(int commandId) const
    {
        const int motion = object->actionList[0].intField("animMotionId");
        for (const ObjCommand &command : object->actionList[0].objCommandList) {
            if (command.id() == commandId)
                return ObjectData::getActionCommandLabel(command, hero, motion);
        }
        for (const ObjCommand &command : object->disappearSetting.objCommandList) {
            if (command.id() == commandId)
                return ObjectData::getActionCommandLabel(command, hero, -1);
        }
        const ObjAction &common = object->commonActionSettingList[0].objAction;
        for (const ObjCommand &command : common.objCommandList) {
            if (command.id() == commandId)
                return ObjectData::getActionCommandLabel(command, hero, common.intField("animMotionId"));
        }
        return QString();
    }

    // Adds the owner's id for the object and scene regions. For another region the caller has to
    // pass the id itself, as the tileset and animation rows do.
    QJsonObject keys(int region, const QJsonObject &more) const
    {
        QJsonObject all { { "region", region } };
        if (region == Gui::RegionObject)
            all.insert("objectId", hero);
        else if (region == Gui::RegionScene)
            all.insert("sceneId", 1);
        for (auto it = more.begin(); it != more.end(); ++it)
            all.insert(it.key(), it.value());
        return all;
    }

    int hero = -1;
};

// Compares whole rows for eight kinds, so it also pins which places a kind leaves out. When a kind
// of place is added to the walk, the matching case here needs a row at the right position.
TEST_F(MediaRowsTest, EachKindListsItsPlacesInItsOrderWithItsWordsAndKeys)
{
    const QStringList heroAt = { tr("Object"), "Hero" };
    const QStringList common = heroAt + QStringList { tr("Common action"), "Jump" };
    const QStringList program = heroAt + QStringList { tr("Action program"), tr("Action"), "action 1" };
    const QStringList disappear = heroAt + QStringList { tr("Disappear") };
    const QStringList placed = { tr("Scene"), "Field", tr("Object"), "Placed" };
    const QStringList placedProgram = placed + QStringList { tr("Action program"), tr("Action"), "action 1" };
    // Labelled from a command built like the instance's copy, since the row shows the copy and not
    // the object's command.
    const QString copyLabel = ObjectData::getActionCommandLabel(commandWith(21, 25, { { "seId", 5 } }), hero,
                                                                object->actionList[0].intField("animMotionId"));
    // The regions are written as numbers here, so the expectations pin the stored values as well.
    // The object's id is added because 3 equals Gui::RegionObject; with a different value the key
    // would be absent.
    const QJsonObject commonKeys = keys(3, { { "subRegion", 23 }, { "commonActionId", 4 }, { "index", 1 } });
    // Takes the base keys by value, so the shared sets such as commonKeys stay unchanged from row
    // to row.
    const auto with = [](QJsonObject keys, const QJsonObject &more) {
        for (auto it = more.begin(); it != more.end(); ++it)
            keys.insert(it.key(), it.value());
        return keys;
    };
    const QJsonObject placedKeys = keys(0, { { "subRegion", 27 }, { "scenePartId", 2 }, { "sceneObject", true } });
    const QStringList flowAt = { tr("Transition"), tr("Flow"), "Start->Start" };
    const QJsonObject flowKeys = { { "region", 5 }, { "subRegion", 10 }, { "transitionFlowLinkId", 3 } };
    const QStringList gateAt = { tr("Transition"), tr("Portal"), "Gate" };
    const QJsonObject gateKeys = { { "region", 5 }, { "subRegion", 11 }, { "portalId", 2 } };
    const QStringList walker = { tr("Animation"), "Walker" };
    const QJsonObject walkerKeys = { { "region", 2 }, { "animationId", 2 } };
    const QString cell = QStringList({ "(2, 5)", "(7, 1)" }).join(", ");

    struct Case {
        const char *kind;
        int dataType;
        QList<Row> rows;
    };
    // The order is not the same for each kind. Sound effects and voices begin with the animations,
    // while images have the animation after the scene and the tileset. The keys differ too: text,
    // font and movie rows of the object add the field's name to the command id, image and sound
    // rows do not.
    const QList<Case> cases = {
        { "bgm", ProjectData::DataTypeBgm, {
              { common + QStringList { label(6) }, with(commonKeys, { { "commandId", 6 } }) },
              { heroAt + QStringList { tr("Invincible"), "Star" },
                keys(3, { { "subRegion", 25 }, { "invincibleId", 2 }, { "bgmId", true } }) },
              { { tr("Scene"), "Field", tr("Play BGM") }, keys(0, { { "settingDialog", true }, { "bgmId", true } }) },
              { flowAt + QStringList { tr("Pre-effect") }, with(flowKeys, { { "preMoveBgmId", true } }) },
              { gateAt + QStringList { "A->B", tr("Change BGM after move") },
                with(gateKeys, { { "a2b", true }, { "postMoveBgmId", true } }) } } },
        { "se", ProjectData::DataTypeSe, {
              { walker + QStringList { "Walk", "Left", "#2" },
                with(walkerKeys, { { "motionId", 1 }, { "directionId", 2 }, { "frameId", 9 } }) },
              { { tr("Animation"), "Smoke", "Puff" }, { { "region", 2 }, { "animationId", 3 }, { "particleId", 6 } } },
              { common + QStringList { label(6) }, with(commonKeys, { { "commandId", 6 } }) },
              { program + QStringList { label(21) }, keys(3, { { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 21 } }) },
              { heroAt + QStringList { tr("Damage"), "Hurt" },
                keys(3, { { "subRegion", 26 }, { "damageId", 3 }, { "seId", true } }) },
              { placedProgram + QStringList { copyLabel },
                with(placedKeys, { { "containerType", "actionProgram" }, { "commandId", 21 } }) },
              { { tr("Tileset"), "Cave", cell },
                { { "region", 1 }, { "tilesetId", 2 }, { "gimmick", true }, { "seId", true },
                  { "coordList", QJsonArray { QJsonArray { 2, 5 }, QJsonArray { 7, 1 } } } } },
              { flowAt + QStringList { tr("Post-effect") }, with(flowKeys, { { "postMoveSeId", true } }) },
              { gateAt + QStringList { "B->A", tr("Play SE before move") },
                with(gateKeys, { { "a2b", false }, { "preMoveSeId", true } }) } } },
        { "voice", ProjectData::DataTypeVoice, {
              { walker + QStringList { "Walk", "Left", "#2" },
                with(walkerKeys, { { "motionId", 1 }, { "directionId", 2 }, { "frameId", 9 } }) },
              { common + QStringList { label(6) }, with(commonKeys, { { "commandId", 6 } }) } } },
        { "image", ProjectData::DataTypeImage, {
              { common + QStringList { label(7) }, with(commonKeys, { { "commandId", 7 } }) },
              { program + QStringList { label(9) }, keys(3, { { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 9 } }) },
              { program + QStringList { label(11) }, keys(3, { { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 11 } }) },
              { heroAt + QStringList { tr("Invincible"), "Star" },
                keys(3, { { "subRegion", 25 }, { "invincibleId", 2 }, { "imageId", true } }) },
              { heroAt + QStringList { tr("Damage"), "Hurt" },
                keys(3, { { "subRegion", 26 }, { "damageId", 3 }, { "imageId", true } }) },
              { heroAt + QStringList { tr("Physics"), tr("Add physics parts"), "Ball" },
                keys(3, { { "subRegion", 21 }, { "addPhysicsPart", true }, { "physicsObject", true }, { "scenePartId", 60 },
                          { "objectPhysics", true }, { "disk", true }, { "imageId", true } }) },
              { { tr("Scene"), "Field", tr("Physics"), "Rock" },
                keys(0, { { "subRegion", 21 }, { "scenePartId", 61 }, { "physicsObject", true }, { "objectPhysics", true },
                          { "disk", true }, { "imageId", true } }) },
              { { tr("Scene"), "Field", tr("BG image") }, keys(0, { { "settingDialog", true }, { "bgImageId", true } }) },
              { { tr("Scene"), "Field", tr("Scene effect image"), "#2" },
                keys(0, { { "settingDialog", true }, { "sceneFilterEffect", true }, { "sceneFilterEffectId", 7 } }) },
              { { tr("Tileset"), "Cave" }, { { "region", 1 }, { "tilesetId", 2 }, { "imageId", true } } },
              { walker, with(walkerKeys, { { "settingDialog", true }, { "resourceInfoId", 11 } }) },
              { { tr("Material"), tr("Font"), "Pixel" },
                { { "region", 4 }, { "subRegion", 1 }, { "fontId", 3 }, { "imageId", true } } } } },
        { "font", ProjectData::DataTypeFont, {
              { common + QStringList { label(7) }, with(commonKeys, { { "commandId", 7 }, { "fontId", true } }) },
              { heroAt + QStringList { tr("Display and parent-child relationship"),
                                       ObjectData::getAdditionalDisplayLabel(object->additionalDisplayList[0]) },
                keys(3, { { "subRegion", 15 }, { "additionalDisplayId", 4 }, { "fontId", true } }) },
              // An instance's copy names its action, as the text list's row does.
              { placedProgram + QStringList { ObjectData::getActionCommandLabel(
                        commandWith(22, 26, { { "textId", 6 }, { "fontId", 5 } }), hero,
                        object->actionList[0].intField("animMotionId")) },
                with(placedKeys, { { "containerType", "actionProgram" }, { "actionId", 1 }, { "commandId", 22 } }) },
              { { tr("Material"), tr("Text"), "Title" }, { { "region", 4 }, { "subRegion", 2 }, { "textId", 4 }, { "fontId", true } } } } },
        { "text", ProjectData::DataTypeText, {
              { common + QStringList { label(7) }, with(commonKeys, { { "commandId", 7 }, { "textId", true } }) },
              { program + QStringList { label(10) },
                keys(3, { { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 10 }, { "textId", true } }) },
              { heroAt + QStringList { tr("Display and parent-child relationship"),
                                       ObjectData::getAdditionalDisplayLabel(object->additionalDisplayList[0]) },
                keys(3, { { "subRegion", 15 }, { "additionalDisplayId", 4 }, { "textId", true } }) },
              { placed + QStringList { tr("Common action"), "Jump",
                                       ObjectData::getActionCommandLabel(commandWith(7, 26, { { "textId", 5 } }), hero,
                                                                         object->commonActionSettingList[0].objAction.intField("animMotionId")) },
                with(placedKeys, { { "containerType", "commonAction" }, { "commonActionId", 4 }, { "commandId", 7 } }) } } },
        { "movie", ProjectData::DataTypeMovie, {
              { program + QStringList { label(8) },
                keys(3, { { "subRegion", 12 }, { "actionId", 1 }, { "commandId", 8 }, { "movieId", true } }) },
              { disappear + QStringList { label(12) }, keys(3, { { "subRegion", 16 }, { "commandId", 12 } }) },
              { placedProgram + QStringList { label(8) },
                with(placedKeys, { { "containerType", "actionProgram" }, { "commandId", 8 } }) } } },
        { "animation-only resource", ProjectData::DataTypeAnimOnly, {
              { walker + QStringList { "#2" }, with(walkerKeys, { { "settingDialog", true }, { "resourceInfoId", 12 } }) },
              { { tr("Animation"), "Smoke" }, { { "region", 2 }, { "animationId", 3 }, { "settingDialog", true },
                                               { "resourceInfoId", 13 } } } } },
    };
    for (const Case &c : cases) {
        // expectRows reports a position within a helper shared by the kinds, so the trace is what
        // names the kind. A size mismatch ends the helper alone, and the remaining kinds are still
        // compared.
        SCOPED_TRACE(c.kind);
        expectRows(rowsOf(c.dataType, 0, 5), c.rows);
    }
}

// Names the flow links by id, so a failure shows directly whether the link with the group at its
// start or the one with it at its end slipped through. Link 3 must remain, which rules out a list
// that skips flow links altogether.
TEST_F(MediaRowsTest, TheSoundListsSkipFlowLinksFromAndToAGroup)
{
    for (int dataType : { ProjectData::DataTypeBgm, ProjectData::DataTypeSe }) {
        SCOPED_TRACE(dataType);
        std::vector<int> links;
        for (const Row &row : rowsOf(dataType, 0, 5)) {
            if (row.keys.contains("transitionFlowLinkId"))
                links.push_back(row.keys.value("transitionFlowLinkId").toInt());
        }
        EXPECT_EQ(links, std::vector<int>({ 3 })) << "links 4 and 5 have a group end";
    }
}

// Runs the kinds through the marking translator. The first component is checked for the "Gui" mark
// on its own, because expectGuiWords would also accept a word that was not translated at all.
TEST_F(MediaRowsTest, EachKindsWordsAreTranslatedInTheGuiContext)
{
    for (int dataType : { ProjectData::DataTypeImage, ProjectData::DataTypeFont, ProjectData::DataTypeText,
                          ProjectData::DataTypeMovie, ProjectData::DataTypeBgm, ProjectData::DataTypeSe,
                          ProjectData::DataTypeVoice, ProjectData::DataTypeAnimOnly }) {
        SCOPED_TRACE(dataType);
        const QList<Row> rows = markedRowsOf(dataType, 0, 5);
        ASSERT_FALSE(rows.isEmpty());
        EXPECT_TRUE(rows.first().place.first().startsWith("Gui:")) << rows.first().place.first().toStdString();
        expectGuiWords(rows);
    }
    // A portal's direction is a word of the location too.
    EXPECT_EQ(markedRowsOf(ProjectData::DataTypeBgm, 0, 5).last().place.value(3), "Gui:A->B");
    // The portal comes last in both sound lists, so last() reaches it, and component 3 is the
    // direction after "Transition", "Portal" and the portal's name.
    EXPECT_EQ(markedRowsOf(ProjectData::DataTypeSe, 0, 5).last().place.value(3), "Gui:B->A");
}

} // namespace referrerlisting
