#ifndef FONTDATA_H
#define FONTDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class FontData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit FontData(QObject *parent = nullptr);

    static FontData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;
};

#endif // FONTDATA_H
