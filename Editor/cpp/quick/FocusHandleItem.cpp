/*
 * Turns presses, drags, releases and hovering into changes of a focus, which is a list of ids with
 * a parallel list of sub-indexes, and into edits of the focused things. onPressed() picks what was
 * hit and arms a handle, onPositionChanged() goes by mMode and the size of the focus to a band
 * selection, a group move, a layout step or a handle drag, and onReleased() finishes it. Pointer
 * positions come in view pixels and are divided by mScaling to get scene units. Changes to what is
 * shown emit geometryShown(), which leads to scheduleDrawing().
 */
#include "FocusHandleItem.h"

#include "ProjectData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"

#include <QDebug>

#include <cmath>
#include <functional>
#include <limits>

namespace {

const char *const kSource = "cpp/quick/FocusHandleItem";
const int kFlashInterval = 10;
const int kShift = Qt::ShiftModifier;
const int kControl = Qt::ControlModifier;

} // namespace

FocusHandleItem::FocusHandleItem(QQuickItem *parent)
    : FocusShapeItem(parent)
{
    connect(this, &FocusHandleItem::geometryShown, this, &FocusHandleItem::scheduleDrawing);
    connect(this, &FocusHandleItem::flashCounterChanged, this, &FocusHandleItem::scheduleDrawing);
    connect(this, &QQuickItem::widthChanged, this, &FocusHandleItem::scheduleDrawing);
    connect(this, &QQuickItem::heightChanged, this, &FocusHandleItem::scheduleDrawing);
    mFlashTimer.setInterval(kFlashInterval);
    connect(&mFlashTimer, &QTimer::timeout, this, &FocusHandleItem::onFlashTimeout);
}

FocusHandleItem::~FocusHandleItem()
{
    qDebug() << kSource << "FocusHandleItem::~FocusHandleItem" << __LINE__;
}

// --- properties

// Another kind or owner: nothing of the last one stays focused or hovered.
void FocusHandleItem::setOwnerValue(int *member, int value, void (FocusHandleItem::*changed)())
{
    // The same value again keeps the focus. A new one is stored and announced first, so slots
    // called directly by the change signal still find the old ids. geometryShown() is emitted at
    // the end in any case, as clearing an empty focus emits nothing.
    if (value == *member)
        return;
    *member = value;
    emit (this->*changed)();
    setFocusIdIdxList({}, {});
    mHoverFocusId = mHoverFocusIdx = -1;
    emit geometryShown();
}

bool FocusHandleItem::isScene() const
{
    ProjectData *project = ProjectData::instance();
    return mSceneId >= 0 && project && project->collection<SceneData>().getData(mSceneId);
}

void FocusHandleItem::setItemType(int type)
{
    setOwnerValue(&mItemType, type, &FocusHandleItem::itemTypeChanged);
}

void FocusHandleItem::setSceneId(int id)
{
    setOwnerValue(&mSceneId, id, &FocusHandleItem::sceneIdChanged);
}

void FocusHandleItem::setObjectId(int id)
{
    setOwnerValue(&mObjectId, id, &FocusHandleItem::objectIdChanged);
}

void FocusHandleItem::setScaling(double scaling)
{
    // Zero and negative scales are refused because pointer positions are divided by mScaling.
    if (qFuzzyCompare(scaling, mScaling) || scaling <= 0)
        return;
    mScaling = scaling;
    emit scalingChanged();
    emit geometryShown();
}

void FocusHandleItem::setAligning(bool aligning)
{
    if (aligning == mAligning)
        return;
    mAligning = aligning;
    emit aligningChanged();
    emit geometryShown();
}

void FocusHandleItem::setLimitedLayerIndex(int index)
{
    if (index == mLimitedLayerIndex)
        return;
    mLimitedLayerIndex = index;
    emit limitedLayerIndexChanged();
    // A negative index lifts the limit and leaves the focus alone. With index 2 and focused parts
    // on layers 2, -1 and 3, the first two stay, as a negative layer matches whatever the limit. A
    // part without a layerIndex value drops out.
    if (index >= 0 && mItemType >= Gui::ItemTypeSceneObject && mItemType <= Gui::ItemTypeSceneOthers
        && !mFocusIdList.isEmpty()) {
        QList<int> ids, idxs;
        for (int i = 0; i < mFocusIdList.size(); i++) {
            const QVariant layer = partValue(mFocusIdList[i], "layerIndex");
            if (layer.isValid() && (layer.toInt() < 0 || layer.toInt() == index)) {
                ids.append(mFocusIdList[i]);
                idxs.append(mFocusIdxList.value(i, -1));
            }
        }
        setFocusIdIdxList(ids, idxs);
    }
    if (mHoverFocusId >= 0) {
        mHoverFocusId = mHoverFocusIdx = -1;
        emit geometryShown();
    }
}

