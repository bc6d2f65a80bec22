/*
 * Checks that a transition portal which uses one move setting for both directions keeps its way
 * back in step with its way there. SetUp copies the Starter sample, plants references in move
 * setting 0, derives setting 1 from it and saves the result as the baseline. Each FollowCase then
 * makes one change, such as a deletion, a rename, a page edit or a repair at load, and returns the
 * value both settings must hold afterwards. The shared test saves, compares the two settings and,
 * where the change can be undone, expects one undo to give back the baseline byte for byte.
 */
#include "ProjectData.h"
#include "ProjectData/InputMappingData.h"
#include "ProjectData/ObjectData.h"
#include "ProjectData/TransitionPortalData.h"
#include "ProjectFolder.h"
#include "StarterSample.h"
#include "TransitionObjectActionFixture.h"
#include "TreeRecordFixture.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// SetUp creates the operation key with this id, so that plant() has a key to name and the "key"
// case one to remove.
constexpr int kKeyId = 1000;
constexpr int kCommonActionId = 7;

// Declared ahead because FollowCase takes the fixture by reference, while the fixture in turn
// derives from TestWithParam<FollowCase>.
class PortalReverseFollowTest;

// One change that reaches move setting 0 of the portal: what it does, answering the value the
// planted place must then hold, and that place in a move setting as saved.
struct FollowCase {
    // Also becomes the suffix of the test's name, with spaces turned into underscores.
    const char *name;
    std::function<int(PortalReverseFollowTest &t)> change;
    std::function<int(const QJsonObject &moveSetting)> place;
    // False for a change that comes from loading a file, which leaves no undo step to take back.
    bool undoable;
};

// googletest finds this overload through the namespace of FollowCase and shows the name in place
// of the raw bytes of the struct.
void PrintTo(const FollowCase &c, std::ostream *os)
{
    *os << c.name;
}

SwitchVariableAssign switchAssign(int switchId)
{
    SwitchVariableAssign assign;
    assign.setField("swtch", true);
    // Object id 0 stands for the project's own switches, the same 0 that deleteItem() and the
    // rename case pass.
    assign.setField("switchObjectId", 0);
    assign.setField("switchId", switchId);
    return assign;
}

// The Starter sample with a portal that moves from B to A as from A to B (a connected slide,
// mirrored on the way back), whose first move setting names one item of every kind a
// deletion clears.
class PortalReverseFollowTest : public ::testing::TestWithParam<FollowCase>
{
public:
    void SetUp() override
    {
        // Works on a copy, because the cases save and one of them overwrites the project file.
        folder.copyFrom(starterSampleFolder());
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        project.inputMappingData().operationKeyList = { OperationKey { kKeyId, "Dash" } };
        ObjCommonActionSetting common;
        common.setField("id", 1);
        // The common action has two ids: 1 for its setting and 7 for the action inside. The move
        // setting refers to it by the 7.
        common.objAction.setField("id", kCommonActionId);
        project.collection<ObjectData>().getData(2)->commonActionSettingList.append(common);

        TransitionPortalData *door = addTreeRecord(project.collection<TransitionPortalData>(), 1, "Door");
        door->reverseMoveSettingSame = true;
        plant(door->moveSettingList[0]);
        // The fields were written directly into setting 0, so setting 1 has to be derived once by
        // hand. From here on the changes themselves must keep the two alike.
        door->updateReverseMoveSetting();
        // Taken last so that it holds both settings complete; the undo check compares against it
        // and the load repair case builds its file from it.
        before = savedJson();
    }

    // Every id named here exists in the project, so a case can remove or renumber it and then look
    // for the trace in the saved setting.
    static void plant(TransitionPortalMoveSetting &setting)
    {
        // The one value that differs by direction: 9 on the way there is saved as 10 on the way
        // back.
        setting.setField("preMoveEffect", 9);
        setting.setField("postMoveBgmId", 1);
        setting.setField("preMovePlaySe", true);
        setting.setField("preMoveSeId", 1);
        setting.setField("preMoveKeyInput", true);
        setting.setField("preMoveOperationKeyId", kKeyId);
        setting.preMoveSwitchVariableAssignList = { switchAssign(2000) };
        SwitchVariableCondition condition;
        condition.setField("swtch", false);
        condition.setField("variableObjectId", 0);
        condition.setField("variableId", 2001);
        setting.preMoveSwitchVariableConditionList = { condition };
        // The cases rely on the positions: entry 0 belongs to object 3 and leaves with it, entry 1
        // holds the action that the "action" case removes, and entry 2 names common action 7.
        setting.postMoveObjectActionList = { transitionObjectAction(3, 1, -1), transitionObjectAction(2, 1, -1),
                                             transitionObjectAction(2, 2, kCommonActionId) };
    }

