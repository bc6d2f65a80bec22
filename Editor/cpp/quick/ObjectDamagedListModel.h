#ifndef OBJECTDAMAGEDLISTMODEL_H
#define OBJECTDAMAGEDLISTMODEL_H

#include "ObjectSettingListModel.h"

// How an object reacts to damage.
class ObjectDamagedListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectDamagedListModel(QObject *parent = nullptr);
};

#endif // OBJECTDAMAGEDLISTMODEL_H
