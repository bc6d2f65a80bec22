/*
 * Checks the list model that shows the materials of an animation's chosen motions, and the edits
 * made to those materials through the model and the animation editor. The fixture registers
 * animation 4 in a project and keeps its pointer: the tests edit by id through the model, then
 * read the outcome straight from the record. One undo stack serves a whole test, so the number of
 * undos has to match the steps recorded before them. Fields set directly on the record leave no
 * step behind.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/AnimationEditor.h"
#include "quick/AnimationMotionMaterialListModel.h"
#include "AnimationPartFixture.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QSignalSpy>

namespace {

using Model = AnimationMotionMaterialListModel;

// Motions 1 to 3 of an animation with the sheets 0, 1 and 2; each motion's direction draws
// from sheet 2, its frame pointing at cell (3, 1).
class AnimationMotionMaterialListModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 4;
        // Ids, image ids and divisions all differ between the three sheets, so a row or a
        // direction that ends on the wrong sheet shows up in the expected ids.
        animation->resourceInfoList = { sheet(0, 10, 1, 1), sheet(1, 11, 2, 2), sheet(2, 12, 4, 2) };
        for (int id = 1; id <= 3; id++) {
            AnimFrame f = frame(1, 5);
            f.setField("imageTileX", 3);
            f.setField("imageTileY", 1);
            AnimDirection direction;
            direction.setField("id", 1);
            direction.setField("resourceInfoId", 2);
            direction.frameList = { f };
            AnimMotion motion;
            motion.setField("id", id);
            motion.directionList = { direction };
            animation->motionList.append(motion);
        }
        project.collection<AnimationData>().appendData(animation);
    }

    static QList<int> column(const Model &model, int role)
    {
        QList<int> values;
        for (int row = 0; row < model.rowCount(); row++)
            values.append(model.item(row)->data(role).toInt());
        return values;
    }

    static QVariantList mapping(const Model &model, int row)
    {
        return model.item(row)->data(Model::RoleMappingValue).toList();
    }

    // Has the shape of one entry in a row's mapping: the motion id first, then the id of the
    // resource that motion uses for the row.
    static QVariant pair(int motionId, int infoId) { return QVariantList { motionId, infoId }; }

    QList<int> resourceIds() const
    {
        QList<int> ids;
        for (const AnimResourceInfo &info : animation->resourceInfoList)
            ids.append(info.id());
        return ids;
    }

    // Takes the motion by position, which works because SetUp gives motion n the position n - 1
    // and the tests here do not reorder the motions.
    int directionResource(int motionId) const
    {
        return animation->motionList.at(motionId - 1).directionList.first().intField("resourceInfoId");
    }

    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
};

} // namespace

TEST_F(AnimationMotionMaterialListModelTest, EachFurtherMotionTurnsTheSharedMaterialsRound)
{
    struct Case {
        QVariantList motions;
        QList<int> rows;
        int pairs;
    };
    // With motions 1 and 2 the rows start as 0, 1, 2. Motion 2 then moves 0 to the front, then 1
    // (1, 0, 2), then 2 (2, 1, 0). A third motion repeats the walk and ends in the same order. The
    // unknown ids 8 and 9 add neither rows nor pairs.
    const Case cases[] = {
        { { 1 }, { 0, 1, 2 }, 1 },
        { { 1, 2 }, { 2, 1, 0 }, 2 },
        // Every further motion walks the resources in list order and puts each match first.
        { { 1, 2, 3 }, { 2, 1, 0 }, 3 },
        { { 9, 1, 8 }, { 0, 1, 2 }, 1 },
        { { 8, 9 }, {}, 0 },
        { {}, {}, 0 },
    };
    for (const Case &c : cases) {
        Model model;
        model.setItemId(4);
        model.setMotionIdList(c.motions);
        EXPECT_EQ(column(model, Model::RoleIdValue), c.rows) << c.motions.size();
        for (int row = 0; row < model.rowCount(); row++) {
            const QVariantList pairs = mapping(model, row);
            // An assertion rather than an expectation: a wrong number of pairs ends the test
            // before the pairs are read.
            ASSERT_EQ(pairs.size(), c.pairs);
            for (const QVariant &p : pairs)
                EXPECT_EQ(p.toList().at(1).toInt(), c.rows[row]) << "every pair names the row's own resource";
        }
    }
    Model model;
    model.setItemId(4);
    model.setMotionIdList(QVariantList { 1 });
    EXPECT_EQ(mapping(model, 0), (QVariantList { pair(1, 0) }));
    EXPECT_EQ(model.roleNames().value(Model::RoleItemIdValue), "itemId");
    EXPECT_EQ(Model::RoleItemIdValue, 259);
    EXPECT_EQ(model.getIndexByName(model.item(0)->text()), 0) << "the first row of that label";
    EXPECT_EQ(model.getIndexByName("nothing"), -1);
    // The spies count from their construction, so the rows built by the earlier calls are not
    // included. Removed rows stand for a rebuild, which would have to drop the old ones first.
    QSignalSpy changed(&model, &Model::motionIdListChanged);
    QSignalSpy reset(&model, &Model::rowsRemoved);
    model.setMotionIdList(QVariantList { 1 });
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(reset.count(), 0) << "the same list rebuilds nothing";
}

TEST_F(AnimationMotionMaterialListModelTest, AMaterialOfTheMotionsDiffersGoesToTheNotSameRow)
{
    // Two resources of one material: the second motion finds one match per resource.
    animation->resourceInfoList = { sheet(0, 10, 1, 1), sheet(5, 10, 1, 1), sheet(6, 11, 2, 2) };
    Model model;
    model.setItemId(4);
    model.setMotionIdList(QVariantList { 1, 2 });
    // The row that reads 5 holds resource 0 for motion 1 and resource 5 for motion 2. A row's id
    // is therefore not the id in every motion, and the mapping has to be asked for the others.
    EXPECT_EQ(column(model, Model::RoleIdValue), (QList<int> { 6, 5, 0 }));
    EXPECT_EQ(mapping(model, 1), (QVariantList { pair(1, 0), pair(2, 5) })) << "the latest same material is matched first";
}

TEST_F(AnimationMotionMaterialListModelTest, AddingChangingAndDeletingAreUndoableStepsOfTheAnimation)
{
    animation->resourceInfoList = { sheet(0, 10, 1, 1), sheet(2, 12, 4, 2) };
    // Resource 7 is not in the list, so the direction starts without a material. The value is set
    // directly and is what the undo has to bring back.
    animation->motionList[0].directionList[0].setField("resourceInfoId", 7);
    Model model;
    model.setItemId(4);
    model.setMotionIdList(QVariantList { 1 });

    model.appendNew(true, 5, 4, 2);
    EXPECT_EQ(resourceIds(), (QList<int> { 0, 2, 1 })) << "the smallest free id from 0";
    EXPECT_EQ(column(model, Model::RoleIdValue), (QList<int> { 0, 2, 1 }));
    EXPECT_EQ(directionResource(1), 0) << "a direction without its resource takes the first";
    EXPECT_TRUE(ProjectData::instance()->isModified());
    {
        MessageCapture log;
        // The first argument is a resource id, not a row: the new resource 1 stands at row 2.
        model.applyTo(1, true, 5, 1, 1);
        EXPECT_TRUE(log.hasWarning("mapping empty")) << "a new row has no mapping";
    }
    undoRedo.undo();
    EXPECT_EQ(resourceIds(), (QList<int> { 0, 2 })) << "one undo takes the resource and the re-pointing back";
    EXPECT_EQ(directionResource(1), 7);

    // Rereads the animation after the undo, so that the rows are 0 and 2 again and resource 2 is
    // found at row 1 below.
    model.refresh();
    model.applyTo(2, true, 12, 8, 8);
    EXPECT_EQ(animation->resourceInfoById(2)->intField("hdivCount"), 8);
    EXPECT_EQ(model.item(1)->text(), AnimationData::getResourceInfoLabel(true, 12, 8, 8));
    undoRedo.undo();
    EXPECT_EQ(animation->resourceInfoById(2)->intField("hdivCount"), 4);

    // Set directly, outside the undo stack, so the two undos at the end lead back to 2 and not to
    // the 7 used before.
    animation->motionList[0].directionList[0].setField("resourceInfoId", 2);
    model.deleteById(2);
    EXPECT_EQ(resourceIds(), (QList<int> { 0 }));
    EXPECT_EQ(column(model, Model::RoleIdValue), (QList<int> { 0 }));
    EXPECT_EQ(directionResource(1), 0) << "the first remaining material";
    EXPECT_EQ(animation->motionList[0].directionList[0].frameList.size(), 1) << "the frames stay for it";
    model.deleteById(0);
    EXPECT_EQ(directionResource(1), -1) << "none is left";
    EXPECT_TRUE(animation->motionList[0].directionList[0].frameList.isEmpty()) << "no material is left for them";
    // Each deletion was one step. The first undo brings back resource 0, the second brings back
    // resource 2 together with the direction's link and its frame.
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(resourceIds(), (QList<int> { 0, 2 }));
    EXPECT_EQ(directionResource(1), 2);
    EXPECT_EQ(animation->motionList[0].directionList[0].frameList.size(), 1);
}

// A row whose material is already gone still points the motion's directions at what remains.
TEST_F(AnimationMotionMaterialListModelTest, DeletingARowWhoseMaterialIsGoneStillAdjustsTheMotion)
{
    animation->resourceInfoList = { sheet(0, 10, 1, 1), sheet(2, 12, 4, 2) };
    animation->motionList[0].directionList[0].setField("resourceInfoId", 2);
    Model model;
    model.setItemId(4);
    model.setMotionIdList(QVariantList { 1 });
    // Takes the sheet away behind the model's back: the row for resource 2 is still there when it
    // is deleted.
    animation->resourceInfoList.removeLast();
    model.deleteById(2);
    EXPECT_EQ(resourceIds(), (QList<int> { 0 }));
    EXPECT_EQ(directionResource(1), 0) << "the first remaining material";
}

TEST_F(AnimationMotionMaterialListModelTest, ADirectionChoosesItsMaterialInOneStep)
{
    AnimationEditor editor;
    editor.setAnimationId(4);
    undoRedo.beginSequence("chooseDirectionMaterial");
    // The arguments 1, 1, 1 are motion, direction and resource. Sheet 1 has the columns 0 and 1,
    // so the frame's column 3 does not fit and becomes 0.
    editor.chooseDirectionResourceInfo(1, 1, 1);
    undoRedo.endSequence();
    // Read only before the undo. Afterwards the frame is fetched again, because restoring the
    // direction may replace the list this reference points into.
    const AnimFrame &chosen = animation->motionList[0].directionList[0].frameList.first();
    EXPECT_EQ(directionResource(1), 1);
    EXPECT_EQ(chosen.intField("imageTileX"), 0) << "the cell comes back inside the 2 x 2 sheet";
    undoRedo.undo();
    EXPECT_EQ(directionResource(1), 2);
    EXPECT_EQ(animation->motionList[0].directionList[0].frameList.first().intField("imageTileX"), 3);
    EXPECT_FALSE(undoRedo.canUndo()) << "one step";
}

TEST_F(AnimationMotionMaterialListModelTest, ARowsMaterialTakesTheValuesAsTheyAreInOneStep)
{
    Model model;
    model.setItemId(4);
    model.setMotionIdList(QVariantList { 1 });
    const auto cellOf = [this](int motionId) {
        const AnimFrame &frame = animation->motionList.at(motionId - 1).directionList.first().frameList.first();
        return QPoint(frame.intField("imageTileX"), frame.intField("imageTileY"));
    };

    MessageCapture log;
    // Column 3 lies outside the new 2 x 2 division, yet the cells stay, unlike when a direction
    // chooses another sheet. Motions 2 and 3 draw from the same resource, so the edit reaches them
    // too.
    model.applyTo(2, true, 12, 2, 2);
    EXPECT_EQ(animation->resourceInfoById(2)->intField("hdivCount"), 2);
    EXPECT_EQ(cellOf(1), QPoint(3, 1)) << "the frames keep their cells";
    EXPECT_EQ(cellOf(2), QPoint(3, 1));
    undoRedo.undo();
    EXPECT_EQ(animation->resourceInfoById(2)->intField("hdivCount"), 4);
    EXPECT_FALSE(undoRedo.canUndo()) << "one step";

    // A material of the row that is gone meanwhile is passed over without a word.
    animation->resourceInfoList.removeLast();
    // The row keeps its own label, so its text takes the new division even though no resource is
    // left to change.
    model.applyTo(2, true, 12, 8, 8);
    EXPECT_EQ(model.item(model.rowCount() - 1)->text(), AnimationData::getResourceInfoLabel(true, 12, 8, 8));
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join('\n').toStdString();
}
