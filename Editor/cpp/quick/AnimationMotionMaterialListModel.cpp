/*
 * Groups the resources of one animation by equal material across the listed motions and lets each
 * group be edited as a whole. refresh() rebuilds the rows from mItemId and mMotionIds and stores a
 * mapping in each; applyTo() and deleteById() later read that mapping back, so they act on the
 * state of the last refresh and not on a new comparison. appendNew() inserts a row without a
 * mapping, which needs a refresh() before applyTo() can work through it. The animation is looked
 * up by id in each operation, so no pointer to it is kept between calls.
 */
#include "AnimationMotionMaterialListModel.h"

#include "ProjectData.h"
#include "tool/DataSupport.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/RecordEdit.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>

#include <memory>

namespace {

const char *const kSource = "cpp/quick/AnimationMotionMaterialListModel";

// A material that the motions handled so far share: info is the resource matched for the latest of
// them, mapping holds one pair per motion, in the order of the motions.
struct Candidate {
    AnimResourceInfo info;
    QVariantList mapping;
};

// The resource id is left out of the comparison, so two records with different ids can still be
// one material.
bool sameMaterial(const AnimResourceInfo &a, const AnimResourceInfo &b)
{
    for (const char *key : { "image", "imageId", "hdivCount", "vdivCount" }) {
        if (a.field(key) != b.field(key))
            return false;
    }
    return true;
}

QVariant pair(int motionId, int resourceInfoId)
{
    return QVariantList { motionId, resourceInfoId };
}

// The mapping is left to the caller, since appendNew() wants a row without one. The caller owns
// the row until it is put into a model.
QStandardItem *materialRow(const AnimResourceInfo &info)
{
    auto *row = new QStandardItem;
    row->setData(AnimationData::getResourceInfoLabel(info.boolField("image"), info.intField("imageId"),
                                                     info.intField("hdivCount"), info.intField("vdivCount")),
                 AnimationMotionMaterialListModel::RoleNameValue);
    row->setData(info.id(), AnimationMotionMaterialListModel::RoleIdValue);
    row->setData(info.boolField("image"), AnimationMotionMaterialListModel::RoleImageValue);
    row->setData(info.intField("imageId"), AnimationMotionMaterialListModel::RoleItemIdValue);
    row->setData(info.intField("hdivCount"), AnimationMotionMaterialListModel::RoleHdivCountValue);
    row->setData(info.intField("vdivCount"), AnimationMotionMaterialListModel::RoleVdivCountValue);
    return row;
}

// One undo step around the edits of a project animation.
std::unique_ptr<RecordEdit> openStep(const AnimationData *animation, const char *name)
{
    // The step lasts as long as the returned pointer, so a caller has to keep it in a variable
    // around all its edits. For an animation that is not recorded the pointer is null and the
    // edits run without a step.
    return std::unique_ptr<RecordEdit>(RecordEdit::isRecorded(animation) ? new RecordEdit(name) : nullptr);
}

} // namespace

AnimationMotionMaterialListModel::AnimationMotionMaterialListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
    // No motions are listed yet, so this leaves the model empty.
    refresh();
}

QHash<int, QByteArray> AnimationMotionMaterialListModel::roleNames() const
{
    return { { RoleNameValue, "name" },           { RoleIdValue, "id" },
             { RoleImageValue, "image" },         { RoleItemIdValue, "itemId" },
             { RoleHdivCountValue, "hdivCount" }, { RoleVdivCountValue, "vdivCount" },
             { RoleMappingValue, "mapping" },     { RoleAnimationNameValue, "animationName" } };
}

void AnimationMotionMaterialListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    // The signal goes out before the rows are rebuilt, so a directly connected handler still sees
    // the old rows; setMotionIdList() does it the other way round.
    emit itemIdChanged();
    refresh();
}

QVariant AnimationMotionMaterialListModel::motionIdList() const
{
    return DataSupport::getVariantList(mMotionIds);
}

void AnimationMotionMaterialListModel::setMotionIdList(const QVariant &list)
{
    const QList<int> ids = DataSupport::getIntListFromQml(list);
    // The same ids in another order count as a change, because the order decides which motion
    // supplies the first candidates and how the pairs are ordered.
    if (ids == mMotionIds)
        return;
    mMotionIds = ids;
    refresh();
    emit motionIdListChanged();
}

AnimationData *AnimationMotionMaterialListModel::animation() const
{
    ProjectData *project = ProjectData::instance();
    return project ? project->collection<AnimationData>().getData(mItemId) : nullptr;
}

