#include "AnimOnlyAnimationListModel.h"

#include "ProjectData/AnimOnlyData.h"

AnimOnlyAnimationListModel::AnimOnlyAnimationListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> AnimOnlyAnimationListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" } };
}

void AnimOnlyAnimationListModel::setIsImage(bool isImage)
{
    if (isImage == mIsImage)
        return;
    mIsImage = isImage;
    emit isImageChanged();
    refresh();
}

void AnimOnlyAnimationListModel::setItemId(int id)
{
    if (id == mItemId)
        return;
    mItemId = id;
    emit itemIdChanged();
    refresh();
}

void AnimOnlyAnimationListModel::refresh()
{
    removeRows(0, rowCount());
    const AnimOnlyData *resource = mIsImage ? nullptr : AnimOnlyData::find(mItemId);
    if (!resource)
        return;
    for (int i = 0; i < resource->animationInfoList.size(); i++) {
        auto *row = new QStandardItem(resource->animationInfoList[i].name);
        row->setData(i, RoleIdValue);
        appendRow(row);
    }
}