void FocusHandleItem::setLimitedPortalId(int id)
{
    if (id == mLimitedPortalId)
        return;
    mLimitedPortalId = id;
    emit limitedPortalIdChanged();
}

void FocusHandleItem::setMode(int mode)
{
    if (mode == mMode)
        return;
    mMode = mode;
    emit geometryShown();
    emit modeChanged();
}

void FocusHandleItem::setHoverFocusId(int id)
{
    if (id == mHoverFocusId)
        return;
    mHoverFocusId = id;
    emit hoverFocusIdChanged();
    emit geometryShown();
}

void FocusHandleItem::setHoverFocusIdx(int idx)
{
    if (idx == mHoverFocusIdx)
        return;
    mHoverFocusIdx = idx;
    emit hoverFocusIdxChanged();
    emit geometryShown();
}

// --- the focus

void FocusHandleItem::emitFocusSignals(bool ids, bool idxs)
{
    // A handle held for what was focused before does not act on the new focus: a part placed
    // after a drag that never saw its release would be sized by that drag's handle.
    mHandlePressed = false;
    mPressedHandleId = -1;
    emit selectionChanged();
    if (ids) {
        emit focusIdChanged();
        emit focusIdListChanged();
    }
    if (idxs)
        emit focusIdxChanged();
    emit geometryShown();
}

void FocusHandleItem::setFocusId(int id)
{
    if (id == focusId())
        return;
    mFocusIdList.clear();
    mFocusIdxList.clear();
    // A negative id just clears the focus. Otherwise -1, for no sub-index, goes beside the id to
    // keep both lists the same length.
    if (id >= 0) {
        mFocusIdList.append(id);
        mFocusIdxList.append(-1);
    }
    emitFocusSignals(true, false);
    startFlash();
}

void FocusHandleItem::setFocusIdx(int idx)
{
    if (idx == focusIdx())
        return;
    mFocusIdxList.clear();
    if (!mFocusIdList.isEmpty() || idx >= 0)
        mFocusIdxList.append(idx);
    emitFocusSignals(false, true);
    startFlash();
}

QVariantList FocusHandleItem::focusIdVariant() const
{
    QVariantList list;
    for (int id : mFocusIdList)
        list.append(id);
    return list;
}

void FocusHandleItem::setFocusIdVariant(const QVariantList &ids)
{
    QList<int> list;
    for (const QVariant &id : ids)
        list.append(id.toInt());
    setFocusIdList(list);
}

void FocusHandleItem::setFocusIdList(const QList<int> &ids)
{
    if (ids == mFocusIdList)
        return;
    mFocusIdList = ids;
    // The two lists are matched by position, so three new ids bring -1, -1, -1.
    mFocusIdxList = QVector<int>(ids.size(), -1).toList();
    emitFocusSignals(true, false);
}

void FocusHandleItem::setFocusIdxList(const QList<int> &idxs)
{
    if (idxs == mFocusIdxList)
        return;
    // A list shorter than the ids will do, since lookups by position use value(i, -1) and take a
    // gap as -1.
    mFocusIdxList = idxs;
    emitFocusSignals(false, true);
}

void FocusHandleItem::setFocusIdIdxList(const QList<int> &ids, const QList<int> &idxs)
{
    if (ids == mFocusIdList && idxs == mFocusIdxList)
        return;
    mFocusIdList = ids;
    mFocusIdxList = idxs;
    emitFocusSignals(true, true);
}

void FocusHandleItem::setFocusIdIdx(int id, int idx)
{
    if (mFocusIdList == QList<int> { id } && mFocusIdxList == QList<int> { idx })
        return;
    mFocusIdList = { id };
    mFocusIdxList = { idx };
    emitFocusSignals(true, true);
    startFlash();
}

