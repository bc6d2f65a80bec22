#ifndef IMAGEDATA_H
#define IMAGEDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class ImageData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit ImageData(QObject *parent = nullptr);

    static ImageData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;
    QVariant getValue(const QString &property) const;

    QString filename;
};

#endif // IMAGEDATA_H
