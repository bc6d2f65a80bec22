#ifndef OBJECTBULLETLISTMODEL_H
#define OBJECTBULLETLISTMODEL_H

#include "ObjectSettingListModel.h"

// The bullets an object fires. Deleting one clears what used it in the same step.
class ObjectBulletListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectBulletListModel(QObject *parent = nullptr);
};

#endif // OBJECTBULLETLISTMODEL_H
