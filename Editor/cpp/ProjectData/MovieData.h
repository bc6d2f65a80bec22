#ifndef MOVIEDATA_H
#define MOVIEDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class MovieData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit MovieData(QObject *parent = nullptr);

    static MovieData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;
    QVariant getValue(const QString &property) const;

    QString filename;
};

#endif // MOVIEDATA_H
