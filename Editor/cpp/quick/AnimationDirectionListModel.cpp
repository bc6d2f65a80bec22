/*
 * Supplies the base list model with the directions of one motion: their ids, their rows, the swap
 * of two of them and the check that the motion exists. A new direction is created in the project
 * first and its row is then built from the stored record, while a deletion takes the row away
 * first. Positions in directionList serve as row numbers for insertions, so both have to be in the
 * same order.
 */
#include "AnimationDirectionListModel.h"

#include "ProjectData/AnimDirection.h"
#include "ProjectData/AnimMotion.h"
#include "ProjectData/AnimationData.h"

namespace {

const char *const kSource = "cpp/quick/AnimationDirectionListModel";

} // namespace

AnimationDirectionListModel::AnimationDirectionListModel(QObject *parent)
    : AnimationRecordListModel("AnimationDirectionListModel", RoleSelectedValue, parent)
{
}

QHash<int, QByteArray> AnimationDirectionListModel::roleNames() const
{
    QHash<int, QByteArray> names = AnimationRecordListModel::roleNames();
    names.insert(RoleIconValue, "icon");
    names.insert(RoleAutoGenValue, "autoGen");
    return names;
}

void AnimationDirectionListModel::setAnimationId(int id)
{
    if (id == mAnimationId)
        return;
    mAnimationId = id;
    emit animationIdChanged();
    refresh();
}

void AnimationDirectionListModel::setMotionId(int id)
{
    if (id == mMotionId)
        return;
    mMotionId = id;
    emit motionIdChanged();
    refresh();
}

AnimMotion *AnimationDirectionListModel::motion() const
{
    AnimationData *animation = animationOf(mAnimationId);
    return animation ? animation->getMotion(mMotionId) : nullptr;
}

// False means that the motion is missing, and ids is then left untouched. A motion without
// directions gives true and an empty list.
bool AnimationDirectionListModel::listIds(QList<int> *ids) const
{
    const AnimMotion *owner = motion();
    if (!owner)
        return false;
    ids->clear();
    for (const AnimDirection &direction : owner->directionList)
        ids->append(direction.id());
    return true;
}

bool AnimationDirectionListModel::checkList(const char *operation) const
{
    // Tested before the motion, because motion() is also null without an animation and the warning
    // would then blame the wrong id.
    if (!animationOf(mAnimationId)) {
        warn(kSource, __LINE__, operation, "animationData not found", mAnimationId);
        return false;
    }
    if (!motion()) {
        warn(kSource, __LINE__, operation, "motionData not found", mMotionId);
        return false;
    }
    return true;
}

// Needs an existing motion and an index within its directionList, as neither is tested here.
QStandardItem *AnimationDirectionListModel::buildRow(int index) const
{
    const AnimDirection &direction = motion()->directionList.at(index);
    auto *row = new QStandardItem(direction.textField("name"));
    row->setData(direction.id(), RoleIdValue);
    AnimationData::ResourceTuple resource;
    AnimationData::getDirectionResourceInfo(mAnimationId, direction, &resource);
    setResource(row, resource.toList());
    // The path carries all three ids: animation 3, motion 1 and direction 8 end in 3/1/8.
    row->setData(QString("image://animation/%1/%2/%3").arg(mAnimationId).arg(mMotionId).arg(direction.id()), RoleIconValue);
    row->setData(direction.boolField("autoGeneration"), RoleAutoGenValue);
    row->setData(false, RoleSelectedValue);
    return row;
}

void AnimationDirectionListModel::exchange(int from, int to)
{
    // The animation has to exist by now; checkList is what tests for it.
    animationOf(mAnimationId)->exchangeDirections(mMotionId, from, to);
}

int AnimationDirectionListModel::appendNew()
{
    QList<int> ids;
    // The count before the addition is the position the new direction will have at the end.
    return addAt(listIds(&ids) ? ids.size() : -1, "appendNew", false);
}

int AnimationDirectionListModel::insertNewAfter(int directionId)
{
    QList<int> ids;
    // indexOf gives -1 for an unknown id, which becomes position 0. With ids 4, 7 and 9, inserting
    // after 7 gives 2.
    return addAt(listIds(&ids) ? ids.indexOf(directionId) + 1 : -1, "insertNewAfter", true);
}

int AnimationDirectionListModel::addAt(int index, const char *operation, bool insert)
{
    // A missing motion is the animation data's to report; a missing animation has no one else.
    AnimationData *animation = animationOf(mAnimationId);
    const int newId = !animation ? -1
                      : insert   ? animation->insertNewDirection(mMotionId, index)
                                 : animation->appendNewDirection(mMotionId);
    // Leaving here also keeps the index -1 of a missing motion away from buildRow and insertRow.
    if (newId < 0) {
        warn(kSource, __LINE__, operation, "direction not created");
        return -1;
    }
    // buildRow reads the direction back from the project, so it can run only after the creation
    // above.
    insertRow(index, buildRow(index));
    return newId;
}

void AnimationDirectionListModel::deleteById(int directionId)
{
    removeRowOf(directionId);
    QList<int> ids;
    // The position comes from the project's list, since the row is already gone. The contains test
    // keeps -1 from being passed on as a position.
    if (listIds(&ids) && ids.contains(directionId))
        animationOf(mAnimationId)->deleteDirection(mMotionId, ids.indexOf(directionId));
}

// A missing motion gives an invalid value, an unknown direction an empty list, so script code can
// tell the two apart.
QVariant AnimationDirectionListModel::getResourceInfo(int directionId) const
{
    AnimMotion *owner = motion();
    if (!owner)
        return QVariant();
    const AnimDirection *direction = owner->getDirection(directionId);
    if (!direction)
        return QVariantList();
    AnimationData::ResourceTuple resource;
    AnimationData::getDirectionResourceInfo(mAnimationId, *direction, &resource);
    return resource.toList();
}

// Renews only the name; the resource, icon and autoGen values of the row stay as buildRow set
// them.
void AnimationDirectionListModel::updateItem(int directionId)
{
    AnimMotion *owner = motion();
    const AnimDirection *direction = owner ? owner->getDirection(directionId) : nullptr;
    if (!direction) {
        warn(kSource, __LINE__, "updateItem", "direction not found", directionId);
        return;
    }
    for (int row = 0; row < rowCount(); row++) {
        if (idAt(row) == directionId)
            item(row)->setData(direction->textField("name"), RoleNameValue);
    }
}
