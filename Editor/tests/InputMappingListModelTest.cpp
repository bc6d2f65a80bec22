/*
 * Tests the model that edits input mappings and the item that turns joystick state into input ids.
 * The model works on its own copy of the project's rows: edits stay in it until feedback writes
 * them back, and refresh loads the project again. The joystick tests give the item a source of
 * made-up pads, change their axes and buttons between polls, and trigger the timer slot
 * themselves, so no real time or device is involved.
 */
#include "ProjectData.h"
#include "ProjectData/InputMappingData.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "quick/InputMappingListModel.h"
#include "quick/JoystickItem.h"
#include "tool/DataSupport.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <memory>

namespace {

// Gives every model test a project with the default keys and 22 default mappings. A model is
// created in the test body, after SetUp, and so starts from these rows.
class InputMappingListModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        data().appendDefaultOperationKeys();
        data().setDefaultInputMappingList();
    }

    InputMappingData &data() { return project.inputMappingData(); }

    UndoRedo undoRedo;
    ProjectData project;
};

// Pads that the test moves by hand.
class FakeJoysticks : public JoystickSource
{
public:
    // The state of one pad. Its position in the list is the joystick number the item asks for.
    struct Pad {
        QString name;
        QVector<float> axes;
        QVector<unsigned char> buttons;
    };

    // The other readers use at(), which needs a valid position, so this is the question to ask
    // before them.
    bool present(int joystick) const override { return joystick < pads->size(); }
    QString name(int joystick) const override { return pads->at(joystick).name; }
    QVector<float> axes(int joystick) const override { return pads->at(joystick).axes; }
    QVector<unsigned char> buttons(int joystick) const override { return pads->at(joystick).buttons; }

    // Shared because the source itself is moved into the item: a test that keeps a copy of this
    // pointer can still change the pads afterwards.
    std::shared_ptr<QList<Pad>> pads = std::make_shared<QList<Pad>>();
};

// Stands for one tick of the timer and returns the id it found, or -1 when nothing is pressed.
int poll(JoystickItem &item)
{
    item.onTimerTimeout();
    return item.lastInputId();
}

} // namespace

TEST_F(InputMappingListModelTest, NewRowsTakeTheNextIdsAndNames)
{
    InputMappingListModel model;
    ASSERT_EQ(model.rowCount(), 22);
    model.appendNew();
    model.appendNew();
    // Rows count from 0, so the first new row is at 22 while its id is 23.
    const QStandardItem *first = model.item(22);
    const QStandardItem *second = model.item(23);
    EXPECT_EQ(first->data(InputMappingListModel::RoleId).toInt(), 23);
    EXPECT_EQ(first->data(InputMappingListModel::RoleKeyId).toInt(), 1000);
    EXPECT_EQ(first->data(InputMappingListModel::RoleName).toString(), "input001");
    EXPECT_EQ(second->data(InputMappingListModel::RoleId).toInt(), 24);
    EXPECT_EQ(second->data(InputMappingListModel::RoleName).toString(), "input002");

    // A key of the project that no row shows keeps its number: the new row takes a free one.
    data().appendOperationKey({ 1001, "Kept" });
    // The two rows added above were not fed back, so a fresh model has 22 rows again and key 1000
    // is free. 1001 is taken by the project, and the second new row skips to 1002.
    InputMappingListModel later;
    later.appendNew();
    EXPECT_EQ(later.item(22)->data(InputMappingListModel::RoleKeyId).toInt(), 1000);
    later.appendNew();
    EXPECT_EQ(later.item(23)->data(InputMappingListModel::RoleKeyId).toInt(), 1002);

    // Only names made of the prefix and digits count, so input1x and inputs are ignored and 009
    // leads to 010. The 3 is a minimum width: 1234 goes on to 1235 uncut.
    EXPECT_EQ(DataSupport::getVacantName({ "input", "input1x", "inputs", "input009" }, "input", 3), "input010");
    EXPECT_EQ(DataSupport::getVacantName({ "input1234" }, "input", 3), "input1235");
}

TEST_F(InputMappingListModelTest, EditsShowTheInputNamesAndKeepTheValueList)
{
    InputMappingListModel model;
    // The row shows the name of the input, but RoleValue keeps the number: 122 is 32 plus the code
    // of Z, 90.
    model.setValue(1, "pc", 122);
    const QStandardItem *row = model.item(0);
    EXPECT_EQ(row->data(InputMappingListModel::RolePc).toString(), "Z");
    EXPECT_EQ(row->data(InputMappingListModel::RoleValue).toList().at(InputMappingListModel::ValuePc).toInt(), 122);
    // An unknown field and an id without a row are both ignored, which the unchanged 122 below
    // confirms.
    model.setValue(1, "colour", 3);
    model.setValue(99, "pc", 3);
    EXPECT_EQ(row->data(InputMappingListModel::RoleValue).toList().at(InputMappingListModel::ValuePc).toInt(), 122);
    model.deleteById(2);
    EXPECT_EQ(model.rowCount(), 21);
}