void FocusHandleItem::removeFocus(int id)
{
    const int at = mFocusIdList.indexOf(id);
    if (at < 0)
        return;
    mFocusIdList.removeAt(at);
    if (at < mFocusIdxList.size())
        mFocusIdxList.removeAt(at);
    emitFocusSignals(true, true);
}

// A newly focused single part flashes for a quarter of a second.
void FocusHandleItem::startFlash()
{
    // setFocusIdList() and setFocusIdIdxList() do not come here, so band selections and additions
    // with Control do not flash.
    if (mItemType < Gui::ItemTypeSceneObject || mItemType > Gui::ItemTypeSceneOthers || !isPart(focusId()))
        return;
    setFocusFlash();
}

void FocusHandleItem::setFocusFlash()
{
    // The counter holds the flash time in milliseconds, and -1 at rest. Starting a running QTimer
    // restarts it, so a focus change during a flash begins a full new one.
    mFlashCounter = 0;
    mFlashTimer.start();
    emit flashCounterChanged();
}

void FocusHandleItem::onFlashTimeout()
{
    mFlashCounter += kFlashInterval;
    if (mFlashCounter >= kFlashTicks * kFlashInterval) {
        mFlashCounter = -1;
        mFlashTimer.stop();
    }
    emit flashCounterChanged();
}

void FocusHandleItem::setFocusHandle(int handle, int mouseX, int mouseY)
{
    // Arms a drag without going through onPressed(). It has to follow the focus change, because
    // emitFocusSignals() disarms the handle.
    mPressedHandleId = handle;
    mHandlePressed = true;
    mPressXy = QPointF(mouseX, mouseY);
    mMoveRemainder = QPointF();
}

void FocusHandleItem::setPhysicsDiskCreating()
{
    // The moved flag tells a click from a drag. Until the pointer leaves the press position,
    // onPositionChanged() returns early and onReleased() skips its last step.
    mPartCreating = true;
    mPartCreatingMoved = false;
}

void FocusHandleItem::removeLastPoint()
{
    ScenePartData *course = part(focusId());
    if (!course || course->partType != Gui::PartTypeOthers
        || (course->others.othersType != Gui::OthersTypeLineCourse && course->others.othersType != Gui::OthersTypeCurveCourse))
        return;
    course->others.course.deleteCoursePoint(mSceneId, focusId(), course->others.course.pointList.size() - 1);
    emit geometryShown();
}

void FocusHandleItem::refresh()
{
    emit geometryShown();
}

// --- snapping

bool FocusHandleItem::snappingOn(int modifiers) const
{
    // Shift inverts the setting: it suspends snapping while aligning is on and gives snapping
    // while aligning is off.
    return mAligning != ((modifiers & kShift) != 0);
}

int FocusHandleItem::snapToGrid(double v, int pitch)
{
    // Without a pitch, as when there is no project, the fraction is dropped: 10.7 gives 10.
    if (pitch <= 0)
        return static_cast<int>(std::trunc(v));
    // Halves round away from zero.
    const int half = v < 0 ? -(pitch / 2) : pitch / 2;
    // Half a pitch with the sign of v turns truncation into rounding. At pitch 32, 15 gives 31 /
    // 32 and so 0, 20 gives 36 / 32 and so 32, and -20 gives -32.
    return pitch * static_cast<int>(std::trunc((v + half) / pitch));
}

int FocusHandleItem::snapToGridX(double x) const
{
    ProjectData *project = ProjectData::instance();
    return snapToGrid(x, project ? project->getTileWidth() : 0);
}

int FocusHandleItem::snapToGridY(double y) const
{
    ProjectData *project = ProjectData::instance();
    return snapToGrid(y, project ? project->getTileHeight() : 0);
}

