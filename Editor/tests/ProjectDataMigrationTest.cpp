/*
 * Feeds small project documents to the format migration and checks what comes out. Many tests call
 * ProjectMigration(version).run(), which edits a QJsonObject in place. Others write the document
 * to a ProjectFolder and open it with ProjectData::loadProject(), because their result shows only
 * in loaded records, saved files or a reused project. Where a missing member counts as a default,
 * the result is read back through the record's own fromJson(), so the check sees the value the
 * editor would see. Table-driven tests name the current row with SCOPED_TRACE, as one failed row
 * doesn't end the loop unless an ASSERT stops it.
 */
#include "ActionGraphFixture.h"
#include "ProjectData.h"
#include "ProjectFolder.h"
#include "ProjectMigration.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/ObjActionLinkCondition.h"
#include "ProjectData/ObjFireBulletSetting.h"
#include "ProjectData/ObjMoveDispDirectionSetting.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/VariableData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <functional>
#include <memory>

namespace {

// Both ends are included, so numbered(2, 26) gives "2" to "26". A first above last gives an empty
// list.
QStringList numbered(int first, int last)
{
    QStringList names;
    for (int i = first; i <= last; i++)
        names.append(QString::number(i));
    return names;
}

// The variable with id 6 sits inside a folder node rather than at the root, so a step that
// corrects it has to look into the children of the tree.
QJsonObject withPlayerCountVariable(double initialValue, int playerCount)
{
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("playerCount", playerCount);
    json.insert("variableList", QJsonArray { QJsonObject {
        { "id", 9 }, { "name", "Folder" }, { "folder", true },
        { "children", QJsonArray { QJsonObject { { "id", 6 }, { "name", "Player count" }, { "initialValue", initialValue } } } } } });
    return json;
}

// Reads by position: the folder must be the first root node and the variable its first child. A
// missing value reads as 0.
double playerCountInitialValue(const QJsonObject &json)
{
    return json.value("variableList").toArray().first().toObject().value("children").toArray().first().toObject()
            .value("initialValue").toDouble();
}

// Used as the message of failed comparisons, so that the whole migrated document is printed.
// Returns std::string because gtest streams that type directly.
std::string text(const QJsonObject &json)
{
    return QJsonDocument(json).toJson().toStdString();
}

} // namespace

// Versions come in two forms, dates of eight digits and dotted numbers, and their steps don't mix:
// a dated version stops at step 26 plus removeCommand6, a dotted one gets steps from 28 to 32
// only. The missing version counts as the oldest and is the one row that also gets frameCells.
TEST(ProjectMigrationTest, EveryVersionRunsExactlyTheStepsNewerThanIt)
{
    // A step runs for versions older than its own, so the rows sit at the boundaries: 0.5.2 still
    // needs 31 and 32, 0.5.3 needs 32, and 0.5.4 needs none. 0.10.0 must give an empty plan
    // although as text it sorts before 0.5.4.
    const struct {
        const char *version;
        QStringList steps;
    } cases[] = {
        { "", QStringList("frameCells") + numbered(1, 26) + QStringList("removeCommand6") },
        { "20170808", numbered(2, 26) + QStringList("removeCommand6") },
        { "20171230", numbered(12, 26) + QStringList("removeCommand6") },
        { "20180329", { "removeCommand6" } },
        { "0.1.1", numbered(28, 32) },
        { "0.5.2", { "31", "32" } },
        { "0.5.3", { "32" } },
        { "0.5.4", {} },
        { "0.8.0", {} },
        { "0.10.0", {} },
        { "1.0", {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        // The lists are compared with their order, since a later step may work on what an earlier
        // one has written.
        EXPECT_EQ(ProjectMigration(c.version).plan(), c.steps);
    }
}

TEST(ProjectMigrationTest, DottedVersionsCompareNumberByNumber)
{
    EXPECT_TRUE(ProjectMigration::isOlderDotted("0.5.3", "0.5.4"));
    // Equal versions are not older, which keeps a step from running on a project already saved in
    // the version that brought it.
    EXPECT_FALSE(ProjectMigration::isOlderDotted("0.5.4", "0.5.4"));
    // As text "0.10.0" would come first, because '1' sorts before '5'. By numbers the second part
    // decides, 10 against 5, and the result is false.
    EXPECT_FALSE(ProjectMigration::isOlderDotted("0.10.0", "0.5.4"));
    // When the shared parts are equal, the version with fewer parts is the older one.
    EXPECT_TRUE(ProjectMigration::isOlderDotted("0.5", "0.5.1"));
}

TEST(ProjectMigrationTest, ThePlayerCountVariableFollowsThePlayerCountOnlyForOlderVersions)
{
    // The stored value is 0 and the player count 3, so 3 shows that the step ran and 0 that it did
    // not. The change falls between 0.5.3, whose plan holds just step 32, and 0.5.4, whose plan is
    // empty.
    const struct {
        const char *version;
        double expected;
    } cases[] = { { "0.5.0", 3 }, { "0.5.3", 3 }, { "0.5.4", 0 }, { "0.8.0", 0 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        QJsonObject json = withPlayerCountVariable(0, 3);
        ProjectMigration(c.version).run(&json);
        EXPECT_EQ(playerCountInitialValue(json), c.expected);
    }
}

// A project already in the current form needs nothing, whatever version it declares.
TEST(ProjectMigrationTest, StepsChangeNothingWhereNothingNeedsThem)
{
    // The initial value and the player count are both 2, so the step that copies one to the other
    // finds them equal already.
    QJsonObject json = withPlayerCountVariable(2, 2);
    json.insert("gameInformation", QJsonObject { { "language", QJsonArray { "en_US" } } });
    // The menu scene is present and stands first, so no step has to add one. The second scene
    // brings an explicit playBgmType.
    json.insert("sceneList", QJsonArray { QJsonObject { { "id", 99999999 }, { "name", "menu scene" } },
                                          QJsonObject { { "id", 1 }, { "name", "Field" }, { "playBgmType", 1 } } });
    json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" }, { "type", 0 } } });
    // The empty version runs the longest plan. The others start at different points of the dated
    // and the dotted plans.
    for (const char *version : { "", "20170808", "20171228", "20180329", "0.1.0", "0.5.1", "0.5.2" }) {
        SCOPED_TRACE(version);
        QJsonObject migrated = json;
        // Dotted versions keep just the menu scene, so the second scene with its playBgmType takes
        // part in the dated runs alone. This must happen before the copy for comparison is taken,
        // or the shortened list itself would count as a change.
        if (QString(version).contains('.'))
            migrated.insert("sceneList", QJsonArray { json.value("sceneList").toArray().first() });
        // QJsonObject is implicitly shared and detaches on writing, so this copy keeps the old
        // content while run() edits the other one.
        const QJsonObject before = migrated;
        ProjectMigration(version).run(&migrated);
        EXPECT_EQ(migrated, before) << text(migrated);
    }
}

TEST(ProjectMigrationTest, AProjectWithoutMenuSceneGetsOneFirstInItsSceneTree)
{
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("sceneList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Field" } } });
    ProjectMigration("20171227").run(&json);
    const QJsonArray scenes = json.value("sceneList").toArray();
    // The size is asserted first because the lines below index both scenes.
    ASSERT_EQ(scenes.size(), 2);
    EXPECT_EQ(scenes[1].toObject().value("id").toInt(), 1);
    // fromJson() hands over a raw pointer that the caller owns. Reading the scene as a record also
    // proves that the added JSON is complete enough for the loader, not merely that its id is
    // there.
    std::unique_ptr<SceneData> menu(SceneData::fromJson(JsonWrapper(scenes[0])));
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->getId(), 99999999);
    EXPECT_EQ(menu->getName(), "menu scene");
    ASSERT_EQ(menu->layerList.size(), 1);
    EXPECT_EQ(menu->layerList[0]->name(), "Menu1");
}

