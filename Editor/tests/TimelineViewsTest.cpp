/*
 * Exercises the timeline's selection, track list, cell strip and emitter overlay against a small
 * animation held in memory. The fixture puts the animation into the project and points the
 * selection and track list at it by id, so edits made through those views, through the project or
 * straight on the data all meet in one object. Most tests make an edit, then read the lists back,
 * and several undo it to prove that one undo restores everything. The drawing tests call the paint
 * functions directly with a fake node factory and compare the node order, rectangles and colours.
 */
#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "quick/AnimParticleItem.h"
#include "quick/AnimationAreaListModel.h"
#include "quick/TimelineCellListItem.h"
#include "quick/TimelineCellMultiSelectionItem.h"
#include "AnimationPartFixture.h"
#include "FakeNodeFactory.h"
#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <QSGRectangleNode>

#include <memory>

namespace {

// The frame row is addressed by a reserved timeline id, so it passes through the same selection
// calls as an ordinary track.
const int kFrameRow = AnimationData::kFrameTimelineId;

// With valid set to false the area is an empty keyframe: it still occupies its cell and can be
// selected, but the span it starts is drawn as having no content.
AnimArea area(int frame, double x, bool valid = true)
{
    AnimArea a;
    a.setField("frame", frame);
    a.setField("x", x);
    a.setField("valid", valid);
    a.setField("interpType", 1);
    return a;
}

AnimDirection::TimelineInfo track(int id, int type, const QList<AnimArea> &areas)
{
    AnimDirection::TimelineInfo timeline;
    timeline.setField("id", id);
    timeline.setField("timelineType", type);
    timeline.setField("name", QString("t%1").arg(id));
    timeline.areaList = areas;
    return timeline;
}

// Widens the access of updatePaintNode so a test can paint without a running scene graph.
class TestStrip : public TimelineCellListItem
{
public:
    using TimelineCellListItem::updatePaintNode;
};

// One motion of two directions over a sheet: direction 1 has frames of 10, 10 and 40 (cells
// 0, 2, 4; 12 cells) and a wall track 5 with keyframes at 3, 5 and 7 (7 empty).
class TimelineViewsTest : public ::testing::Test
{
protected:
    // Both directions get equal content with separate ids, which lets a test see whether an edit
    // made through direction 1 also reaches direction 2.
    void SetUp() override
    {
        animation = new AnimationData();
        animation->id = 7;
        // This sheet's id, the first argument, is what each direction's resourceInfoId of 1 refers
        // to.
        animation->resourceInfoList = { sheet(1, 3, 4, 2) };
        AnimMotion motion;
        motion.setField("id", 1);
        for (int d = 1; d <= 2; d++) {
            AnimDirection direction;
            direction.setField("id", d);
            direction.setField("resourceInfoId", 1);
            direction.frameList = { frame(1, 10), frame(2, 10), frame(3, 40) };
            // The x values 0 and 10 on cells 3 and 5 leave cell 4 free between them, so an
            // inserted keyframe has a distinct interpolated value.
            direction.timelineInfoList = { track(5, 0, { area(3, 0.0), area(5, 10.0), area(7, 10.0, false) }) };
            motion.directionList.append(direction);
        }
        animation->motionList = { motion };
        // The project holds the object from here on; the tests keep the raw pointer for direct
        // edits and never delete it.
        project.collection<AnimationData>().appendData(animation);
        // The casts give the braced list a single element type, since the two views are unrelated
        // classes apart from their QObject base.
        for (auto *ids : { static_cast<QObject *>(&selection), static_cast<QObject *>(&tracks) }) {
            ids->setProperty("animationId", 7);
            ids->setProperty("motionId", 1);
            ids->setProperty("directionId", 1);
        }
    }

    // Looks the direction up afresh on each call. Don't keep the reference across an append to
    // motionList or directionList, because growing the list can move its elements.
    AnimDirection &direction() { return animation->motionList[0].directionList[0]; }

    // Dereferences the lookup unchecked, so the timeline must exist in direction 1.
    QList<int> areaFrames(int timelineId)
    {
        QList<int> frames;
        for (const AnimArea &a : direction().getTimelineInfo(timelineId)->areaList)
            frames.append(a.frame());
        return frames;
    }

