/*
 * Plants references to an item in a copy of the starter sample, deletes the item or calls one
 * ReferrerListModel clean-up, and checks that the places read -1 and that undo brings the saved
 * project back byte for byte. Probe closures read a place at the moment they are called, so the
 * same ones serve before and after a deletion, an undo and a redo. The parameterised test runs one
 * Case per kind of item; the single tests look at plug-ins, log lines, renames and the order of
 * the edits. Edits made between beginSequence and endSequence form one undo step.
 */
#include "CommandFixture.h"
#include "MessageCapture.h"
#include "ProjectUndoDocument.h"
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/FontData.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/ObjCommandPayload.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ReferenceResetCommand.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "ProjectData/SwitchData.h"
#include "ProjectData/SwitchVariableAssign.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TilesetData.h"
#include "ProjectData/TransitionFlowData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectData/VariableData.h"
#include "ProjectData/VoiceData.h"
#include "ProjectFolder.h"
#include "StarterSample.h"
#include "TreeRecordFixture.h"
#include "UndoMergeableCommand.h"
#include "UndoStepTexts.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"
#include "quick/Gui.h"
#include "quick/ReferrerListModel.h"
#include "quick/TreeListModel.h"
#include "tool/PropertyHash.h"
#include "tool/SwitchVariableSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QUndoStack>

#include <functional>
#include <memory>

namespace referencecleanup {


// Reads the value of one planted reference; -1 also when its referrer is gone.
using Probe = std::function<int()>;

// Gives the plug-in parameter text of the first command with the id, or an empty text when the
// list has no such command.
QString commandValueJson(const QList<ObjCommand> &commands, int id)
{
    for (const ObjCommand &command : commands) {
        if (command.id() == id)
            return command.getValue("valueJson").toString();
    }
    return QString();
}

// The -1 for a missing command is also the value of a reset field, so a probe built on this
// accepts a command that was reset as well as one that was removed. After an undo the old id is
// expected, which neither would give.
int commandValue(const QList<ObjCommand> &commands, int id, const QString &key)
{
    for (const ObjCommand &command : commands) {
        if (command.id() == id)
            return command.getValue(key).toInt();
    }
    return -1;
}

// The Starter sample with one item of a kind planted in several places, dormant ones
// included (a feature switched off still keeps its id).
struct Case;

// Case is only declared so far, because its plant function takes this fixture while the fixture is
// parameterised by Case. The members are public so that the plant functions, which are not
// members, can reach them. The TEST_F tests share the fixture but have no parameter, so GetParam()
// belongs in the TEST_P test alone.
class ReferenceCleanupTest : public ::testing::TestWithParam<Case>
{
public:
    void SetUp() override
    {
        // The project is opened from a copy, since savedJson writes into its folder.
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        // Adds an item with id 1 for the kinds the cases delete or plant references in. A test
        // that loads the project again from the sample loses these records.
        addTreeRecord(project.collection<FontData>(), 1, "Pixel");
        addTreeRecord(project.collection<MovieData>(), 1, "Intro");
        addTreeRecord(project.collection<VoiceData>(), 1, "Hello");
        addTreeRecord(project.collection<AnimOnlyData>(), 1, "Spark");
        portal = addTreeRecord(project.collection<TransitionPortalData>(), 1, "Door");
        // The way back of this portal repeats the way there, which decides how its second move
        // setting is reset and listed.
        portal->reverseMoveSettingSame = true;
    }

    // This and the next two look the record up in its collection on each call, so a probe built on
    // them reads the record the project holds at that moment. A missing record would be
    // dereferenced by the callers, so the ids used have to exist in the sample.
    ObjectData *object(int id) { return project.collection<ObjectData>().getData(id); }
    SceneData *scene(int id) { return project.collection<SceneData>().getData(id); }
    ScenePartData *part(int sceneId, int partId) { return scene(sceneId)->scenePartList.getData(partId); }
    // Stands for the commands an object owns itself: the first action of object 1.
    QList<ObjCommand> &objectCommands() { return object(1)->actionList[0].objCommandList; }
    // Part 1 of scene 1 is the placed instance of object 1. The key is the id of an action, not
    // its position, and the list is the instance's own copy, which a clean-up has to visit
    // separately from the object's.
    QList<ObjCommand> &instanceCommands() { return part(1, 1)->sceneObject.actionCommandListObject[1]; }
    // Object 1 with fire bullet setting 3, fired by an action's command (960) and its placed
    // instance's copy.
    ObjectData *heroFiringBullet3()
    {
        ObjFireBulletSetting setting;
        // The setting and the commands below agree on the number 3, and both commands have the id
        // 960, so one lookup by id works in either list.
        setting.setField("id", 3);
        ObjectData *hero = object(1);
        hero->fireBulletSettingList.append(setting);
        objectCommands().append(commandWith(960, 9, { { "bulletId", 3 } }));
        instanceCommands().append(commandWith(960, 9, { { "bulletId", 3 } }));
        return hero;
    }
    TransitionFlowLink &flowLink(int index) { return project.transitionFlowData().flowLinkList[index]; }

    // The command in the object's first action and in the placed instance's copy of it.
    void plantCommands(QList<Probe> *probes, int type, const QVariantMap &values, const QString &key)
    {
        // The id follows the length of the list: with an empty list the first planted command gets
        // 900 and the next one 901. The tests that compare edit texts rely on these numbers.
        const int id = 900 + objectCommands().size();
        objectCommands().append(commandWith(id, type, values));
        instanceCommands().append(commandWith(id, type, values));
        // The probes hold the id and the key and no reference to the command, because the list may
        // move its elements when it grows or is edited. Each call adds two probes, the object's
        // and then the instance's, so probe 2 belongs to the second planted command.
        probes->append([this, id, key] { return commandValue(objectCommands(), id, key); });
        probes->append([this, id, key] { return commandValue(instanceCommands(), id, key); });
    }

    // A reset command with an entry for the item and one for the other kind with the same number,
    // in the object and in the instance's copy; the item's entry must go, the other stays.
    void plantReset(QList<Probe> *probes, QList<Probe> *kept, bool swtch, int id)
    {
        const int commandId = 900 + objectCommands().size();
        ObjCommand reset = commandWith(commandId, 32, {});
        // Two entries that differ in the switch flag alone. For switch 2000 they are switch 2000
        // and variable 2000 of owner 0, so a clean-up that compared just the number would take
        // both.
        reset.payload()->resetList = { { swtch, 0, id }, { !swtch, 0, id } };
        objectCommands().append(reset);
        instanceCommands().append(reset);
        // Turns the presence of an entry into a value like that of a field: the id when the entry
        // is in the list, -1 when it or the command is gone.
        const auto entry = [commandId, id](QList<ObjCommand> &commands, bool entrySwitch) {
            for (const ObjCommand &command : commands) {
                if (command.id() == commandId && command.payload()
                    && command.payload()->resetList.contains({ entrySwitch, 0, id }))
                    return id;
            }
            return -1;
        };
        // One round for the object and one for the instance. Each adds a probe for the entry that
        // must go and one for the entry that must stay.
        for (bool inInstance : { false, true }) {
            const auto list = [this, inInstance]() -> QList<ObjCommand> & {
                return inInstance ? instanceCommands() : objectCommands();
            };
            probes->append([=] { return entry(list(), swtch); });
            kept->append([=] { return entry(list(), !swtch); });
        }
    }

    // A part of object 1's own physics layout, and the placed instance's copy of it, which the
    // instance makes again from the layout.
    void plantLayoutPart(QList<Probe> *probes, ScenePartData *layoutPart,
                         const std::function<int(const ScenePartData &)> &read)
    {
        object(1)->physicsPartList.items.append(layoutPart);
        // This probe keeps the pointer to the part itself, so it relies on the deletion changing
        // the part in place and not replacing it.
        probes->append([layoutPart, read] { return read(*layoutPart); });
        const int id = layoutPart->getId();
        // The instance holds a copy by value under the part's id, as if it had been made from the
        // layout.
        part(1, 1)->sceneObject.physicsPartList.insert(id, *layoutPart);
        probes->append([this, id, read] {
            const QMap<int, ScenePartData> &copies = part(1, 1)->sceneObject.physicsPartList;
            // A clean-up may empty the copies so that they are made anew. A missing copy therefore
            // counts as reset, while after an undo it has to be back with the old id.
            return copies.contains(id) ? read(copies[id]) : -1;
        });
    }

    // Comparing the saved file covers the fields no probe looks at: a stray change left behind by
    // an undo shows up here.
    QByteArray savedJson()
    {
        EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
        return folder.read("data/project.json");
    }

    void deleteItem(int dataType, int id, const QVariantMap &params = {})
    {
        // The sequence joins the deletion and the resets it causes, so one undo() takes them back
        // together. The params carry what some kinds need besides the id, such as the owner of a
        // switch.
        undoRedo.beginSequence("deleteItem");
        EXPECT_EQ(DeleteTreeItemCommand::Register(dataType, { id }, QString(), params), QVariant(true));
        undoRedo.endSequence();
    }

