#ifndef SOUNDREFERRERLISTMODEL_H
#define SOUNDREFERRERLISTMODEL_H

#include "ResourceReferrerListModel.h"

// Lists nothing: the material pages list a sound's users with ReferrerListModel.
class SoundReferrerListModel : public ResourceReferrerListModel
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(int Bgm READ bgm CONSTANT)
    Q_PROPERTY(int Se READ se CONSTANT)
    Q_PROPERTY(int Voice READ voice CONSTANT)

public:
    enum { Bgm, Se, Voice };

    explicit SoundReferrerListModel(QObject *parent = nullptr);

    int type() const { return mType; }
    // A type outside Bgm..Voice is reported and kept.
    void setType(int type);
    int itemId() const { return mItemId; }
    void setItemId(int itemId);
    int bgm() const { return Bgm; }
    int se() const { return Se; }
    int voice() const { return Voice; }

signals:
    void typeChanged();
    void itemIdChanged();

private:
    int mType = Bgm;
    int mItemId = -1;
};

#endif // SOUNDREFERRERLISTMODEL_H