    // Members are destroyed in reverse order, so the views go first, then the project, and the
    // undo stack last.
    UndoRedo undoRedo;
    ProjectData project;
    AnimationData *animation = nullptr;
    TimelineCellMultiSelectionItem selection;
    AnimationAreaListModel tracks;
};

} // namespace

TEST_F(TimelineViewsTest, ARubberBandTakesOnlyChainsOfNeighbouringKeyframes)
{
    // The request is refused as a whole: although 3 and 7 are both keyframes, neither is selected
    // when 5 between them is left out.
    selection.addMultiIfAble(R"({"5": [3, 7]})");
    EXPECT_TRUE(selection.isEmpty()) << "3 and 7 do not chain without 5";
    // The order in the request doesn't matter; the selection comes back sorted. The empty keyframe
    // at 7 counts as a link in the chain.
    selection.addMultiIfAble(R"({"5": [7, 5, 3]})");
    EXPECT_EQ(selection.getSelection(5), (QList<int> { 3, 5, 7 }));
    selection.clear();
    selection.addMultiIfAble(R"({"5": [4]})");
    EXPECT_TRUE(selection.isEmpty()) << "4 is no keyframe";
    // Frame row entries are cells, not frame ids: the second frame starts after a length of 10, at
    // 5 per cell, hence cell 2.
    selection.addMultiIfAble(QString(R"({"%1": [2]})").arg(kFrameRow));
    EXPECT_EQ(selection.getSelectionIdList(kFrameRow), (QList<int> { 2 }));
    EXPECT_EQ(selection.getMultiSelection(), QString("{ \"%1\": [ 2 ] }").arg(kFrameRow));
    // Toggling the last cell off leaves the row's key in the text with an empty list.
    selection.toggle(kFrameRow, 2);
    EXPECT_EQ(selection.getMultiSelection(), QString("{ \"%1\": [  ] }").arg(kFrameRow));
}

// Each case replaces the track's areas, selects one keyframe and asks how much of a wished offset
// is possible. The answer is a shortened offset, not a refusal.
TEST_F(TimelineViewsTest, MovableOffsetsStopAtTheEdgeAndAtTheNextKeyframe)
{
    direction().getTimelineInfo(5)->areaList = { area(1, 0.0), area(9, 0.0) };
    selection.add(5, 1);
    // From cell 1 only one step to the left remains before cell 0, so -3 shrinks to -1.
    EXPECT_EQ(selection.getMovableCellIndexOffset(-3), -1);
    selection.clear();
    direction().getTimelineInfo(5)->areaList = { area(2, 0.0), area(5, 0.0) };
    selection.add(5, 2);
    // The neighbour at 5 is 3 cells from 2. Landing on its cell is within the limit, passing it is
    // not, so 4 shrinks to 3.
    EXPECT_EQ(selection.getMovableCellIndexOffset(4), 3);
    selection.clear();
    direction().getTimelineInfo(5)->areaList = { area(11, 0.0) };
    selection.add(5, 11);
    EXPECT_EQ(selection.getMovableCellIndexOffset(1), 0) << "12 cells: 12 is past the end";
}

TEST_F(TimelineViewsTest, DeletingSelectedFramesKeepsTheFirstAndIsOneUndoStep)
{
    selection.add(kFrameRow, 0);
    selection.add(kFrameRow, 2);
    selection.add(kFrameRow, 4);
    // The sequence groups everything the deletion changes, which is why a single undo below brings
    // back all three frames.
    undoRedo.beginSequence("deleteAnimationTimelineKeyframes");
    selection.deleteKeyframes();
    undoRedo.endSequence();
    EXPECT_TRUE(selection.isEmpty());
    // All three frames were selected, yet one must remain: 10 + 10 + 40 = 60 keeps the total
    // length and so the 12 cells.
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 60 })) << "the first frame takes the lengths";
    undoRedo.undo();
    EXPECT_EQ(lengths(direction().frameList), (QList<int> { 10, 10, 40 }));
}