// The menu scene falls as the project's own scenes do, whatever project was open before.
TEST(ProjectMigrationTest, TheNewMenuSceneTakesTheGravityOfItsOwnProjectsGameType)
{
    UndoRedo undoRedo;
    // One ProjectData serves all three loads on purpose. With a fresh one for each load, a gravity
    // taken from the project opened before could not show up.
    ProjectData project;
    ProjectFolder folder;
    // Writes an old project of the given game type without a menu scene, loads it and returns the
    // gravity of the scene that migration added.
    const auto loadOld = [&](int gameType) {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("version", "20171227");
        json.insert("gameType", gameType);
        json.insert("sceneList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Field" } } });
        folder.writeJson(json);
        // EXPECT is used because an ASSERT returns without a value and would not compile in a
        // lambda that returns a double.
        EXPECT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        const SceneData *menu = project.collection<SceneData>().getData(99999999);
        // A missing menu scene gives -1, which differs from both expected gravities and so fails
        // the comparison instead of crashing on a null pointer.
        return menu ? menu->getValue("gravityAccel").toDouble() : -1.0;
    };
    // The order of these three calls is the test. If the gravity came from the project opened
    // before, the second call would give 9.8 and the third 0.
    EXPECT_EQ(loadOld(0), 9.8) << "side view, first load after start";
    EXPECT_EQ(loadOld(1), 0.0) << "top view after a side view";
    EXPECT_EQ(loadOld(0), 9.8) << "side view after a top view";
}

