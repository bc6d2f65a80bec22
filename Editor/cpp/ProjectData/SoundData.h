#ifndef SOUNDDATA_H
#define SOUNDDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

// The common part of BGM, sound effect and voice records.
class SoundData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit SoundData(int dataType, QObject *parent = nullptr);

    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;
    QVariant getValue(const QString &property) const;
    // The resource kind of the sound: 6 BGM, 7 sound effect, 8 voice.
    virtual int getSoundType() const = 0;

    QString filename;

protected:
    void readJson(const JsonWrapper &json);
};

#endif // SOUNDDATA_H
