#ifndef OBJECTEFFECTLISTMODEL_H
#define OBJECTEFFECTLISTMODEL_H

#include "ObjectSettingListModel.h"

// The effects an object shows.
class ObjectEffectListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectEffectListModel(QObject *parent = nullptr);
};

#endif // OBJECTEFFECTLISTMODEL_H
