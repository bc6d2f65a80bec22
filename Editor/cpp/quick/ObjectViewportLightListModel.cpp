/*
 * Ties the shared setting list model to an object's viewportLightSettingList, with
 * ObjectData::deleteViewportLight as its way to delete.
 */
#include "ObjectViewportLightListModel.h"

ObjectViewportLightListModel::ObjectViewportLightListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::viewportLightSettingList, "ViewportLight", &ObjectData::deleteViewportLight, tr("ViewportLight"),
                                    "item not found"), parent)
{
}