TEST_F(InputMappingListModelTest, FeedbackWritesTheCopyBackAsOneStepAndKeepsDefaultKeys)
{
    InputMappingListModel model;
    model.appendNew();
    model.appendNew();
    // Puts both new rows on key 1000 under different names, input001 and Dash. The list of pairs
    // takes the first row's name, while feedback stores the last one's.
    model.setValue(24, "keyId", 1000);
    model.setValue(24, "name", "Dash");
    const QVariantList pairs = model.getOperationKeyNameIdList().toList();
    EXPECT_EQ(pairs.last().toList(), QVariantList({ "input001", 1000 })) << "named after its first row";

    // The sequence is opened by the caller, and all that feedback changes falls into it; hence the
    // single step on the stack.
    undoRedo.beginSequence("changeProjectSetting");
    model.feedback();
    undoRedo.endSequence();
    EXPECT_EQ(data().inputMappingList.size(), 24);
    ASSERT_TRUE(data().getOperationKey(1000));
    EXPECT_EQ(data().getOperationKey(1000)->name, "Dash") << "the last row of a key names it";
    EXPECT_TRUE(data().getOperationKey(21)) << "default keys no row uses stay";
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);

    // Deleting the rows of a user key removes the key at the next OK.
    model.refresh();
    // Both rows have to go, as either one left over would still use key 1000.
    model.deleteById(23);
    model.deleteById(24);
    undoRedo.beginSequence("changeProjectSetting");
    model.feedback();
    undoRedo.endSequence();
    EXPECT_FALSE(data().getOperationKey(1000));
    undoRedo.undo();
    EXPECT_TRUE(data().getOperationKey(1000));
    // One undo brings back the key together with its two rows: 22 + 2.
    EXPECT_EQ(data().inputMappingList.size(), 24);
}

TEST(JoystickItemTest, AxesAndButtonsReportTheControllersInputIds)
{
    auto source = std::make_unique<FakeJoysticks>();
    // Taken before the move below, after which the source pointer is null.
    auto pads = source->pads;
    JoystickItem item;
    item.setSource(std::move(source));
    // The last two axes rest at -1 and must not count as pushed on this pad; the first axis at 0.7
    // is the one that reports.
    pads->append({ "Xbox 360 Controller", { 0.7f, 0.0f, 0.0f, 0.0f, -1.0f, -1.0f }, { 0, 0, 0 } });

    SignalCounter controllerSpy(&item, &JoystickItem::controllerChanged);
    item.setController(0);
    EXPECT_TRUE(item.isPolling());
    item.setController(0);
    EXPECT_EQ(controllerSpy.count(), 1) << "the same controller emits nothing";
    EXPECT_EQ(poll(item), 25) << "left stick right";
    (*pads)[0].axes[0] = 0.49f;
    // 0.7 counted as a push and 0.49 does not, so a stick slightly off centre reports nothing.
    EXPECT_EQ(poll(item), -1);
    (*pads)[0].axes[1] = -0.8f;
    EXPECT_EQ(poll(item), 26);
    (*pads)[0].axes[1] = 0.0f;
    (*pads)[0].buttons[2] = 1;
    EXPECT_EQ(poll(item), 2);
    (*pads)[0].buttons[2] = 0;
    EXPECT_EQ(poll(item), -1) << "releasing everything";

    item.setController(1);
    EXPECT_EQ(poll(item), -1) << "the PS4 column listens to its own pad only";
    (*pads)[0].name = "Wireless Controller";
    (*pads)[0].axes[1] = -0.8f;
    // The pad's name decides which column hears it. The same push of axis 1 that was 26 for the
    // Xbox column is 24 here.
    EXPECT_EQ(poll(item), 24);

    item.setController(2);
    // Axis 1 is still at -0.8, so the -1 comes from the pad's name and not from an idle pad.
    EXPECT_EQ(poll(item), -1) << "known pads are not DirectInput devices";
    // A pad without a name matches neither known kind and so serves as a DirectInput device. It
    // has four axes and no buttons, so the item must go by the sizes it is given.
    pads->append({ QString(), { 0.0f, 0.0f, 0.0f, -1.0f }, {} });
    EXPECT_EQ(poll(item), 24) << "axis 4 pushed low";

    item.setController(-1);
    EXPECT_FALSE(item.isPolling());
}

TEST(JoystickItemTest, WithoutADisplayNoJoystickIsFound)
{
    JoystickItem item;
    item.setController(2);
    item.onTimerTimeout();
    EXPECT_EQ(item.lastInputId(), -1);
}
