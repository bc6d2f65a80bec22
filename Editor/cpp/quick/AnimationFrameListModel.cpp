/*
 * Keeps one row per frame of the chosen frame list and passes row operations on to the animation.
 * A change of any of the three ids refreshes the rows. Adding and deleting change both the frame
 * list and the rows and then relabel, because a row's start is the sum of the lengths before it.
 * The frame list is the authority for ids and order, since it can hold frames while no rows are
 * listed.
 */
#include "AnimationFrameListModel.h"

#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimFrame.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"
#include "tool/DataSupport.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/AnimationFrameListModel";

} // namespace

AnimationFrameListModel::AnimationFrameListModel(QObject *parent)
    : AnimationRecordListModel("AnimationFrameListModel", RoleSelectedValue, parent)
{
}

QHash<int, QByteArray> AnimationFrameListModel::roleNames() const
{
    QHash<int, QByteArray> names = AnimationRecordListModel::roleNames();
    names.insert(RoleCellIndexValue, "cellIndex");
    names.insert(RoleIconValue, "icon");
    return names;
}

void AnimationFrameListModel::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    // The id is stored first because the signal's receivers and refresh() read it. Setting the
    // three ids in turn refreshes after each one, so frames() is also asked for a new animation
    // with the old motion and direction ids.
    mAnimationId = id;
    emit animationIdChanged();
    refresh();
}

void AnimationFrameListModel::setMotionId(int id)
{
    if (id == mMotionId)
        return;
    mMotionId = id;
    emit motionIdChanged();
    refresh();
}

void AnimationFrameListModel::setDirectionId(int id)
{
    if (id == mDirectionId)
        return;
    mDirectionId = id;
    emit directionIdChanged();
    refresh();
}

// Start 450 and length 12 give "1.5s 2f": the division by 300.0 keeps the fraction, while the
// integer division by 5 drops the remaining 2 units.
QString AnimationFrameListModel::label(int start300, int length300)
{
    return QString("%1s %2f").arg(QString::number(start300 / 300.0, 'g')).arg(length300 / 5);
}

QList<AnimFrame> *AnimationFrameListModel::frames() const
{
    AnimationData *animation = animationOf(mAnimationId);
    return animation ? animation->frameListOf(mMotionId, mDirectionId) : nullptr;
}

bool AnimationFrameListModel::hasResource() const
{
    AnimationData *animation = animationOf(mAnimationId);
    if (!animation)
        return false;
    // An effect draws from its first resource, so one entry is enough. A motion needs its
    // direction's resourceInfoId to name a resource that the animation still has.
    if (animation->type == AnimationData::Effect)
        return !animation->resourceInfoList.isEmpty();
    const AnimMotion *motion = animation->getMotion(mMotionId);
    const AnimDirection *direction = motion ? const_cast<AnimMotion *>(motion)->getDirection(mDirectionId) : nullptr;
    const int infoId = direction ? direction->intField("resourceInfoId") : -1;
    return infoId >= 0 && animation->resourceInfoById(infoId);
}

bool AnimationFrameListModel::listIds(QList<int> *ids) const
{
    const QList<AnimFrame> *list = frames();
    if (!list)
        return false;
    // Cleared only once the list is known to exist: on false the caller's ids are untouched, and
    // true with no ids means an empty list.
    ids->clear();
    for (const AnimFrame &frame : *list)
        ids->append(frame.id());
    return true;
}

bool AnimationFrameListModel::checkList(const char *operation) const
{
    if (!animationOf(mAnimationId)) {
        warn(kSource, __LINE__, operation, "animationData not found", mAnimationId);
        return false;
    }
    // A missing motion or direction fails without a warning, unlike a missing animation.
    return frames() != nullptr;
}

// The animation must exist and, unless it is an effect, so must the motion and the direction: they
// are used untested, so check frames() first.
QVariantList AnimationFrameListModel::resourceOf(const AnimFrame &frame) const
{
    AnimationData *animation = animationOf(mAnimationId);
    AnimationData::ResourceTuple resource;
    if (animation->type == AnimationData::Effect) {
        if (animation->resourceInfoList.isEmpty())
            return { false, -1, QString(), 0, 0, 0 };
        AnimationData::getResourceInfoDetail(animation->resourceInfoList.first(), &resource);
    } else {
        AnimationData::getFrameResourceInfo(mAnimationId, *animation->getMotion(mMotionId)->getDirection(mDirectionId),
                                            frame, &resource);
    }
    // Cut to six values, the same length as the list returned for an effect without resources.
    return resource.toList().mid(0, 6);
}

QString AnimationFrameListModel::iconUrl(int frameId, bool suffix) const
{
    const bool effect = animationOf(mAnimationId)->type == AnimationData::Effect;
    QString url = effect ? QString("image://animation/%1/%2").arg(mAnimationId).arg(frameId)
                         : QString("image://animation/%1/%2/%3/%4").arg(mAnimationId).arg(mMotionId).arg(mDirectionId).arg(frameId);
    if (suffix)
        url += QString("?%1").arg(mReloadCounter);
    return url;
}

// Reads the frame back from the list, so the frame must be stored there before its row is built.
// With two frames of 30 units before it, the row starts at 60: "0.2s" and cell 12.
QStandardItem *AnimationFrameListModel::buildRow(int index) const
{
    const QList<AnimFrame> &list = *frames();
    int start = 0;
    for (int i = 0; i < index; i++)
        start += list[i].frameCount300();
    const AnimFrame &frame = list[index];
    auto *row = new QStandardItem(label(start, frame.frameCount300()));
    row->setData(frame.id(), RoleIdValue);
    setResource(row, resourceOf(frame));
    row->setData(start / 5, RoleCellIndexValue);
    row->setData(iconUrl(frame.id(), false), RoleIconValue);
    row->setData(false, RoleSelectedValue);
    return row;
}