// Parts stored before the part type was written are object instances, as the part reader
// takes them: the single instances and the command overrides follow them too.
TEST(ProjectMigrationTest, PartsStoredWithoutPartTypeCountAsObjectInstances)
{
    // Builds an instance of object 5 and leaves out partType. Members in extra are added last and
    // replace those of the same name.
    const auto part = [](int id, const QJsonObject &extra = {}) {
        QJsonObject json { { "id", id }, { "name", "Hero" }, { "objectId", 5 } };
        for (auto it = extra.begin(); it != extra.end(); ++it)
            json.insert(it.key(), it.value());
        return json;
    };
    // In objectSingleIdHash the key is an object id and the value the id of one of its parts.
    // Object 5 has parts 1 and 2: without an entry part 1 is chosen, an entry of 1 is kept, and an
    // entry of 7 matches no part and becomes 2, the last one. The keys of actionCommandListObject
    // are action ids; the object has just action 1, so the entry "9" goes and "1" stays.
    const struct {
        const char *name;
        const char *version;
        QJsonObject scene;
        QJsonObject expected;
    } cases[] = {
        { "first instance becomes the single instance", "20170808",
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } } },
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } },
                        { "objectSingleIdHash", QJsonObject { { "5", 1 } } } } },
        { "single instance is kept", "20171230",
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } },
                        { "objectSingleIdHash", QJsonObject { { "5", 1 } } } },
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } },
                        { "objectSingleIdHash", QJsonObject { { "5", 1 } } } } },
        { "lost single instance moves to the last instance", "20171230",
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } },
                        { "objectSingleIdHash", QJsonObject { { "5", 7 } } } },
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray { part(1), part(2) } },
                        { "objectSingleIdHash", QJsonObject { { "5", 2 } } } } },
        { "override of a lost action goes", "20171230",
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray {
              part(1, { { "actionCommandListObject", QJsonObject { { "1", QJsonArray() }, { "9", QJsonArray() } } } }) } } },
          QJsonObject { { "id", 1 }, { "name", "Field" }, { "scenePartList", QJsonArray {
              part(1, { { "actionCommandListObject", QJsonObject { { "1", QJsonArray() } } } }) } } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("objectList", QJsonArray { QJsonObject { { "id", 5 }, { "name", "Hero" },
            { "actionList", QJsonArray { QJsonObject { { "id", 1 } } } } } });
        json.insert("sceneList", QJsonArray { c.scene });
        ProjectMigration(c.version).run(&json);
        QJsonObject scene;
        // The scene is found by its id and not by its position, because a menu scene added by an
        // earlier step takes the first place. If it is not found, the empty object fails the
        // comparison.
        for (const QJsonValue &value : json.value("sceneList").toArray()) {
            if (value.toObject().value("id").toInt() == 1)
                scene = value.toObject();
        }
        EXPECT_EQ(scene, c.expected) << text(json);
    }
}

// Step 5 undoes a double shift of every key id, recognised by the smallest mapped key id 2.
TEST(ProjectMigrationTest, DoublyRaisedKeyIdsAreLoweredEverywhere)
{
    // Builds the same document for the input and for the expected result, so the two differ just
    // in the key ids. The mappings get firstKey and firstKey + 3, and key goes to the places that
    // must be renumbered: object, direction setting, link condition, message command, physics
    // parts of objects and scenes, and portal. Two values are fixed and must survive: -1, which
    // means no key, and the 7 in the scroll message, which this step leaves alone.
    const auto project = [](int firstKey, int key) {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray {
            QJsonObject { { "id", 0 }, { "keyId", firstKey } }, QJsonObject { { "id", 1 }, { "keyId", firstKey + 3 } } } } });
        json.insert("objectList", QJsonArray { QJsonObject {
            { "id", 1 }, { "name", "Hero" }, { "upMoveKeyId", key }, { "downMoveKeyId", key }, { "leftMoveKeyId", key },
            { "rightMoveKeyId", key }, { "forwardMoveKeyId", key }, { "backwardMoveKeyId", key }, { "leftTurnKeyId", key },
            { "moveDispDirectionSetting", QJsonObject { { "upOperationKeyId", key }, { "downOperationKeyId", -1 } } },
            { "actionLinkList", QJsonArray { QJsonObject { { "id", 1 }, { "inputConditionList", QJsonArray {
                QJsonObject { { "id", 1 }, { "operationKeyId", key } } } } } } },
            { "actionList", QJsonArray { QJsonObject { { "id", 1 }, { "objCommandList", QJsonArray {
                QJsonObject { { "id", 1 }, { "commandType", 26 }, { "messageShow", QJsonObject { { "keyId", key } } } },
                QJsonObject { { "id", 2 }, { "commandType", 27 }, { "scrollMessageShow", QJsonObject { { "keyId", 7 } } } } } } } } },
            { "physicsPartList", QJsonArray { QJsonObject { { "id", 1 }, { "partType", 1 }, { "type", 7 },
                { "force", QJsonObject { { "attractiveForceKeyId", key }, { "repulsiveForceKeyId", key } } } } } } } });
        json.insert("sceneList", QJsonArray { QJsonObject { { "id", 99999999 }, { "name", "menu scene" },
            { "scenePartList", QJsonArray { QJsonObject { { "id", 1 }, { "partType", 1 }, { "type", 5 },
                { "axis", QJsonObject { { "rightRotationKeyId", key }, { "leftRotationKeyId", key }, { "brakeKeyId", key } } } } } } } });
        json.insert("transitionPortalList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Door" },
            { "moveSettingList", QJsonArray { QJsonObject { { "preMoveOperationKeyId", key } } } } } });
        return json;
    };
    // The smallest mapped id is 2, so everything goes down by one: the mappings from 2 and 5 to 1
    // and 4, the other keys from 4 to 3. Version 20171004 no longer runs the raising step, so the
    // lowering is seen by itself.
    QJsonObject doubled = project(2, 4);
    ProjectMigration("20171004").run(&doubled);
    EXPECT_EQ(doubled, project(1, 3)) << text(doubled);

    // Here the mappings are 3 and 6. The smallest is not 2, so the document must come back
    // unchanged.
    QJsonObject single = project(3, 4);
    ProjectMigration("20171004").run(&single);
    EXPECT_EQ(single, project(3, 4)) << text(single) << "only a smallest key id of 2 shows the double shift";
}

