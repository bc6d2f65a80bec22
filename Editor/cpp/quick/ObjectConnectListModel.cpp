/*
 * Feeds the shared settings list with an object's connect records and their delete call.
 */
#include "ObjectConnectListModel.h"

ObjectConnectListModel::ObjectConnectListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::connectSettingList, "Connect", &ObjectData::deleteConnect, tr("Connect"),
                                    "connect not found"), parent)
{
}