QPointF FocusHandleItem::getGridSnapOffset(const QVector<QPointF> &points, int modifiers) const
{
    if (!snappingOn(modifiers))
        return QPointF();
    // Looks for the smallest shift that puts one of the points on a grid line, for x and y apart,
    // so each axis may follow a different point. With a tile width of 32, x 33 asks for -1 and x
    // 61 for 3, and -1 wins.
    float bestX = std::numeric_limits<float>::max(), bestY = bestX;
    for (const QPointF &p : points) {
        const float kx = static_cast<float>(snapToGridX(p.x()) - p.x());
        const float ky = static_cast<float>(snapToGridY(p.y()) - p.y());
        if (std::fabs(bestX) > std::fabs(kx))
            bestX = kx;
        if (std::fabs(bestY) > std::fabs(ky))
            bestY = ky;
    }
    // A grid line more than 2 scene units away does not pull. An empty point list leaves the huge
    // start values, which give no shift either.
    return QPointF(std::fabs(bestX) <= 2 ? bestX : 0, std::fabs(bestY) <= 2 ? bestY : 0);
}

QList<int> FocusHandleItem::getSnappedXy(int mouseX, int mouseY, int modifiers) const
{
    if (!snappingOn(modifiers))
        return { mouseX, mouseY };
    // The grid lies in scene units, so the point is scaled down, shifted and scaled up again. At
    // scaling 2 and tile width 32, mouse x 65 becomes 32.5, shifts by -0.5 and returns as 64.
    const QPointF p(mouseX / mScaling, mouseY / mScaling);
    const QPointF d = getGridSnapOffset({ p }, modifiers);
    qDebug() << kSource << "FocusHandleItem::getSnappedXy" << __LINE__ << "Slope start adjust" << p << d;
    return { static_cast<int>(std::trunc((p.x() + d.x()) * mScaling)),
             static_cast<int>(std::trunc((p.y() + d.y()) * mScaling)) };
}

// --- pointer

// A press while a course or slope is being laid out: the slope ends, a course takes a point.
// The mode stays on while nothing is there to append to.
bool FocusHandleItem::appendingPress(int mouseX, int mouseY, int modifiers)
{
    if (mItemType != Gui::ItemTypeSceneOthers)
        return true;
    const int id = focusId();
    ScenePartData *record = part(id);
    if (!record || record->partType != Gui::PartTypeOthers) {
        qWarning() << kSource << "FocusHandleItem::onPressed" << __LINE__
                   << (!ownerExists() ? "sceneData/objectData not found" : record ? "sceneOthersData not found" : "scenePartData not found")
                   << mSceneId << mObjectId << id;
        return true;
    }
    const int othersType = record->others.othersType;
    if (othersType == Gui::OthersTypeSlope) {
        // One press completes a slope, so the mode ends here, while a course stays in it for
        // further points.
        const QPointF p(mouseX / mScaling, mouseY / mScaling);
        const QPointF d = getGridSnapOffset({ p }, modifiers);
        setPartValue(id, "endX", static_cast<int>(p.x() + d.x()));
        setPartValue(id, "endY", static_cast<int>(p.y() + d.y()));
        setMode(-1);
    } else if (othersType == Gui::OthersTypeLineCourse || othersType == Gui::OthersTypeCurveCourse) {
        record->others.course.insertCoursePoint(mSceneId, id, static_cast<int>(mouseX / mScaling),
                                                static_cast<int>(mouseY / mScaling));
    } else {
        qWarning() << kSource << "FocusHandleItem::onPressed" << __LINE__ << "not a line course nor curve course" << othersType;
        setMode(-1);
    }
    emit geometryShown();
    return true;
}

