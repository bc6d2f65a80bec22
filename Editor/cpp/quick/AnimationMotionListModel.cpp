/*
 * Shows an animation's motions as rows and passes changes on to the animation. Additions store the
 * motion first and then build its row from the motion list, while deletions drop the row first and
 * then the motion. Positions in the motion list are worked out from ids at each call. A renamed
 * motion reaches its row through updateItem().
 */
#include "AnimationMotionListModel.h"

#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/AnimationMotionListModel";

} // namespace

AnimationMotionListModel::AnimationMotionListModel(QObject *parent)
    : AnimationRecordListModel("AnimationMotionListModel", RoleSelectedValue, parent)
{
}

QHash<int, QByteArray> AnimationMotionListModel::roleNames() const
{
    QHash<int, QByteArray> names = AnimationRecordListModel::roleNames();
    names.insert(RoleIconValue, "icon");
    return names;
}

void AnimationMotionListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

// False means that there is no animation and leaves ids untouched; an animation without motions
// gives true and an empty list.
bool AnimationMotionListModel::listIds(QList<int> *ids) const
{
    const AnimationData *animation = animationOf(mItemId);
    if (!animation)
        return false;
    ids->clear();
    for (const AnimMotion &motion : animation->motionList)
        ids->append(motion.id());
    return true;
}

bool AnimationMotionListModel::checkList(const char *operation) const
{
    if (animationOf(mItemId))
        return true;
    warn(kSource, __LINE__, operation, "animationData not found", mItemId);
    return false;
}

// The animation must exist and index must lie within its motion list, as neither is tested.
QStandardItem *AnimationMotionListModel::buildRow(int index) const
{
    const AnimMotion &motion = animationOf(mItemId)->motionList.at(index);
    auto *row = new QStandardItem(motion.textField("name"));
    row->setData(motion.id(), RoleIdValue);
    AnimationData::ResourceTuple resource;
    AnimationData::getMotionResourceInfo(mItemId, motion, &resource);
    setResource(row, resource.toList());
    // With no direction in the URL, the image provider falls back to the motion's own icon.
    row->setData(QString("image://animation/%1/%2").arg(mItemId).arg(motion.id()), RoleIconValue);
    row->setData(false, RoleSelectedValue);
    return row;
}

void AnimationMotionListModel::exchange(int from, int to)
{
    animationOf(mItemId)->exchangeMotions(from, to);
}

int AnimationMotionListModel::appendNew()
{
    QList<int> ids;
    return listIds(&ids) ? addAt(ids.size()) : -1;
}

int AnimationMotionListModel::insertNewAfter(int motionId)
{
    QList<int> ids;
    // With ids 3 and 5, motion 3 gives index 1 and motion 5 gives 2, the end. An unknown id gives
    // -1 + 1 = 0, the front.
    return listIds(&ids) ? addAt(ids.indexOf(motionId) + 1) : -1;
}

// Expects an existing animation and an index from 0 to the number of motions; the latter takes the
// append path.
int AnimationMotionListModel::addAt(int index)
{
    AnimationData *animation = animationOf(mItemId);
    const int newId = index == animation->motionList.size() ? animation->appendNewMotion()
                                                            : animation->insertNewMotion(index);
    // A negative id means that no motion was added, so there is nothing to build a row from.
    if (newId >= 0)
        insertRow(index, buildRow(index));
    return newId;
}

void AnimationMotionListModel::deleteById(int motionId)
{
    removeRowOf(motionId);
    QList<int> ids;
    // Checked because indexOf would pass -1 to deleteMotion for an id the list lacks.
    if (listIds(&ids) && ids.contains(motionId))
        animationOf(mItemId)->deleteMotion(ids.indexOf(motionId));
}

QVariant AnimationMotionListModel::getResourceInfo(int motionId) const
{
    AnimationData *animation = animationOf(mItemId);
    if (!animation)
        return QVariant();
    const AnimMotion *motion = animation->getMotion(motionId);
    // An empty list says that the motion is missing; the invalid value above says that the
    // animation is.
    if (!motion)
        return QVariantList();
    AnimationData::ResourceTuple resource;
    AnimationData::getMotionResourceInfo(mItemId, *motion, &resource);
    return resource.toList();
}

void AnimationMotionListModel::updateItem(int motionId)
{
    // Without rows there is nothing to update, and an unknown id is then no reason to warn.
    if (rowCount() == 0)
        return;
    AnimationData *animation = animationOf(mItemId);
    const AnimMotion *motion = animation ? animation->getMotion(motionId) : nullptr;
    if (!motion) {
        warn(kSource, __LINE__, "updateItem", "motion not found", motionId);
        return;
    }
    for (int row = 0; row < rowCount(); row++) {
        // Only the name is renewed; the row's resource values and icon URL stay as they were
        // built.
        if (idAt(row) == motionId)
            item(row)->setData(motion->textField("name"), RoleNameValue);
    }
}

void AnimationMotionListModel::dumpList() const
{
    qDebug() << "AnimationMotionListModel::dumpList" << rowCount();
    QStringList lines;
    // A line reads "0: 3, Walk". The name is filled in last, so a "%1" within it is not replaced
    // by a later value.
    for (int row = 0; row < rowCount(); row++)
        lines << QString("%1: %2, %3").arg(row).arg(idAt(row)).arg(item(row)->data(RoleNameValue).toString());
    // Without noquote the joined text would be printed in quotes with its line breaks escaped.
    qDebug().noquote() << lines.join("\n");
}