    ProjectFolder folder;
    UndoRedo undoRedo;
    // Members are destroyed in reverse order, so the project goes while the undo stack and the
    // folder still exist.
    ProjectData project;
    // The record belongs to the project's collection. After the project is loaded again this
    // pointer must not be used, and a test that needs a portal then adds one itself.
    TransitionPortalData *portal = nullptr;
};

// One kind: the item deleted, and where it is planted. Probes must read -1 after the
// deletion; kept ones name another item with the same number and must not change.
struct Case {
    const char *name;
    int dataType;
    // The object a switch or variable belongs to, 0 for the project's own. It goes into the
    // deletion as the objectId parameter and into each search for references.
    int owner;
    // Besides naming the item to delete, this is the value each probe must read again after an
    // undo, so a plant function has to store this number or map its place to it.
    int id;
    // Changes the loaded project directly, without undo steps, before the test saves its reference
    // copy.
    std::function<void(ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *kept)> plant;
};

// GoogleTest calls this for the parameter of a failed test; without it the bytes of the struct
// would be printed.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// The owner is a separate field. Tests use the same switch id with owner 0 and another owner to
// show that both have to match.
SwitchVariableCondition switchCondition(int owner, int id)
{
    SwitchVariableCondition condition;
    condition.setField("swtch", true);
    condition.setField("switchObjectId", owner);
    condition.setField("switchId", id);
    return condition;
}

// A variable condition that compares variable 2001 with the variable id.
ObjActionLinkCondition comparingCondition(int id)
{
    ObjActionLinkCondition condition;
    // The tests of edit texts look this condition up as linkConditionId:70, so the id must stay in
    // step with their expected fragments.
    condition.setField("id", 70);
    condition.setField("type", 17);
    ObjActionLinkConditionPayload &payload = *condition.payload();
    payload.setField("swtch", false);
    payload.setField("variableObjectId", 0);
    // Variable 2001 is the compared side and the parameter goes to the other side. A test can thus
    // name a variable in one of the two fields or, by overwriting this one, in both.
    payload.setField("variableId", 2001);
    payload.setField("compareValueType", 1);
    payload.setField(ObjActionLinkConditionPayload::kCompareVariableObjectId, 0);
    payload.setField(ObjActionLinkConditionPayload::kCompareVariableId, id);
    return condition;
}

// The image flag tells what imageId refers to: an image when true, an animation-only resource when
// false. The same number may thus stand for two different items.
AnimResourceInfo resourceInfo(int id, bool image, int imageId)
{
    AnimResourceInfo info;
    info.setField("id", id);
    info.setField("image", image);
    info.setField("imageId", imageId);
    return info;
}

// A deleted image takes its entry out of the list, while other clean-ups may leave the entry with
// -1; both read -1 here.
int resourceInfoValue(const AnimationData &animation, int id)
{
    for (const AnimResourceInfo &info : animation.resourceInfoList) {
        if (info.intField("id") == id)
            return info.intField("imageId");
    }
    return -1;
}

// The field holds a scene or a menu screen depending on the screen's scene flag, which this does
// not check. The scene case uses that to show that a menu screen with the same number is left
// alone.
int flowScreenValue(ProjectData &project, int id)
{
    const TransitionFlowScreen *screen = project.transitionFlowData().findScreenById(id);
    return screen ? screen->intField("sceneMenuId") : -1;
}

TileData &tile(ReferenceCleanupTest &t, int x)
{
    // The subscript makes the tile when the table has none, which suits planting but not reading.
    return t.project.collection<TilesetData>().getData(1)->tileTable()[qMakePair(x, 0)];
}

Probe tileProbe(ReferenceCleanupTest &t, int x, const char *key)
{
    // Reads through findTileData, which may find nothing, so that looking does not add a tile to
    // the table. The tileset is looked up each time because the image case deletes it. The closure
    // refers to the fixture and is valid during the current test only.
    return [&t, x, key] {
        const TilesetData *tileset = t.project.collection<TilesetData>().getData(1);
        const TileData *found = tileset ? tileset->findTileData(x, 0) : nullptr;
        return found ? found->intField(key) : -1;
    };
}

const QList<Case> &cases()
{
    // Built once and shared by the tests of the suite. The plant functions therefore capture
    // nothing and get the running test's fixture as an argument.
    static const QList<Case> list = {
        { "image", ProjectData::DataTypeImage, 0, 5, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // The scene field and the two command types below are three separate ways to name
              // image 5, and each has its own place in the clean-up.
              t.scene(1)->assignValue("bgImageId", 5);
              probes->append([&t] { return t.scene(1)->getValue("bgImageId").toInt(); });
              t.plantCommands(probes, 30, { { "imageId", 5 } }, "imageId");
              t.plantCommands(probes, 26, { { "imageId", 5 }, { "windowType", 0 } }, "imageId");
              // The tileset on the image and the sheet entry showing it go with it.
              t.project.collection<TilesetData>().getData(1)->assignProperty("imageId", 5);
              probes->append([&t] {
                  const TilesetData *tileset = t.project.collection<TilesetData>().getData(1);
                  // A deleted tileset reads -1 like a cleared field. After the undo both the
                  // tileset and its image have to be back.
                  return tileset ? tileset->imageId() : -1;
              });
              t.project.collection<AnimationData>().getData(1)->resourceInfoList.append(resourceInfo(7, true, 5));
              probes->append([&t] { return resourceInfoValue(*t.project.collection<AnimationData>().getData(1), 7); });
              // A shown physics part of the object's own.
              ScenePartData *disk = new ScenePartData();
              disk->setId(62);
              // The deletion has to change this part in the object's layout and also deal with the
              // instance's copy, which the two probes watch.
              disk->partType = 1;
              disk->physics.type = 0;
              disk->physics.assignField("imageId", 5);
              t.plantLayoutPart(probes, disk,
                                [](const ScenePartData &part) { return part.physics.fieldValue("imageId").toInt(); });
          } },
        { "font", ProjectData::DataTypeFont, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // A text record names the font here, and below a command names it directly.
              t.project.collection<TextData>().getData(1)->setFontId(1);
              probes->append([&t] { return t.project.collection<TextData>().getData(1)->getValue("fontId").toInt(); });
              t.plantCommands(probes, 26, { { "fontId", 1 }, { "textFlag", true } }, "fontId");
          } },
        { "text", ProjectData::DataTypeText, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // With textFlag false the command shows a variable, as the variable case plants it.
              // The textId it still holds is dormant and must go all the same, or switching the
              // flag back would show whatever text has taken the id.
              t.plantCommands(probes, 26, { { "textId", 1 }, { "textFlag", false } }, "textId");
              t.plantCommands(probes, 27, { { "textId", 1 } }, "textId");
          } },
        { "movie", ProjectData::DataTypeMovie, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              t.plantCommands(probes, 29, { { "movieId", 1 } }, "movieId");
          } },
        { "bgm", ProjectData::DataTypeBgm, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // A sound command set to play a sound effect still holds its music.
              t.plantCommands(probes, 25, { { "soundType", 0 }, { "bgmId", 1 } }, "bgmId");
              t.scene(2)->assignValue("bgmId", 1);
              probes->append([&t] { return t.scene(2)->getValue("bgmId").toInt(); });
              // A flow link and a portal's move setting keep music of their own, outside any
              // command list.
              t.flowLink(0).setField("preMoveBgmId", 1);
              probes->append([&t] { return t.flowLink(0).intField("preMoveBgmId"); });
              t.portal->moveSettingList[0].setField("postMoveBgmId", 1);
              probes->append([&t] { return t.portal->moveSettingList[0].intField("postMoveBgmId"); });
              // The way back follows the way there while the portal uses the first one's for both.
              t.portal->moveSettingList[1].setField("postMoveBgmId", 1);
              probes->append([&t] { return t.portal->moveSettingList[1].intField("postMoveBgmId"); });
          } },
        { "sound effect", ProjectData::DataTypeSe, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              t.plantCommands(probes, 25, { { "soundType", 0 }, { "seId", 1 } }, "seId");
              // A tile is a place of its own, found through its tileset and not through a scene or
              // an object.
              tile(t, 0).setField("playSeId", 1);
              probes->append(tileProbe(t, 0, "playSeId"));
              t.flowLink(0).setField("postMoveSeId", 1);
              probes->append([&t] { return t.flowLink(0).intField("postMoveSeId"); });
          } },
        { "voice", ProjectData::DataTypeVoice, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              t.plantCommands(probes, 25, { { "soundType", 1 }, { "voiceId", 1 } }, "voiceId");
          } },
        { "switch", ProjectData::DataTypeSwitch, 0, 2000, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *kept) {
              // Here swtch is false, so the command is set to a variable and the switch id is
              // dormant. The kept command below has the flag on and the same number, and differs
              // in the owner.
              t.plantCommands(probes, 31, { { "swtch", false }, { "switchObjectId", 0 }, { "switchId", 2000 } }, "switchId");
              // Object 2's own switch 2000 is another switch.
              t.plantCommands(kept, 31, { { "swtch", true }, { "switchObjectId", 2 }, { "switchId", 2000 } }, "switchId");
              // Part 5 of scene 1 is a camera in the sample. It is looked up again in the probe,
              // since the reference is good for planting only.
              SceneCameraData &camera = t.part(1, 5)->others.camera;
              camera.setField("switchObjectId", 0);
              camera.setField("switchId", 2000);
              probes->append([&t] { return t.part(1, 5)->others.camera.intField("switchId"); });
              // The probe reads the last condition, which works because a reset leaves the
              // condition in the list and changes its id alone.
              t.flowLink(0).switchVariableConditionList.append(switchCondition(0, 2000));
              probes->append([&t] { return t.flowLink(0).switchVariableConditionList.last().intField("switchId"); });
              // A lock on a group names the switch of every owner; one on object 2 only that object's.
              t.plantCommands(probes, 1, { { "objectType", 0 }, { "switchId", 2000 } }, "switchId");
              t.plantCommands(kept, 1, { { "objectType", 1 }, { "objectId", 2 }, { "switchId", 2000 } }, "switchId");
              // The other entry stands for variable 2000, which is a different item from switch
              // 2000.
              t.plantReset(probes, kept, true, 2000);
              // A physics part of the object's own.
              ScenePartData *blast = new ScenePartData();
              blast->setId(61);
              blast->partType = 1;
              // The type decides which of the part's physics settings is in use, so it has to
              // match the explosion fields set next.
              blast->physics.type = 6;
              blast->physics.explosion.setField("switchObjectId", 0);
              blast->physics.explosion.setField("switchId", 2000);
              t.plantLayoutPart(probes, blast,
                                [](const ScenePartData &part) { return part.physics.explosion.intField("switchId"); });
          } },
        { "variable", ProjectData::DataTypeVariable, 0, 2001, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *kept) {
              t.plantCommands(probes, 42, { { "timerVariableObjectId", 0 }, { "timerVariableId", 2001 } },
                              "timerVariableId");
              // The flag is on, so the variable id is the dormant one: the mirror image of the
              // command in the switch case.
              t.plantCommands(probes, 31, { { "swtch", true }, { "variableObjectId", 0 }, { "variableId", 2001 } },
                              "variableId");
              // Here the objectId is -1, so the command names no single object, and the project's
              // variable has to be found under it.
              t.plantCommands(probes, 1, { { "objectType", 1 }, { "objectId", -1 }, { "variableId", 2001 } },
                              "variableId");
              // The variable a show-text command shows.
              t.plantCommands(probes, 26, { { "textFlag", false }, { "variableObjectId", 0 }, { "variableId", 2001 } },
                              "variableId");
              // The flag is false this time: the variable entry goes and the switch entry with the
              // same number stays.
              t.plantReset(probes, kept, false, 2001);
          } },
        { "compared variable", ProjectData::DataTypeVariable, 0, 2000,
          [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // Variable 2000 is only what the conditions compare with, in each kind of link.
              ObjectData *walker = t.object(2);
              // The common action is added because its two links are places apart from the
              // object's own link list.
              ObjCommonActionSetting common;
              common.setField("id", 5);
              walker->commonActionSettingList.append(common);
              ObjActionLink group;
              group.setField("id", 40);
              group.ends[0] = { 1, 1, -1 };
              group.ends[1] = { 0, 1, -1 };
              // Appended after the link the object has in the sample, so that index 0 and last()
              // below are two different links.
              walker->actionLinkList.append(group);
              // Functions that find the link anew on each call. Pointers into the lists could
              // dangle once an edit makes a list reallocate.
              const QList<std::function<ObjActionLink &()>> links = {
                  [walker]() -> ObjActionLink & { return walker->actionLinkList[0]; },
                  [walker]() -> ObjActionLink & { return walker->commonActionSettingList.last().objActionLink; },
                  [walker]() -> ObjActionLink & { return walker->commonActionSettingList.last().objActionLink2; },
                  [walker]() -> ObjActionLink & { return walker->actionLinkList.last(); },
              };
              for (const auto &link : links) {
                  link().linkConditionList.append(comparingCondition(2000));
                  probes->append([link] {
                      return link().linkConditionList.last().payload()->intField(
                              ObjActionLinkConditionPayload::kCompareVariableId);
                  });
              }
              SwitchVariableCondition compared;
              compared.setField("swtch", false);
              compared.setField("variableObjectId", 0);
              // The condition tests variable 2001 against variable 2000. Deleting 2000 has to find
              // it in the second role, though the condition's main variable is another one.
              compared.setField("variableId", 2001);
              compared.setField("compareValueType", 1);
              compared.setField("comparedVariableObjectId", 0);
              compared.setField("comparedVariableId", 2000);
              t.flowLink(0).switchVariableConditionList.append(compared);
              probes->append([&t] { return t.flowLink(0).switchVariableConditionList.last().intField("comparedVariableId"); });
              // A flow link from a group.
              TransitionFlowLink fromGroup = t.flowLink(0);
              fromGroup.setField("id", 90);
              fromGroup.endType[0] = 1;
              fromGroup.switchVariableConditionList = { compared };
              t.project.transitionFlowData().flowLinkList.append(fromGroup);
              probes->append([&t] {
                  return t.project.transitionFlowData().flowLinkList.last().switchVariableConditionList.last()
                          .intField("comparedVariableId");
              });
              t.portal->moveSettingList[0].preMoveSwitchVariableConditionList.append(compared);
              probes->append([&t] {
                  return t.portal->moveSettingList[0].preMoveSwitchVariableConditionList.last().intField("comparedVariableId");
              });
          } },
        { "animation", ProjectData::DataTypeAnimation, 0, 2, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              // Nothing has to be planted for this probe: object 2 shows animation 2 in the
              // sample.
              probes->append([&t] { return t.object(2)->field("animationId").toInt(); });
              t.plantCommands(probes, 28, { { "effectId", 2 } }, "effectId");
              t.plantCommands(probes, 41, { { "particleId", 2 } }, "particleId");
              // A tile that shows the animation both as effect and as particle loses both.
              tile(t, 1).setField("showEffectId", 2);
              tile(t, 1).setField("showParticleId", 2);
              probes->append(tileProbe(t, 1, "showEffectId"));
              probes->append(tileProbe(t, 1, "showParticleId"));
          } },
        { "animation-only resource", ProjectData::DataTypeAnimOnly, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *kept) {
              AnimationData &animation = *t.project.collection<AnimationData>().getData(1);
              // The entry's flag is false, so its number 1 means the animation-only resource 1.
              // The sample's entry 1 with the flag on must keep its value.
              animation.resourceInfoList.append(resourceInfo(9, false, 1));
              probes->append([&t] { return resourceInfoValue(*t.project.collection<AnimationData>().getData(1), 9); });
              // The image entry with the same number shows image 1.
              kept->append([&t] { return resourceInfoValue(*t.project.collection<AnimationData>().getData(1), 1); });
          } },
        { "object", ProjectData::DataTypeObject, 0, 3, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              t.plantCommands(probes, 40, { { "objectId", 3 }, { "actionId", 1 } }, "objectId");
              t.project.playerCharacterData().addObjectId(1, 3);
              // Gives 3 and not the position in the list, because after the undo the test compares
              // the probe with the deleted id.
              probes->append([&t] { return t.project.playerCharacterData().objectIdList(1).contains(3) ? 3 : -1; });
          } },
        { "tileset", ProjectData::DataTypeTileset, 0, 1, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *) {
              SceneData *scene = t.scene(1);
              // The scene's list and the painted cell are separate places. A cell that kept the id
              // would show the next tileset that takes the number.
              scene->setTilesetIdList({ 1 });
              probes->append([scene] { return scene->tilesetIdList().contains(1) ? 1 : -1; });
              // A painted cell keeps nothing of the tileset.
              LayerData *layer = scene->layerList.at(0);
              layer->grid()[3].tilesetId = 1;
              probes->append([layer] { return layer->grid()[3].tilesetId; });
          } },
        { "scene", ProjectData::DataTypeScene, 0, 2, [](ReferenceCleanupTest &t, QList<Probe> *probes, QList<Probe> *kept) {
              // Screen 3 of the sample's flow shows scene 2, so it serves without planting.
              probes->append([&t] { return flowScreenValue(t.project, 3); });
              TransitionFlowScreen menu;
              menu.setField("id", 9);
              menu.setField("scene", false);
              // A menu screen numbered 2 next to scene 2. Only its scene flag tells them apart,
              // and it must not change.
              menu.setField("sceneMenuId", 2);
              t.project.transitionFlowData().flowScreenList.append(menu);
              kept->append([&t] { return flowScreenValue(t.project, 9); });
              for (int area : { 0, 1 }) {
                  t.portal->areaSettingList[area].setField("sceneId", 2);
                  // The area is captured by value, so each probe keeps its own index after the
                  // loop has moved on.
                  probes->append([&t, area] { return t.portal->areaSettingList[area].intField("sceneId"); });
              }
              t.project.setLoadingSceneId(2);
              probes->append([&t] { return t.project.getLoadingSceneId(); });
          } },
    };
    return list;
}

