/*
 * Feeds the shared settings list with an object's effect records and their delete call.
 */
#include "ObjectEffectListModel.h"

ObjectEffectListModel::ObjectEffectListModel(QObject *parent)
    : ObjectSettingListModel(family(&ObjectData::effectSettingList, "Effect", &ObjectData::deleteEffect, tr("Effect"),
                                    "effect not found"), parent)
{
}