bool FocusHandleItem::onPressed(int mouseX, int mouseY, int modifiers)
{
    if (mMode == ModeCoursePointAppending)
        return appendingPress(mouseX, mouseY, modifiers);
    const int oldId = focusId(), oldIdx = focusIdx();
    mHandlePressed = false;
    mPressedHandleId = -1;
    mMoveRemainder = QPointF();
    int idx = -1, kind = -1;
    if (mFocusIdList.size() > 1) {
        // A press on one of several focused things may begin a group drag, so it must not reduce
        // the focus to that one. Without Control the focus stays and just the press point is set,
        // from which moveMultiple() measures. With Control the thing leaves the focus.
        const int id = getFocusId(mouseX, mouseY, modifiers | kControl, &idx, &kind);
        const int at = mFocusIdList.indexOf(id);
        if (id >= 0 && at >= 0 && mFocusIdxList.value(at, -1) == idx) {
            mPressXy = QPointF(mouseX, mouseY);
            if (!(modifiers & kControl))
                return false;
            removeFocus(id);
            return true;
        }
    }
    int handle = getHandle(mouseX, mouseY);
    const int id = getFocusId(mouseX, mouseY, modifiers, &idx, &kind);
    // A hit on a handle of the focus, with no other thing picked, skips this block and keeps the
    // focus.
    if ((id >= 0 && id != focusId()) || handle < 0) {
        if (id < 0) {
            if (!(modifiers & kControl))
                setFocusIdList({});
            // The band adds to this base, which is the former focus with Control and empty without
            // it. Each step builds the focus from the base anew, so things the band no longer
            // covers drop out.
            mBoundingBaseIdList = mFocusIdList;
            mBoundingBaseIdxList = mFocusIdxList;
            mBoundingStartX = mBoundingEndX = static_cast<int>(mouseX / mScaling);
            mBoundingStartY = mBoundingEndY = static_cast<int>(mouseY / mScaling);
            setMode(ModeBoundingSelecting);
            return focusId() != oldId || focusIdx() != oldIdx;
        }
        if (modifiers & kControl) {
            setFocusIdIdxList(mFocusIdList + QList<int> { id }, mFocusIdxList + QList<int> { idx });
        } else {
            // setItemType() clears the focus when the kind changes, so it must come before the new
            // id is set.
            setItemType(kind);
            setFocusIdIdx(id, idx);
        }
        handle = getHandle(mouseX, mouseY);
    }
    // A press on a newly focused thing moves it, wherever it was hit.
    if ((focusId() != oldId || focusIdx() != oldIdx) && handle >= 0)
        handle = 5;
    // Handle and pressed flag are set after the focus changes above, because emitFocusSignals()
    // resets both.
    mPressedHandleId = handle;
    QPointF press(mouseX, mouseY);
    // For these two kinds the press point moves to the start of its scene unit, so distances count
    // from a whole unit. At scaling 3, mouse 7 gives 2.33, then 2, then 6.
    if (mItemType == Gui::ItemTypeAnimation || mItemType == Gui::ItemTypeScenePhysics)
        press = QPointF(std::trunc(std::trunc(mouseX / mScaling) * mScaling),
                        std::trunc(std::trunc(mouseY / mScaling) * mScaling));
    mHandlePressed = true;
    mPressXy = press;
    return focusId() != oldId || focusIdx() != oldIdx;
}

// A disk or a rectangle of the physics parts, which a creation drag makes opaque.
bool FocusHandleItem::isCreatedBody(int id) const
{
    const int type = partValue(id, "type").toInt();
    return mItemType == Gui::ItemTypeScenePhysics && (type == Gui::PhysicsTypeDisk || type == Gui::PhysicsTypeRectangle);
}

bool FocusHandleItem::onPositionChanged(int mouseX, int mouseY, int modifiers)
{
    if (mPartCreating) {
        // An event at the press position is no drag yet, so the created part stays as it is.
        if (QPointF(mouseX, mouseY) == mPressXy)
            return false;
        if (!mPartCreatingMoved) {
            mPartCreatingMoved = true;
            for (int id : qAsConst(mFocusIdList)) {
                if (isCreatedBody(id))
                    setPartValue(id, "a", 255);
            }
        }
    }
    // The band is handled before the test for several focused things, because it may focus several
    // itself and must not move them.
    if (mMode == ModeBoundingSelecting) {
        mBoundingEndX = static_cast<int>(mouseX / mScaling);
        mBoundingEndY = static_cast<int>(mouseY / mScaling);
        emit geometryShown();
        QList<int> ids = mBoundingBaseIdList, idxs = mBoundingBaseIdxList;
        QList<int> insideIdx;
        const QList<int> inside = getBoundingFocusIdList(modifiers, &insideIdx);
        for (int i = 0; i < inside.size(); i++) {
            // An id already listed with another index becomes an entry of its own: base (4, 0)
            // with (4, 0) and (4, 1) inside the band gains just (4, 1).
            const int at = ids.indexOf(inside[i]);
            if (at < 0 || idxs.value(at, -1) != insideIdx[i]) {
                ids.append(inside[i]);
                idxs.append(insideIdx[i]);
            }
        }
        if (ids == mFocusIdList && idxs == mFocusIdxList)
            return false;
        setFocusIdIdxList(ids, idxs);
        return true;
    }
    if (mFocusIdList.size() > 1)
        return moveMultiple(mouseX, mouseY, modifiers);
    if (focusId() < 0)
        return false;
    if (mMode == ModeRopeExtending) {
        extendRope(mouseX, mouseY);
        return true;
    }
    if (mMode == ModeSpringLayouting) {
        laySpring(mouseX, mouseY, false);
        return true;
    }
    if (mMode == ModeCoursePointAppending)
        return appendingStep(mouseX, mouseY, modifiers);
    // Nothing was grabbed, or a focus change has disarmed the handle since the press.
    if (mPressedHandleId < 0 || !mHandlePressed)
        return false;
    return dragStep(mouseX, mouseY, modifiers);
}