TEST_P(ReferenceCleanupTest, DeletingLeavesNothingNamingTheItemAndOneUndoBringsAllBack)
{
    const Case &c = GetParam();
    QList<Probe> probes;
    QList<Probe> kept;
    c.plant(*this, &probes, &kept);
    // Taken after planting, so the final comparison asks for the planted references too.
    const QByteArray before = savedJson();
    QList<int> keptValues;
    // qAsConst keeps the range-based loop from detaching the shared list.
    for (const Probe &probe : qAsConst(kept))
        keptValues.append(probe());
    // Without a reference to find, the checks below would pass without testing anything, so the
    // test stops here if planting had no effect.
    ASSERT_FALSE(ReferenceResetCommand::find(c.dataType, c.owner, c.id).isEmpty());

    // Runs the real deletion, not a single clean-up call, so the records that go together with the
    // item are covered as well.
    deleteItem(c.dataType, c.id, { { "objectId", c.owner } });
    for (int i = 0; i < probes.size(); i++)
        EXPECT_EQ(probes[i](), -1) << "place " << i;
    for (int i = 0; i < kept.size(); i++)
        EXPECT_EQ(kept[i](), keptValues[i]) << "kept place " << i;
    // A new item taking the freed id is named by nothing, nor listed as used anywhere.
    EXPECT_TRUE(ReferenceResetCommand::find(c.dataType, c.owner, c.id).isEmpty());
    const QList<ReferrerEntry> rows = ReferrerListModel::entriesOf(c.dataType, c.owner, c.id);
    EXPECT_TRUE(rows.isEmpty()) << rows.value(0).name.toStdString();

    undoRedo.undo();
    // A place that had -1 from the start would have passed the first check; reading the old id
    // here rules that out.
    for (int i = 0; i < probes.size(); i++)
        EXPECT_EQ(probes[i](), c.id) << "place " << i;
    // The step redoes and undoes again as a whole.
    ASSERT_TRUE(undoRedo.canRedo());
    // The redo has to find the references again in the state the undo restored. The second undo
    // then starts from that result, which catches a command that keeps stale data after its first
    // round.
    undoRedo.redo();
    for (int i = 0; i < probes.size(); i++)
        EXPECT_EQ(probes[i](), -1) << "place " << i << " after redo";
    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

// Makes one test per case. The list is built when the tests are registered.
INSTANTIATE_TEST_SUITE_P(EveryKind, ReferenceCleanupTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             // Test names may hold letters, digits and underscores only, so blanks
                             // and hyphens are removed: "animation-only resource" becomes
                             // "animationonlyresource". The names must stay unique after that.
                             QString name = info.param.name;
                             return name.remove(' ').remove('-').toStdString();
                         });

} // namespace referencecleanup

namespace referencecleanup {

// Plug-in 1 owns the kinds 1100 to 1199.
// A tileset deleted with its image has a deletion of its own, whose undo shows that tileset.
TEST_F(ReferenceCleanupTest, ATilesetDeletedWithItsImageLinksToItself)
{
    // Puts tileset 1 on image 5, so deleting the image removes the tileset as a second record
    // within the same step.
    project.collection<TilesetData>().getData(1)->assignProperty("imageId", 5);
    deleteItem(ProjectData::DataTypeImage, 5);
    ASSERT_FALSE(project.collection<TilesetData>().getData(1));
    UndoRedoDocument *former = UndoRedo::document();
    // The project's own undo document is set for the undo alone. It is put back before the first
    // assertion that can leave the test, so a failure does not pass it on to later tests.
    UndoRedo::setDocument(ProjectUndoDocument::instance());
    // Made after the deletion, so that only messages of the undo are counted.
    MessageCapture messages;
    undoRedo.undo();
    UndoRedo::setDocument(former);
    ASSERT_TRUE(project.collection<TilesetData>().getData(1));
    // In a raw string the backslashes are characters of the text. The captured line holds the link
    // with its quotes escaped, and this has to match it exactly.
    EXPECT_EQ(messages.count(R"({ \"refresh\": true, \"region\": 1, \"tilesetId\": 1 })"), 1);
}

TEST_F(ReferenceCleanupTest, APluginTakesItsCommandsAndConditionsAlongAndItsTilesetsBecomeNormal)
{
    // The kinds 1100 and 1199 are the two ends of the plug-in's range and 1200 is the first one
    // past it. With 30, a built-in kind, the expected rest is 30 and 1200.
    objectCommands() = { commandWith(1, 1100, {}), commandWith(2, 30, {}), commandWith(3, 1199, {}),
                         commandWith(4, 1200, {}) };
    ObjActionLinkCondition condition;
    condition.setField("id", 1);
    condition.setField("type", 1150);
    ObjActionLink &link = object(2)->actionLinkList[0];
    // Counted before the plug-in's condition is added, so the same number is expected once it is
    // removed.
    const int conditions = link.linkConditionList.size();
    link.linkConditionList.append(condition);
    TilesetData *tileset = project.collection<TilesetData>().getData(1);
    // The three plug-in values of the tileset are set together, since the clean-up has to reset
    // the type, the plug-in id and the parameter text.
    tileset->assignProperty("tilesetType", ProjectData::AutoTile);
    tileset->assignProperty("pluginId", 1);
    tileset->assignProperty("pluginParam", "{\"size\":2}");
    // The tiles the plug-in painted go from the scenes that list the tileset, and only there.
    scene(1)->setTilesetIdList({ 1 });
    // Scene 2 gets a painted cell of the tileset without listing it. It marks the limit of the
    // clean-up, which goes by the scenes' lists and not by the cells.
    scene(2)->setTilesetIdList({});
    LayerData *listed = scene(1)->layerList.at(0);
    listed->grid()[3].tilesetId = 1;
    LayerData *unlisted = scene(2)->layerList.at(0);
    unlisted->grid()[3].tilesetId = 1;
    const QByteArray before = savedJson();
    // Reads the kinds in list order, so the comparison after the undo also checks that the removed
    // commands return to their old positions.
    const auto kinds = [this] {
        QList<int> found;
        for (const ObjCommand &command : objectCommands())
            found.append(command.commandType());
        return found;
    };

    undoRedo.beginSequence("deletePlugin");
    // Called directly and not through a deletion of the plug-in, so the test sees the work of the
    // clean-up alone. The sequence makes its several edits one undo step.
    ReferrerListModel::removePluginReference(1);
    undoRedo.endSequence();
    EXPECT_EQ(kinds(), QList<int>({ 30, 1200 }));
    EXPECT_EQ(object(2)->actionLinkList[0].linkConditionList.size(), conditions);
    EXPECT_EQ(tileset->tilesetType(), ProjectData::NormalTile);
    EXPECT_EQ(tileset->pluginId(), -1);
    EXPECT_EQ(tileset->pluginParam(), QString());
    EXPECT_EQ(listed->grid()[3].tilesetId, -1);
    EXPECT_EQ(unlisted->grid()[3].tilesetId, 1) << "a scene that does not list the tileset";

    undoRedo.undo();
    EXPECT_EQ(kinds(), QList<int>({ 1100, 30, 1199, 1200 }));
    EXPECT_EQ(savedJson(), before);
}

} // namespace referencecleanup

