/*
 * Feeds the shared settings list with an object's invincible records and their delete call.
 */
#include "ObjectInvincibleListModel.h"

ObjectInvincibleListModel::ObjectInvincibleListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::invincibleSettingList, "Invincible", &ObjectData::deleteInvincible, tr("Invincible"),
                                    "item not found"), parent)
{
}