bool FocusHandleItem::onReleased(int mouseX, int mouseY, int modifiers)
{
    switch (mMode) {
    case ModeRopeExtending:
        extendRope(mouseX, mouseY);
        setMode(-1);
        finishRope();
        return true;
    case ModeSpringLayouting:
        setMode(-1);
        laySpring(mouseX, mouseY, true);
        return true;
    // Presses add the points, so a release does nothing and the mode stays on.
    case ModeCoursePointAppending:
        return false;
    case ModeBoundingSelecting:
        // The release is a last step of the band.
        onPositionChanged(mouseX, mouseY, modifiers);
        setMode(-1);
        return true;
    default:
        break;
    }
    bool changed = false;
    // The release position counts as a last move, except after a creating click that never moved.
    if (!(mPartCreating && !mPartCreatingMoved))
        changed = onPositionChanged(mouseX, mouseY, modifiers);
    mHandlePressed = false;
    if (mPartCreating) {
        for (int id : qAsConst(mFocusIdList)) {
            if (mItemType == Gui::ItemTypeScenePhysics)
                qDebug() << kSource << "FocusHandleItem::onReleased" << __LINE__ << id << partValue(id, "type").toInt();
            if (!isCreatedBody(id))
                continue;
            // After a click without movement the body has not been made opaque yet. A side of zero
            // becomes 1, so that a mere click still leaves an extent.
            setPartValue(id, "a", 255);
            for (const char *side : { "width", "height" }) {
                if (partValue(id, side).toDouble() == 0.0)
                    setPartValue(id, side, 1.0);
            }
        }
        changed = true;
    }
    mPartCreating = false;
    mPartCreatingMoved = true;
    return changed;
}

bool FocusHandleItem::onHoverPositionChanged(int mouseX, int mouseY, int modifiers)
{
    int idx = -1, kind = -1;
    int id = getFocusId(mouseX, mouseY, modifiers, &idx, &kind);
    // Focused things do not count as hovered: over them both values become -1, as over empty
    // ground.
    if (id < 0 || mFocusIdList.contains(id))
        id = idx = -1;
    const bool changed = id != mHoverFocusId || idx != mHoverFocusIdx;
    setHoverFocusId(id);
    setHoverFocusIdx(idx);
    return changed;
}

// --- moves

