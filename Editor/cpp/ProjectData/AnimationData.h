#ifndef ANIMATIONDATA_H
#define ANIMATIONDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class AnimationData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit AnimationData(QObject *parent = nullptr);

    static AnimationData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // ANIMATIONDATA_H
