/*
 * Drives the list models of an object's settings against an object loaded by the fixture, and
 * checks both the model's rows and the object's own lists. setItemId binds a model to an object
 * and copies its rows; records written straight into the object show only after refresh. Edits
 * that must undo together run between beginSequence and endSequence, and the undo stack is then
 * counted or undone.
 */
#include "ActionGraphFixture.h"
#include "CommandFixture.h"
#include "MessageCapture.h"

#include "ProjectData/ObjectData.h"
#include "quick/ObjectBulletListModel.h"
#include "quick/ObjectConnectListModel.h"
#include "quick/ObjectDamagedListModel.h"
#include "quick/ObjectEffectListModel.h"
#include "quick/ObjectInvincibleListModel.h"
#include "quick/ObjectViewportLightListModel.h"

#include <QUndoStack>

#include <functional>
#include <memory>

// The lists of an object's named settings: numbered names and free ids read from the data,
// the focus after a delete, and deletes that take what used a bullet or light in one step.
namespace {

using namespace actiongraph;

// Commands of this type name a bullet record through their "bulletId" value, which becomes -1 when
// that bullet is deleted or bullets are switched off.
const int kBulletFireCommand = 9;

// Reads the ids through the model's role in row order, so a test compares the model's copy and not
// the object's list.
QList<int> rowIds(const ObjectSettingListModel &model)
{
    QList<int> ids;
    for (int row = 0; row < model.rowCount(); row++)
        ids.append(model.index(row, 0).data(ObjectSettingListModel::RoleId).toInt());
    return ids;
}

ObjFireBulletSetting bullet(int id, const QString &name)
{
    ObjFireBulletSetting record;
    record.setField("id", id);
    record.setField("name", name);
    return record;
}

class ObjectSettingListModelTest : public ActionGraphTestBase
{
protected:
    // The object must be loaded before the model is bound to its id. It has no bullets at this
    // point, so the model starts with no rows.
    void SetUp() override
    {
        load(objectJson({ action(1, 0, 0, 64, 32) }, {}, {}));
        model.setItemId(object->getId());
    }

    // Passes the edit's result through, so an expectation can wrap the whole edit; the sequence is
    // closed before the caller looks at the undo stack.
    int inSequence(const std::function<int()> &edit)
    {
        undoRedo.beginSequence("objectBulletListModel.edit");
        const int result = edit();
        undoRedo.endSequence();
        return result;
    }

    ObjectBulletListModel model;
};

TEST_F(ObjectSettingListModelTest, NewRecordsAreNumberedAboveTheLargestNameAndTakeTheFirstFreeId)
{
    struct Case {
        const char *what;
        QList<ObjFireBulletSetting> records;
        int id;
        QString name;
    };
    // Name and id are chosen apart. With Bullet001 and Bullet003 the largest number is 3, giving
    // Bullet004, while ids 1 and 2 are taken, giving 3. With ids 2 and 3 the free id is 1, and
    // "Target" adds no number, so 7 gives Bullet008.
    const QList<Case> cases = {
        { "empty list", {}, 1, "Bullet001" },
        { "a gap in the numbers is not filled", { bullet(1, "Bullet001"), bullet(2, "Bullet003") }, 3, "Bullet004" },
        { "names without plain digits do not count", { bullet(1, "Bullet"), bullet(2, "Bullet1a") }, 3, "Bullet001" },
        { "ids are the first free from 1", { bullet(2, "Bullet007"), bullet(3, "Target") }, 1, "Bullet008" },
    };
    for (const Case &c : cases) {
        // Assigning the list drops the record the previous case appended. The model does not see
        // this write, so it is refreshed before it picks a name and id.
        object->fireBulletSettingList = c.records;
        model.refresh();
        EXPECT_EQ(model.appendNew(), c.id) << c.what;
        EXPECT_EQ(object->fireBulletSettingList.last().textField("name"), c.name) << c.what;
        // No refresh comes after appendNew: the new record must already be the model's last row.
        EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), c.name) << c.what;
    }
}

TEST_F(ObjectSettingListModelTest, EveryFamilyMemberUsesItsOwnListAndBaseName)
{
    struct Member {
        std::unique_ptr<ObjectSettingListModel> model;
        // A function, because the size is wanted after the append; a number stored here would stay
        // 0.
        std::function<int()> size;
        QString name;
    };
    Member members[] = {
        { std::make_unique<ObjectEffectListModel>(), [this] { return object->effectSettingList.size(); }, "Effect001" },
        { std::make_unique<ObjectConnectListModel>(), [this] { return object->connectSettingList.size(); }, "Connect001" },
        { std::make_unique<ObjectViewportLightListModel>(), [this] { return object->viewportLightSettingList.size(); },
          "ViewportLight001" },
        { std::make_unique<ObjectInvincibleListModel>(), [this] { return object->invincibleSettingList.size(); },
          "Invincible001" },
        { std::make_unique<ObjectDamagedListModel>(), [this] { return object->damagedSettingList.size(); },
          "Damaged001" },
    };
    for (Member &member : members) {
        member.model->setItemId(object->getId());
        EXPECT_EQ(inSequence([&] { return member.model->appendNew(); }), 1) << member.name.toStdString();
        EXPECT_EQ(member.size(), 1) << member.name.toStdString();
        EXPECT_EQ(member.model->index(0, 0).data().toString(), member.name);
        // Asked for an id the list does not hold, the model answers the id of the one record there
        // is.
        EXPECT_EQ(member.model->getValidId(-1), 1);
    }
    EXPECT_EQ(object->getViewportLightValue(1, "rotation").toDouble(), 270.0);
    EXPECT_EQ(object->getViewportLightValue(1, "radius").toInt(), 64);
}