// A message command stored without its key reads key 0, which is raised with the others.
TEST(ProjectMigrationTest, AMessageCommandWithoutItsKeyIsRaisedAsItReads)
{
    // The single mapping has key id 0. Raising makes it 1, not 2, so the lowering step stays out
    // and the effect of raising alone can be read.
    const auto project = [](const QJsonObject &message) {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray { QJsonObject { { "id", 0 }, { "keyId", 0 } } } } });
        json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" },
            { "actionList", QJsonArray { QJsonObject { { "id", 1 }, { "objCommandList", QJsonArray {
                QJsonObject { { "id", 1 }, { "commandType", 26 }, { "messageShow", message } } } } } } } } });
        return json;
    };
    // Indexing a const QJsonValue gives an undefined value for a missing member or element, so a
    // broken path fails the comparison and adds nothing to the document.
    const auto keyOf = [](const QJsonObject &json) {
        return json.value("objectList")[0]["actionList"][0]["objCommandList"][0]["messageShow"]["keyId"];
    };
    // The command has no keyId. It is read as 0, raised to 1 and then written into the command.
    QJsonObject unkeyed = project(QJsonObject { { "textId", 1 } });
    ProjectMigration("20171002").run(&unkeyed);
    EXPECT_EQ(keyOf(unkeyed), QJsonValue(1)) << text(unkeyed);

    QJsonObject keyless = project(QJsonObject { { "keyId", -1 } });
    ProjectMigration("20171002").run(&keyless);
    EXPECT_EQ(keyOf(keyless), QJsonValue(-1)) << "no key stays no key";
}

// A project without mappings is given the default ones on loading; raising them makes their
// smallest key id 2, so the lowering step takes every id back: the ids stay as they were.
TEST(ProjectMigrationTest, AProjectWithoutMappingsKeepsItsKeyIdsThroughBothKeySteps)
{
    const auto project = [](int key) {
        QJsonObject json = ProjectFolder::minimalJson();
        // The minimal document brings an inputMapping of its own, which has to go for the default
        // mappings to count.
        json.remove("inputMapping");
        json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" }, { "leftTurnKeyId", key },
            { "moveDispDirectionSetting", QJsonObject { { "upOperationKeyId", key } } } } });
        json.insert("transitionPortalList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Door" },
            { "moveSettingList", QJsonArray { QJsonObject { { "preMoveOperationKeyId", key } } } } } });
        return json;
    };
    // Collects one key from each of three places, so a step that treats them differently shows up
    // as unequal numbers.
    const auto keys = [](const QJsonObject &json) {
        const QJsonObject object = json.value("objectList")[0].toObject();
        return QList<int> { object.value("leftTurnKeyId").toInt(), object.value("moveDispDirectionSetting")["upOperationKeyId"].toInt(),
                            json.value("transitionPortalList")[0]["moveSettingList"][0]["preMoveOperationKeyId"].toInt() };
    };
    // From 20171002 both steps run and key 4 goes to 5 and back to 4. From 20171004 raising is
    // over, the default mappings are not at a smallest id of 2, and 4 is never touched.
    for (const char *version : { "20171002", "20171004" }) {
        SCOPED_TRACE(version);
        QJsonObject json = project(4);
        ProjectMigration(version).run(&json);
        EXPECT_EQ(keys(json), QList<int>({ 4, 4, 4 })) << text(json);
        EXPECT_FALSE(json.contains("inputMapping")) << "the loader gives the default mappings";
    }
    // The inputMapping object exists but has no inputMappingList, so testing for the object alone
    // would not be enough to tell that the defaults apply.
    QJsonObject listless = project(4);
    listless.insert("inputMapping", QJsonObject { { "operationKeyList", QJsonArray() } });
    ProjectMigration("20171002").run(&listless);
    EXPECT_EQ(keys(listless), QList<int>({ 4, 4, 4 })) << "mappings without a list read as the default ones";

    // The one mapping goes from 3 to 4. As the smallest id is then 4 and not 2, nothing is lowered
    // again and the keys stay at their raised value, 5.
    QJsonObject mapped = project(4);
    mapped.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray { QJsonObject { { "id", 0 }, { "keyId", 3 } } } } });
    ProjectMigration("20171002").run(&mapped);
    EXPECT_EQ(keys(mapped), QList<int>({ 5, 5, 5 })) << "mappings of its own are renumbered with the rest";
}