namespace referencecleanup {

// Opening a project older than 0.5.3 takes the obsolete project variable 4 out of every place a
// deleted variable leaves.
TEST_F(ReferenceCleanupTest, TheObsoleteVariableLeavesEveryPlaceADeletedVariableLeaves)
{
    const int obsolete = 4;
    addTreeRecord(project.collection<VariableData>(), obsolete, "Obsolete");
    QList<Probe> probes;
    plantCommands(&probes, 42, { { "timerVariableObjectId", 0 }, { "timerVariableId", obsolete } }, "timerVariableId");
    plantCommands(&probes, 31, { { "swtch", false }, { "variableObjectId", 0 }, { "variableId", obsolete } },
                  "variableId");
    // Added to the object's list only, with no copy in the instance, which matters for the count
    // of places below.
    ObjCommand reset = commandWith(990, 32, {});
    reset.payload()->resetList = { { false, 0, obsolete } };
    objectCommands().append(reset);
    SwitchVariableCondition condition;
    condition.setField("swtch", false);
    condition.setField("variableObjectId", 0);
    condition.setField("variableId", obsolete);
    flowLink(0).switchVariableConditionList.append(condition);
    // A tile keeps its conditions as JSON objects, unlike the typed conditions of a flow link, so
    // the clean-up needs a separate way to reset them.
    tile(*this, 0).switchVariableConditionList.append(
            QJsonObject { { "swtch", false }, { "variableObjectId", 0 }, { "variableId", obsolete } });
    const int places = ReferrerListModel::entriesOf(ProjectData::DataTypeVariable, 0, obsolete).size();
    // Two planted commands in the object and in the instance make 4, and the reset list, the flow
    // condition and the tile condition bring it to 7. A place the search overlooks fails here,
    // before the load is tested.
    ASSERT_EQ(places, 7);
    // Called for its effect: the planted project is written to the folder, where its version is
    // changed next.
    savedJson();

    QJsonObject json = folder.readJson();
    // The version written by the save would not start the conversion. With 0.5.2 the next load
    // treats the file as an older project.
    json.insert("version", "0.5.2");
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    // The load removes both the variable itself and the places naming it. These checks read the
    // freshly loaded data, in which the fixture's portal pointer is no longer valid.
    EXPECT_FALSE(project.collection<VariableData>().getData(obsolete));
    const QList<ReferrerEntry> left = ReferrerListModel::entriesOf(ProjectData::DataTypeVariable, 0, obsolete);
    EXPECT_TRUE(left.isEmpty()) << left.size() << " places still name it, first " << (left.isEmpty() ? std::string()
                                                                                         : left[0].name.toStdString());
}

} // namespace referencecleanup

namespace referencecleanup {

// Plug-in 1 declares a parameter of the deleted kind (id 2) and a number parameter (id 3)
// for itself and for its command 1100, which the object and a placed instance's copy hold;
// a disabled plug-in 2 keeps what its command holds. Objects take the parameters along at
// the end of their own clean-up, as images do. The reset entry holds only "id" and "value".
TEST_F(ReferenceCleanupTest, ThePluginsIdParametersOfTheDeletedKindLoseTheItem)
{
    // The two kinds reach the parameters from different clean-ups, so the same check runs for
    // both.
    const struct {
        const char *type;
        int dataType;
        int id;
    } kinds[] = { { "ImageId", ProjectData::DataTypeImage, 5 }, { "ObjectId", ProjectData::DataTypeObject, 3 } };
    for (const auto &kind : kinds) {
        SCOPED_TRACE(kind.type);
        const QString parameters = QString(R"([{"id":2,"type":"%1"},{"id":3,"type":"Number"}])").arg(kind.type);
        // The parameter 2 appears twice and 3 once, with the same number. For image 5 the first
        // entry becomes id 2 with value -1 and loses its note, the Number parameter keeps 5, and
        // the second entry for 2 stays as it is, since one entry per parameter is reset.
        const QString values
                = QString(R"([{"id":2,"value":%1,"note":"kept"},{"id":3,"value":%1},{"id":2,"value":%1}])").arg(kind.id);
        for (int id : { 1, 2 }) {
            PluginData *plugin = project.collection<PluginData>().getData(id);
            // The first round adds the plug-ins; the second finds them and sets them up again for
            // the other kind.
            if (!plugin)
                plugin = addTreeRecord(project.collection<PluginData>(), id, "Weather");
            plugin->enabled = id == 1;
            // One arg() call fills in both %1, so the plug-in and its command 7 declare the same
            // parameters.
            plugin->setPluginInfo(QString(R"({"parameter":%1,"actionCommand":[{"id":7,"parameter":%1}]})").arg(parameters));
            plugin->paramValueJson = values;
        }
        // The lists are assigned and not appended to, so nothing of the first round is left in the
        // second.
        objectCommands() = { commandWith(1, 1100, { { "valueJson", values } }),
                             commandWith(2, 1200, { { "valueJson", values } }) };
        instanceCommands() = { commandWith(1, 1100, { { "valueJson", values } }) };
        const QByteArray before = savedJson();

        deleteItem(kind.dataType, kind.id);
        const QString cleared
                = QString(R"([{"id":2,"value":-1},{"id":3,"value":%1},{"id":2,"value":%1}])").arg(kind.id);
        // Compared as text: the order of the members and the missing note are part of what is
        // expected.
        EXPECT_EQ(objectCommands()[0].getValue("valueJson").toString(), cleared);
        EXPECT_EQ(objectCommands()[1].getValue("valueJson").toString(), values) << "the plug-in is switched off";
        EXPECT_EQ(instanceCommands()[0].getValue("valueJson").toString(), cleared);
        EXPECT_EQ(project.collection<PluginData>().getData(1)->paramValueJson, cleared);
        EXPECT_EQ(project.collection<PluginData>().getData(2)->paramValueJson, values);

        undoRedo.undo();
        EXPECT_EQ(objectCommands()[0].getValue("valueJson").toString(), values);
        // Also puts the project back for the next round, which starts from this state.
        EXPECT_EQ(savedJson(), before);
    }
}

} // namespace referencecleanup

