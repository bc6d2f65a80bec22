/*
 * Checks the rows that PartsListModel offers for its part categories and the tree queries over
 * them. Setting the category fills the model, so each test does that before it asks for rows or
 * indexes. The physics category gives a tree of two levels and the other parts a flat list.
 * Several queries answer relative to the first top-level row, so rows in the second folder get
 * other results than rows in the first.
 */
#include "MessageCapture.h"
#include "quick/Gui.h"
#include "quick/PartsListModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

QString nameOf(const PartsListModel &model, const QModelIndex &index)
{
    return model.data(index, PartsListModel::RoleNameValue).toString();
}

QModelIndex rowNamed(const PartsListModel &model, int id)
{
    // The lookup goes by id, not by the row's text. An id that the model lacks yields the first
    // top-level row and not an invalid index, as the lookups of 99 below show, so exists() is the
    // call that tells whether an id is there.
    return model.getModelIndexById(id);
}

} // namespace

// The physics catalogue: ten rows in two folders, each with its id and icon.
TEST(PartsListModelTest, ThePhysicsCatalogueHasItsKindsInTwoFolders)
{
    PartsListModel model;
    model.setPartCategory(PartsListModel::PartCategoryPhysicsValue);
    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex object = model.index(0, 0), tool = model.index(1, 0);
    EXPECT_EQ(nameOf(model, object), "Object");
    EXPECT_TRUE(model.data(object, PartsListModel::RoleFolderValue).toBool());
    EXPECT_EQ(model.data(object, PartsListModel::RoleIdValue).toInt(), -1);
    // Two children here and six in the other folder, plus the two folders themselves, make the ten
    // rows.
    EXPECT_EQ(model.rowCount(object), 2);
    EXPECT_EQ(model.rowCount(tool), 6);
    const QModelIndex axis = rowNamed(model, Gui::PhysicsTypeAxis);
    EXPECT_EQ(nameOf(model, axis), "Axis");
    EXPECT_EQ(model.data(axis, PartsListModel::RoleIconValue).toString(), "axis.png");
    EXPECT_EQ(model.data(axis, PartsListModel::RoleColorValue).toString(), "black");
    EXPECT_EQ(model.data(axis, PartsListModel::RoleInfoBitValue).toInt(), 0);
    EXPECT_EQ(model.roleNames().value(PartsListModel::RoleIconValue), "icon");
}

// The tree operations answer as the project tree model's do, relative to the top row.
TEST(PartsListModelTest, TreeOperationsWorkRelativeToTheTopRow)
{
    PartsListModel model;
    model.setPartCategory(PartsListModel::PartCategoryPhysicsValue);
    const QModelIndex disk = rowNamed(model, Gui::PhysicsTypeDisk), rectangle = rowNamed(model, Gui::PhysicsTypeRectangle);
    const QModelIndex pin = rowNamed(model, Gui::PhysicsTypePin), axis = rowNamed(model, Gui::PhysicsTypeAxis);
    const QModelIndex object = model.index(0, 0), tool = model.index(1, 0);
    EXPECT_EQ(model.getAncestorId(axis), -1) << "the folder Tool lies outside the top row's subtree";
    // A row inside the top folder answers with its own id.
    EXPECT_EQ(model.getAncestorId(rectangle), Gui::PhysicsTypeRectangle);
    EXPECT_EQ(nameOf(model, model.getModelIndexById(99)), "Object");
    EXPECT_FALSE(model.exists(99));
    EXPECT_TRUE(model.exists(-1));
    // Asked for -1, the list does not stop at the folder but goes on to id 0. The flat category in
    // the next test has no folder and gives 0 alone.
    EXPECT_EQ(model.getFocusIdList(-1).toList(), (QVariantList { -1, 0 }));
    EXPECT_EQ(model.getFocusIdList(1).toList(), (QVariantList { -1, 1 }));
    EXPECT_TRUE(model.getFocusIdList(3).toList().isEmpty());
    EXPECT_TRUE(model.isLower(1, 0));
    EXPECT_FALSE(model.isLower(0, 1));
    EXPECT_FALSE(model.isLower(2, 3));
    // Depth is counted from the top row, so a row directly inside it has depth 0, just as the
    // folders do, while a row inside Tool has depth 1. An invalid index gives -1.
    EXPECT_EQ(model.getDepth(disk), 0);
    EXPECT_EQ(model.getDepth(tool), 0);
    EXPECT_EQ(model.getDepth(object), 0);
    EXPECT_EQ(model.getDepth(pin), 1);
    EXPECT_EQ(model.getDepth(QModelIndex()), -1);
    EXPECT_TRUE(model.isAncestor(tool, pin));
    EXPECT_FALSE(model.isAncestor(object, disk));
    // One step up from the pin reaches Tool; a second step leaves the tree and gives an invalid
    // index.
    EXPECT_EQ(model.getAncestor(pin, 1), tool);
    EXPECT_FALSE(model.getAncestor(pin, 2).isValid());
    EXPECT_EQ(model.getRootIndex(), object);
}

// The other parts: five rows without folders and without the loop; an unknown category empties
// the model with a warning; the selection switch rebuilds the same rows.
TEST(PartsListModelTest, TheOtherPartsAreFiveRowsAndAnUnknownCategoryLeavesNone)
{
    PartsListModel model;
    model.setPartCategory(PartsListModel::PartCategoryOthersValue);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_FALSE(model.exists(Gui::OthersTypeLoop));
    EXPECT_EQ(nameOf(model, model.index(4, 0)), "Slope");
    EXPECT_EQ(model.data(model.index(1, 0), PartsListModel::RoleIconValue).toString(), "line_course.png");
    EXPECT_EQ(nameOf(model, model.getModelIndexById(99)), "Camera");
    EXPECT_EQ(model.getFocusIdList(-1).toList(), (QVariantList { 0 }));
    // The spy has to exist before setSelection is called, or it would miss the signal it counts.
    QSignalSpy selection(&model, &PartsListModel::selectionChanged);
    model.setSelection(true);
    EXPECT_EQ(selection.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    // Capturing starts before the unknown category is set, because the warning is expected during
    // that call.
    MessageCapture messages;
    model.setPartCategory(-1);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(messages.hasWarning("Bad mPartCategory"));
}