// Files of this age may still hold the direction keys under their older names, which the
// reader takes when the newer ones are missing: they are renumbered with the rest.
TEST(ProjectMigrationTest, OlderDirectionKeyNamesAreRenumberedWithTheMappings)
{
    // The direction setting holds just the older member names, with an ordinary key 3, the lowest
    // key 0 and the -1 for no key.
    const auto project = [](int firstKey) {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray {
            QJsonObject { { "id", 0 }, { "keyId", firstKey } }, QJsonObject { { "id", 1 }, { "keyId", firstKey + 3 } } } } });
        json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" },
            { "moveDispDirectionSetting", QJsonObject { { "upInputMappingId", 3 }, { "leftInputMappingId", 0 },
                                                        { "downInputMappingId", -1 } } } } });
        return json;
    };
    // Reads the keys through the record's reader, so the test holds whichever of the two names the
    // step writes. A setting that can't be read gives an empty list, which equals none of the
    // expected ones.
    const auto directions = [](const QJsonObject &json) {
        std::unique_ptr<ObjMoveDispDirectionSetting> setting(ObjMoveDispDirectionSetting::fromJson(
                JsonWrapper(json.value("objectList")[0]["moveDispDirectionSetting"])));
        return setting ? QList<int> { setting->intField("upOperationKeyId"), setting->intField("leftOperationKeyId"),
                                      setting->intField("downOperationKeyId") }
                       : QList<int>();
    };
    // From 20171001 the mappings 0 and 3 become 1 and 4, and the directions 3, 0 and -1 become 4,
    // 1 and -1. From 20171004 the smallest mapping is 2, so the directions are lowered to 2, -1
    // and -1. The -1 for no key is the same in both rows.
    const struct {
        const char *version;
        int firstKey;
        QList<int> expected;
    } cases[] = {
        { "20171001", 0, { 4, 1, -1 } },
        { "20171004", 2, { 2, -1, -1 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        QJsonObject json = project(c.firstKey);
        ProjectMigration(c.version).run(&json);
        EXPECT_EQ(directions(json), c.expected) << text(json);
    }
}

// Members that the readers always take read as 0 when a file leaves them out; the steps
// correct them as they are read.
TEST(ProjectMigrationTest, MissingMembersAreCorrectedAsTheReaderTakesThem)
{
    // The object leaves out upMoveKeyId, rightTurnKeyId, the key of the explosion and
    // fireBulletCount. Its leftTurnKeyId is stored as -1 to set a key that is absent on purpose
    // against one that is merely missing.
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("inputMapping", QJsonObject { { "inputMappingList", QJsonArray { QJsonObject { { "id", 0 }, { "keyId", 0 } } } } });
    json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" }, { "leftTurnKeyId", -1 },
        { "fireBulletSettingList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Shot" }, { "dispBulletCount", 2.5 } } } },
        { "physicsPartList", QJsonArray { QJsonObject { { "id", 1 }, { "partType", 1 }, { "type", 6 },
            { "explosion", QJsonObject { { "useVerificationKey", true } } } } } } } });
    ProjectMigration("20171001").run(&json);
    SCOPED_TRACE(text(json));
    const QJsonObject object = json.value("objectList")[0].toObject();
    // The missing key is read as 0 and raised to 1, so the step has to write a member that the
    // file did not have.
    EXPECT_EQ(object.value("upMoveKeyId"), 1);
    EXPECT_EQ(object.value("leftTurnKeyId"), -1);
    EXPECT_FALSE(object.contains("rightTurnKeyId")) << "not among the renumbered keys";
    EXPECT_EQ(json.value("objectList")[0]["physicsPartList"][0]["explosion"]["keyId"].toInt(), 1);
    const QJsonObject bullets = json.value("objectList")[0]["fireBulletSettingList"][0].toObject();
    // The counts are checked as the record gives them. The missing fireBulletCount, read as 0, and
    // the stored dispBulletCount of 2.5 both end up as 1.
    std::unique_ptr<ObjFireBulletSetting> setting(ObjFireBulletSetting::fromJson(JsonWrapper(bullets)));
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->intField("fireBulletCount"), 1);
    EXPECT_EQ(setting->intField("dispBulletCount"), 1);
}

// The first link always gets id 0 and the second id 2, whatever they had before, here 5 and 7. The
// action keeps its id 3, so the second link's sourceActionId of 3 still names it.
TEST(ProjectMigrationTest, CommonActionsTakeTheFixedIdsOfTheirTwoLinks)
{
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" },
        { "commonActionSettingList", QJsonArray { QJsonObject { { "id", 1 },
            { "objActionLink", QJsonObject { { "id", 5 }, { "sourceActionId", 1 } } },
            { "objAction", QJsonObject { { "id", 3 } } },
            { "objActionLink2", QJsonObject { { "id", 7 }, { "sourceActionId", 3 } } } } } } } });
    ProjectMigration("20171221").run(&json);
    const QJsonObject setting = json.value("objectList")[0]["commonActionSettingList"][0].toObject();
    EXPECT_EQ(setting.value("objActionLink")["id"], 0) << text(json);
    EXPECT_EQ(setting.value("objActionLink")["sourceActionId"], 1);
    EXPECT_EQ(setting.value("objActionLink2")["id"], 2);
    EXPECT_EQ(setting.value("objAction")["id"], 3);
    EXPECT_FALSE(setting.contains("actionLinkId")) << "the links hold their ids themselves";
    EXPECT_FALSE(setting.contains("actionLinkId2"));
}

