/*
 * Fills a flat item model from the animation list of one resource. Changing the item id or the
 * image flag calls refresh, which clears the rows and builds them all again.
 */
#include "AnimOnlyAnimationListModel.h"

#include "ProjectData/AnimOnlyData.h"

AnimOnlyAnimationListModel::AnimOnlyAnimationListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    setColumnCount(1);
}

QHash<int, QByteArray> AnimOnlyAnimationListModel::roleNames() const
{
    return { { RoleNameValue, "name" }, { RoleIdValue, "id" }, { RoleLengthValue, "length" } };
}

namespace {

// A length in 1/300 s as seconds and sixtieths.
QString lengthText(int length300)
{
    // One sixtieth is 5 units, so 450 reads "1s 30f"; what is left below 5 is dropped.
    return QString("%1s %2f").arg(length300 / 300).arg(length300 % 300 / 5);
}

} // namespace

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

// The model does not watch the resource, so refresh must be called when its animations change.
void AnimOnlyAnimationListModel::refresh()
{
    removeRows(0, rowCount());
    const AnimOnlyData *resource = mIsImage ? nullptr : AnimOnlyData::find(mItemId);
    if (!resource)
        return;
    for (int i = 0; i < resource->animationInfoList.size(); i++) {
        const AnimOnlyData::AnimationInfoData &info = resource->animationInfoList[i];
        auto *row = new QStandardItem(info.name);
        // The id is the place in the list, so it shifts when an earlier animation is removed.
        row->setData(i, RoleIdValue);
        row->setData(lengthText(info.totalFrameCount), RoleLengthValue);
        appendRow(row);
    }
}