QList<int> FocusHandleItem::collectConnectedParts(int partId) const
{
    // Finds the parts tied to partId through pins and axes, directly or by way of other parts.
    // Ropes, springs, explosions and forces are left out from the start. Parts of other kinds than
    // physics get type -1 here and are passed over in the walk.
    QList<int> candidates;
    for (int id : partIds()) {
        const int type = partKind(id) == Gui::ItemTypeScenePhysics ? partValue(id, "type").toInt() : -1;
        if (id != partId && type != Gui::PhysicsTypeRope && type != Gui::PhysicsTypeSpring
            && type != Gui::PhysicsTypeExplosion && type != Gui::PhysicsTypeForce)
            candidates.append(id);
    }
    // The part moved counts as seen, so that a cycle of joints does not lead back to it.
    QList<int> visited { partId }, result;
    // Walks depth first from one end of a joint to the other. With pin P between A and B and axis
    // X between B and C, a start at A gives P, B, C: the pin itself is listed, the axis is not.
    std::function<void(int)> visit = [&](int a) {
        for (int i = candidates.size() - 1; i >= 0; i--) {
            // The recursive call takes joints out of the same list, so the index may lie past the
            // end on return.
            if (i >= candidates.size())
                continue;
            const int id = candidates[i];
            if (partKind(id) != Gui::ItemTypeScenePhysics)
                continue;
            const int type = partValue(id, "type").toInt();
            if (type != Gui::PhysicsTypePin && type != Gui::PhysicsTypeAxis)
                continue;
            const int upper = partValue(id, "upperId").toInt(), lower = partValue(id, "lowerId").toInt();
            if (upper != a && lower != a)
                continue;
            // Only a joint that hangs on the moved part follows it.
            if (type == Gui::PhysicsTypePin)
                result.append(id);
            candidates.removeAt(i);
            const int other = upper == a ? lower : upper;
            // A negative far end ties the joint to no second part, so the walk stops there.
            if (other >= 0 && !visited.contains(other)) {
                visited.append(other);
                result.append(other);
                visit(other);
            }
        }
    };
    visit(partId);
    return result;
}

bool FocusHandleItem::moveByDot(int moveX, int moveY)
{
    const QPointF d(moveX, moveY);
    moveAll("FocusHandleItem::moveByDot", d, d);
    emit geometryShown();
    return true;
}

bool FocusHandleItem::moveMultiple(int mouseX, int mouseY, int modifiers)
{
    Q_UNUSED(modifiers)
    const QPointF d = (QPointF(mouseX, mouseY) - mPressXy) / mScaling;
    // Whole-dot moves carry what a step leaves over, so that slow drags arrive and parts
    // moved by whole and by fractional dots stay together.
    const QPointF sum = d + mMoveRemainder;
    // Two steps of 0.6 units give 0 with 0.6 carried, then 1 with 0.2 carried. Truncating each
    // step alone would give 0 twice.
    const QPointF whole(std::trunc(sum.x()), std::trunc(sum.y()));
    mMoveRemainder = sum - whole;
    const QPointF pointer(mouseX, mouseY);
    moveAll("FocusHandleItem::moveMultiple", d, whole, &pointer);
    // The press point follows the pointer, so the next call measures just the distance since this
    // one.
    mPressXy = QPointF(mouseX, mouseY);
    emit geometryShown();
    return true;
}

// Everything focused but what follows another focused part through its joints; warnings name
// the operation under way.
void FocusHandleItem::moveAll(const char *operation, const QPointF &d, const QPointF &whole, const QPointF *pointer)
{
    if (mItemType == Gui::ItemTypeAnimation) {
        for (int id : qAsConst(mFocusIdList))
            moveAnimationOne(operation, id, d, whole);
        return;
    }
    // Portals are moved without a scene or object as owner. For the other kinds a missing owner
    // stops the whole move, with a warning for each id.
    if (mItemType != Gui::ItemTypePortal && !ownerExists()) {
        for (int id : qAsConst(mFocusIdList))
            qWarning() << kSource << operation << __LINE__ << "sceneData/objectData not found" << mSceneId << mObjectId
                       << id;
        return;
    }
    QList<int> connected;
    QList<QPair<int, int>> moves;
    for (int i = 0; i < mFocusIdList.size(); i++) {
        const int id = mFocusIdList[i];
        if (connected.contains(id))
            continue;
        moves.append({ id, mFocusIdxList.value(i, -1) });
        if (mItemType == Gui::ItemTypePortal)
            continue;
        for (int u : collectConnectedParts(id)) {
            if (!connected.contains(u))
                connected.append(u);
            // A connected part may have been listed before the part it follows. With pin P focused
            // ahead of part A, P is listed first and comes out again once A's connected parts
            // include it.
            for (int k = 0; k < moves.size(); k++) {
                if (moves[k].first == u) {
                    moves.removeAt(k);
                    break;
                }
            }
        }
    }
    for (const auto &move : qAsConst(moves)) {
        // mItemType holds one kind for the whole focus, so outside portals the kind is asked for
        // each part.
        const int kind = mItemType == Gui::ItemTypePortal ? mItemType : partKind(move.first);
        moveOne(move.first, move.second, kind, d, whole, pointer);
    }
}
