/*
 * Draws a row of timeline cells with grid lines, frame or keyframe marks and selection colours.
 * Property setters store the value, announce it and raise one of four flags; updatePaintNode()
 * later works the flags off. A rebuild drops the whole tree and leads to a refill, a refill
 * remakes cells and marks and leads to a recolour, and a relayout just moves existing nodes. The
 * tables mCells and mMarks are indexed by cell and hold null where nothing is drawn. The animation
 * is looked up again by id whenever it is needed.
 */
#include "TimelineCellListItem.h"

#include "ProjectData.h"
#include "ProjectData/AnimArea.h"
#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>
#include <QSGRectangleNode>

namespace {

const char *const kSource = "cpp/quick/TimelineCellListItem";
const QColor kWhite(255, 255, 255, 255);
const QColor kBlack(0, 0, 0, 255);
const QColor kKeyMark(0, 0, 0, 192);
const QColor kEmptyMark(255, 255, 255, 192);
const QColor kDark(95, 95, 95, 255);
const QColor kLight(185, 185, 185, 255);
const QColor kSelected(255, 192, 0, 255);

} // namespace

TimelineCellListItem::TimelineCellListItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

// Takes the flag's address so that the setters share one way of raising a flag and asking for a
// repaint. Flags add up until the next paint, so several changes cost one pass.
void TimelineCellListItem::change(bool *flag)
{
    *flag = true;
    update();
}

// The number of cells doesn't depend on their width, so the nodes can stay and are merely moved.
void TimelineCellListItem::setCellWidth(int width)
{
    if (width == mCellWidth)
        return;
    mCellWidth = width;
    emit cellWidthChanged();
    change(&mNeedsRelayout);
}

// Another animation can have another number of cells, so the whole tree goes, not just the marks.
// The same holds for the motion and the direction.
void TimelineCellListItem::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
    change(&mNeedsRebuild);
}

void TimelineCellListItem::setMotionId(int id)
{
    if (id == mMotionId)
        return;
    mMotionId = id;
    emit motionIdChanged();
    change(&mNeedsRebuild);
}

void TimelineCellListItem::setDirectionId(int id)
{
    if (id == mDirectionId)
        return;
    mDirectionId = id;
    emit directionIdChanged();
    change(&mNeedsRebuild);
}

// The grid is the same in both modes; marks and colours differ, so a refill is enough.
void TimelineCellListItem::setFrameType(bool frameType)
{
    if (frameType == mFrameType)
        return;
    mFrameType = frameType;
    emit frameTypeChanged();
    change(&mNeedsRefill);
}

void TimelineCellListItem::setTimelineId(int id)
{
    if (id == mTimelineId)
        return;
    mTimelineId = id;
    emit timelineIdChanged();
    change(&mNeedsRefill);
}

// This mode decides whether the background and the grid exist at all, and both are made anew only
// after a rebuild.
void TimelineCellListItem::setNonSelectionInvisible(bool invisible)
{
    if (invisible == mNonSelectionInvisible)
        return;
    mNonSelectionInvisible = invisible;
    emit nonSelectionInvisibleChanged();
    change(&mNeedsRebuild);
}

QVariantList TimelineCellListItem::selection() const
{
    QVariantList list;
    for (int cell : mSelection)
        list.append(cell);
    return list;
}

void TimelineCellListItem::setSelection(const QVariantList &selection)
{
    QList<int> cells;
    for (const QVariant &cell : selection)
        cells.append(cell.toInt());
    // Order and duplicates count in this comparison: 1, 2 and 2, 1 are different selections.
    if (cells == mSelection)
        return;
    mSelection = cells;
    emit selectionChanged();
    checkCellCount();
}

// For changes inside the animation that no property here reflects. If the number of cells changed
// as well, updatePaintNode() notices and rebuilds.
void TimelineCellListItem::refresh()
{
    change(&mNeedsRefill);
}