// Conditions naming another object: what the condition reads as is corrected, also where the
// file leaves the settings out and the reader gives the kind's defaults.
TEST(ProjectMigrationTest, ConditionsNamingAnObjectLoseObjectType2AndTheUnsetTypeByType)
{
    // The -1 in objectTypeByType is the unset value that must become 0, while objectType 1 and
    // objectId 4 have to be kept.
    const QJsonObject near { { "objectType", 1 }, { "objectTypeByType", -1 }, { "objectId", 4 } };
    QJsonObject json = ProjectFolder::minimalJson();
    // The five conditions are, in order: type 7 without settings, with a number where the settings
    // object belongs, with an unset type by type, with objectType 2, and a condition of another
    // type. The checks below refer to them by this index.
    json.insert("objectList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Hero" },
        { "actionLinkList", QJsonArray { QJsonObject { { "id", 1 }, { "linkConditionList", QJsonArray {
            QJsonObject { { "type", 7 } },
            QJsonObject { { "type", 7 }, { "objectNear", 3 } },
            QJsonObject { { "type", 7 }, { "objectNear", near } },
            QJsonObject { { "type", 7 }, { "objectNear", QJsonObject { { "objectType", 2 }, { "objectTypeByType", 3 } } } },
            QJsonObject { { "type", 12 } } } } } } } } });
    ProjectMigration("0.5.1").run(&json);
    const QJsonArray conditions = json.value("objectList")[0]["actionLinkList"][0]["linkConditionList"].toArray();
    ASSERT_EQ(conditions.size(), 5);
    // Reads one field through the condition's reader, so settings missing from the file count with
    // their defaults. The -99 for an unreadable condition matches no expected value.
    const auto read = [&](int index, const char *key) {
        std::unique_ptr<ObjActionLinkCondition> condition(ObjActionLinkCondition::fromJson(JsonWrapper(conditions[index])));
        return condition ? condition->payload()->intField(key) : -99;
    };
    // The first two have no usable settings and must read the same as the third, whose settings
    // are written out: objectType 1 and objectTypeByType 0.
    for (int index : { 0, 1, 2 }) {
        SCOPED_TRACE(index);
        EXPECT_EQ(read(index, "objectType"), 1);
        EXPECT_EQ(read(index, "objectTypeByType"), 0) << text(json);
    }
    EXPECT_EQ(read(2, "objectId"), 4);
    // objectType 2 is replaced by 0, and the objectTypeByType of 3 that came with it is reset to 0
    // as well.
    EXPECT_EQ(read(3, "objectType"), 0);
    EXPECT_EQ(read(3, "objectTypeByType"), 0);
    // The expected object stands in parentheses because the preprocessor would otherwise split the
    // macro's arguments at a comma inside braces.
    EXPECT_EQ(conditions[4].toObject(), (QJsonObject { { "type", 12 } })) << "another kind is left alone";
}

// The group lists action 3 before action 2, so the test notices if regrouping sorts the members.
// One link joins the two members and has to survive as a normal link.
TEST(ProjectMigrationTest, OnlyNormalLinksRemainAndGroupsKeepTheirMembers)
{
    using namespace actiongraph;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("objectList", QJsonArray { objectJson(
        { action(1, 0, 0, 32, 32), action(2, 100, 0, 32, 32), action(3, 200, 0, 32, 32) },
        { link(1, end(A, 2), end(A, 3), 0), link(2, end(G, 1), end(A, 1), 1) },
        { group(1, { 3, 2 }) }) });
    ProjectMigration("20171116").run(&json);
    SCOPED_TRACE(text(json));
    // The object is read as a record because the links and groups are then checked through its
    // typed lists.
    std::unique_ptr<ObjectData> object(ObjectData::fromJson(JsonWrapper(json.value("objectList").toArray().first())));
    ASSERT_TRUE(object);
    // The links made by regrouping are the group's own; the old group link is gone.
    for (const ObjActionLink &link : object->actionLinkList)
        EXPECT_NE(link.intField("linkType"), 1) << "link " << link.id();
    // The loop above also passes on an empty list, so this check is what proves that link 1 is
    // still there.
    ASSERT_TRUE(object->getActionLink(1));
    EXPECT_EQ(object->getActionLink(1)->intField("linkType"), 0);
    ASSERT_EQ(object->actionGroupList.size(), 1);
    EXPECT_EQ(object->actionGroupList[0].actionIdList, QList<int>({ 3, 2 }));
}

