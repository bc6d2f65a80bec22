#ifndef OBJECTVIEWPORTLIGHTLISTMODEL_H
#define OBJECTVIEWPORTLIGHTLISTMODEL_H

#include "ObjectSettingListModel.h"

// The fields of vision and lights of an object. Deleting one clears what used it in the same step.
class ObjectViewportLightListModel : public ObjectSettingListModel
{
    Q_OBJECT
public:
    explicit ObjectViewportLightListModel(QObject *parent = nullptr);
};

#endif // OBJECTVIEWPORTLIGHTLISTMODEL_H
