#ifndef PLUGINDATA_H
#define PLUGINDATA_H

#include "KeptJson.h"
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
    // Copies the script (and the JavaScript compiled from a CoffeeScript source) to its
    // regular name "plugins/<id>.<suffix>" in the project folder; false when a copy fails.
    bool save();
    // Where a saved plug-in's script lies: "plugins/<id, three digits>.<suffix>" of the project.
    static QString regularFilename(const QString &projectPath, int id, const QString &suffix);

    // Absolute path of the script while the project is open.
    QString filename;
    bool enabled = false;
    // The plug-in's private data and its parameter values, each the compact text of one JSON value.
    QString internalJson = "null";
    QString paramValueJson = "[]";

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;
};

#endif // PLUGINDATA_H