// Returns the animation even when the motion or direction is missing, and reports through complete
// whether there is something to draw. An effect needs neither of them. The pointer complete is
// written on every call and must not be null.
AnimationData *TimelineCellListItem::animation(bool *complete) const
{
    ProjectData *project = ProjectData::instance();
    AnimationData *data = project ? project->collection<AnimationData>().getData(mAnimationId) : nullptr;
    AnimMotion *motion = data ? data->getMotion(mMotionId) : nullptr;
    *complete = data && (data->type == AnimationData::Effect || (motion && motion->getDirection(mDirectionId)));
    return data;
}

// Gives 0 for an incomplete choice, so the animation is asked for a count only when the motion and
// direction exist or it is an effect.
int TimelineCellListItem::cellCount() const
{
    bool complete = false;
    AnimationData *data = animation(&complete);
    return complete ? data->getTimelineCellCount(mMotionId, mDirectionId) : 0;
}

// Picks the cheapest repaint after a new selection: a recolour if the drawn cells still match in
// number, otherwise a rebuild. With nothing to show and nothing drawn it asks for no repaint.
void TimelineCellListItem::checkCellCount()
{
    bool complete = false;
    animation(&complete);
    if (!complete) {
        if (mDrawnCellCount != 0)
            change(&mNeedsRebuild);
        return;
    }
    change(cellCount() == mDrawnCellCount ? &mNeedsRecolour : &mNeedsRebuild);
}

// Leaves the first pixel of the cell to the grid line: at a width of 20, cell 2 covers x 41 to 60
// and its line sits at 40. One pixel at the top and one at the bottom stay free for the frame.
QRectF TimelineCellListItem::cellRect(int i) const
{
    return QRectF(mCellWidth * i + 1, 1, mCellWidth - 1, height() - 2);
}

// One pixel further in than the cell on each side: at a width of 20, the mark of cell 2 covers x
// 42 to 59.
QRectF TimelineCellListItem::markRect(int i) const
{
    return QRectF(mCellWidth * i + 2, 2, mCellWidth - 3, height() - 4);
}

// Overwrites the slot without looking, so callers first check that it is empty and within the
// table.
QSGRectangleNode *TimelineCellListItem::addMark(QSGNode *root, int cell, const QColor &color)
{
    QSGRectangleNode *mark = nodeFactory().rectangleNode(markRect(cell), color);
    root->appendChildNode(mark);
    mMarks[cell] = mark;
    return mark;
}

void TimelineCellListItem::fillCells(QSGNode *root, int count)
{
    for (int i = 0; i < count; i++) {
        if (mCells[i]) {
            qWarning() << kSource << "leak1" << i;
            continue;
        }
        // Unselected cells stay null in this mode, which is why the code that moves and colours
        // cells tests for null.
        if (mNonSelectionInvisible && !mSelection.contains(i))
            continue;
        mCells[i] = nodeFactory().rectangleNode(cellRect(i), kWhite);
        root->appendChildNode(mCells[i]);
    }
}

void TimelineCellListItem::fillFrameMarks(QSGNode *root, int count)
{
    // Relies on updatePaintNode() having returned already when there is no animation, so data is
    // used without a test.
    bool complete = false;
    AnimationData *data = animation(&complete);
    // Without a resource the frame row lists no starts.
    for (int cell : data->getTimelineKeyframeList(mMotionId, mDirectionId, AnimationData::kFrameTimelineId)) {
        // A start at or beyond the last cell has no slot in mMarks, so it is skipped before the
        // table is read.
        if ((mNonSelectionInvisible && !mSelection.contains(cell)) || cell >= count)
            continue;
        // A second start on the same cell is logged and dropped; adding it would lose the pointer
        // to the first mark.
        if (mMarks[cell]) {
            qWarning() << kSource << "leak2" << cell;
            continue;
        }
        addMark(root, cell, kKeyMark);
    }
}

// Null means there are no keyframes to show: frame mode, no animation, an effect, or a missing
// motion or direction. Marks and colours both ask here, so they agree on when keyframes count. The
// list belongs to the direction, and callers use it within one call without keeping it.
const QList<AnimArea> *TimelineCellListItem::areaList() const
{
    bool complete = false;
    AnimationData *data = animation(&complete);
    if (mFrameType || !data || data->type == AnimationData::Effect)
        return nullptr;
    AnimMotion *motion = data->getMotion(mMotionId);
    AnimDirection *direction = motion ? motion->getDirection(mDirectionId) : nullptr;
    return direction ? direction->getAreaList(mTimelineId) : nullptr;
}