TEST(ProjectMigrationTest, AnOldProjectOpensMigratesAndSavesInTheCurrentForm)
{
    UndoRedo undoRedo;
    ProjectData project;
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    // A document without a version is treated as the oldest format, so loading it runs the longest
    // plan.
    json.remove("version");
    json.insert("variableList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "old" } } });
    json.insert("sceneList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Field" } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_TRUE(QFileInfo(folder.file("fonts")).isDir()) << "projects before 20171101 get their font folder";
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    // The file is read again from disk: saving has to write the current format version, or the
    // next load would migrate the project once more.
    const QJsonObject saved = folder.readJson();
    EXPECT_EQ(saved.value("version").toString(), ProjectData::kFormatVersion);
    const QJsonArray scenes = saved.value("sceneList").toArray();
    // The project had one scene. The second is the menu scene, which stands in front of it.
    ASSERT_EQ(scenes.size(), 2);
    EXPECT_EQ(scenes[0].toObject().value("id").toInt(), 99999999);

    // json still holds the old document, since loading and saving worked on the file. Writing it
    // again replaces the saved project, this time as version 0.5.2, whose plan is just steps 31
    // and 32.
    json.insert("version", "0.5.2");
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_FALSE(project.collection<VariableData>().getData(4)) << "the obsolete variable is gone";
}

// The obsolete project variable's references go as deleting it in the editor leaves them: a
// reset command drops its entry, a change command forgets the variable.
TEST(ProjectMigrationTest, TheObsoleteVariablesReferencesGoAsItsDeletionLeavesThem)
{
    UndoRedo undoRedo;
    ProjectData project;
    ProjectFolder folder;
    // The settings of a command are stored under a member named after its kind, so the name is
    // passed along with the type number.
    const auto command = [](int id, int type, const char *key, const QJsonValue &payload) {
        return QJsonObject { { "id", id }, { "commandType", type }, { key, payload } };
    };
    // An entry with swtch false names a variable, not a switch. Objects and the project number
    // their variables separately, and objectId 0 stands for the project here.
    const auto entry = [](int itemId) {
        return QJsonObject { { "swtch", false }, { "objectId", 0 }, { "itemId", itemId } };
    };
    QJsonObject action = actiongraph::action(1, 0, 0, 64, 64);
    // The reset command names variables 4 and 7, the change command variable 4. Variable 4 is the
    // obsolete one, so the entry for 7 shows that nothing more than the matching reference is
    // removed.
    action.insert("objCommandList",
                  QJsonArray { command(1, 32, "switchVariableReset", QJsonArray { entry(4), entry(7) }),
                               command(2, 31, "switchVariableChange",
                                       QJsonObject { { "swtch", false }, { "variableObjectId", 0 }, { "variableId", 4 } }) });
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("version", "0.5.2");
    json.insert("variableList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "old" } } });
    json.insert("objectList", QJsonArray { actiongraph::objectJson({ action }, {}, {}) });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // 5 is the id that actiongraph::objectJson() gives its object.
    const ObjectData *object = project.collection<ObjectData>().getData(5);
    ASSERT_TRUE(object);
    // These asserts guard the indexing and the payload pointers used below, where a failed load
    // would otherwise crash the test program.
    ASSERT_FALSE(object->actionList.isEmpty());
    const QList<ObjCommand> &commands = object->actionList[0].objCommandList;
    ASSERT_EQ(commands.size(), 2);
    ASSERT_TRUE(commands[0].payload() && commands[1].payload());
    ASSERT_EQ(commands[0].payload()->resetList.size(), 1);
    EXPECT_EQ(commands[0].payload()->resetList[0].itemId, 7);
    // The command itself stays in the list, as the count of two above shows, and -1 marks that it
    // names no variable.
    EXPECT_EQ(commands[1].payload()->intField("variableId"), -1);
    EXPECT_EQ(commands[1].payload()->intField("variableObjectId"), 0) << "the owner stays";
}

namespace {

// The saved initial value of a node of an object's variable or switch tree.
QJsonValue savedInitialValue(const ObjectData &object, const char *list, int id)
{
    // The record is written out and parsed again, so the result is what a saved project would hold
    // and not just what is in memory.
    const QJsonObject json = QJsonDocument::fromJson(object.toJson(QString(), QString(), false, false, false).toUtf8()).object();
    // A std::function is needed because a lambda can't call itself through an auto variable. It
    // captures itself by reference and is used only while this function runs.
    std::function<QJsonValue(const QJsonArray &)> find = [&](const QJsonArray &nodes) {
        for (const QJsonValue &node : nodes) {
            if (node.toObject().value("id").toInt() == id)
                return node.toObject().value("initialValue");
            const QJsonValue inChildren = find(node.toObject().value("children").toArray());
            // An undefined value means that this branch doesn't hold the node, so the search goes
            // on with the next sibling. The first match in depth-first order wins.
            if (!inChildren.isUndefined())
                return inChildren;
        }
        return QJsonValue(QJsonValue::Undefined);
    };
    return find(json.value(list).toArray());
}

} // namespace

// An old object that stores none of its built-in variables and switches, as the editor writes
// it, saves them with the settings they stand for once its project is loaded, also where it
// names its settings the older way.
TEST(ProjectMigrationTest, BuiltInVariablesAndSwitchesOfAnOldObjectStartWithItsSettings)
{
    // The two rows are the same object under the newer and the older names of its settings, and
    // both must give the same values.
    const struct {
        const char *hpName;
        const char *attackName;
    } cases[] = { { "hp", "minAttack" }, { "initialHp", "initialAttack" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hpName);
        // Each row gets its own project and folder, so the second can't pass on what the first has
        // loaded.
        UndoRedo undoRedo;
        ProjectData project;
        ProjectFolder folder;
        QJsonObject object = actiongraph::objectJson({}, {}, {});
        object.insert("folder", false);
        // Both newer names are removed first. Otherwise the second row would hold a setting under
        // two names, and the test could not tell which one was read.
        object.remove("hp");
        object.remove("minAttack");
        object.insert(c.hpName, 10);
        object.insert(c.attackName, 7);
        // The duration counts 300 to the second: 450 is 1.5 seconds, and the variable gets the
        // whole 1.
        object.insert("invincibleDuration300", 450);
        object.insert("slipOnSlope", true);
        object.insert("physicsSetting", QJsonObject { { "affectPhysics", true }, { "physicsAffected", false },
                                                      { "nonCollisionGroup", QJsonArray() } });
        // A node written before the step, with a value its setting no longer has.
        object.insert("switchList", QJsonArray { QJsonObject { { "id", 9 }, { "name", "Affected by other physics" },
                                                               { "initialValue", true } } });
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("version", "20171228");
        json.insert("objectList", QJsonArray { object });
        folder.writeJson(json);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        const ObjectData *loaded = project.collection<ObjectData>().getData(5);
        ASSERT_TRUE(loaded);
        // Variable 2 takes the hit points and variable 4 the attack value. The numbers 10, 7 and 1
        // differ, so a mix-up between the variables would be seen.
        EXPECT_EQ(savedInitialValue(*loaded, "variableList", 2).toDouble(), 10.0);
        EXPECT_EQ(savedInitialValue(*loaded, "variableList", 4).toDouble(), 7.0);
        EXPECT_EQ(savedInitialValue(*loaded, "variableList", 17).toDouble(), 1.0) << "whole seconds";
        EXPECT_EQ(savedInitialValue(*loaded, "switchList", 7).toBool(), true);
        EXPECT_EQ(savedInitialValue(*loaded, "switchList", 8).toBool(), true);
        EXPECT_EQ(savedInitialValue(*loaded, "switchList", 9).toBool(), false);
        // The loaded record must answer with the same value that it saves.
        EXPECT_EQ(loaded->getVariableDataValue(2, "initialValue").toDouble(), 10.0);
        EXPECT_EQ(loaded->field("invincibleDuration300").toInt(), 450) << "the setting itself stays";
    }
}

// Frames whose cell lies outside their resource's division start on its first cell.
TEST(ProjectMigrationTest, FramesAreRefittedToTheirImageAfterTheRecordsAreRead)
{
    // The resource is divided into 4 columns and 2 rows, so cells run from 0 to 3 across and from
    // 0 to 1 down. Frame 1 at (6, 1) lies outside by its column, frame 2 at (1, 1) lies inside.
    const QJsonObject direction {
        { "id", 1 }, { "name", "Down" }, { "directionBit", 4 }, { "autoGeneration", false }, { "yFlip", false },
        { "resourceInfoId", 1 }, { "animationName", "" }, { "timelineInfoList", QJsonArray() },
        { "frameList", QJsonArray { QJsonObject { { "id", 1 }, { "imageTileX", 6 }, { "imageTileY", 1 } },
                                    QJsonObject { { "id", 2 }, { "imageTileX", 1 }, { "imageTileY", 1 } } } },
        { "frameLocked", false }, { "framePreviewVisible", true }, { "imageWidth", 0 }, { "imageHeight", 0 } };
    const QJsonObject animation {
        { "id", 3 }, { "name", "Hero" }, { "type", 0 }, { "originType", 2 }, { "originX", 0 }, { "originY", 0 },
        { "resourceInfoList", QJsonArray { QJsonObject { { "id", 1 }, { "image", true }, { "imageId", 5 },
                                                         { "hdivCount", 4 }, { "vdivCount", 2 } } } },
        { "motionList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "Walk" }, { "dispFrameCount300", 5 },
                                                   { "loopCount", 1 }, { "infiniteLoop", false }, { "reversePlay", false },
                                                   { "directionList", QJsonArray { direction } } } } },
        { "memo", "" } };
    UndoRedo undoRedo;
    ProjectData project;
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("animationList", QJsonArray { animation });
    // The record is looked up on each call because the project is loaded again for each version.
    // The pointer is not checked here, so the caller first has to make sure that animation 3
    // exists.
    const auto tiles = [&](int frameIndex) {
        const AnimationData *record = project.collection<AnimationData>().getData(3);
        const AnimFrame &frame = record->motionList[0].directionList[0].frameList[frameIndex];
        return QPoint(frame.intField("imageTileX"), frame.intField("imageTileY"));
    };
    // Refitting moves the whole cell to (0, 0) and doesn't just correct the column: the row 1
    // would have been valid. It ends between 20180117 and 20180118; later projects keep even a
    // cell outside the division.
    const struct {
        const char *version;
        QPoint firstFrame;
    } cases[] = { { "20180116", { 0, 0 } }, { "20180117", { 0, 0 } }, { "20180118", { 6, 1 } }, { "0.5.4", { 6, 1 } } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.version);
        json.insert("version", c.version);
        folder.writeJson(json);
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        ASSERT_TRUE(project.collection<AnimationData>().getData(3));
        EXPECT_EQ(tiles(0), c.firstFrame);
        EXPECT_EQ(tiles(1), QPoint(1, 1)) << "a frame inside the division keeps its cell";
    }
}

