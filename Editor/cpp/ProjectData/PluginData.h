#ifndef PLUGINDATA_H
#define PLUGINDATA_H

#include "KeptJson.h"
#include "NameData.h"

#include <QMap>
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
    // "id", "name", "filename", "srcFilename", "enabled", "internalJson", "paramValueJson".
    QVariant getValue(const QString &property) const;
    // Inside the project an edit pushes an undoable command (nothing when the value is the
    // same); "id" and records outside the project are assigned at once.
    void setValue(const QString &property, const QVariant &value);
    // Assigns without undo; false for a name that is no property.
    bool assignValue(const QString &property, const QVariant &value);
    // {"region": plug-in page, "pluginId", "refresh": true}: where undo and redo show the edit.
    QString getPluginLinkJson() const;
    // The JavaScript the plug-in runs: its file, or for a CoffeeScript source the ".js" beside it.
    QString scriptFilename() const;
    // Whether the file is a CoffeeScript source (".coffee" in any case).
    static bool isCoffeeScript(const QString &filename);
    // Copies the script (and the JavaScript compiled from a CoffeeScript source) to its
    // regular name "plugins/<id>.<suffix>" in the project folder; false when a copy fails.
    bool save();
    // Runs the plug-in from a picked script (the JavaScript text): inside a transaction as an
    // undoable swap of its script files, else at once from the picked file. True, or the error.
    QVariant updatePlugin(const QString &srcPath, const QString &javaScript);
    // Where a saved plug-in's script lies: "plugins/<id, three digits>.<suffix>" of the project.
    static QString regularFilename(const QString &projectPath, int id, const QString &suffix);
    // The same inside the project: "plugins/<id, three digits>.<suffix>".
    static QString regularName(int id, const QString &suffix);
    // Writes the edited embedded parameters of a plug-in parameter text ("embeddedSetting") back
    // into the text resources they come from: the text in the main language or its font.
    // Undoable inside a transaction; other sources change nothing.
    static void applyEmbeddedSetting(const JsonWrapper &json);

    // One action command or link condition the loaded plug-in declares.
    struct Entry {
        int index = -1;
        QString name;
        // The compact JSON of the declaration.
        QString json;
    };
    // Takes the self-description of the loaded plug-in (the JSON object of its info answers);
    // an empty text forgets it. Not stored: it comes again with every load.
    void setPluginInfo(const QString &json);
    // What the loaded plug-in reported about itself.
    struct PluginInfo {
        QString name;
        // Compact JSON of the parameter descriptors; "[]" when it gave none.
        QString parameter = "[]";
        QMap<int, Entry> actionCommand;
        QMap<int, Entry> linkCondition;
        // Compact JSON of the auto-tile descriptors; empty when it offers none.
        QString autoTile;
    };
    // The info the JSON text of setPluginInfo describes.
    static PluginInfo parsePluginInfo(const QString &json);
    const PluginInfo &pluginInfo() const { return mInfo; }
    // The info as the JSON object setPluginInfo takes, entries in their plug-in's order.
    QString pluginInfoJson() const;
    void restorePluginInfo(const PluginInfo &info) { mInfo = info; }
    QString getPluginParameter() const { return mInfo.parameter; }
    QString getPluginAutoTile() const { return mInfo.autoTile; }
    // Entries by the plug-in's own id, and the position an id has in the plug-in's list (-1 for none).
    const Entry *findPluginActionCommandById(int id) const;
    const Entry *findPluginLinkConditionById(int id) const;
    const Entry *findPluginActionCommandByIndex(int index) const;
    const Entry *findPluginLinkConditionByIndex(int index) const;
    // Whether the loaded plug-in declares an auto-tile entry.
    bool hasAutoTile() const { return !mInfo.autoTile.isEmpty(); }
    int getPluginActionCommandIndex(int id) const;
    int getPluginLinkConditionIndex(int id) const;

    // Absolute path of the script while the project is open.
    QString filename;
    // Where the user loaded the script from, outside the project.
    QString srcFilename;
    bool enabled = false;
    // The plug-in's private data and its parameter values, each the compact text of one JSON value.
    QString internalJson = "null";
    QString paramValueJson = "[]";

    // What the editor does not model of this record yet, written back unchanged.
    KeptJson keptJson;

private:
    PluginInfo mInfo;
};

#endif // PLUGINDATA_H
