#ifndef OBJECTINVINCIBLELISTMODEL_H
#define OBJECTINVINCIBLELISTMODEL_H

#include "ObjectSettingListModel.h"

// The invincibility phases of an object.
class ObjectInvincibleListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectInvincibleListModel(QObject *parent = nullptr);
};

#endif // OBJECTINVINCIBLELISTMODEL_H
