/*
 * Checks the list model that shows one object's actions, links and groups, and the selection model
 * laid over it. The base fixture loads a small graph, the list model builds its rows from it, and
 * the tests then change either the filter or the object itself and compare the row texts. Object
 * changes reach the rows through updateName or refreshPartial, so a test calls one of these before
 * it looks again. The selection tests reuse the same graph, and their selection works on indexes
 * taken from that model.
 */
#include "ActionGraphFixture.h"
#include "MessageCapture.h"
#include "quick/ObjectGraphItemListModel.h"
#include "quick/ObjectGraphItemSelectionModel.h"

#include <QSignalSpy>

namespace {

using namespace actiongraph;

class ObjectGraphItemListModelTest : public ActionGraphTestBase
{
protected:
    void SetUp() override
    {
        // Action 3 gets no name, so its row falls back to "action 3". Link 1 joins two actions and
        // link 2 ends at group 7, which covers both the link that has a row and the one that has
        // none.
        QJsonObject walk = action(1, 0, 0, 96, 48);
        walk.insert("name", "Walk");
        QJsonObject jump = action(2, 200, 0, 96, 48);
        jump.insert("name", "Jump");
        load(objectJson({ walk, jump, action(3, 400, 0, 96, 48) },
                        { link(1, end(A, 1), end(A, 2), 0), link(2, end(A, 3), end(G, 7), 0) }, { group(7, { 3 }) }));
        // The graph has to be loaded first: the model takes its rows from the object with this id,
        // and an id it can't find leaves it empty, as the case with 99 shows.
        model.setItemId(5);
    }

    // Category 0 holds the actions, 1 the links and 2 the groups. A category that does not exist
    // gives an empty list instead of a null access.
    QStringList texts(int category) const
    {
        QStringList result;
        const QStandardItem *parent = model.invisibleRootItem()->child(category);
        for (int row = 0; parent && row < parent->rowCount(); row++)
            result.append(parent->child(row)->text());
        return result;
    }

    ObjectGraphItemListModel model;
};

} // namespace

TEST_F(ObjectGraphItemListModelTest, ListsActionsLinksBetweenActionsAndGroupsUnderTheirCategories)
{
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(texts(0), QStringList({ "Walk", "Jump", "action 3" }));
    EXPECT_EQ(texts(1), QStringList({ "Walk -> Jump" })) << "a link to a group has no row";
    EXPECT_EQ(texts(2), QStringList({ "group" }));
    const QModelIndex link = model.getModelIndexByTypeId(Gui::TypeActionLink, 1);
    EXPECT_EQ(link.data(ObjectGraphItemListModel::RoleActionId1).toInt(), 1);
    EXPECT_EQ(link.data(ObjectGraphItemListModel::RoleActionId2).toInt(), 2);
    EXPECT_EQ(model.getModelIndexByTypeId(A, 3).data(ObjectGraphItemListModel::RoleGroupId).toInt(), 7);
    EXPECT_EQ(model.getTypeIdByModelIndex(model.getModelIndexByTypeId(A, 2)), QVariantList({ A, 2 }));
    // Id -1 stands for the category row itself, and an invalid index maps to the pair -1, -1.
    EXPECT_EQ(model.getTypeIdByModelIndex(model.getModelIndexByTypeId(G, -1)), QVariantList({ G, -1 }));
    EXPECT_EQ(model.getTypeIdByModelIndex(QModelIndex()), QVariantList({ -1, -1 }));

    ObjectGraphItemListModel none;
    none.setItemId(99);
    EXPECT_EQ(none.rowCount(), 0);
}

TEST_F(ObjectGraphItemListModelTest, TheFilterKeepsTheCategoriesAndTheRowsThatStay)
{
    // The item pointer is kept to prove identity: a filter that rebuilt its rows would show the
    // same texts but fail the comparisons below.
    QStandardItem *jump = model.itemFromIndex(model.getModelIndexByTypeId(A, 2));
    model.setFilterText("J");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(texts(0), QStringList({ "Jump" }));
    EXPECT_EQ(model.itemFromIndex(model.getModelIndexByTypeId(A, 2)), jump) << "a row that stays is the same row";
    model.setFilterText("");
    EXPECT_EQ(texts(0), QStringList({ "Walk", "Jump", "action 3" }));
    EXPECT_EQ(model.itemFromIndex(model.getModelIndexByTypeId(A, 2)), jump);
    model.setFilterText("walk");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(texts(0).isEmpty()) << "the filter tells case";
}

TEST_F(ObjectGraphItemListModelTest, RenamesAndReordersShowEveryItemOnce)
{
    object->getAction(1)->setField("name", "Run");
    model.updateName(A, 1);
    EXPECT_EQ(texts(0).first(), "Run");
    EXPECT_EQ(texts(1), QStringList({ "Run -> Jump" })) << "the links of a renamed action follow";
    model.updateName(Gui::TypeActionLink, 1);
    EXPECT_EQ(texts(1), QStringList({ "Run -> Jump" })) << "links are not renamed on their own";

    // Moving index 2 to 0 turns the order 1, 2, 3 into 3, 1, 2. The list is changed behind the
    // model's back, so the rows follow after refreshPartial.
    object->actionList.move(2, 0);
    model.refreshPartial();
    EXPECT_EQ(texts(0), QStringList({ "action 3", "Run", "Jump" }));
}

