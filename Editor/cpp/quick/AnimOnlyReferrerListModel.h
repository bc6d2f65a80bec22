#ifndef ANIMONLYREFERRERLISTMODEL_H
#define ANIMONLYREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// Lists nothing: the material pages list the users of an animation-only resource with
// ReferrerListModel.
class AnimOnlyReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)

public:
    explicit AnimOnlyReferrerListModel(QObject *parent = nullptr);

    int itemId() const { return mItemId; }
    void setItemId(int itemId);

signals:
    void itemIdChanged();

private:
    int mItemId = -1;
};

#endif // ANIMONLYREFERRERLISTMODEL_H
