/*
 * Holds one item id, hands its changes to changeOwner, and refreshes once when constructed.
 */
#include "AnimOnlyReferrerListModel.h"

AnimOnlyReferrerListModel::AnimOnlyReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void AnimOnlyReferrerListModel::setItemId(int itemId)
{
    changeOwner(&mItemId, itemId, &AnimOnlyReferrerListModel::itemIdChanged);
}
