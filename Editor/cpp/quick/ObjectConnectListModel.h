#ifndef OBJECTCONNECTLISTMODEL_H
#define OBJECTCONNECTLISTMODEL_H

#include "ObjectSettingListModel.h"

// The objects an object connects to itself.
class ObjectConnectListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectConnectListModel(QObject *parent = nullptr);
};

#endif // OBJECTCONNECTLISTMODEL_H