    // Goes through the file, so the comparison covers what a later load would read and not only
    // the records in memory.
    QByteArray savedJson()
    {
        EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
        return folder.read("data/project.json");
    }

    // Returns -1 because that is what a reference holds once its item is deleted. A case that
    // expects something else, such as a shorter list, returns its own value.
    int deleteItem(int dataType, int id)
    {
        // The deletion and all the references it clears have to land in this one sequence, since
        // the test undoes a single step.
        undoRedo.beginSequence("deleteItem");
        EXPECT_EQ(DeleteTreeItemCommand::Register(dataType, { id }, QString(), { { "objectId", 0 } }), QVariant(true));
        undoRedo.endSequence();
        return -1;
    }

    // Looks at the first portal only, which is the door added in SetUp.
    static QJsonArray moveSettings(const QByteArray &json)
    {
        const QJsonArray portals = QJsonDocument::fromJson(json).object().value("transitionPortalList").toArray();
        return portals.at(0).toObject().value("moveSettingList").toArray();
    }

    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    QByteArray before;
};

std::string compactText(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

// An index past the end gives an undefined value that toInt() turns into 0, so a lost entry cannot
// be mistaken for a reference cleared to -1.
int assignedSwitch(const QJsonObject &setting, int index)
{
    return setting.value("preMoveSwitchVariableAssignList").toArray().at(index).toObject().value("switchId").toInt();
}

int objectActionField(const QJsonObject &setting, int index, const char *key)
{
    return setting.value("postMoveObjectActionList").toArray().at(index).toObject().value(key).toInt();
}

const QList<FollowCase> &followCases()
{
    static const QList<FollowCase> list = {
        { "switch", [](PortalReverseFollowTest &t) { return t.deleteItem(ProjectData::DataTypeSwitch, 2000); },
          [](const QJsonObject &s) { return assignedSwitch(s, 0); }, true },
        { "variable", [](PortalReverseFollowTest &t) { return t.deleteItem(ProjectData::DataTypeVariable, 2001); },
          [](const QJsonObject &s) {
              return s.value("preMoveSwitchVariableConditionList").toArray().at(0).toObject().value("variableId").toInt();
          }, true },
        { "bgm", [](PortalReverseFollowTest &t) { return t.deleteItem(ProjectData::DataTypeBgm, 1); },
          [](const QJsonObject &s) { return s.value("postMoveBgmId").toInt(); }, true },
        { "sound effect", [](PortalReverseFollowTest &t) { return t.deleteItem(ProjectData::DataTypeSe, 1); },
          [](const QJsonObject &s) { return s.value("preMoveSeId").toInt(); }, true },
        { "key", [](PortalReverseFollowTest &t) {
              // No sequence is opened around this call, yet the test undoes it like the others, so
              // the removal has to form an undo step by itself. The same holds for
              // removeObjAction() below.
              t.project.inputMappingData().removeOperationKey(kKeyId);
              return -1;
          }, [](const QJsonObject &s) { return s.value("preMoveOperationKeyId").toInt(); }, true },
        // The entry that runs an action of object 3 goes with the object.
        { "object", [](PortalReverseFollowTest &t) {
              t.deleteItem(ProjectData::DataTypeObject, 3);
              // Of the three planted entries only the first belongs to object 3, which leaves the
              // two of object 2.
              return 2;
          }, [](const QJsonObject &s) { return s.value("postMoveObjectActionList").toArray().size(); }, true },
        { "action", [](PortalReverseFollowTest &t) {
              t.project.removeObjAction(2, 1, -1);
              return -1;
          }, [](const QJsonObject &s) { return objectActionField(s, 1, "actionId"); }, true },
        { "common action", [](PortalReverseFollowTest &t) {
              t.undoRedo.beginSequence("objectCommonActionListModel.deleteById");
              // The 0 is neither the setting's id 1 nor the action's id 7; the common action is
              // picked by its position.
              t.project.collection<ObjectData>().getData(2)->deleteCommonAction(0);
              t.undoRedo.endSequence();
              return -1;
          }, [](const QJsonObject &s) { return objectActionField(s, 2, "commonActionId"); }, true },
        // The A => B page adds an assignment while B => A is switched off.
        { "page edit", [](PortalReverseFollowTest &t) {
              t.undoRedo.beginSequence("insertPostMoveSwitchVariableAssign");
              // Inserts into move setting 0 at position 0. plant() leaves this list empty, so both
              // settings must end with exactly one entry.
              t.project.collection<TransitionPortalData>().getData(1)->insertMoveItem(
                      0, "postMoveSwitchVariableAssignList", 0, switchAssign(2000).toJson());
              t.undoRedo.endSequence();
              return 1;
          }, [](const QJsonObject &s) { return s.value("postMoveSwitchVariableAssignList").toArray().size(); }, true },
        // A rename that moves the switch to another id takes its references along.
        { "rename", [](PortalReverseFollowTest &t) {
              t.undoRedo.beginSequence("switchName");
              // The new id is not fixed in advance; the case only requires that it differs from
              // 2000 and then expects both settings to name it.
              const int id = t.project.setSwitchName(0, 2000, "Goal passed");
              t.undoRedo.endSequence();
              EXPECT_NE(id, 2000);
              return id;
          }, [](const QJsonObject &s) { return assignedSwitch(s, 0); }, true },
        // A second project switch of the name "Goal reached" (saved with both move settings naming
        // it) takes the first one's id when the project loads.
        { "load repair", [](PortalReverseFollowTest &t) {
              // Edits the saved text and not the live project, because the repair happens while a
              // file is loaded.
              QJsonObject document = QJsonDocument::fromJson(t.before).object();
              QJsonArray switches = document.value("switchList").toArray();
              // Appended after switch 2000, which makes 2000 the first of the name and so the id
              // that survives.
              switches.append(QJsonObject { { "folder", false }, { "id", 2003 }, { "initialValue", false },
                                            { "memo", "" }, { "name", "Goal reached" }, { "toBeSaved", true } });
              document.insert("switchList", switches);
              QJsonArray portals = document.value("transitionPortalList").toArray();
              QJsonObject portal = portals.at(0).toObject();
              QJsonArray settings = portal.value("moveSettingList").toArray();
              // Both settings name 2003 in the file, as a portal saved with the duplicate would,
              // so the repair has to reach each of them.
              for (int i : { 0, 1 }) {
                  QJsonObject setting = settings.at(i).toObject();
                  QJsonArray assigns = setting.value("preMoveSwitchVariableAssignList").toArray();
                  QJsonObject assign = assigns.at(0).toObject();
                  assign.insert("switchId", 2003);
                  assigns[0] = assign;
                  setting.insert("preMoveSwitchVariableAssignList", assigns);
                  settings[i] = setting;
              }
              portal.insert("moveSettingList", settings);
              portals[0] = portal;
              document.insert("transitionPortalList", portals);
              t.folder.write("data/project.json", QJsonDocument(document).toJson());
              EXPECT_TRUE(t.project.loadProject(t.folder.projectFile())) << t.project.getError().toStdString();
              return 2000;
          }, [](const QJsonObject &s) { return assignedSwitch(s, 0); }, false },
    };
    return list;
}

// The game plays move setting 1 for a move from B to A: whatever changes move setting 0 of a
// portal that uses it for both ways changes move setting 1 alike, in the same undo step.
TEST_P(PortalReverseFollowTest, TheWayBackChangesWithTheWayThereAndUndoBringsBothBack)
{
    const FollowCase &c = GetParam();
    // The change has to run before the save in the next line, and it hands back the value to look
    // for, which for a rename is known only afterwards.
    const int expected = c.change(*this);
    const QJsonArray settings = moveSettings(savedJson());
    ASSERT_EQ(settings.size(), 2);
    QJsonObject first = settings.at(0).toObject();
    QJsonObject second = settings.at(1).toObject();
    EXPECT_EQ(c.place(first), expected);
    EXPECT_EQ(c.place(second), expected) << "the way back still names what the change took away";
    // take() removes the effect from both objects, so that everything else can be compared as a
    // whole below. Any other difference between the two directions fails the test.
    EXPECT_EQ(first.take("preMoveEffect").toInt(), 9);
    EXPECT_EQ(second.take("preMoveEffect").toInt(), 10) << "the connected slide runs the other way back";
    EXPECT_EQ(compactText(second), compactText(first));

    if (!c.undoable)
        return;
    // Undoes once only. If the change to setting 1 had been recorded as a step of its own, one of
    // the two would still differ from the baseline.
    undoRedo.undo();
    EXPECT_EQ(savedJson(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryChange, PortalReverseFollowTest, ::testing::ValuesIn(followCases()),
                         [](const ::testing::TestParamInfo<FollowCase> &info) {
                             // Test names may hold only letters, digits and underscores, so "sound
                             // effect" becomes "sound_effect".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

} // namespace
