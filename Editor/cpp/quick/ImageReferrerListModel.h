#ifndef IMAGEREFERRERLISTMODEL_H
#define IMAGEREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// The tilesets built on the image and the image fonts drawn from it.
class ImageReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int imageId READ imageId WRITE setImageId NOTIFY imageIdChanged)

public:
    explicit ImageReferrerListModel(QObject *parent = nullptr);

    int imageId() const { return mImageId; }
    void setImageId(int imageId);
    void refresh() override;

signals:
    void imageIdChanged();

private:
    int mImageId = -1;
};

#endif // IMAGEREFERRERLISTMODEL_H
