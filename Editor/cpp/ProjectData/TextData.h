#ifndef TEXTDATA_H
#define TEXTDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class TextData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit TextData(QObject *parent = nullptr);

    static TextData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;
};

#endif // TEXTDATA_H
