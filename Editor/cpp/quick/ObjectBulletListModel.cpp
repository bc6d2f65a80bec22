/*
 * Sets up the shared setting list for an object's bullets by handing it their list, delete
 * operation and texts.
 */
#include "ObjectBulletListModel.h"

ObjectBulletListModel::ObjectBulletListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::fireBulletSettingList, "FireBullet", &ObjectData::deleteFireBullet, tr("Bullet"),
                                    "fireBullet not found"), parent)
{
}