// Walks the cells with a cursor into the areas: at each cell the cursor takes at most one step,
// onto the next area when its frame has been reached. The entry of a cell is the index of the
// area it starts, or -1.
QVector<int> TimelineCellListItem::keyframeCells(const QList<AnimArea> &areas, int count)
{
    QVector<int> starts(count, -1);
    int next = 0;
    for (int i = 0; i < count; i++) {
        // Areas at frames 0, 0 and 5 over 8 cells give 0, 1, -1, -1, -1, 2, -1, -1: the second
        // area at frame 0 moves on to cell 1. The list is expected in ascending order of frames,
        // because an area with a late frame holds back those behind it.
        if (next < areas.size() && areas.at(next).frame() <= i)
            starts[i] = next++;
    }
    return starts;
}

void TimelineCellListItem::fillKeyframeMarks(QSGNode *root, int count)
{
    const QList<AnimArea> *areas = areaList();
    if (!areas)
        return;
    const QVector<int> starts = keyframeCells(*areas, count);
    for (int i = 0; i < count; i++) {
        if (starts[i] < 0)
            continue;
        const AnimArea &area = areas->at(starts[i]);
        if (mMarks[i]) {
            qWarning() << kSource << "leak4" << i;
            continue;
        }
        if (mNonSelectionInvisible && !mSelection.contains(area.frame()))
            continue;
        // A valid area gets a dark mark, any other a pale one.
        addMark(root, i, area.boolField("valid") ? kKeyMark : kEmptyMark);
    }
}

void TimelineCellListItem::layout(int count)
{
    if (mBackground)
        mBackground->setRect(boundingRect());
    const int h = int(height());
    // One line more than there are cells, to close the last cell on the right. When no grid is
    // drawn the list is empty and the loop does nothing.
    for (int k = 0; k <= count && k < mGrid.size(); k++)
        mGrid[k]->setRect(QRectF(mCellWidth * k, 1, 1, h - 2));
    // The top and bottom lines follow the count + 1 vertical ones: with 10 cells they are entries
    // 11 and 12 of 13. The extra pixel of width covers the last vertical line.
    if (mGrid.size() == count + 3) {
        mGrid[count + 1]->setRect(QRectF(0, 0, count * mCellWidth + 1, 1));
        mGrid[count + 2]->setRect(QRectF(0, h - 1, count * mCellWidth + 1, 1));
    }
    for (int i = 0; i < count; i++) {
        if (mCells[i])
            mCells[i]->setRect(cellRect(i));
        if (mMarks[i])
            mMarks[i]->setRect(markRect(i));
    }
}

void TimelineCellListItem::recolour(int count)
{
    // Remembers the selected cells so that the second pass doesn't paint over their colour.
    QVector<bool> visited(count, false);
    for (int cell : mSelection) {
        // The selection is set independently of the animation, so it can name cells that a shorter
        // timeline lacks. They are logged and skipped.
        if (cell < 0 || cell >= count) {
            qWarning() << kSource << "out of range" << cell << count;
            continue;
        }
        visited[cell] = true;
        if (mCells[cell])
            mCells[cell]->setColor(kSelected);
        else
            qWarning() << kSource << "is NULL" << cell << count;
    }
    const QList<AnimArea> *areas = areaList();
    const QVector<int> starts = areas ? keyframeCells(*areas, count) : QVector<int>();
    // Timeline mode: a keyframe colours the cells up to the next one by its kind.
    bool span = false;
    for (int i = 0; i < count; i++) {
        QColor colour = mFrameType ? kDark : kLight;
        if (areas) {
            // The state carries over to the cells that follow. With a valid area at cell 0 and an
            // invalid one at cell 3, cells 0 to 2 are dark and the rest light; cells before the
            // first keyframe are light. It has to be updated on selected cells too, so the test
            // for visited comes after it.
            if (starts[i] >= 0)
                span = areas->at(starts[i]).boolField("valid");
            colour = span ? kDark : kLight;
        }
        if (!visited[i] && mCells[i])
            mCells[i]->setColor(colour);
    }
}

