#ifndef SWITCHDATA_H
#define SWITCHDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class SwitchData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit SwitchData(QObject *parent = nullptr);

    static SwitchData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;

    // Non-zero for a built-in preset item.
    int preset = 0;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // SWITCHDATA_H