TEST_F(ObjectSettingListModelTest, DeletingFocusesTheNextThenThePreviousRecord)
{
    object->fireBulletSettingList = { bullet(1, "a"), bullet(2, "b"), bullet(3, "c") };
    model.refresh();
    EXPECT_EQ(model.deleteById(2), 3) << "the middle one gives the one after it";
    EXPECT_EQ(model.deleteById(3), 1) << "the last one gives the new last";
    // -1 stands both for "nothing was deleted" and for "nothing is left", so the list is checked
    // as well to tell the two apart.
    EXPECT_EQ(model.deleteById(9), -1) << "an id the list does not hold";
    EXPECT_EQ(object->fireBulletSettingList.size(), 1);
    EXPECT_EQ(model.deleteById(1), -1) << "the only one leaves nothing to focus";
    EXPECT_TRUE(object->fireBulletSettingList.isEmpty());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ObjectSettingListModelTest, DeletingABulletClearsItsCommandsAndOneUndoBringsBothBack)
{
    object->fireBulletSettingList = { bullet(1, "a"), bullet(2, "b") };
    object->actionList[0].objCommandList = { commandWith(1, kBulletFireCommand, { { "bulletId", 2 } }) };
    model.refresh();
    // Empties the stack so that the count of 1 below covers the delete sequence alone.
    undoRedo.clear();
    EXPECT_EQ(inSequence([&] { return model.deleteById(2); }), 1);
    EXPECT_EQ(object->fireBulletSettingList.size(), 1);
    EXPECT_EQ(object->actionList[0].objCommandList[0].getValue("bulletId").toInt(), -1);
    EXPECT_EQ(undoRedo.undoStack()->count(), 1) << "the delete and its clean-up are one step";
    undoRedo.undo();
    EXPECT_EQ(object->fireBulletSettingList.size(), 2);
    EXPECT_EQ(object->actionList[0].objCommandList[0].getValue("bulletId").toInt(), 2);
    // The undo restores the object's data; the model's rows are read only after they are copied
    // again.
    model.refresh();
    EXPECT_EQ(rowIds(model), QList<int>({ 1, 2 }));
}

TEST_F(ObjectSettingListModelTest, SwitchingBulletsOffClearsWhatUsedThemInTheSameStep)
{
    object->fireBulletSettingList = { bullet(1, "a"), bullet(2, "b") };
    object->assignField("fireBulletSettingFlag", true);
    object->actionList[0].objCommandList = { commandWith(1, kBulletFireCommand, { { "bulletId", 2 } }) };
    undoRedo.beginSequence("setObject additionalSetting update");
    // The flag is the only thing the test edits in this sequence; clearing the command's bulletId
    // has to follow from setValue itself.
    object->setValue("fireBulletSettingFlag", false);
    undoRedo.endSequence();
    EXPECT_EQ(object->actionList[0].objCommandList[0].getValue("bulletId").toInt(), -1);
    EXPECT_EQ(object->fireBulletSettingList.size(), 2) << "the bullets themselves stay";
    undoRedo.undo();
    EXPECT_TRUE(object->field("fireBulletSettingFlag").toBool());
    EXPECT_EQ(object->actionList[0].objCommandList[0].getValue("bulletId").toInt(), 2);
}

TEST_F(ObjectSettingListModelTest, AMissingObjectOrRecordIsReportedAndChangesNothing)
{
    model.setItemId(99);
    MessageCapture messages;
    EXPECT_EQ(model.appendNew(), -1);
    EXPECT_EQ(model.getValidId(1), -1);
    // With no object the given id comes back unchanged, unlike an unknown id in an object that
    // exists, which gives -1.
    EXPECT_EQ(model.deleteById(4), 4);
    EXPECT_TRUE(messages.hasWarning("objectData not found"));
    EXPECT_TRUE(messages.hasWarning("object id not found"));
    model.setItemId(object->getId());
    // The object is found again but has no record 7, so the message names the record's kind and
    // not the object.
    model.refreshItem(7);
    EXPECT_TRUE(messages.hasWarning("fireBullet not found"));
}

TEST_F(ObjectSettingListModelTest, TheSameItemIdDoesNotRefresh)
{
    object->fireBulletSettingList = { bullet(1, "a") };
    // SetUp already bound the model to this id while the list was empty, so those zero rows stay
    // although the object now holds a bullet.
    model.setItemId(object->getId());
    EXPECT_EQ(model.rowCount(), 0) << "the rows are the copy taken before";
    model.refresh();
    EXPECT_EQ(model.rowCount(), 1);
}

} // namespace