TEST_F(TimelineViewsTest, TracksAreAddedWithFreeIdsAndKeyframesInsertedInOrder)
{
    EXPECT_EQ(tracks.rowCount(), 1);
    direction().timelineInfoList.append(track(1, 0, {}));
    animation->motionList[0].directionList[1].timelineInfoList.append(track(6, 1, {}));
    AnimDirection far;
    far.setField("id", 1);
    far.setField("resourceInfoId", 1);
    far.timelineInfoList = { track(2, 0, {}) };
    AnimMotion other;
    other.setField("id", 2);
    other.directionList = { far };
    animation->motionList.append(other);
    // The tracks above were added straight to the data, so the model has to reread it before it is
    // asked for a new id.
    tracks.refresh();
    undoRedo.beginSequence("addAnimationTimelineConnection");
    const int connection = tracks.appendNew("Connection Point", AnimationAreaListModel::TimelineConnect);
    undoRedo.endSequence();
    EXPECT_EQ(connection, 3) << "6 is taken in the other direction only, 2 in another motion, 3 in none";
    EXPECT_TRUE(animation->motionList[0].directionList[1].getTimelineInfo(connection));
    EXPECT_TRUE(animation->motionList[1].directionList[0].getTimelineInfo(connection)) << "every motion's directions";
    undoRedo.beginSequence("addAnimationTimelineWall");
    const int wall = tracks.appendNew("t5", AnimationAreaListModel::TimelineWall);
    undoRedo.endSequence();
    // The name t5 is already used by track 5, so the new track gets a numbered suffix.
    EXPECT_EQ(direction().getTimelineInfo(wall)->textField("name"), "t5(1)");
    // Rows follow the order of the direction's list: 5, 1, the connection, then the wall at index
    // 3. An index past the end gives -1.
    EXPECT_EQ(tracks.getTimelineIdByIndex(3), wall);
    EXPECT_EQ(tracks.getTimelineIdByIndex(4), -1);

    undoRedo.beginSequence("addAnimationTimelineKey");
    tracks.addKeyframe(5, 4);
    undoRedo.endSequence();
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 4, 5, 7 }));
    // Cell 4 is halfway from 3 to 5, so x is halfway from 0 to 10.
    EXPECT_DOUBLE_EQ(direction().getTimelineInfo(5)->areaList[1].doubleField("x"), 5.0) << "interpolated at 4";
    undoRedo.beginSequence("addAnimationTimelineKey");
    // Cell 7 already holds an empty keyframe, so it is turned valid in place and the list keeps
    // its four entries.
    tracks.addKeyframe(5, 7);
    undoRedo.endSequence();
    EXPECT_TRUE(direction().getTimelineInfo(5)->areaList[3].boolField("valid")) << "an empty keyframe becomes one";
    // Two undos take back just the two keyframe sequences; both added tracks stay, and the
    // deletion at the end relies on that.
    undoRedo.undo();
    undoRedo.undo();
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));
    // No keyframe sits on cell 6. The one at 5, whose span covers that cell, is removed.
    tracks.deleteKeyframe(5, 6);
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 7 }));
    undoRedo.undo();
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 })) << "a keyframe deletion is undoable";

    undoRedo.beginSequence("deleteAnimationTimeline");
    // Deletion reaches as far as the addition did: the track disappears from the other direction
    // and from the other motion too.
    tracks.deleteById(connection);
    undoRedo.endSequence();
    EXPECT_FALSE(animation->motionList[0].directionList[1].getTimelineInfo(connection));
    EXPECT_FALSE(animation->motionList[1].directionList[0].getTimelineInfo(connection));
}

TEST_F(TimelineViewsTest, AKeyframeDraggedAlongTheAxisIsOneUndoStep)
{
    struct Case {
        const char *selection;
        int offset;
        const char *warning;
    };
    // Selections that miss the data move nothing and say which end is missing.
    for (const Case &c : { Case { R"({"5": [4, 5]})", 1, "firstIndex not found" },
                           Case { R"({"5": [5, 6]})", -1, "lastIndex not found" } }) {
        MessageCapture messages;
        EXPECT_EQ(TimelineCellMultiSelectionItem::parse(project.moveKeyframes(7, 1, 1, c.selection, c.offset)),
                  TimelineCellMultiSelectionItem::parse(c.selection));
        EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
        EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));
    }

    // 3 - 4 would be -1, so the move is refused entirely rather than shortened, and the old
    // selection comes back.
    const QString belowZero = project.moveKeyframes(7, 1, 1, R"({"5": [3]})", -4);
    EXPECT_EQ(TimelineCellMultiSelectionItem::parse(belowZero).value(5), (QList<int> { 3 })) << "no cell below 0";
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));

    // A successful move returns the selection at its new cells, so the caller can keep the moved
    // keyframes selected.
    const QString moved = project.moveKeyframes(7, 1, 1, R"({"5": [3]})", 1);
    EXPECT_EQ(TimelineCellMultiSelectionItem::parse(moved).value(5), (QList<int> { 4 }));
    EXPECT_EQ(areaFrames(5), (QList<int> { 4, 5, 7 }));
    undoRedo.undo();
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));
}