// The language code is the member name in the text table, so changing it means moving the text to
// a new member. "ja" becomes "ja_JP" and "pt" becomes "pt_BR", while "en_US" has its full form
// already.
TEST(ProjectMigrationTest, TextsAreKeyedByTheCanonicalCodeOfTheirLanguage)
{
    QJsonObject json = withPlayerCountVariable(0, 1);
    // Input and expected result are built by the same helper, so they differ just in the language
    // codes.
    const auto texts = [](const QJsonObject &table) {
        return QJsonArray { QJsonObject { { "id", 1 }, { "name", "greeting" }, { "text", table } } };
    };
    json.insert("textList", texts({ { "ja", "konnichiwa" }, { "en_US", "hello" }, { "pt", "ola" } }));
    ProjectMigration("20180322").run(&json);
    EXPECT_EQ(json.value("textList").toArray(), texts({ { "ja_JP", "konnichiwa" }, { "en_US", "hello" }, { "pt_BR", "ola" } }));
}

// One small project per band of format versions, with what it migrates to.
TEST(ProjectMigrationTest, EachVersionBandMigratesToItsExpectedDocument)
{
    const QDir fixtures(QString(EDITOR_SOURCE_DIR) + "/tests/migration");
    const QStringList files = fixtures.entryList({ "*.json" }, QDir::Files);
    // The exact count keeps the test from passing with nothing to compare when the folder is not
    // found. It has to be changed whenever a project is added or removed there.
    ASSERT_EQ(files.size(), 7);
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QFile input(fixtures.filePath(file));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        // Each file holds three members: the version to migrate from, the input document and the
        // expected one. The version is passed separately and need not be in the input.
        const QJsonObject fixture = QJsonDocument::fromJson(input.readAll()).object();
        QJsonObject document = fixture.value("input").toObject();
        ProjectMigration(fixture.value("version").toString()).run(&document);
        // Whole documents are compared, so a member that a step adds or drops unexpectedly fails
        // too. The order of members doesn't count, the order of array elements does.
        EXPECT_EQ(document, fixture.value("expected").toObject()) << text(document);
    }
}