// Link rows taken at the last refresh may no longer match the object: they keep their text.
TEST_F(ObjectGraphItemListModelTest, ARenameSkipsLinkRowsThatNoLongerJoinTwoActions)
{
    // Link 1 now ends at group 7 while its row from the last refresh is still there. The rename
    // has to notice this, log it and leave the row's text alone.
    object->getActionLink(1)->ends[1] = { G, 7, -1 };
    object->getAction(1)->setField("name", "Run");
    MessageCapture messages;
    model.updateName(A, 1);
    EXPECT_EQ(messages.count("not action type"), 1);
    EXPECT_EQ(texts(1), QStringList({ "Walk -> Jump" }));

    // With the link gone from the object its row refers to nothing. The action's own row must
    // still be renamed, so one stale link may not stop the update.
    object->actionLinkList.removeAt(0);
    model.updateName(A, 1);
    EXPECT_EQ(messages.count("linkData not found"), 1);
    EXPECT_EQ(texts(0).first(), "Run");
    EXPECT_EQ(texts(1), QStringList({ "Walk -> Jump" }));
}

namespace {

class ObjectGraphItemSelectionModelTest : public ObjectGraphItemListModelTest
{
protected:
    QModelIndex row(int type, int id) const { return model.getModelIndexByTypeId(type, id); }

    // The selected rows as (type, id) pairs, in list order.
    QList<QPair<int, int>> selected() const
    {
        // Walking the rows gives list order, whatever order they were chosen in;
        // getFirstSelectedModelIndex is what tells the order of choice.
        QList<QPair<int, int>> result;
        for (int category = 0; category < model.rowCount(); category++) {
            const QStandardItem *parent = model.invisibleRootItem()->child(category);
            for (int k = 0; k < parent->rowCount(); k++) {
                const QModelIndex index = parent->child(k)->index();
                if (selection.isSelected(index))
                    result.append({ index.data(ObjectGraphItemListModel::RoleType).toInt(),
                                    index.data(ObjectGraphItemListModel::RoleId).toInt() });
            }
        }
        return result;
    }

    // As a member of the derived fixture it is destroyed before the model it points to.
    ObjectGraphItemSelectionModel selection { &model };
};

using Selected = QList<QPair<int, int>>;

} // namespace

// Link 1 shares its id with action 1: a range between actions must not reopen on it.
TEST_F(ObjectGraphItemSelectionModelTest, AShiftClickSelectsFromTheCurrentRowToTheClickedRowOfItsKindOnly)
{
    selection.setCurrentIndex(row(A, 1), QItemSelectionModel::ClearAndSelect);
    // Toggling adds rows of other kinds but leaves the current row at action 1, which is where the
    // range below starts.
    selection.toggleSelected(row(Gui::TypeActionLink, 1));
    selection.toggleSelected(row(G, 7));
    selection.setSelectedBetweenCurrentAnd(row(A, 2));
    EXPECT_EQ(selected(), Selected({ { A, 1 }, { A, 2 } })) << "rows chosen with Control before are let go";
    EXPECT_EQ(selection.currentIndex(), row(A, 1)) << "the current row stays";

    selection.setCurrentIndex(row(A, 3), QItemSelectionModel::ClearAndSelect);
    selection.setSelectedBetweenCurrentAnd(row(A, 1));
    EXPECT_EQ(selected(), Selected({ { A, 1 }, { A, 2 }, { A, 3 } })) << "upwards as downwards";

    selection.setSelectedBetweenCurrentAnd(row(Gui::TypeActionLink, 1));
    EXPECT_EQ(selected(), Selected({ { A, 1 }, { A, 2 }, { A, 3 } })) << "a row of another kind changes nothing";

    selection.setSelectedBetweenCurrentAnd(row(A, 3));
    EXPECT_EQ(selected(), Selected({ { A, 3 } })) << "the current row alone";
}

TEST_F(ObjectGraphItemSelectionModelTest, ToggleCountsAndRefusedRanges)
{
    QSignalSpy changed(&selection, &ObjectGraphItemSelectionModel::selectedIdListChanged);
    selection.toggleSelected(row(A, 2));
    selection.toggleSelected(row(A, 1));
    EXPECT_EQ(selection.getSelectedCount(), 2);
    EXPECT_EQ(selection.getFirstSelectedModelIndex(), row(A, 2)) << "in the order chosen";
    selection.toggleSelected(row(A, 1));
    EXPECT_EQ(selected(), Selected({ { A, 2 } }));
    EXPECT_EQ(changed.count(), 3);

    MessageCapture messages;
    // Two toggles chose rows without making one current, so the range has no start: it is refused
    // with a message and the selection stays.
    selection.setSelectedBetweenCurrentAnd(row(A, 3));
    EXPECT_EQ(messages.count("modelIndex1 not found"), 1) << "no current row";
    EXPECT_EQ(selected(), Selected({ { A, 2 } }));

    // Action 1 and link 1 share the id, so one number selects two rows, and action 2 from before
    // is dropped.
    selection.setSelectedIdList({ 1 });
    EXPECT_EQ(selected(), Selected({ { A, 1 }, { Gui::TypeActionLink, 1 } })) << "by id alone, whatever the kind";
    selection.setSelectedIdList({});
    EXPECT_EQ(selection.getSelectedCount(), 0);
}