QSGNode *TimelineCellListItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Without the old tree (a new window took the item) the tables point at deleted nodes.
    if (!oldNode) {
        mBackground = nullptr;
        mGrid.clear();
        mCells.clear();
        mMarks.clear();
        mNeedsRebuild = true;
    }
    QSGNode *root = oldNode ? oldNode : newKeptRoot();
    const int count = cellCount();
    // Catches a count that changed within the project data, without a setter having raised a flag.
    if (count != mDrawnCellCount)
        mNeedsRebuild = true;
    // When unselected cells are hidden, a new selection changes which cells have nodes, so colours
    // alone are not enough.
    if (mNonSelectionInvisible && mNeedsRecolour)
        mNeedsRebuild = true;
    if (mNeedsRebuild) {
        // Relayout and recolour can be dropped here: the new nodes are made at the current size,
        // and the refill asks for colours again.
        mNeedsRebuild = mNeedsRelayout = mNeedsRecolour = false;
        mNeedsRefill = true;
        mDrawnCellCount = count;
        removeAllChildNodes(root);
        // The children have just been removed, so the pointers to them must go before anything
        // below uses them.
        mBackground = nullptr;
        mGrid.clear();
        mCells.clear();
        mMarks.clear();
        if (!mNonSelectionInvisible) {
            mBackground = nodeFactory().rectangleNode(boundingRect(), kWhite);
            root->appendChildNode(mBackground);
        }
    }
    if (mNeedsRefill) {
        mNeedsRelayout = mNeedsRecolour = false;
        // Cells and marks are emptied while background and grid stay. The fill functions expect
        // empty slots and would report leftovers as leaks.
        for (QSGRectangleNode *&node : mCells) {
            if (node)
                removeNode(node);
            node = nullptr;
        }
        for (QSGRectangleNode *&node : mMarks) {
            if (node)
                removeNode(node);
            node = nullptr;
        }
    }
    bool complete = false;
    AnimationData *data = animation(&complete);
    // Leaves a pending mNeedsRefill raised, so the cells are filled in on the first paint that
    // finds a complete animation.
    if (!data || (data->type != AnimationData::Effect && !complete))
        return root;
    // Comes before the fill functions, which index both tables directly by cell.
    mCells.resize(count);
    mMarks.resize(count);
    if (mBackground)
        mBackground->setRect(boundingRect());
    // The grid is made once after a rebuild and then survives refills; layout() adjusts it to a
    // new cell width.
    if (!mNonSelectionInvisible && mGrid.isEmpty()) {
        const int h = int(height());
        for (int k = 0; k <= count; k++)
            mGrid.append(nodeFactory().rectangleNode(QRectF(mCellWidth * k, 1, 1, h - 2), kBlack));
        mGrid.append(nodeFactory().rectangleNode(QRectF(0, 0, count * mCellWidth + 1, 1), kBlack));
        mGrid.append(nodeFactory().rectangleNode(QRectF(0, h - 1, count * mCellWidth + 1, 1), kBlack));
        for (QSGRectangleNode *line : mGrid)
            root->appendChildNode(line);
    }
    if (mNeedsRefill) {
        mNeedsRefill = false;
        // Cells go in before marks, because later children are painted on top.
        fillCells(root, count);
        if (mFrameType)
            fillFrameMarks(root, count);
        else if (data->type != AnimationData::Effect)
            fillKeyframeMarks(root, count);
        // New cells are white until they are coloured, so the recolour has to follow in the same
        // pass.
        mNeedsRecolour = true;
    }
    if (mNeedsRelayout) {
        mNeedsRelayout = false;
        layout(count);
    }
    if (mNeedsRecolour) {
        mNeedsRecolour = false;
        recolour(count);
    }
    return root;
}
