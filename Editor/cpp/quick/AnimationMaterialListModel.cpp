/*
 * Loads an animation's resources into rows that can then be edited apart from it. refresh() drops
 * those edits and reads the project again, while getResourceInfoList() reads the edited rows out.
 * The name is derived from the other values, so both loading and editing write them through
 * setValues(). Whatever adds or removes rows ends with publishCount().
 */
#include "AnimationMaterialListModel.h"

#include "ProjectData.h"
#include "ProjectData/AnimationData.h"
#include "ProjectData/TreeItem.h"
#include "tool/DataSupport.h"

#include <QDebug>

AnimationMaterialListModel::AnimationMaterialListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> AnimationMaterialListModel::roleNames() const
{
    return { { RoleNameValue, "name" },           { RoleIdValue, "id" },
             { RoleImageValue, "image" },         { RoleItemIdValue, "itemId" },
             { RoleHdivCountValue, "hdivCount" }, { RoleVdivCountValue, "vdivCount" },
             { RoleAddedValue, "added" } };
}

void AnimationMaterialListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void AnimationMaterialListModel::publishCount()
{
    // Compares with the last published number, so a refresh that swaps three rows for three others
    // emits nothing.
    if (rowCount() == mCount)
        return;
    mCount = rowCount();
    emit countChanged();
}

// Leaves the id and the added mark alone, so an edited row keeps its identity.
void AnimationMaterialListModel::setValues(QStandardItem *row, bool image, int itemId, int hdivCount, int vdivCount)
{
    row->setData(AnimationData::getResourceInfoLabel(image, itemId, hdivCount, vdivCount), RoleNameValue);
    row->setData(image, RoleImageValue);
    row->setData(itemId, RoleItemIdValue);
    row->setData(hdivCount, RoleHdivCountValue);
    row->setData(vdivCount, RoleVdivCountValue);
}

// The item still belongs to the model, so callers must not delete it. Null when no row has the id.
QStandardItem *AnimationMaterialListModel::rowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleIdValue).toInt() == id)
            return item(row);
    }
    return nullptr;
}

void AnimationMaterialListModel::refresh()
{
    // Cleared before the lookup, so that a closed project or an unknown id leaves an empty list
    // instead of the former animation's rows.
    removeRows(0, rowCount());
    ProjectData *project = ProjectData::instance();
    if (const AnimationData *animation = project ? project->collection<AnimationData>().getData(mItemId) : nullptr) {
        for (const AnimResourceInfo &info : animation->resourceInfoList) {
            auto *row = new QStandardItem;
            row->setData(info.id(), RoleIdValue);
            row->setData(false, RoleAddedValue);
            setValues(row, info.boolField("image"), info.intField("imageId"), info.intField("hdivCount"),
                      info.intField("vdivCount"));
            // Appended once filled, so views never see a half-set row; the model then owns it.
            appendRow(row);
        }
    }
    publishCount();
}

// The match is exact and case-sensitive, and the first of several equal names wins.
int AnimationMaterialListModel::getIndexByName(const QString &name) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleNameValue).toString() == name)
            return row;
    }
    return -1;
}

void AnimationMaterialListModel::applyTo(int id, bool image, int itemId, int hdivCount, int vdivCount)
{
    QStandardItem *row = rowOf(id);
    if (!row) {
        qWarning() << "cpp/quick/AnimationMaterialListModel" << "AnimationMaterialListModel::applyTo" << "id not found" << id;
        return;
    }
    setValues(row, image, itemId, hdivCount, vdivCount);
}

void AnimationMaterialListModel::appendNew(bool image, int itemId, int hdivCount, int vdivCount)
{
    // Ids come from the rows, not the project, so that rows added since the last refresh count
    // too. Rows 1, 2 and 4 give 3.
    QList<int> ids;
    for (int row = 0; row < rowCount(); row++)
        ids.append(item(row)->data(RoleIdValue).toInt());
    auto *row = new QStandardItem;
    row->setData(DataSupport::allocateNewId(ids, 1), RoleIdValue);
    row->setData(true, RoleAddedValue);
    setValues(row, image, itemId, hdivCount, vdivCount);
    appendRow(row);
    publishCount();
}

void AnimationMaterialListModel::deleteById(int id)
{
    // An unknown id removes nothing, and the count then stays unpublished.
    if (QStandardItem *row = rowOf(id))
        removeRow(row->row());
    publishCount();
}

QVariant AnimationMaterialListModel::getResourceInfoList() const
{
    QVariantList list;
    for (int row = 0; row < rowCount(); row++) {
        const QStandardItem *entry = item(row);
        // Readers depend on this order, as the values carry no keys. The outer QVariant keeps each
        // row a list of its own: appending the bare list would join its elements to the result,
        // giving ten loose values for two rows.
        list.append(QVariant(QVariantList { entry->data(RoleIdValue).toInt(), entry->data(RoleImageValue).toBool(),
                                            entry->data(RoleItemIdValue).toInt(), entry->data(RoleHdivCountValue).toInt(),
                                            entry->data(RoleVdivCountValue).toInt() }));
    }
    return list;
}
