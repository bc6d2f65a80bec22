#ifndef VARIABLEDATA_H
#define VARIABLEDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class VariableData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit VariableData(QObject *parent = nullptr);

    static VariableData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, bool excludeUnused) const;
    QVariant getValue(const QString &property) const;

    // Non-zero for a built-in preset item.
    int preset = 0;
};

#endif // VARIABLEDATA_H