void AnimationMotionMaterialListModel::refresh()
{
    removeRows(0, rowCount());
    AnimationData *data = animation();
    if (!data)
        return;
    QList<Candidate> candidates;
    QVariantList unmatched;
    bool first = true;
    for (int motionId : mMotionIds) {
        // Ids without a motion are passed over, so the first motion that exists supplies the
        // candidates, even if it is not first in the list.
        if (!data->getMotion(motionId))
            continue;
        if (first) {
            for (const AnimResourceInfo &info : data->resourceInfoList)
                candidates.append({ info, { pair(motionId, info.id()) } });
            first = false;
            continue;
        }
        // Matches go to the front, so each further motion turns the order round.
        QList<Candidate> matched;
        // With resources 1 and 2 of different materials and motions 10 and 11, motion 10 gives the
        // candidates 1 [[10,1]] and 2 [[10,2]]. Motion 11 then extends both and leaves them as 2
        // [[10,2],[11,2]] and 1 [[10,1],[11,1]].
        for (const AnimResourceInfo &info : data->resourceInfoList) {
            int found = candidates.size() - 1;
            while (found >= 0 && !sameMaterial(candidates[found].info, info))
                found--;
            if (found < 0) {
                unmatched.append(pair(motionId, info.id()));
                continue;
            }
            matched.prepend({ info, candidates[found].mapping + QVariantList { pair(motionId, info.id()) } });
            // A candidate is used up by its match, so equal materials are paired off one to one.
            candidates.removeAt(found);
        }
        // What is left found no partner in this motion; the pairs collected from earlier motions
        // move over with it.
        for (const Candidate &left : candidates)
            unmatched += left.mapping;
        candidates = matched;
    }
    for (const Candidate &candidate : candidates) {
        QStandardItem *row = materialRow(candidate.info);
        row->setData(candidate.mapping, RoleMappingValue);
        appendRow(row);
    }
    if (unmatched.isEmpty())
        return;
    auto *other = new QStandardItem(tr("Not same resource"));
    other->setData(-1, RoleIdValue);
    other->setData(true, RoleImageValue);
    // appendNew() finds this row by its item id of -1.
    other->setData(-1, RoleItemIdValue);
    other->setData(1, RoleHdivCountValue);
    other->setData(1, RoleVdivCountValue);
    other->setData(unmatched, RoleMappingValue);
    appendRow(other);
}

int AnimationMotionMaterialListModel::getIndexByName(const QString &name) const
{
    // findItems() compares the display text, which is the role the name is stored under. The first
    // of several equal names wins.
    const QList<QStandardItem *> found = findItems(name, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first()->row();
}

QStandardItem *AnimationMotionMaterialListModel::rowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return item(row);
    }
    return nullptr;
}

QVariantList AnimationMotionMaterialListModel::mappingOf(int id, const char *function) const
{
    // A missing row and a row without a mapping look the same to the caller: a warning and an
    // empty list.
    const QStandardItem *row = rowOf(id);
    const QVariantList mapping = row ? row->data(RoleMappingValue).toList() : QVariantList();
    if (mapping.isEmpty())
        qWarning() << kSource << function << "mapping empty" << id;
    return mapping;
}

void AnimationMotionMaterialListModel::applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount)
{
    const QVariantList mapping = mappingOf(id, "AnimationMotionMaterialListModel::applyTo");
    AnimationData *data = mapping.isEmpty() ? nullptr : animation();
    if (!data)
        return;
    {
        const auto step = openStep(data, "applyMotionMaterial");
        for (const QVariant &entry : mapping)
            data->setResourceInfo(entry.toList().value(1).toInt(), image, itemId, hdivCount, vdivCount);
    }
    // The row exists, as a non-empty mapping can only have come from it.
    rowOf(id)->setData(AnimationData::getResourceInfoLabel(image, itemId, hdivCount, vdivCount), RoleNameValue);
}

void AnimationMotionMaterialListModel::appendNew(bool image, int itemId, int hdivCount, int vdivCount)
{
    AnimationData *data = animation();
    if (!data || mMotionIds.isEmpty())
        return;
    int firstId = -1;
    {
        const auto step = openStep(data, "appendMotionMaterial");
        for (int motionId : mMotionIds) {
            const int id = data->appendResourceInfo(image, itemId, hdivCount, vdivCount);
            if (firstId < 0)
                firstId = id;
            // A listed id without a motion still gets its resource above, but has no directions to
            // adjust.
            if (data->getMotion(motionId))
                data->adjustResourceInfo(motionId);
        }
    }
    const AnimResourceInfo *info = data->resourceInfoById(firstId);
    if (!info)
        return;
    // The new row goes at the end unless a row with item id -1 is found; the last such row counts,
    // as refresh() appends its extra row last.
    int at = rowCount();
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleItemIdValue).toInt() == -1)
            at = row;
    }
    insertRow(at, materialRow(*info));
}

void AnimationMotionMaterialListModel::deleteById(int id)
{
    // The mapping has to be read before the row is removed, as it is stored in the row.
    const QVariantList mapping = mappingOf(id, "AnimationMotionMaterialListModel::deleteById");
    if (QStandardItem *row = rowOf(id))
        removeRow(row->row());
    AnimationData *data = mapping.isEmpty() ? nullptr : animation();
    if (!data)
        return;
    // A material already gone is not removed again, but the motions are still pointed elsewhere.
    const auto step = openStep(data, "deleteMotionMaterial");
    // One resource may stand in several pairs: for [[10,1],[11,1]] the first pair removes resource
    // 1 and adjusts motion 10, the second only adjusts motion 11. Removal comes first so that the
    // adjustment works on the remaining resources.
    for (const QVariant &entry : mapping) {
        const QVariantList values = entry.toList();
        if (data->resourceInfoById(values.value(1).toInt()))
            data->removeResourceInfo(values.value(1).toInt());
        if (data->getMotion(values.value(0).toInt()))
            data->adjustResourceInfo(values.value(0).toInt());
    }
}
