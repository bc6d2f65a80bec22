#ifndef SCRIPTSUPPORT_H
#define SCRIPTSUPPORT_H

#include <QJSValue>
#include <QString>
#include <QVariant>

class JsonWrapper;

// The editor's bridge to the plug-in script engine: evaluating editor-made script text on
// behalf of a plug-in (its errors go to the user), editor values as script values, and the
// plug-in records' cached self-description.
class ScriptSupport
{
public:
    ScriptSupport() = delete;

    // The value of the script, evaluated as "System.evaluate" from line 1; an error is logged
    // and, for a plug-in id of 0 or more, shown in the window's script error dialog.
    static QJSValue evaluateJavaScript(const QString &script, int pluginId);
    // Booleans, whole numbers, doubles and texts; undefined for anything else.
    static QJSValue variantToJSValue(const QVariant &value);
    // The JSON value with its arrays and objects made by the engine.
    static QJSValue jsonToJSValue(const JsonWrapper &json);
    // Refreshes the record's self-description from the loaded plug-in, or empties it with the
    // clear flag. A plug-in that is not loaded, or whose query fails, leaves it as it was.
    static void updatePluginInfo(int pluginId, bool clear);
    // The script that answers the loaded plug-in's self-description as one JSON text, or null.
    static QString pluginInfoQuery(int pluginId);
};

#endif // SCRIPTSUPPORT_H