namespace referencecleanup {

// Object 2 shows animation 2: losing it, the object lets go of its motions and of every
// connection point its commands hold, the placed instance's copies among them.
TEST_F(ReferenceCleanupTest, AnObjectLosingItsAnimationLetsGoOfItsMotionsAndConnectionPoints)
{
    // The test depends on this link in the sample, so it is checked before anything is planted.
    ASSERT_EQ(object(2)->field("animationId").toInt(), 2);
    QList<ObjCommand> &commands = object(2)->actionList[0].objCommandList;
    // Used as the key of the instance's map, which goes by action id and not by position.
    const int actionId = object(2)->actionList[0].id();
    commands.append(commandWith(950, 2, { { "objectId", 1 }, { "connectId", 4 } }));
    QList<ObjCommand> &copies = part(1, 2)->sceneObject.actionCommandListObject[actionId];
    // The copy has the same command id 950, so the checks can look in both lists with the same
    // call.
    copies.append(commandWith(950, 2, { { "objectId", 1 }, { "connectId", 4 } }));
    const QByteArray before = savedJson();

    deleteItem(ProjectData::DataTypeAnimation, 2);
    EXPECT_EQ(object(2)->field("animationId").toInt(), -1);
    // Motions belong to the animation, so with no animation left no action may keep a motion id.
    // All of the object's actions are checked, not just the one with the planted command.
    for (const ObjAction &action : object(2)->actionList)
        EXPECT_EQ(action.intField("animMotionId"), -1) << "action " << action.id();
    EXPECT_EQ(commandValue(object(2)->actionList[0].objCommandList, 950, "connectId"), -1);
    EXPECT_EQ(commandValue(part(1, 2)->sceneObject.actionCommandListObject[actionId], 950, "connectId"), -1);

    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

// A placed object whose object is gone, and a start point, which has none, are written to the
// log by each walk of the placed objects; the rest of the project is walked all the same.
TEST_F(ReferenceCleanupTest, APlacedObjectOfAMissingObjectIsReportedAndTheWalkGoesOn)
{
    objectCommands().append(commandWith(970, 26, { { "textId", 1 } }));
    // There is no object 77, so the instance of object 1 becomes one without an object.
    part(1, 1)->sceneObject.setField("objectId", 77);
    auto *startPoint = new ScenePartData();
    startPoint->setId(90);
    startPoint->partType = Gui::PartTypeObject;
    // The start point holds a reserved object id that no record has. The log shows it as 99999999,
    // which the checks below search for.
    startPoint->sceneObject.setField("objectId", Gui::StartPointObjectId);
    scene(1)->scenePartList.items.append(startPoint);
    MessageCapture messages;
    // Five clean-ups run in one step. Each walks the placed objects by itself and so has to report
    // both parts under its own name.
    undoRedo.beginSequence("deleteText");
    ReferrerListModel::removeTextReference(1);
    ReferrerListModel::removeVoiceReference(1);
    ReferrerListModel::removeSwitchReference(0, 2000);
    ReferrerListModel::removeVariableReference(0, 2001);
    ReferrerListModel::reassignVariableReference(0, 2002, 2003);
    undoRedo.endSequence();
    // The command of object 1 is reset although the scene holds parts without an object, so the
    // walk was not cut short.
    EXPECT_EQ(commandValue(objectCommands(), 970, "textId"), -1);
    for (const char *function : { "removeTextReference", "removeVoiceReference", "removeSwitchReference",
                                  "removeVariableReference", "reassignVariableReference" }) {
        // The filters narrow the captured lines step by step: first to the function, then to the
        // message, and below to the missing id. Exactly one line per id must be left.
        const QStringList lines =
                messages.warnings().filter(QString("ReferrerListModel::") + function).filter("objectData not found");
        EXPECT_EQ(lines.filter("not found 77").size(), 1) << function;
        EXPECT_EQ(lines.filter("not found 99999999").size(), 1) << function << ": the start point";
    }
}

// Both animation clean-ups look at every placed object, so an instance whose object is gone is
// written to the log under each of them.
TEST_F(ReferenceCleanupTest, TheAnimationCleanUpsReportAPlacedObjectOfAMissingObject)
{
    part(1, 1)->sceneObject.setField("objectId", 77);
    MessageCapture messages;
    undoRedo.beginSequence("deleteAnimation");
    ReferrerListModel::removeAnimationReference(2);
    ReferrerListModel::removeAnimationConnectionPointReference(2, 4);
    undoRedo.endSequence();
    for (const char *function : { "removeAnimationReference", "removeAnimationConnectionPointReference" }) {
        // The blank after the name makes the filter match the complete function name as it stands
        // in the log line.
        const QStringList lines = messages.warnings().filter(QString("ReferrerListModel::") + function + " ");
        EXPECT_EQ(lines.filter("objectData not found 77").size(), 1) << function << "\n"
                                                                      << messages.warningText().toStdString();
    }
}

// A deleted fire bullet setting is fired by no command, not even a placed instance's copy:
// the next new setting would take its id.
TEST_F(ReferenceCleanupTest, ABulletSettingLeavesTheInstancesCommandCopiesToo)
{
    ObjectData *hero = heroFiringBullet3();
    const QByteArray before = savedJson();

    undoRedo.beginSequence("deleteFireBullet");
    // Takes the position of the setting and not its id 3. The setting was appended last, so it is
    // at the end of the list.
    hero->deleteFireBullet(hero->fireBulletSettingList.size() - 1);
    undoRedo.endSequence();
    // Both copies have to read -1. A copy that kept 3 would fire whatever setting gets that number
    // next.
    EXPECT_EQ(commandValue(objectCommands(), 960, "bulletId"), -1);
    EXPECT_EQ(commandValue(instanceCommands(), 960, "bulletId"), -1);

    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

// The bullet's resets go out instances first, then the object's common actions, actions and
// disappear setting; a placed part of another object that is gone is not this clean-up's concern.
TEST_F(ReferenceCleanupTest, BulletResetsFollowTheWalkOrderAndIgnoreOtherObjectsParts)
{
    ObjectData *hero = heroFiringBullet3();
    // The commands 960, 961 and 962 put the bullet into an action, the disappear setting and a
    // common action, so together with the instance there are four places with a fixed order.
    hero->disappearSetting.objCommandList.append(commandWith(961, 9, { { "bulletId", 3 } }));
    ObjCommonActionSetting common;
    common.setField("id", 77);
    common.objAction.objCommandList.append(commandWith(962, 9, { { "bulletId", 3 } }));
    hero->commonActionSettingList.append(common);
    auto *lost = new ScenePartData();
    lost->setId(91);
    lost->partType = Gui::PartTypeObject;
    // This part names the missing object 77, as in the tests above, but here no warning may come:
    // the clean-up of object 1 has no business with parts of other objects.
    lost->sceneObject.setField("objectId", 77);
    scene(1)->scenePartList.items.append(lost);

    MessageCapture messages;
    // The count before the clean-up is also the index of the step it adds, which is how that step
    // is read below.
    const int steps = undoRedo.undoStack()->count();
    undoRedo.beginSequence("deleteFireBullet");
    ReferrerListModel::removeObjectBulletReference(1, 3);
    undoRedo.endSequence();
    ASSERT_EQ(undoRedo.undoStack()->count(), steps + 1);
    const QStringList edits = editTexts(undoRedo.undoStack()->command(steps));
    QList<int> areas;
    const QRegularExpression area("subRegion:(\\d+)");
    // Each edit text carries the area it belongs to. Taking out just this number leaves the order
    // of the walk as a short list.
    for (const QString &text : edits)
        areas.append(area.match(text).captured(1).toInt());
    // The first area is that of the placed instance, which holds its commands inside a scene part.
    // The object's own areas follow.
    EXPECT_EQ(areas, QList<int>({ Gui::SubRegionObject, Gui::SubRegionCommonAction, Gui::SubRegionActionProgram,
                                  Gui::SubRegionDisappear }));
    EXPECT_FALSE(messages.hasWarning("objectData not found 77")) << messages.warningText().toStdString();
}

} // namespace referencecleanup

namespace referencecleanup {

// The object's edit finds the id field a clean-up names in the commands of an action, of the
// disappear setting and of a common action, and in the image of a layout part.
TEST_F(ReferenceCleanupTest, TheObjectEditReplacesReferencesInEveryCommandListAndLayoutPart)
{
    ObjectData *hero = object(1);
    // The id is read from the sample and used in the key of the action row, so the row does not
    // depend on its value.
    const int actionId = hero->actionList[0].id();
    objectCommands().append(commandWith(970, 30, { { "imageId", 5 } }));
    hero->disappearSetting.objCommandList.append(commandWith(971, 30, { { "imageId", 5 } }));
    ObjCommonActionSetting common;
    common.setField("id", 77);
    common.objAction.objCommandList.append(commandWith(972, 30, { { "imageId", 5 } }));
    hero->commonActionSettingList.append(common);
    const QJsonObject disk { { "id", 60 }, { "name", "disk" }, { "partType", 1 }, { "layerIndex", 0 }, { "type", 0 },
                             { "folder", false },
                             { "disk", QJsonObject { { "imageId", 5 }, { "nonCollisionGroup", QJsonArray() } } } };
    std::unique_ptr<TreeItem<ScenePartData>> node(
            TreeItem<ScenePartData>::createFromJson(JsonWrapper(disk), &hero->physicsPartList.items));
    ASSERT_TRUE(node);
    hero->physicsPartList.root.addChild(*node);
    // Shows that the part can be found by its id and carries image 5 before an edit is tried on
    // it. Without this a row could fail for a reason that has nothing to do with the edit.
    ASSERT_EQ(hero->physicsPartList.getData(60)->physics.fieldValue("imageId").toInt(), 5);

    const struct {
        const char *place;
        // The address of the reference: the area of the object plus the ids that lead to the
        // command or part in it. Each area needs its own keys.
        QVariantMap keys;
        std::function<int()> read;
    } rows[] = {
        { "action", { { "subRegion", 12 }, { "actionId", actionId }, { "commandId", 970 } },
          [&] { return commandValue(objectCommands(), 970, "imageId"); } },
        { "disappear", { { "subRegion", 16 }, { "commandId", 971 } },
          [&] { return commandValue(hero->disappearSetting.objCommandList, 971, "imageId"); } },
        { "common action", { { "subRegion", 23 }, { "commonActionId", 77 }, { "index", 1 }, { "commandId", 972 } },
          [&] { return commandValue(hero->getCommonActionSetting(77)->objAction.objCommandList, 972, "imageId"); } },
        { "layout part", { { "subRegion", 21 }, { "addPhysicsPart", true }, { "scenePartId", 60 } },
          [&] { return hero->physicsPartList.getData(60)->physics.fieldValue("imageId").toInt(); } },
    };
    for (const auto &row : rows) {
        // The target names the field to replace and the remaining keys say where it is. This is
        // the form a clean-up uses for its edits, here built by hand.
        PropertyHash target("target", "imageId");
        target.insert("region", 3);
        target.insert("objectId", 1);
        for (auto it = row.keys.cbegin(); it != row.keys.cend(); ++it)
            target.insert(it.key(), it.value());
        // Registered outside a sequence, so each edit is a step of its own and a single undo has
        // to restore 5.
        undoRedo.registerModifyCommand(target, 6, QString());
        EXPECT_EQ(row.read(), 6) << row.place;
        undoRedo.undo();
        EXPECT_EQ(row.read(), 5) << row.place << " after undo";
    }
}

} // namespace referencecleanup

namespace referencecleanup {

// A replacement's flags and target together name one field of a setting; a combination
// that names none changes nothing.
TEST_F(ReferenceCleanupTest, ASettingsFieldIsReplacedOnlyWhenItsFlagAndTargetAgree)
{
    // The connection points, switches and keys of the settings below hold the number 5. The
    // replacement writes 6, so 5 afterwards means that nothing was changed.
    ObjectData *hero = object(1);
    ObjConnectSetting connect;
    connect.setField("id", 1);
    connect.setField("connectionId", 5);
    hero->connectSettingList.append(connect);
    ObjViewportLightSetting light;
    light.setField("id", 1);
    light.setField("connectionId", 5);
    hero->viewportLightSettingList.append(light);
    ObjInvincibleSetting invincible;
    invincible.setField("id", 1);
    invincible.setField("objectSwitchId", 5);
    hero->invincibleSettingList.append(invincible);
    ObjDamagedSetting damaged;
    damaged.setField("id", 1);
    damaged.setField("objectSwitchId", 5);
    hero->damagedSettingList.append(damaged);
    // A reference into the object, read by the last two rows after their edit. It holds because
    // the edit changes the setting in place.
    ObjMoveDispDirectionSetting &keys = hero->moveDispDirectionSetting;
    keys.setField("upOperationKeyId", 5);
    keys.setField("leftOperationKeyId", 5);

    const struct {
        const char *place;
        const char *target;
        QVariantMap keys;
        std::function<int()> read;
        // Whether flag and target fit together. When false, the edit has to leave the field at 5.
        bool replaced;
    } rows[] = {
        { "connect point by its animation", "animationId", { { "subRegion", 19 }, { "connectSettingId", 1 }, { "connectionId", true } },
          [&] { return hero->getConnect(1)->intField("connectionId"); }, true },
        { "connect point by another target", "imageId", { { "subRegion", 19 }, { "connectSettingId", 1 }, { "connectionId", true } },
          [&] { return hero->getConnect(1)->intField("connectionId"); }, false },
        { "light point by its point", "connectionPointId", { { "subRegion", 22 }, { "viewportLightId", 1 }, { "connectionId", true } },
          [&] { return hero->getViewportLight(1)->intField("connectionId"); }, true },
        { "light point by another target", "seId", { { "subRegion", 22 }, { "viewportLightId", 1 }, { "connectionId", true } },
          [&] { return hero->getViewportLight(1)->intField("connectionId"); }, false },
        { "invincible switch", "switchId", { { "subRegion", 25 }, { "invincibleId", 1 }, { "thisObjectSwitch", true } },
          [&] { return hero->getInvincible(1)->intField("objectSwitchId"); }, true },
        { "invincible switch under the image flag", "switchId",
          { { "subRegion", 25 }, { "invincibleId", 1 }, { "thisObjectSwitch", true }, { "imageId", true } },
          [&] { return hero->getInvincible(1)->intField("objectSwitchId"); }, false },
        { "damaged switch under the sound flag", "switchId",
          { { "subRegion", 26 }, { "damagedId", 1 }, { "thisObjectSwitch", true }, { "seId", true } },
          [&] { return hero->getDamaged(1)->intField("objectSwitchId"); }, false },
        { "every flagged direction key: up", "keyId",
          { { "subRegion", 20 }, { "upOperationKeyId", true }, { "leftOperationKeyId", true } },
          [&] { return keys.intField("upOperationKeyId"); }, true },
        { "every flagged direction key: left", "keyId",
          { { "subRegion", 20 }, { "upOperationKeyId", true }, { "leftOperationKeyId", true } },
          [&] { return keys.intField("leftOperationKeyId"); }, true },
    };
    // The flags go in as true values next to the ids. For the connect setting, connectionId true
    // fits the target animationId and gives 6, while with imageId the same flag names no field and
    // leaves 5. An extra flag such as imageId beside thisObjectSwitch also breaks the match.
    for (const auto &row : rows) {
        PropertyHash target("target", row.target);
        target.insert("region", 3);
        target.insert("objectId", 1);
        for (auto it = row.keys.cbegin(); it != row.keys.cend(); ++it)
            target.insert(it.key(), it.value());
        undoRedo.registerModifyCommand(target, 6, QString());
        EXPECT_EQ(row.read(), row.replaced ? 6 : 5) << row.place;
        // An edit that changed nothing may have left no step, so undo is called only if there is
        // one. Clearing the stack afterwards also drops the redo, and the next row starts with
        // none.
        if (undoRedo.canUndo())
            undoRedo.undo();
        EXPECT_EQ(row.read(), 5) << row.place << " after undo";
        undoRedo.clear();
    }
}

// Deleting the start scene passes the start to the first scene of the list, never to a menu
// screen; a new scene starts a flow that has no start.
TEST_F(ReferenceCleanupTest, TheFlowsStartPassesToASceneAndANewSceneTakesAVacantStart)
{
    TransitionFlowData &flow = project.transitionFlowData();
    const int start = flow.getStartSceneId();
    ASSERT_GE(start, 0);
    // Picks the one of scenes 1 and 2 that is not the start, so the test works whichever the
    // sample starts with.
    const int other = start == 1 ? 2 : 1;
    // A menu screen first on the flow, which a start must pass over.
    TransitionFlowScreen menu;
    menu.setField("id", 40);
    menu.setField("scene", false);
    menu.setField("sceneMenuId", 3);
    // Put at the front, where a search for the first entry of the list would meet it before a
    // scene.
    flow.flowScreenList.prepend(menu);
    // The scenes are deleted and added through the list model, so the passing on of the start is
    // tested together with the steps around it.
    TreeListModel scenes;
    scenes.setDataType(ProjectData::DataTypeScene);
    const QByteArray before = savedJson();

    undoRedo.beginSequence("deleteScene");
    // The remaining scene takes the start, although the menu screen stands before it.
    scenes.deleteIdList({ start });
    undoRedo.endSequence();
    EXPECT_EQ(flow.getStartSceneId(), other);

    undoRedo.beginSequence("deleteScene");
    // Now the menu is all that is left besides the start, and it must not inherit it: the start
    // becomes -1.
    scenes.deleteIdList({ other });
    undoRedo.endSequence();
    EXPECT_EQ(flow.getStartSceneId(), -1) << "no scene is left";
    for (const TransitionFlowLink &link : flow.flowLinkList)
        EXPECT_FALSE(flow.isStartLink(link)) << "the start links to nothing, not to the menu";

    undoRedo.beginSequence("addScene");
    // The flow has no start at this point, so the new scene takes it. While a start exists this
    // path is not tested.
    const int added = scenes.addItem(scenes.getRootIndex(), "fresh");
    undoRedo.endSequence();
    EXPECT_EQ(flow.getStartSceneId(), added);

    // Three sequences were made, so three undos lead back to the beginning, including the first
    // start scene.
    for (int i = 0; i < 3; i++)
        undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

} // namespace referencecleanup

namespace referencecleanup {

// The portal moves from B to A as from A to B: the used-by lists show the way there alone.
TEST_F(ReferenceCleanupTest, APortalUsingItsWayThereForBothIsListedForTheWayThereAlone)
{
    // The fixture sets this flag. The test has no meaning without it, so it is checked first.
    ASSERT_TRUE(portal->reverseMoveSettingSame);
    SwitchVariableAssign assign;
    assign.setField("swtch", true);
    assign.setField("switchObjectId", 0);
    assign.setField("switchId", 2000);
    // Both directions get the same references. A listing that walked both would give two rows per
    // item, and the test asks for one.
    for (TransitionPortalMoveSetting &setting : portal->moveSettingList) {
        setting.preMoveSwitchVariableAssignList = { assign };
        setting.setField("preMoveSeId", 1);
    }
    for (int dataType : { ProjectData::DataTypeSwitch, ProjectData::DataTypeSe }) {
        // The sound effect planted above has the id 1 and the switch 2000, so the id follows from
        // the kind.
        const QList<ReferrerEntry> rows = ReferrerListModel::entriesOf(dataType, 0, dataType == ProjectData::DataTypeSe ? 1 : 2000);
        QStringList portalRows;
        for (const ReferrerEntry &row : rows) {
            // Other places in the sample may name the same item. The portal's name picks out its
            // own rows.
            if (row.name.contains("Door"))
                portalRows.append(row.name);
        }
        ASSERT_EQ(portalRows.size(), 1) << dataType;
        EXPECT_TRUE(portalRows[0].contains("A->B")) << portalRows[0].toStdString();
    }
}

} // namespace referencecleanup

namespace referencecleanup {

// The edits a deletion made, in order: the texts of the record edits of its step.
QStringList recordEdits(const UndoRedo &undoRedo)
{
    const QUndoStack *stack = undoRedo.undoStack();
    // The index of the stack points past the last step done, so the step just made is one before
    // it. For an index outside the stack command() gives null, which the loop below allows for.
    const QUndoCommand *step = stack->command(stack->index() - 1);
    QStringList texts;
    const auto add = [&texts](const QString &text) {
        // Keeps the edits of records and the combined resets and leaves out the other commands of
        // the step, so the tests can count exactly.
        if (text.startsWith("Modify") || text.startsWith("ReferenceResetCommand"))
            texts.append(text);
    };
    for (int i = 0; step && i < step->childCount(); i++) {
        // The child's own text comes before those merged into it, which keeps the list in the
        // order in which the edits were made.
        add(step->child(i)->text());
        // The step's later edits are kept in its first mergeable command.
        const auto *command = dynamic_cast<const UndoMergeableCommand *>(step->child(i));
        for (int merged = 0; command && merged < command->mergedCommandCount(); merged++)
            add(command->mergedCommand(merged)->text());
    }
    return texts;
}

// An effect setting that works with the object's own switch and with the project's switch of that id.
ObjEffectSetting effectSwitching(int switchId)
{
    ObjEffectSetting effect;
    effect.setField("id", 9);
    effect.setField("objectSwitchId", switchId);
    effect.setField("systemSwitchId", switchId);
    return effect;
}

// Every reference is reset by an edit of the record that holds it, named by the keys of its
// place, one per referring field of a variable; each edit's text must hold its fragment.
TEST_F(ReferenceCleanupTest, EachReferenceIsResetByAnEditOfItsRecordInWalkOrder)
{
    // One row is one project state: plant sets the references to number 3000, edits holds a
    // fragment per expected edit in order, and check reads the fields while the clean-up is still
    // in effect. The count of edits is compared as well, so an edit too many fails a row just like
    // a missing one.
    const struct {
        const char *name;
        bool swtch;
        int owner;
        std::function<void(ReferenceCleanupTest &t)> plant;
        QStringList edits;
        std::function<void(ReferenceCleanupTest &t)> check;
    } rows[] = {
        { "a condition naming the variable twice", false, 0,
          [](ReferenceCleanupTest &t) {
              // The helper names 3000 on the side compared with, and the next line puts it into
              // the main field too. One condition thus needs two edits, the main field first.
              ObjActionLinkCondition condition = comparingCondition(3000);
              condition.payload()->setField("variableId", 3000);
              t.object(2)->actionLinkList[0].linkConditionList.append(condition);
          },
          { "linkConditionId:70:variableId:true,", "linkConditionId:70:compareVariableId:true," },
          [](ReferenceCleanupTest &t) {
              const ObjActionLinkConditionPayload &payload = *t.object(2)->actionLinkList[0].linkConditionList.last().payload();
              EXPECT_EQ(payload.intField("variableId"), -1);
              EXPECT_EQ(payload.intField(ObjActionLinkConditionPayload::kCompareVariableId), -1);
              EXPECT_EQ(payload.intField(ObjActionLinkConditionPayload::kCompareVariableObjectId), 0) << "the owner stays";
          } },
        { "the places in a list of conditions", true, 0,
          [](ReferenceCleanupTest &t) {
              // Of the four conditions those at index 1 and 3 name switch 3000 of the project.
              // Index 0 has another id and index 2 another owner, so the ids end as 2000, -1,
              // 3000, -1.
              t.flowLink(0).switchVariableConditionList = { switchCondition(0, 2000), switchCondition(0, 3000),
                                                            switchCondition(2, 3000), switchCondition(0, 3000) };
          },
          { "switchVariableCondition:true,index:1,", "switchVariableCondition:true,index:3," },
          [](ReferenceCleanupTest &t) {
              QList<int> ids;
              for (const SwitchVariableCondition &condition : t.flowLink(0).switchVariableConditionList)
                  ids.append(condition.intField("switchId"));
              EXPECT_EQ(ids, QList<int>({ 2000, -1, 3000, -1 }));
          } },
        { "a reset list naming the switch twice", true, 0,
          [](ReferenceCleanupTest &t) {
              ObjCommand reset = commandWith(990, 32, {});
              // Both switch entries go in one edit, which writes the whole list again. Of three
              // entries the variable entry remains. An edit per entry would shift the positions of
              // those after it.
              reset.payload()->resetList = { { true, 0, 3000 }, { false, 0, 3000 }, { true, 0, 3000 } };
              t.objectCommands().append(reset);
          },
          { "target:applyJson:commandId:990:" },
          [](ReferenceCleanupTest &t) {
              const ObjCommand &reset = t.objectCommands().last();
              EXPECT_EQ(reset.payload()->resetList, QList<ObjCommandPayload::ResetEntry>({ { false, 0, 3000 } }));
          } },
        { "a setting keeping the object's own switch when the project's goes", true, 0,
          [](ReferenceCleanupTest &t) { t.object(1)->effectSettingList.append(effectSwitching(3000)); },
          { "subRegion:18:effectSettingId:9:systemSwitch:true," },
          [](ReferenceCleanupTest &t) {
              // The project's switch was deleted, so the system field is cleared, while the
              // object's own switch 3000 is another item and stays.
              EXPECT_EQ(t.object(1)->getEffect(9)->intField("systemSwitchId"), -1);
              EXPECT_EQ(t.object(1)->getEffect(9)->intField("objectSwitchId"), 3000);
          } },
        { "the object's own switch in its setting and its placed object's copy", true, 1,
          [](ReferenceCleanupTest &t) {
              t.object(1)->effectSettingList.append(effectSwitching(3000));
              // SelfObject stands for the object that runs the command. In the instance of object
              // 1 it means object 1, and so the switch of owner 1 is matched without the owner's
              // number being stored.
              const QVariantMap acting { { "swtch", true }, { "switchObjectId", Gui::SelfObject }, { "switchId", 3000 } };
              t.instanceCommands().append(commandWith(980, 31, acting));
              // Object 2's acting object is object 2.
              t.object(2)->actionList[0].objCommandList.append(commandWith(981, 31, acting));
          },
          { "subRegion:18:effectSettingId:9:thisObjectSwitch:true,",
            "subRegion:27,scenePartId:1,sceneObject:true,containerType:actionProgram,actionId:1,commandId:980," },
          [](ReferenceCleanupTest &t) {
              EXPECT_EQ(t.object(1)->getEffect(9)->intField("systemSwitchId"), 3000);
              EXPECT_EQ(commandValue(t.instanceCommands(), 980, "switchId"), -1);
              // The owner field still says the acting object; a reset clears the id alone.
              EXPECT_EQ(commandValue(t.instanceCommands(), 980, "switchObjectId"), Gui::SelfObject);
              EXPECT_EQ(commandValue(t.object(2)->actionList[0].objCommandList, 981, "switchId"), 3000);
          } },
        { "a link condition's acting object", true, 2,
          [](ReferenceCleanupTest &t) {
              ObjActionLinkCondition condition;
              condition.setField("id", 71);
              condition.setField("type", 17);
              // The same condition goes into object 2 and into a common action of object 1. With
              // owner 2 only the first one matches, because the acting object depends on where the
              // condition is held.
              condition.payload()->setField("swtch", true);
              condition.payload()->setField("switchObjectId", Gui::SelfObject);
              condition.payload()->setField("switchId", 3000);
              t.object(2)->actionLinkList[0].linkConditionList.append(condition);
              // Object 1's acting object is object 1.
              ObjCommonActionSetting common;
              common.setField("id", 77);
              common.objActionLink.linkConditionList.append(condition);
              t.object(1)->commonActionSettingList.append(common);
          },
          { "subRegion:12:linkId:1:linkConditionId:71, -1)" },
          [](ReferenceCleanupTest &t) {
              EXPECT_EQ(t.object(2)->actionLinkList[0].linkConditionList.last().payload()->intField("switchId"), -1);
              EXPECT_EQ(t.object(1)->getCommonActionSetting(77)->objActionLink.linkConditionList[0].payload()->intField("switchId"),
                        3000);
          } },
        { "a physics part of the object's own and the placed object's copy of it", true, 1,
          [](ReferenceCleanupTest &t) {
              ScenePartData *axis = new ScenePartData();
              axis->setId(63);
              axis->partType = 1;
              axis->physics.type = Gui::PhysicsTypeAxis;
              // The part names its switch through the acting object as well, so the owner has to
              // be worked out from the object whose layout it is in.
              axis->physics.axis.setField("brakeSwitchObjectId", Gui::SelfObject);
              axis->physics.axis.setField("brakeSwitchId", 3000);
              // plantLayoutPart is used for the part and its copy. Its probes are dropped here, as
              // the row's check reads the places itself.
              QList<Probe> probes;
              t.plantLayoutPart(&probes, axis, [](const ScenePartData &part) {
                  return part.physics.axis.intField("brakeSwitchId");
              });
          },
          { "ModifySceneObjectDataCommand(1, 1: target:clearPhysicsPartHash",
            "subRegion:21:addPhysicsPart:true:scenePartId:63:axis:true:brakeSwitch:true," },
          [](ReferenceCleanupTest &t) {
              // The object's part is changed in place, while the instance's copies are cleared by
              // an edit of their own, which comes first in the list.
              EXPECT_EQ(t.object(1)->physicsPartList.getData(63)->physics.axis.intField("brakeSwitchId"), -1);
              EXPECT_TRUE(t.part(1, 1)->sceneObject.physicsPartList.isEmpty()) << "made again from the layout";
          } },
        { "a scene's physics part and course", true, 0,
          [](ReferenceCleanupTest &t) {
              ScenePartData *force = new ScenePartData();
              force->setId(64);
              force->partType = Gui::PartTypePhysics;
              force->physics.type = Gui::PhysicsTypeForce;
              // The owner is 0 in this part, and it remains 0 after the reset.
              force->physics.force.setField("repulsiveForceSwitchObjectId", 0);
              force->physics.force.setField("repulsiveForceSwitchId", 3000);
              t.scene(2)->scenePartList.items.append(force);
              ScenePartData *course = new ScenePartData();
              course->setId(65);
              course->partType = Gui::PartTypeOthers;
              course->others.othersType = Gui::OthersTypeLineCourse;
              SwitchVariableAssign assign;
              assign.setField("swtch", true);
              assign.setField("switchObjectId", 0);
              assign.setField("switchId", 3000);
              SceneCourseData::CoursePointData first;
              SceneCourseData::CoursePointData second;
              // The assignment is the second one of the second point, with an empty one before it.
              // Both indexes in the expected text are therefore 1, and a mix-up with 0 would be
              // noticed.
              second.switchVariableAssignList = { SwitchVariableAssign(), assign };
              course->others.course.pointList = { first, second };
              t.scene(2)->scenePartList.items.append(course);
          },
          { "subRegion:21,scenePhysics:true,scenePartId:64,force:true,repulsiveForceSwitch:true,",
            "subRegion:28,switchVariableAssign:true,scenePartId:65,pointIndex:1,assignIndex:1," },
          [](ReferenceCleanupTest &t) {
              EXPECT_EQ(t.part(2, 64)->physics.force.intField("repulsiveForceSwitchId"), -1);
              EXPECT_EQ(t.part(2, 64)->physics.force.intField("repulsiveForceSwitchObjectId"), 0);
              EXPECT_EQ(t.part(2, 65)->others.course.pointList[1].switchVariableAssignList[1].intField("switchId"), -1);
          } },
        { "a display, a tile and a portal's way back", false, 0,
          [](ReferenceCleanupTest &t) {
              ObjAdditionalDisplay display;
              // The id 4 returns in the expected text as additionalDisplayId:4. A display has a
              // single variable field, so its edit names no field.
              display.setField("id", 4);
              display.setField("variableObjectId", 0);
              display.setField("variableId", 3000);
              t.object(2)->additionalDisplayList.append(display);
              // The tile compares variable 2000 with 3000, so the edit has to name the second
              // field and must not touch the first.
              tile(t, 0).switchVariableConditionList.append(
                      QJsonObject { { "swtch", false }, { "variableObjectId", 0 }, { "variableId", 2000 },
                                    { "comparedVariableObjectId", 0 }, { "comparedVariableId", 3000 } });
              // The portal uses its way there for both ways: the way back follows the edit.
              SwitchVariableAssign assign;
              assign.setField("swtch", false);
              assign.setField("variableObjectId", 0);
              assign.setField("variableId", 3000);
              // The project was loaded again for this row, which removed the portal of the
              // fixture, so a new one is added here.
              TransitionPortalData *door = addTreeRecord(t.project.collection<TransitionPortalData>(), 1, "Door");
              door->reverseMoveSettingSame = true;
              // Both directions hold the assignment, yet one edit with moveSettingIndex 0 is
              // expected. The check then finds both at -1, as the second follows the first.
              for (TransitionPortalMoveSetting &setting : door->moveSettingList)
                  setting.postMoveSwitchVariableAssignList = { assign };
          },
          { "subRegion:15:additionalDisplayId:4, -1)",
            "tileX:0,tileY:0,switchVariableCondition:true,index:0,comparedVariableId:true,",
            "moveSettingIndex:0,postMoveSwitchVariableAssign:true,index:0,variableId:true," },
          [](ReferenceCleanupTest &t) {
              EXPECT_EQ(t.object(2)->additionalDisplayList.last().intField("variableId"), -1);
              EXPECT_EQ(tile(t, 0).switchVariableConditionList.last().value("comparedVariableId").toInt(), -1);
              for (const TransitionPortalMoveSetting &setting : t.project.collection<TransitionPortalData>().getData(1)->moveSettingList)
                  EXPECT_EQ(setting.postMoveSwitchVariableAssignList[0].intField("variableId"), -1);
          } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from a fresh copy of the sample and an empty undo stack, so neither
        // planted data nor steps of the row before are left.
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        undoRedo.clear();
        row.plant(*this);
        const QByteArray before = savedJson();

        // Switch or variable 3000 of the owner goes.
        undoRedo.beginSequence(row.swtch ? "deleteSwitch" : "deleteVariable");
        // Calls the clean-up itself and deletes no record. Switch or variable 3000 need not exist
        // for that; the references are matched by number and owner.
        if (row.swtch)
            ReferrerListModel::removeSwitchReference(row.owner, 3000);
        else
            ReferrerListModel::removeVariableReference(row.owner, 3000);
        undoRedo.endSequence();
        const QStringList edits = recordEdits(undoRedo);
        // Compared with ASSERT because the loop below reads both lists by the same index.
        ASSERT_EQ(edits.size(), row.edits.size()) << edits.join('\n').toStdString();
        for (int i = 0; i < edits.size(); i++)
            EXPECT_TRUE(edits[i].contains(row.edits[i])) << edits[i].toStdString();
        row.check(*this);

        undoRedo.undo();
        EXPECT_EQ(savedJson(), before) << "one undo brings every reference back";
    }
}

} // namespace referencecleanup

namespace referencecleanup {

// A switch renamed to the name an object's switch has takes that id: each place naming it follows
// by an edit of its own record after the rename, a reset list in one edit that keeps its other
// entries, and one undo takes the rename and the edits back.
TEST_F(ReferenceCleanupTest, ARenamedSwitchsPlacesFollowItsNewIdByAnEditEach)
{
    const auto addSwitch = [this](int owner, int id, const QString &name) {
        // The null pointer is there for its type alone: it selects the overload that returns the
        // switch tree of the owner.
        addTreeRecord(*project.treeData(static_cast<SwitchData *>(nullptr), owner), id, name);
        // The name is registered with its id besides the record, which is what lets a rename find
        // that another switch has the same name.
        project.switchSupport().registerNameId(name, id);
    };
    addSwitch(0, 3000, "Lamp");
    // This switch belongs to object 1. The project's switch 3000 takes its name below and with it
    // the id 3001.
    addSwitch(1, 3001, "Beacon");
    ObjCommand reset = commandWith(990, 32, {});
    // Only the first entry is the project's switch. The second is a variable and the third belongs
    // to object 1, and both keep 3000.
    reset.payload()->resetList = { { true, 0, 3000 }, { false, 0, 3000 }, { true, 1, 3000 } };
    objectCommands().append(reset);
    flowLink(0).switchVariableConditionList = { switchCondition(0, 3000), switchCondition(1, 3000) };
    const QByteArray before = savedJson();

    undoRedo.beginSequence("switchName");
    // Returns the id the switch has after the rename, which is that of the name's earlier holder
    // and not the one passed in.
    EXPECT_EQ(project.setSwitchName(0, 3000, "Beacon"), 3001);
    undoRedo.endSequence();
    const QStringList edits = recordEdits(undoRedo);
    ASSERT_EQ(edits.size(), 3) << edits.join('\n').toStdString();
    // The rename comes first and the places follow: the reset list in one edit, then the flow
    // condition at index 0. Three edits in total, since the condition of owner 1 is not touched.
    EXPECT_TRUE(edits[0].startsWith("ModifySwitchDataCommand")) << edits[0].toStdString();
    EXPECT_TRUE(edits[1].contains("target:applyJson:commandId:990:")) << edits[1].toStdString();
    EXPECT_TRUE(edits[2].contains("switchVariableCondition:true,index:0,")) << edits[2].toStdString();
    EXPECT_EQ(objectCommands().last().payload()->resetList,
              QList<ObjCommandPayload::ResetEntry>({ { true, 0, 3001 }, { false, 0, 3000 }, { true, 1, 3000 } }));
    EXPECT_EQ(flowLink(0).switchVariableConditionList[0].intField("switchId"), 3001);
    EXPECT_EQ(flowLink(0).switchVariableConditionList[1].intField("switchId"), 3000) << "the object's own stays";
    // Nothing names the old number any more, so a new switch could take it.
    EXPECT_TRUE(ReferenceResetCommand::find(ProjectData::DataTypeSwitch, 0, 3000).isEmpty());

    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

// A scene deleted: each portal area in it lets go of it by an edit of the portal, area 0
// first, and nothing is reset in one step of its own.
TEST_F(ReferenceCleanupTest, APortalWithBothAreasInADeletedSceneGetsAnEditPerArea)
{
    for (int area : { 0, 1 })
        portal->areaSettingList[area].setField("sceneId", 2);
    // Saved with both areas in the scene, so the undo has to restore both and not just the last
    // one edited.
    const QByteArray before = savedJson();

    undoRedo.beginSequence("deleteScene");
    ReferrerListModel::removeSceneReference(2);
    undoRedo.endSequence();
    const QStringList edits = recordEdits(undoRedo);
    QStringList areaEdits;
    for (const QString &edit : edits) {
        EXPECT_FALSE(edit.startsWith("ReferenceResetCommand")) << edit.toStdString();
        // The clean-up also resets other places in the sample that name the scene. Only the edits
        // of the portal's areas are counted.
        if (edit.contains("areaSettingList"))
            areaEdits.append(edit);
    }
    ASSERT_EQ(areaEdits.size(), 2) << edits.join('\n').toStdString();
    EXPECT_TRUE(areaEdits[0].contains("index:0,")) << areaEdits[0].toStdString();
    EXPECT_TRUE(areaEdits[1].contains("index:1,")) << areaEdits[1].toStdString();
    for (int area : { 0, 1 })
        EXPECT_EQ(portal->areaSettingList[area].intField("sceneId"), -1);

    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

} // namespace referencecleanup

namespace referencecleanup {

// showText is off, so the display is set to something else and the text id is dormant. The
// clean-up must reset it regardless.
ObjAdditionalDisplay displayOf(int textId)
{
    ObjAdditionalDisplay display;
    display.setField("id", 4);
    display.setField("showText", false);
    display.setField("textId", textId);
    return display;
}

// A text or a voice deleted: each place that names it gets an edit of its own, in the order of
// objects (common actions, actions, disappear setting, displays) and then placed objects, after
// the animations for a voice; whatever the command or frame is set to use, and nothing of
// another kind that holds the same number.
TEST_F(ReferenceCleanupTest, ATextOrAVoiceIsResetByAnEditPerPlaceInWalkOrder)
{
    const struct {
        const char *name;
        // The second argument plants one command in object 1 and in its placed instance. The row
        // decides what to plant, and the loop below decides where the probes are collected.
        std::function<void(ReferenceCleanupTest &t, const std::function<void(int type, const QVariantMap &values, const QString &key)> &plant)> plant;
        std::function<void()> remove;
        QStringList edits;
    } rows[] = {
        { "text",
          [](ReferenceCleanupTest &t, const auto &plant) {
              // The common action is added here but its edit is the first one expected, since the
              // order is that of the walk and not that of planting.
              ObjCommonActionSetting common;
              common.setField("id", 77);
              common.objAction.objCommandList.append(commandWith(972, 27, { { "textId", 3000 } }));
              t.object(1)->commonActionSettingList.append(common);
              plant(26, { { "textId", 3000 }, { "textFlag", true } }, "textId");
              t.object(1)->disappearSetting.objCommandList.append(commandWith(971, 26, { { "textId", 3000 } }));
              t.object(1)->additionalDisplayList.append(displayOf(3000));
              // An image with the number 3000. It is the second planted command, so it gets the id
              // 901 and is read through probe 2.
              plant(30, { { "imageId", 3000 } }, "imageId");
          },
          [] { ReferrerListModel::removeTextReference(3000); },
          { "subRegion:23:commonActionId:77:index:1:commandId:972:textId:true,",
            "subRegion:12:actionId:1:commandId:900:textId:true,", "subRegion:16:commandId:971, -1)",
            "subRegion:15:additionalDisplayId:4:textId:true,",
            "sceneObject:true,containerType:actionProgram,actionId:1,commandId:900, -1)" } },
        { "voice",
          [](ReferenceCleanupTest &t, const auto &plant) {
              AnimationData &walker = *t.project.collection<AnimationData>().getData(2);
              // Motion 1 of animation 2, in its second direction. The expected text names that
              // direction by its id 2, not by the index 1 used here.
              walker.motionList[0].directionList[1].frameList[0].setField("playVoiceId", 3000);
              AnimFrame own;
              own.setField("id", 50);
              // The frame is set to play no voice but holds the id, so it is one of the dormant
              // places.
              own.setField("playVoice", false);
              own.setField("playVoiceId", 3000);
              walker.frameList.append(own);
              // A particle layer is the third place for a voice in an animation, after the frames
              // of the motions and the animation's own frames.
              AnimParticle layer;
              layer.setField("id", 9);
              layer.setField("playVoiceId", 3000);
              walker.particleList.append(layer);
              // The first command holds the voice although its sound type is another one. The
              // second has the voice type but names 3000 as a sound effect, and keeps it.
              plant(25, { { "soundType", 0 }, { "voiceId", 3000 } }, "voiceId");
              plant(25, { { "soundType", 1 }, { "seId", 3000 } }, "seId");
          },
          [] { ReferrerListModel::removeVoiceReference(3000); },
          { "animationId:2,motionId:1,directionId:2,frameId:0,playVoiceId:true,",
            "animationId:2,frameId:50,playVoiceId:true,", "animationId:2,particleId:9,playVoiceId:true,",
            "subRegion:12:actionId:1:commandId:900, -1)",
            "sceneObject:true,containerType:actionProgram,actionId:1,commandId:900, -1)" } },
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        undoRedo.clear();
        QList<Probe> probes;
        // Passes the planting on to the fixture and collects the probes in this round's list.
        row.plant(*this, [&](int type, const QVariantMap &values, const QString &key) {
            plantCommands(&probes, type, values, key);
        });
        const QByteArray before = savedJson();

        undoRedo.beginSequence("deleteItem");
        row.remove();
        undoRedo.endSequence();
        const QStringList edits = recordEdits(undoRedo);
        ASSERT_EQ(edits.size(), row.edits.size()) << edits.join('\n').toStdString();
        // An animation edit names its target's keys in the hash's order: each piece is looked for.
        for (int i = 0; i < edits.size(); i++) {
            // The commas of an expected text separate pieces that are searched one by one, so
            // their order does not matter. Pieces joined with colons stay whole and must appear as
            // written.
            for (const QString &piece : QString(row.edits[i]).split(',', Qt::SkipEmptyParts))
                EXPECT_TRUE(edits[i].contains(piece)) << edits[i].toStdString() << " lacks " << piece.toStdString();
        }
        // Probe 0 is the object's copy of the first planted command, probe 2 that of the second.
        EXPECT_EQ(probes[0](), -1);
        EXPECT_EQ(probes[2](), 3000) << "a command of another kind";

        undoRedo.undo();
        EXPECT_EQ(savedJson(), before);
    }
}

} // namespace referencecleanup

namespace referencecleanup {

// The tileset clean-up takes the tileset out of the scenes' lists itself, each occurrence, as
// one undoable edit of each scene that lists it.
TEST_F(ReferenceCleanupTest, ATilesetLeavesEveryPlaceInTheScenesLists)
{
    // The tileset stands at both ends of the list with another one between. Removing a single
    // occurrence would leave a 1, and the undo has to put both back at their old positions.
    scene(1)->setTilesetIdList({ 1, 2, 1 });
    scene(2)->setTilesetIdList({ 2 });
    const QByteArray before = savedJson();

    undoRedo.beginSequence("deleteTileset");
    ReferrerListModel::removeTilesetReference(1);
    undoRedo.endSequence();
    // Scene 2 never listed tileset 1 and keeps its list.
    EXPECT_EQ(scene(1)->tilesetIdList(), QList<int>({ 2 }));
    EXPECT_EQ(scene(2)->tilesetIdList(), QList<int>({ 2 }));

    undoRedo.undo();
    EXPECT_EQ(scene(1)->tilesetIdList(), QList<int>({ 1, 2, 1 }));
    EXPECT_EQ(savedJson(), before);
}

} // namespace referencecleanup

namespace referencecleanup {

// A plug-in condition of the kind with the parameter values.
ObjActionLinkCondition pluginCondition(int id, int type, const QString &values)
{
    ObjActionLinkCondition condition;
    condition.setField("id", id);
    condition.setField("type", type);
    condition.payload()->setField("valueJson", values);
    return condition;
}

// Plug-in 1 (on) and 2 (off) declare parameter 2 of the deleted item's type and parameter 3 of
// another id type for themselves, their command and their condition; each place of object 2
// and a placed object's copy holds the id in both. Each value of the item's type is reset by
// one edit of its command, condition or plug-in, in walk order; a switch or variable is matched
// by its id alone, as a parameter stores no owner.
TEST_F(ReferenceCleanupTest, EachPluginParameterOfTheItemsTypeIsResetByAnEditInWalkOrder)
{
    // The functions in the rows use this without capturing it. That is allowed because it is a
    // constant whose value is known at compile time.
    const int id = 3000;
    const struct {
        const char *type;
        // The type of the second parameter. It holds the same number, so a clean-up that looked at
        // the value and not at the declared type would reset it too.
        const char *other;
        std::function<void()> remove;
    } rows[] = {
        { "SwitchId", "VariableId", [] { ReferrerListModel::removeSwitchReference(0, id); } },
        { "SwitchId", "VariableId", [] { ReferrerListModel::removeSwitchReference(2, id); } },
        { "VariableId", "SwitchId", [] { ReferrerListModel::removeVariableReference(0, id); } },
        { "TextId", "VoiceId", [] { ReferrerListModel::removeTextReference(id); } },
        { "VoiceId", "TextId", [] { ReferrerListModel::removeVoiceReference(id); } },
        { "TilesetId", "SceneId", [] { ReferrerListModel::removeTilesetReference(id); } },
    };
    // Parameter 2 and parameter 3 both hold 3000. After the clean-up the first is -1 and the
    // second still 3000, whichever types the row gives them.
    const QString values = QString(R"([{"id":2,"value":%1},{"id":3,"value":%1}])").arg(id);
    const QString cleared = QString(R"([{"id":2,"value":-1},{"id":3,"value":%1}])").arg(id);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.type);
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        undoRedo.clear();
        // This form of arg() takes both texts in one pass: %1 is the type of the deleted item and
        // %2 the other one.
        const QString parameters = QString(R"([{"id":2,"type":"%1"},{"id":3,"type":"%2"}])").arg(row.type, row.other);
        for (int pluginId : { 1, 2 }) {
            PluginData *plugin = addTreeRecord(project.collection<PluginData>(), pluginId, "Weather");
            plugin->enabled = pluginId == 1;
            // All three %1 get the same declarations, so the plug-in itself, its command 7 and its
            // condition 8 take the same parameters.
            plugin->setPluginInfo(QString(R"({"parameter":%1,"actionCommand":[{"id":7,"parameter":%1}],)"
                                          R"("linkCondition":[{"id":8,"parameter":%1}]})").arg(parameters));
            plugin->paramValueJson = values;
        }
        // The local name hides the fixture's function, hence the call through this. It refers to
        // the record of the project loaded for this row.
        ObjectData &object = *this->object(2);
        // Command 950 is of a kind of plug-in 1 and 960 of plug-in 2. The second must keep its
        // values, because that plug-in is switched off.
        object.actionList[0].objCommandList
                << commandWith(950, 1100, { { "valueJson", values } }) << commandWith(960, 1200, { { "valueJson", values } });
        // The condition of the plug-in that is off ends its list's clean-up.
        object.actionLinkList[0].linkConditionList << pluginCondition(81, 1100, values) << pluginCondition(85, 1200, values)
                                                   << pluginCondition(86, 1100, values);
        ObjCommonActionSetting common;
        common.setField("id", 77);
        common.objAction.objCommandList << commandWith(951, 1100, { { "valueJson", values } });
        common.objActionLink.linkConditionList << pluginCondition(82, 1100, values);
        // The common action has two links. This one is found in the edits as linkId 2 and the
        // other as linkId 0.
        common.objActionLink2.linkConditionList << pluginCondition(83, 1100, values);
        object.commonActionSettingList << common;
        object.disappearSetting.objCommandList << commandWith(952, 1100, { { "valueJson", values } });
        // Goes into the placed instance of object 1 alone. The object's own list does not have it,
        // so the instance's commands have to be walked for themselves.
        instanceCommands() << commandWith(953, 1100, { { "valueJson", values } });
        const QByteArray before = savedJson();

        undoRedo.beginSequence("delete");
        row.remove();
        undoRedo.endSequence();
        const QStringList edits = recordEdits(undoRedo);
        // The order is the actions' commands, the object's links, the common action with its
        // command and both links, the disappear setting, the placed instance and last the plug-in.
        // The ids 960, 85 and 86 do not appear, which makes eight edits.
        const QStringList expected { "commandId:950:actionId:1,", "linkId:1:linkConditionId:81,",
                                     "commandId:951:commonActionSetting:true:actionId:77,",
                                     "commonActionSettingId:77:linkId:0:linkConditionId:82,",
                                     "commonActionSettingId:77:linkId:2:linkConditionId:83,",
                                     "commandId:952:disappearSetting:true:actionId:-1,", "commandId:953,actionId:1,",
                                     "ModifyPluginDataCommand(1:" };
        ASSERT_EQ(edits.size(), expected.size()) << edits.join('\n').toStdString();
        for (int i = 0; i < edits.size(); i++) {
            EXPECT_TRUE(edits[i].contains(expected[i])) << edits[i].toStdString();
            // The edit's text also holds the new value, so this shows that it wrote the cleared
            // parameters and not just that it reached the place.
            EXPECT_TRUE(edits[i].contains(cleared)) << edits[i].toStdString();
        }
        const ObjCommonActionSetting &stored = *object.getCommonActionSetting(77);
        // Pairs of a place and the text it must hold now. Three conditions were appended to the
        // link, so the third from the end is 81, which is cleared, and the last is 86, which is
        // not reached and keeps its values.
        const QList<QPair<QString, QString>> places {
            { object.actionList[0].objCommandList.last().getValue("valueJson").toString(), values },
            { object.actionLinkList[0].linkConditionList[object.actionLinkList[0].linkConditionList.size() - 3]
                      .payload()->field("valueJson").toString(), cleared },
            { object.actionLinkList[0].linkConditionList.last().payload()->field("valueJson").toString(), values },
            { stored.objActionLink2.linkConditionList[0].payload()->field("valueJson").toString(), cleared },
            { object.disappearSetting.objCommandList.last().getValue("valueJson").toString(), cleared },
            { commandValueJson(instanceCommands(), 953), cleared },
            { project.collection<PluginData>().getData(1)->paramValueJson, cleared },
            { project.collection<PluginData>().getData(2)->paramValueJson, values },
        };
        for (int i = 0; i < places.size(); i++)
            EXPECT_EQ(places[i].first, places[i].second) << i;

        undoRedo.undo();
        EXPECT_EQ(savedJson(), before) << "one undo brings every value back";
    }
}

} // namespace referencecleanup