TEST_F(TimelineViewsTest, TheStripDrawsCellsMarksSpansAndTheSelection)
{
    TestStrip strip;
    auto factory = std::make_shared<FakeNodeFactory>();
    // The strip is never placed in a window, so its nodes come from this factory, which must be
    // set before the first paint.
    strip.setNodeFactory(factory);
    strip.setHeight(32);
    strip.setCellWidth(4);
    strip.setAnimationId(7);
    strip.setMotionId(1);
    strip.setDirectionId(1);
    strip.setFrameType(false);
    strip.setTimelineId(5);
    // 99 lies beyond the 12 cells and must not add a node or a colour.
    strip.setSelection({ 5, 99 });
    std::unique_ptr<QSGNode> root(strip.updatePaintNode(nullptr, nullptr));
    // Background, 13 grid lines, top and bottom, then 12 cells and 3 marks.
    ASSERT_EQ(root->childCount(), 1 + 15 + 12 + 3);
    // The indexes below follow the drawing order: 0 background, 1 to 13 vertical lines, 14 top, 15
    // bottom, 16 to 27 cells, 28 to 30 marks. The casts are unchecked, so every child has to be a
    // rectangle node.
    QList<QSGRectangleNode *> nodes;
    for (QSGNode *n = root->firstChild(); n; n = n->nextSibling())
        nodes.append(static_cast<QSGRectangleNode *>(n));
    EXPECT_EQ(nodes[1]->rect(), QRectF(0, 1, 1, 30));
    // 12 cells of width 4 plus the closing line make 49.
    EXPECT_EQ(nodes[14]->rect(), QRectF(0, 0, 49, 1)) << "top line";
    QList<QColor> cells;
    for (int i = 16; i < 28; i++)
        cells.append(nodes[i]->color());
    // Dark cells belong to a valid keyframe's span, here 3, 4 and 6; orange is the selected cell
    // 5; from the empty keyframe at 7 onwards the cells are light.
    const QColor dark(95, 95, 95), light(185, 185, 185), orange(255, 192, 0);
    EXPECT_EQ(cells, (QList<QColor> { light, light, light, dark, dark, orange, dark, light, light, light, light, light }));
    // Cell 3 starts at 3 * 4 = 12. Its grid line takes one pixel, leaving x 13 and width 3.
    EXPECT_EQ(nodes[16 + 3]->rect(), QRectF(13, 1, 3, 30));
    EXPECT_EQ(nodes[28]->rect(), QRectF(14, 2, 1, 28)) << "the mark on cell 3";
    EXPECT_EQ(nodes[30]->color(), QColor(255, 255, 255, 192)) << "the empty keyframe's mark";

    // Two areas in one cell: the cursor steps once per cell, so the second one marks the next cell.
    direction().getTimelineInfo(5)->areaList = { area(3, 0.0), area(3, 0.0, false) };
    strip.refresh();
    // The old root is released before the call because painting takes it over and returns the node
    // to keep; holding on to it here could delete it twice.
    root.reset(strip.updatePaintNode(root.release(), nullptr));
    ASSERT_EQ(root->childCount(), 1 + 15 + 12 + 2);
    QList<QRectF> marks;
    // Marks are appended last, so the final two children are the marks.
    for (QSGNode *n = root->lastChild()->previousSibling(); n; n = n->nextSibling())
        marks.append(static_cast<QSGRectangleNode *>(n)->rect());
    EXPECT_EQ(marks, (QList<QRectF> { QRectF(14, 2, 1, 28), QRectF(18, 2, 1, 28) }));

    // Lengths 2 and 10 start at 0 and 2, both within the first cell of 5. The total of 12 fills
    // two whole cells, giving 3 vertical lines plus top and bottom.
    direction().frameList = { frame(1, 2), frame(2, 10) };
    strip.setFrameType(true);
    strip.setSelection({});
    root.reset(strip.updatePaintNode(root.release(), nullptr));
    // Two frames start in cell 0: one mark ("leak2"); 2 cells.
    EXPECT_EQ(root->childCount(), 1 + 5 + 2 + 1);
}

