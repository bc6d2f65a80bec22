#ifndef PLUGINDATA_H
#define PLUGINDATA_H

#include "NameData.h"

#include <QObject>
#include <QVariant>
#include <QVariantMap>

class PluginData : public QObject, public NameData
{
    Q_OBJECT
    Q_INTERFACES(NameData)
public:
    explicit PluginData(QObject *parent = nullptr);

    static PluginData *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const;
    QVariant getValue(const QString &property) const;

    QString filename;
};

#endif // PLUGINDATA_H
