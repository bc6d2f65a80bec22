/*
 * Holds a sound type and an item id on top of the base list model, which is refreshed once on
 * construction; setting the type it already has sends no signal.
 */
#include "SoundReferrerListModel.h"

#include <QDebug>

SoundReferrerListModel::SoundReferrerListModel(QObject *parent)
    : ResourceReferrerListModel(parent)
{
    refresh();
}

void SoundReferrerListModel::setType(int type)
{
    if (type < Bgm || type > Voice)
        qWarning() << "cpp/quick/SoundReferrerListModel.cpp" << "SoundReferrerListModel::setType" << __LINE__
                   << "out of range" << type;
    if (type == mType)
        return;
    mType = type;
    emit typeChanged();
}

void SoundReferrerListModel::setItemId(int itemId)
{
    changeOwner(&mItemId, itemId, &SoundReferrerListModel::itemIdChanged);
}