TEST_F(TimelineViewsTest, TheEmitterOverlayMarksTheSpawnRectangle)
{
    struct Overlay : AnimParticleItem {
        using AnimParticleItem::updatePaintNode;
    } overlay;
    overlay.setNodeFactory(std::make_shared<FakeNodeFactory>());
    AnimationData *particles = new AnimationData();
    particles->id = 9;
    particles->type = AnimationData::Particle;
    AnimParticle gravity;
    gravity.setField("id", 1);
    for (auto value : { std::make_pair("x", 10.0), std::make_pair("y", -20.0), std::make_pair("xDispersion", 5.0),
                        std::make_pair("yDispersion", 3.0) })
        gravity.setField(value.first, value.second);
    AnimParticle rotation;
    rotation.setField("id", 2);
    rotation.setField("emitterMode", 1);
    particles->particleList = { gravity, rotation };
    project.collection<AnimationData>().appendData(particles);
    overlay.setAnimationId(9);
    overlay.setScaling(2);
    std::unique_ptr<QSGNode> root(overlay.updatePaintNode(nullptr, nullptr));
    // Five nodes for the spawn rectangle and two for the cross. The check aborts the test on a
    // mismatch.
    ASSERT_EQ(root->childCount(), 7);
    QList<QRectF> rects;
    for (QSGNode *n = root->firstChild(); n; n = n->nextSibling())
        rects.append(static_cast<QSGRectangleNode *>(n)->rect());
    // With scaling 2, left is (10 - 5) * 2 = 10, top is (-20 - 3) * 2 = -46, width 2 * 5 * 2 = 20
    // and height 2 * 3 * 2 = 12. The fill comes first, then four edges one pixel thick inside it,
    // so the right edge is at 10 + 20 - 1 = 29.
    EXPECT_EQ(rects.mid(0, 5), (QList<QRectF> { { 10, -46, 20, 12 }, { 10, -46, 1, 12 }, { 29, -46, 1, 12 },
                                                 { 10, -46, 20, 1 }, { 10, -35, 20, 1 } }));
    // Two strokes of length 9 centred on the origin, hence the start at -4.5.
    EXPECT_EQ(rects.mid(5), (QList<QRectF> { { -4.5, 0, 9, 1 }, { 0, -4.5, 1, 9 } }));
    overlay.setParticleVisible(1, false);
    root.reset(overlay.updatePaintNode(root.release(), nullptr));
    EXPECT_EQ(root->childCount(), 2) << "a hidden emitter has no markers";
}

// An area keyframe removal that misses its motion, direction or timeline removes nothing and
// names the four ids.
TEST_F(TimelineViewsTest, AreaKeyframeRemovalWarnsWhenItsTimelineIsMissing)
{
    struct Case {
        int motionId, directionId, timelineId;
    };
    // Each case breaks exactly one id. Frame 5 does exist in track 5, so only the lookup of its
    // timeline can fail.
    for (const Case &c : { Case { 9, 1, 5 }, Case { 1, 9, 5 }, Case { 1, 1, 9 } }) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.motionId).arg(c.directionId).arg(c.timelineId).toStdString());
        MessageCapture messages;
        animation->deleteKeyframe(c.motionId, c.directionId, c.timelineId, 5);
        // Taking value(0) yields an empty string when no warning matched, so the checks below fail
        // instead of reading past the list.
        const QString line = messages.warnings().filter("ProjectData::deleteTimelineAreaKeyframes").value(0);
        EXPECT_TRUE(line.contains("not found")) << line.toStdString();
        EXPECT_TRUE(line.endsWith(QString(" 7 %1 %2 %3").arg(c.motionId).arg(c.directionId).arg(c.timelineId)))
                << line.toStdString();
        EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));
    }
    // The area page names the same four ids.
    MessageCapture messages;
    // Here the animation, motion and direction ids come from the properties set in SetUp; only the
    // timeline id 9 is wrong.
    tracks.deleteKeyframe(9, 5);
    const QString line = messages.warnings().filter("ProjectData::deleteTimelineAreaKeyframes").value(0);
    EXPECT_TRUE(line.contains("not found") && line.endsWith(" 7 1 1 9")) << line.toStdString();
    EXPECT_EQ(areaFrames(5), (QList<int> { 3, 5, 7 }));
}
