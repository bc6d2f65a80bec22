/*
 * Runs list edits on a loaded object and compares both the resulting lists and the undo stack. An
 * edit that changes nothing must record no step, which is why the tests compare the stack's count
 * around such calls.
 */
#include "ActionGraphFixture.h"
#include "ProjectData/ActionGraphEdit.h"
#include "ProjectData/ObjectListEdit.h"

namespace {

using namespace actiongraph;

QJsonObject part(int id, int priority)
{
    return { { "id", id }, { "name", "part" }, { "folder", false }, { "partType", 1 }, { "layerIndex", 0 },
             { "priority", priority }, { "type", 2 }, { "pin", QJsonObject() } };
}

class ObjectListEditTest : public ActionGraphTestBase
{
protected:
    QList<int> partIds() const
    {
        QList<int> ids;
        for (const ScenePartData *p : object->physicsPartList.items)
            ids.append(p->getId());
        return ids;
    }
};

} // namespace

TEST_F(ObjectListEditTest, GroupMembersAreInsertedOnceAndTheBoxFollows)
{
    // Action 1 is already a member of group 7; action 2 is not.
    load(objectJson({ action(1, 100, 50, 64, 32), action(2, 300, 50, 64, 32) }, {}, { group(7, { 1 }) }));
    ObjectListEdit edit(*object);
    const int steps = undoRedo.undoStack()->count();
    edit.insertActionId(*object->getActionGroup(7), 0, 1);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "a listed action records nothing";
    edit.insertActionId(*object->getActionGroup(7), 0, 2);
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 2, 1 }));
    // Action 1 is the leftmost member at x 100, and the box starts 4 before it.
    EXPECT_EQ(object->getActionGroup(7)->doubleField("x"), 96.0) << "the box fits both members";
    undoRedo.undo();
    EXPECT_EQ(object->getActionGroup(7)->actionIdList, QList<int>({ 1 }));
}

TEST_F(ObjectListEditTest, ShortcutBoxesSitBelowTheirAction)
{
    load(objectJson({ action(1, 100, 40, 120, 60) }, {}, {}));
    ActionGraphEdit edit(*object);
    EXPECT_EQ(edit.insertShortcut(1), 0);
    EXPECT_EQ(edit.insertShortcut(1), 1);
    // The box is half the action's size, 60 by 30. It ends at the action's right edge, 160 + 60 =
    // 100 + 120, and starts 16 below its bottom, 40 + 60 + 16 = 116.
    EXPECT_EQ(object->getAction(1)->getCoord(0), QRectF(160, 116, 60, 30));
    // An unknown action gives -1 instead of the new shortcut's index.
    EXPECT_EQ(edit.insertShortcut(9), -1);
}

TEST_F(ObjectListEditTest, PhysicsPartsMoveBehindTheirReferencesOnly)
{
    QJsonObject json = objectJson({}, {}, {});
    json.insert("physicsPartList", QJsonArray { part(1, 1), part(2, 2), part(3, 3) });
    load(json);
    ASSERT_EQ(partIds(), QList<int>({ 99999998, 1, 2, 3 })) << "the object's own part comes first";
    ObjectListEdit edit(*object);
    // No part 9 exists, so part 3 alone decides the new place.
    edit.moveScenePart(1, 3, 9);
    EXPECT_EQ(partIds(), QList<int>({ 99999998, 2, 3, 1 }));
    const int steps = undoRedo.undoStack()->count();
    edit.moveScenePart(1, 2, 3);
    edit.moveScenePart(2, 8, 9);
    EXPECT_EQ(undoRedo.undoStack()->count(), steps) << "already behind, or nothing to stand behind";
    // One undo is enough, because the two calls without effect left no step.
    undoRedo.undo();
    EXPECT_EQ(partIds(), QList<int>({ 99999998, 1, 2, 3 }));
}
