#ifndef TEXTREFERRERLISTMODEL_H
#define TEXTREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// Lists nothing: the material pages list a text's users with ReferrerListModel.
class TextReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int textId READ textId WRITE setTextId NOTIFY textIdChanged)

public:
    explicit TextReferrerListModel(QObject *parent = nullptr);

    int textId() const { return mTextId; }
    void setTextId(int textId);

signals:
    void textIdChanged();

private:
    int mTextId = -1;
};

#endif // TEXTREFERRERLISTMODEL_H
