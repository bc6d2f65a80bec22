/*
 * Feeds the shared settings list with an object's damaged records and their delete call.
 */
#include "ObjectDamagedListModel.h"

ObjectDamagedListModel::ObjectDamagedListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::damagedSettingList, "Damaged", &ObjectData::deleteDamaged, tr("Damaged"),
                                    "item not found"), parent)
{
}
