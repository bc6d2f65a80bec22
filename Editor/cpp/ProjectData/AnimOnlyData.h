#ifndef ANIMONLYDATA_H
#define ANIMONLYDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QStringList>
#include <QVariantMap>

class AnimOnlyData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit AnimOnlyData(QObject *parent = nullptr);

    static AnimOnlyData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;
    QVariant getValue(const QString &property) const;

    QString filename;
    // Further files the main file uses; empty for a single-file resource.
    QStringList assetFilenameList;

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // ANIMONLYDATA_H
