/*
 * Drives the list models of the animation editor and compares their rows with the project's data.
 * A model fills its rows once it is given the ids of what it shows; an edit through it changes
 * data and rows together, while a change made directly to the data reaches the rows with a later
 * refresh or move. Edits run between beginSequence and endSequence, or beginSingle and endSingle,
 * which makes them one undo step. Look-ups that fail leave warnings, which the tests read with
 * MessageCapture.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/AnimParticleLayerListModel.h"
#include "quick/AnimationDirectionListModel.h"
#include "quick/AnimationFrameListModel.h"
#include "quick/AnimationMaterialListModel.h"
#include "quick/AnimationMotionListModel.h"
#include "AnimationPartFixture.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSignalSpy>
#include <QUndoStack>

#include <functional>
#include <utility>
#include <vector>

namespace {

// A resourceInfoId of -1 gives a direction without a resource, for which the frame list model
// shows no rows although the frames are there.
AnimDirection direction(int id, int resourceInfoId, const QList<AnimFrame> &frames)
{
    AnimDirection d;
    d.setField("id", id);
    d.setField("name", QString("d%1").arg(id));
    d.setField("resourceInfoId", resourceInfoId);
    d.frameList = frames;
    return d;
}

// Motions A to E (ids 1 to 5) of a sheet animation; motion A's direction has frames of 5,
// 10 and 7, motion B's a direction without a resource.
class AnimationListModelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 7;
        animation->resourceInfoList = { sheet(1, 3, 4, 2) };
        for (int i = 0; i < 5; i++) {
            AnimMotion m;
            m.setField("id", i + 1);
            m.setField("name", QString(QChar('A' + i)));
            m.setField("dispFrameCount300", 5);
            m.directionList = { direction(1, i == 1 ? -1 : 1, i == 1 ? QList<AnimFrame> { frame(1, 5), frame(2, 5) }
                                                                     : QList<AnimFrame> { frame(1, 5), frame(2, 10), frame(3, 7) }) };
            animation->motionList.append(m);
        }
        project.collection<AnimationData>().appendData(animation);
    }

    QString motionNames() const
    {
        QString names;
        for (const AnimMotion &m : animation->motionList)
            names += m.textField("name");
        return names;
    }

    static QString rowNames(const QStandardItemModel &model)
    {
        QString names;
        for (int row = 0; row < model.rowCount(); row++)
            names += model.item(row)->text();
        return names;
    }

    static QList<int> idsOf(const QStandardItemModel &model, int role)
    {
        QList<int> ids;
        for (int row = 0; row < model.rowCount(); row++)
            ids.append(model.item(row)->data(role).toInt());
        return ids;
    }

    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
};

} // namespace

TEST_F(AnimationListModelsTest, AMultipleMoveKeepsRowsAndDataInOneOrderAndIsOneUndoStep)
{
    struct Case {
        int src, dst;
        QList<int> ids;
        QString order;
    };
    // dst is a row of the list before the move. Going down, the block lands behind that row: B and
    // D dropped on row 4 follow E. Going up, it lands before it: dropped on row 0 they precede A.
    // The chosen ids need not be neighbours and keep their list order, so A and E dropped on row 2
    // give B, C, A, E, D.
    const Case cases[] = { { 1, 4, { 2, 4 }, "ACEBD" }, { 3, 0, { 2, 4 }, "BDACE" }, { 0, 2, { 1, 5 }, "BCAED" } };
    for (const Case &c : cases) {
        // The undo is checked on the data alone, so each case reads its rows afresh with a new
        // model.
        AnimationMotionListModel model;
        model.setItemId(7);
        ASSERT_EQ(rowNames(model), "ABCDE");
        undoRedo.beginSequence("exchangeAnimationmotionListView");
        model.applyMultiMove(c.src, c.dst, c.ids);
        undoRedo.endSequence();
        EXPECT_EQ(rowNames(model), c.order) << c.src << " " << c.dst;
        EXPECT_EQ(motionNames(), c.order);
        undoRedo.undo();
        EXPECT_EQ(motionNames(), "ABCDE") << "one undo restores the order";
    }
}

TEST_F(AnimationListModelsTest, MotionRowsCarryResourceIconAndSelectionThroughAPartialRefresh)
{
    AnimationMotionListModel model;
    model.setItemId(7);
    // Qt::UserRole is 256, so these are offsets 8 and 9. The numbers are pinned as well as the
    // names: a shift of the roles fails here.
    EXPECT_EQ(model.roleNames().value(264), "icon");
    EXPECT_EQ(model.roleNames().value(265), "selected");
    QStandardItem *a = model.item(0);
    EXPECT_EQ(a->data(AnimationMotionListModel::RoleIconValue).toString(), "image://animation/7/1");
    EXPECT_EQ(a->data(AnimationRecordListModel::RoleItemIdValue).toInt(), 3);
    EXPECT_EQ(a->data(AnimationRecordListModel::RoleHdivCountValue).toInt(), 4);
    model.setSelected(4, true, true);
    // The ends are ids and may come in either order: 4 to 2 also selects 3, which lies between.
    model.setSelectedBetween(4, 2);
    EXPECT_EQ(model.getSelectedIdList(), (QList<int> { 2, 3, 4 }));
    // Motion 3 is taken out of the data without the model knowing. The spy starts after the
    // selection is made, so the one signal it counts comes from the refresh dropping 3.
    animation->motionList.removeAt(2);
    QSignalSpy selection(&model, &AnimationMotionListModel::selectedIdListChanged);
    model.refreshPartial();
    EXPECT_EQ(rowNames(model), "ABDE");
    EXPECT_EQ(model.getSelectedIdList(), (QList<int> { 2, 4 })) << "survivors keep their selection";
    EXPECT_EQ(selection.count(), 1);
    undoRedo.beginSequence("addAnimationMotion");
    const int added = model.insertNewAfter(1);
    undoRedo.endSequence();
    EXPECT_EQ(idsOf(model, AnimationRecordListModel::RoleIdValue).at(1), added);
    EXPECT_EQ(animation->motionList.at(1).id(), added);
}

TEST_F(AnimationListModelsTest, FrameRowsShowStartTimesCellsAndReloadedIcons)
{
    AnimationFrameListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    model.setDirectionId(1);
    // Lengths and starts are in steps of 1/300 s, and f counts whole sixtieths: 5, 10 and 7 steps
    // give 1f, 2f and 1f. The third frame starts at (5 + 10) / 300 = 0.05 s and so in cell 15 / 5
    // = 3. The labels are joined without a separator.
    EXPECT_EQ(rowNames(model), "0s 1f0.0166667s 2f0.05s 1f");
    EXPECT_EQ(idsOf(model, AnimationFrameListModel::RoleCellIndexValue), (QList<int> { 0, 1, 3 }));
    EXPECT_EQ(model.item(2)->data(AnimationFrameListModel::RoleIconValue).toString(), "image://animation/7/1/1/3");
    // refreshParam adds a counter to the icon URL and updateIcon raises it for the given frame. Qt
    // Quick caches pictures by URL, so under an unchanged one the view could go on showing the old
    // picture.
    model.refreshParam();
    EXPECT_EQ(model.item(2)->data(AnimationFrameListModel::RoleIconValue).toString(), "image://animation/7/1/1/3?0");
    model.updateIcon(3);
    EXPECT_EQ(model.item(2)->data(AnimationFrameListModel::RoleIconValue).toString(), "image://animation/7/1/1/3?1");
    EXPECT_EQ(AnimationFrameListModel::label(22, 300), "0.0733333s 60f");

    undoRedo.beginSequence("deleteAnimationFrame");
    // Without frame 1, 10 and 7 steps remain and the second label starts at 10 / 300 = 0.0333333
    // s. After the move the order is 7, 10 and it starts at 7 / 300 = 0.0233333 s.
    model.deleteById(1);
    undoRedo.endSequence();
    EXPECT_EQ(rowNames(model), "0s 2f0.0333333s 1f") << "the later frames start earlier";
    undoRedo.beginSequence("exchangeAnimationframeListView");
    model.applyMultiMove(0, 1, { 2 });
    undoRedo.endSequence();
    EXPECT_EQ(rowNames(model), "0s 1f0.0233333s 2f") << "labels follow a move";
}

// A drag that moves nothing still brings the labels and cells up to date with the frame list.
TEST_F(AnimationListModelsTest, AFrameDragThatMovesNothingStillRelabels)
{
    AnimationFrameListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    model.setDirectionId(1);
    QList<AnimFrame> &frames = animation->getMotion(1)->directionList[0].frameList;
    // First no moves at all, then a move to row 5 of a list with three rows. The first frame grows
    // to 10 and then 15 steps, unseen by the model, so the second row belongs in cell 10 / 5 = 2
    // and then in cell 3.
    for (const QVariant &moves : { QVariant(QVariantList()), QVariant(QVariantList { QVariantList { 0, 5 } }) }) {
        frames[0].setField("frameCount300", frames[0].frameCount300() + 5);
        model.applyMove(moves);
        EXPECT_EQ(model.item(1)->data(AnimationFrameListModel::RoleCellIndexValue).toInt(),
                  frames[0].frameCount300() / 5) << moves.toList().size();
    }
}

// A drag over a list whose animation is gone moves nothing and is no fault; a multiple move
// there says which record is missing.
TEST_F(AnimationListModelsTest, MovesOverAMissingAnimationWarnOnlyForAMultipleMove)
{
    AnimationMotionListModel motions;
    motions.setItemId(99);
    AnimationDirectionListModel directions;
    directions.setAnimationId(99);
    directions.setMotionId(1);
    AnimationFrameListModel frames;
    frames.setAnimationId(99);
    frames.setMotionId(1);
    frames.setDirectionId(1);
    for (AnimationRecordListModel *model : QList<AnimationRecordListModel *> { &motions, &directions, &frames }) {
        SCOPED_TRACE(model->metaObject()->className());
        // Made anew for each model, so that one model's warnings stay out of the next one's count.
        MessageCapture messages;
        model->applyMove(QVariantList { QVariantList { 0, 1 } });
        EXPECT_TRUE(messages.warnings().isEmpty()) << messages.warningText().toStdString();
        model->applyMultiMove(0, 1, { 1 });
        EXPECT_EQ(messages.count("animationData not found"), 1);
    }
}

TEST_F(AnimationListModelsTest, NewFramesTakeIdsFromTheFrameListEvenWithoutRows)
{
    AnimationFrameListModel model;
    model.setAnimationId(7);
    model.setMotionId(2);
    model.setDirectionId(1);
    EXPECT_EQ(model.rowCount(), 0) << "a direction without a resource lists no rows";
    undoRedo.beginSequence("addAnimationFrame");
    // Ids 1 and 2 are taken in the data although no row shows them; an id counted from the rows
    // would collide with them. Inserting after -1 means at the head, so 4 ends up first.
    const int first = model.appendNew();
    const int second = model.insertNewAfter(-1);
    undoRedo.endSequence();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    QList<int> ids;
    for (const AnimFrame &f : animation->getMotion(2)->directionList.first().frameList)
        ids.append(f.id());
    EXPECT_EQ(ids, (QList<int> { 4, 1, 2, 3 }));
    // With no resource info to read, the new row shows image as true and the item id as -1.
    EXPECT_TRUE(model.item(0)->data(AnimationRecordListModel::RoleImageValue).toBool());
    EXPECT_EQ(model.item(0)->data(AnimationRecordListModel::RoleItemIdValue).toInt(), -1);
}

TEST_F(AnimationListModelsTest, ACopiedFrameKeepsItsSettingsUnderANewId)
{
    AnimationFrameListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    model.setDirectionId(1);
    animation->getMotion(1)->directionList[0].frameList[1].setField("imageTileX", 2);
    undoRedo.beginSequence("setAnimationFrameImageXy");
    const int copy = model.insertNewAfterWithCopy(2);
    undoRedo.endSequence();
    // Taken after the insertion, because inserting may move the list's elements and invalidate an
    // older reference. Index 2 is the place right behind the copied frame 2.
    const AnimFrame &made = animation->getMotion(1)->directionList[0].frameList[2];
    EXPECT_EQ(made.id(), copy);
    EXPECT_EQ(made.frameCount300(), 10);
    EXPECT_EQ(made.intField("imageTileX"), 2);
    EXPECT_EQ(idsOf(model, AnimationRecordListModel::RoleIdValue), (QList<int> { 1, 2, copy, 3 }));
    EXPECT_EQ(model.item(2)->data(AnimationRecordListModel::RoleAnimIndexValue).toInt(), 0)
        << "the new row shows the first cell";
    model.refresh();
    EXPECT_EQ(model.item(2)->data(AnimationRecordListModel::RoleAnimIndexValue).toInt(), 2)
        << "a refresh reads the copied tiles";
}

TEST_F(AnimationListModelsTest, DirectionsAreListedAndMovedLikeMotions)
{
    AnimMotion *motion = animation->getMotion(1);
    motion->directionList.append(direction(2, 1, {}));
    motion->directionList.append(direction(3, 1, {}));
    AnimationDirectionListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    EXPECT_EQ(rowNames(model), "d1d2d3");
    EXPECT_EQ(model.item(1)->data(AnimationDirectionListModel::RoleIconValue).toString(), "image://animation/7/1/2");
    undoRedo.beginSequence("exchangeAnimationdirectionListView");
    model.applyMultiMove(0, 2, { 1 });
    undoRedo.endSequence();
    EXPECT_EQ(rowNames(model), "d2d3d1");
    EXPECT_EQ(motion->directionList.last().id(), 1);
    model.setMotionId(-1);
    EXPECT_EQ(model.appendNew(), -1);
}

// The texts of the last undo step and of every edit inside it.
static QString lastStepTexts(const UndoRedo &undoRedo)
{
    const QUndoStack *stack = undoRedo.undoStack();
    if (stack->count() == 0)
        return QString();
    QStringList texts;
    // A std::function, since the lambda has to call itself by name. It walks depth first, a
    // command's text before those of its children, so nested edits are found too.
    std::function<void(const QUndoCommand *)> collect = [&](const QUndoCommand *command) {
        texts.append(command->text());
        for (int i = 0; i < command->childCount(); i++)
            collect(command->child(i));
    };
    // count() also includes undone steps, so this is the newest step on the stack and not
    // necessarily the last one applied; read it straight after an edit.
    collect(stack->command(stack->count() - 1));
    return texts.join("\n");
}

// A direction dropped back in its own place changes nothing and leaves no undo step that would
// undo nothing.
TEST_F(AnimationListModelsTest, ADirectionDroppedInItsOwnPlaceLeavesNoUndoStep)
{
    AnimMotion *motion = animation->getMotion(1);
    motion->directionList.append(direction(2, 1, {}));
    AnimationDirectionListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    // index() moves on when a step is pushed. The sequence is opened and closed as for a real
    // drag, and the unchanged index shows that an empty one is not kept.
    const int steps = undoRedo.undoStack()->index();
    undoRedo.beginSequence("exchangeAnimationdirectionListView");
    model.applyMultiMove(0, 0, { 1 });
    undoRedo.endSequence();
    EXPECT_EQ(rowNames(model), "d1d2");
    EXPECT_EQ(undoRedo.undoStack()->index(), steps) << lastStepTexts(undoRedo).toStdString();
}

// A new direction after the chosen one is an insertion even at the end of the list; only
// appendNew adds one at the end.
TEST_F(AnimationListModelsTest, ANewDirectionAfterTheLastIsInsertedThere)
{
    AnimationDirectionListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    undoRedo.beginSequence("addAnimationDirection");
    // Direction 1 is the sole one, so the place after it is also the end of the list. The
    // resulting order would be the same with addDirection; the text of the edit tells the two
    // apart.
    const int inserted = model.insertNewAfter(1);
    undoRedo.endSequence();
    ASSERT_GE(inserted, 0);
    EXPECT_TRUE(lastStepTexts(undoRedo).contains("insertDirection")) << lastStepTexts(undoRedo).toStdString();
    EXPECT_FALSE(lastStepTexts(undoRedo).contains("addDirection")) << lastStepTexts(undoRedo).toStdString();
    EXPECT_EQ(idsOf(model, AnimationRecordListModel::RoleIdValue), (QList<int> { 1, inserted }));
    EXPECT_EQ(animation->getMotion(1)->directionList.last().id(), inserted);

    // A second sequence, so that the last step holds the edits of appendNew alone.
    undoRedo.beginSequence("addAnimationDirection");
    const int appended = model.appendNew();
    undoRedo.endSequence();
    EXPECT_TRUE(lastStepTexts(undoRedo).contains("addDirection")) << lastStepTexts(undoRedo).toStdString();
    EXPECT_EQ(idsOf(model, AnimationRecordListModel::RoleIdValue), (QList<int> { 1, inserted, appended }));
}

// The warnings of the record lists name the file, the operation and the line, as the editor's
// other warnings do.
TEST_F(AnimationListModelsTest, ListWarningsNameTheirFileOperationAndLine)
{
    // The motion id is left unset and reads -1, which makes both calls on this model fail.
    AnimationDirectionListModel directions;
    directions.setAnimationId(7);
    AnimationMotionListModel motions;
    motions.setItemId(7);
    MessageCapture messages;
    EXPECT_EQ(directions.appendNew(), -1);
    motions.updateItem(42);
    directions.applyMultiMove(0, 1, { 1 });
    const QString text = messages.warningText();
    // \d+ stands for the line number, so the patterns outlive edits to the models that move their
    // lines.
    for (const char *pattern : { R"(cpp/quick/AnimationDirectionListModel AnimationDirectionListModel::appendNew \d+ direction not created)",
                                 R"(cpp/quick/AnimationMotionListModel AnimationMotionListModel::updateItem \d+ motion not found 42)",
                                 R"(AnimationDirectionListModel::applyMultiMove \d+ motionData not found -1)" })
        EXPECT_TRUE(text.contains(QRegularExpression(pattern))) << pattern << "\n" << text.toStdString();
}

// A new direction for a motion the animation does not hold is refused by the animation data,
// which says which motion was missing before the list says nothing was made.
TEST_F(AnimationListModelsTest, ANewDirectionForAMissingMotionNamesTheMotion)
{
    AnimationDirectionListModel model;
    model.setAnimationId(7);
    model.setMotionId(42);
    const std::vector<std::pair<const char *, std::function<int()>>> operations {
        { "AnimationData::appendNewDirection", [&] { return model.appendNew(); } },
        { "AnimationData::insertNewDirection", [&] { return model.insertNewAfter(-1); } },
    };
    for (const auto &operation : operations) {
        MessageCapture messages;
        EXPECT_EQ(operation.second(), -1) << operation.first;
        const QString text = messages.warningText();
        // A dot does not match a line break here, so the single \n demands two successive lines:
        // first the refusal with the motion id 42, then the list's own warning.
        const QRegularExpression order(QString(R"(%1 .*motion not found.*42.*\n.*direction not created)").arg(operation.first));
        EXPECT_TRUE(text.contains(order)) << operation.first << "\n" << text.toStdString();
    }
    EXPECT_EQ(animation->getMotion(1)->directionList.size(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

// A row shows the values of its direction's resource info even when that names no record.
TEST_F(AnimationListModelsTest, ADirectionRowShowsItsResourceInfosOwnValues)
{
    // Info 2 has the item id -1 and 3 rows, against image 3 and 2 rows in info 1, so values read
    // from the wrong info would show.
    AnimResourceInfo orphan = sheet(2, -1, 4, 3);
    orphan.setField("image", false);
    animation->resourceInfoList.append(orphan);
    animation->getMotion(1)->directionList.append(direction(2, 2, {}));
    AnimationDirectionListModel model;
    model.setAnimationId(7);
    model.setMotionId(1);
    ASSERT_EQ(model.rowCount(), 2);
    const QStandardItem *row = model.item(1);
    EXPECT_FALSE(row->data(AnimationRecordListModel::RoleImageValue).toBool());
    EXPECT_EQ(row->data(AnimationRecordListModel::RoleItemIdValue).toInt(), -1);
    EXPECT_EQ(row->data(AnimationRecordListModel::RoleHdivCountValue).toInt(), 4);
    EXPECT_EQ(row->data(AnimationRecordListModel::RoleVdivCountValue).toInt(), 3);
}

TEST_F(AnimationListModelsTest, ParticleLayersMergeKeepingHiddenOnesAndMoveByNeighbourSwaps)
{
    AnimationData *particles = new AnimationData();
    particles->id = 8;
    particles->type = AnimationData::Particle;
    for (int i = 0; i < 3; i++) {
        AnimParticle layer;
        layer.setField("id", i + 1);
        layer.setField("name", QString(QChar('A' + i)));
        particles->particleList.append(layer);
    }
    project.collection<AnimationData>().appendData(particles);
    AnimParticleLayerListModel model;
    model.setItemId(8);
    // The first argument is the layer's id, not its row: layer 2 is in row 1. The refresh keeps
    // the flag with layer 2, and the new layer 4 starts visible.
    model.setData(2, "visible", false);
    AnimParticle d;
    d.setField("id", 4);
    d.setField("name", "D");
    particles->particleList.append(d);
    model.refreshPartial();
    EXPECT_EQ(rowNames(model), "ABCD");
    EXPECT_FALSE(model.getData(2, "visible").toBool());
    EXPECT_TRUE(model.getData(4, "visible").toBool());
    EXPECT_EQ(idsOf(model, AnimParticleLayerListModel::RoleIndexValue), (QList<int> { 0, 1, 2, 3 }));
    EXPECT_FALSE(model.getData(2, "name").isValid());

    undoRedo.beginSequence("exchangeAnimationParticleLayers");
    // Each pair works on the order the one before left: ABCD, BACD, BCAD, BCDA. Layer A thus
    // travels to the end in three swaps of neighbours.
    model.applyMove(QVariantList { QVariantList { 0, 1 }, QVariantList { 1, 2 }, QVariantList { 2, 3 } });
    undoRedo.endSequence();
    EXPECT_EQ(rowNames(model), "BCDA");
    EXPECT_EQ(particles->particleList.last().textField("name"), "A");
    undoRedo.undo();
    EXPECT_EQ(particles->particleList.first().textField("name"), "A") << "one undo step";
    undoRedo.beginSingle("changeAnimationParticleLayerName");
    model.updateName(3, "Sparks");
    undoRedo.endSingle();
    EXPECT_EQ(particles->getParticle(3)->textField("name"), "Sparks");
    EXPECT_TRUE(project.isModified());
}

TEST_F(AnimationListModelsTest, TheMaterialBufferGivesFreedIdsAgainAndChangesNothingOfTheProject)
{
    // Ids 1 and 3 leave a gap at 2. appendNew fills it instead of going on at 4, while the row
    // itself goes to the end, so item(2) has the id 2.
    animation->resourceInfoList = { sheet(1, 3, 4, 2), sheet(3, 99, 1, 1) };
    AnimationMaterialListModel model;
    QSignalSpy counted(&model, &AnimationMaterialListModel::countChanged);
    model.setItemId(7);
    EXPECT_EQ(model.count(), 2);
    EXPECT_EQ(model.item(1)->text(), "None") << "no image has the id 99";
    model.appendNew(true, 3, 2, 2);
    EXPECT_EQ(model.item(2)->data(AnimationMaterialListModel::RoleIdValue).toInt(), 2);
    model.deleteById(2);
    model.appendNew(true, 3, 2, 2);
    EXPECT_EQ(model.item(2)->data(AnimationMaterialListModel::RoleIdValue).toInt(), 2) << "a freed id is given again";
    const int before = counted.count();
    // Finds the entry by its id 2 and changes it to 8 columns and 1 row. It keeps its mark as
    // added, which row 0, read from the animation, does not have.
    model.applyTo(2, true, 3, 8, 1);
    EXPECT_EQ(counted.count(), before) << "a change keeps the count";
    EXPECT_TRUE(model.item(2)->data(AnimationMaterialListModel::RoleAddedValue).toBool());
    EXPECT_FALSE(model.item(0)->data(AnimationMaterialListModel::RoleAddedValue).toBool());
    EXPECT_EQ(model.getResourceInfoList().toList().at(2).toList(), (QVariantList { 2, true, 3, 8, 1 }));
    EXPECT_EQ(animation->resourceInfoList.size(), 2) << "the buffer leaves the animation alone";
    model.setItemId(-1);
    EXPECT_TRUE(model.getResourceInfoList().toList().isEmpty());
}