void AnimationFrameListModel::exchange(int from, int to)
{
    animationOf(mAnimationId)->exchangeFrames(mMotionId, mDirectionId, from, to);
}

// Walks the frames in list order to sum the starts and finds each row by id, so the rows need not
// be in the same order. It stops at the first frame without a row; rows handled before that keep
// their new labels.
bool AnimationFrameListModel::relabel(const char *operation, bool icons)
{
    const QList<AnimFrame> *list = frames();
    if (!list)
        return false;
    int start = 0;
    for (const AnimFrame &frame : *list) {
        const int row = getIndexById(frame.id());
        if (row < 0) {
            warn(kSource, __LINE__, operation, "frame.id not found", frame.id());
            return false;
        }
        item(row)->setData(label(start, frame.frameCount300()), RoleNameValue);
        item(row)->setData(start / 5, RoleCellIndexValue);
        if (icons)
            item(row)->setData(iconUrl(frame.id(), true), RoleIconValue);
        // Added last, because a frame's start excludes its own length.
        start += frame.frameCount300();
    }
    return true;
}

void AnimationFrameListModel::refreshParam()
{
    // The URLs carry the counter's value from before the increase: a first call writes "?0", the
    // next "?1".
    if (relabel("refreshParam", true))
        mReloadCounter++;
}

void AnimationFrameListModel::updateIcon(int frameId)
{
    if (!frames())
        return;
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == frameId)
            item(row)->setData(iconUrl(frameId, true), RoleIconValue);
    }
    // Moves on even if no row matched, so the next icon URL differs from this one.
    mReloadCounter++;
}

int AnimationFrameListModel::appendNew()
{
    // The id is not used when a new frame is appended: the place comes from the list's size.
    return add(Add::New, -1, true);
}

int AnimationFrameListModel::insertNewAfter(int frameId)
{
    return add(Add::New, frameId, false);
}

int AnimationFrameListModel::appendNewWithCopy(int frameId)
{
    return add(Add::Copy, frameId, true);
}

int AnimationFrameListModel::insertNewAfterWithCopy(int frameId)
{
    return add(Add::Copy, frameId, false);
}

// The order matters: pick an id, fill the frame, store it in the animation, build its row from the
// stored frame, then relabel the rows.
int AnimationFrameListModel::add(Add kind, int frameId, bool append)
{
    QList<AnimFrame> *list = frames();
    if (!list)
        return -1;
    AnimationData *animation = animationOf(mAnimationId);
    QList<int> ids;
    listIds(&ids);
    // The frame list, not the rows, holds every id in use: rows are missing while the
    // direction has no resource.
    const int newId = DataSupport::allocateNewId(ids, 1);
    // With ids 5, 7, 9 and frameId 7, k is 1 and the frame goes in at 2. An unknown id gives -1,
    // which inserts at the front and makes a copy request fall back to a new frame.
    const int k = ids.indexOf(frameId);
    AnimFrame frame;
    if (kind == Add::Copy && k >= 0) {
        frame = list->at(k);
        // The image provider asks for a capture only when the icon is null, so a kept icon would
        // go on showing the source's picture.
        frame.icon = QImage();
    } else {
        frame.setField("frameCount300", animation->type == AnimationData::Effect
                                            ? animation->getValue("frameCount300").toInt()
                                            : animation->getMotion(mMotionId)->intField("dispFrameCount300"));
    }
    // Set after the assignment above, which also brings along the source's id.
    frame.setField("id", newId);
    const int index = append ? list->size() : k + 1;
    if (append && kind == Add::New) {
        const AnimResourceInfo *info = nullptr;
        if (animation->type == AnimationData::Effect)
            info = animation->resourceInfoList.isEmpty() ? nullptr : &animation->resourceInfoList.first();
        else
            info = animation->resourceInfoById(animation->getMotion(mMotionId)->getDirection(mDirectionId)->intField("resourceInfoId"));
        // A copy, so that the pointer handed to appendFrame does not point into the list of the
        // animation being edited.
        const AnimResourceInfo copy = info ? *info : AnimResourceInfo();
        animation->appendFrame(mMotionId, mDirectionId, frame, info ? &copy : nullptr);
        qDebug() << "AnimationFrameListModel::appendNew" << newId;
    } else {
        animation->insertFrame(mMotionId, mDirectionId, index, frame);
        if (kind == Add::New)
            qDebug() << "AnimationFrameListModel::insertNewAfter" << newId;
    }
    // A new row shows the sheet's first cell until the next refresh reads the frame's tiles.
    QStandardItem *row = buildRow(index);
    row->setData(0, RoleAnimIndexValue);
    // Rows can be fewer than frames, and a row cannot go in beyond the end: index 4 with no rows
    // becomes 0.
    insertRow(std::min(index, rowCount()), row);
    refreshParam();
    return newId;
}

void AnimationFrameListModel::deleteById(int frameId)
{
    // The row goes even if the frame list is gone. The frame's position is then looked up in the
    // list by id, not taken from the row.
    removeRowOf(frameId);
    QList<int> ids;
    if (!listIds(&ids))
        return;
    if (ids.contains(frameId))
        animationOf(mAnimationId)->deleteFrame(mMotionId, mDirectionId, ids.indexOf(frameId));
    refreshParam();
}

QVariant AnimationFrameListModel::getResourceInfo(int frameId) const
{
    const QList<AnimFrame> *list = frames();
    if (!list)
        return QVariant();
    for (const AnimFrame &frame : *list) {
        if (frame.id() == frameId)
            return resourceOf(frame);
    }
    // An empty list means that the frames exist but none has this id; the invalid value above
    // means that there is no frame list.
    return QVariantList();
}
