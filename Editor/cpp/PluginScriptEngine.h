#ifndef PLUGINSCRIPTENGINE_H
#define PLUGINSCRIPTENGINE_H

#include "ScriptWatchdog.h"

#include <QJSEngine>
#include <QJSValue>
#include <QString>
#include <QVariantMap>

#include <functional>

// The editor's engine for plug-in scripts, apart from the user interface's engine so that
// interrupting a plug-in never touches the interface. It holds the global object "Vexa" with
// the plug-in registry of the bootstrap script. Project data never becomes script source:
// parameter and private-data texts are parsed as JSON and handed to fixed functions.
class PluginScriptEngine
{
public:
    static constexpr int kDefaultTimeout = 5000;

    PluginScriptEngine();

    QJSEngine *engine() { return &mEngine; }
    // Who hears of an error a plug-in's script raised while the editor asked it something.
    using ErrorReporter = std::function<void(int pluginId, const QJSValue &error)>;
    void setErrorReporter(ErrorReporter reporter) { mErrorReporter = std::move(reporter); }
    // Milliseconds one evaluation may run before it is interrupted.
    void setTimeout(int milliseconds) { mTimeout = milliseconds; }
    int timeout() const { return mTimeout; }

    // Creates "Vexa" anew and runs the bootstrap; false when the bootstrap failed.
    bool initScript(const QString &version);
    // {"success", "error", "line"}: whether the script's value fulfils the plug-in contract.
    QVariantMap isValidPlugin(const QString &script, int pluginId, const QString &locale);
    // {"success", "error", "line"}: loads the plug-in with its private data (a JSON text).
    QVariantMap loadPlugin(const QString &script, int pluginId, const QString &locale, const QString &internalJson);
    void unloadPlugin(int pluginId);
    // The loaded plug-in's private data as JSON text, "null" when it is not loaded or has no
    // getInfo; false when the plug-in failed.
    bool internalJson(int pluginId, QString *json);
    bool isLoaded(int pluginId);
    // The loaded plug-ins' ids in the registry's order, the order they were loaded in.
    QList<int> loadedIds();
    // The loaded plug-in's getInfo answer for one category, through JSON (so a plain value);
    // invalid when it is not loaded, answers undefined or fails.
    QVariant infoAnswer(int pluginId, const QString &category);
    // The loaded plug-in's action commands or link conditions (category "actionCommand" or
    // "linkCondition") by their place in its list, each checked: an object with a whole-number
    // "id", a text "name", a text "description" or none, and "parameter" a list of objects (an
    // empty one when it gave none). An element that is not such a declaration is null, so the
    // others keep their places; no list is an empty list.
    QVariantList declarations(int pluginId, const QString &category);
    // The loaded plug-in's answer for a text ("name", "description", "author", "help"): empty
    // when it answers anything but a text.
    QString infoText(int pluginId, const QString &category);
    // The loaded plug-in's parameter descriptors ("parameter", "autoTile"): the objects of its
    // list that have a whole-number "id", with all their fields; other elements are left out,
    // and no list is an empty list.
    QVariantList parameterDescriptors(int pluginId, const QString &category);
    // Vexa.plugins.get (pluginId, propertyName, extra): the plug-ins' answer to a query the
    // editor does not answer from its own tables; invalid on an error.
    QVariant get(int pluginId, const QString &propertyName, const QVariant &extra);
    // Hands new parameter values (a JSON text) to the loaded plug-in; the error text, or empty.
    QString setParamValue(int pluginId, const QString &paramValueJson);
    // The auto-tile layout answer of the loaded plug-in for an argument object (a JSON text):
    // the JSON text of [horzCount, vertCount, frontTileList, backTileList]; false when the
    // plug-in is not loaded, the argument does not parse or the plug-in failed.
    bool autoTileLayout(int pluginId, const QString &paramJson, QString *answer);
    // Lets the loaded auto-tile plug-in lay out the tiles of an area ([x, y, width, height] in
    // tiles) of the edited layer; the error text, or empty.
    QString updateArea(int pluginId, const QString &paramJson, int x, int y, int width, int height);
    // Tells the loaded auto-tile plug-in that a tileset's parameters changed: its argument
    // object and the one before, both JSON texts; the error text, or empty.
    QString tilesetParamChanged(int pluginId, const QString &paramJson, const QString &previousJson);

    // The program's value, interrupted when it runs too long.
    QJSValue evaluate(const QString &program, const QString &fileName);

private:
    QJSValue call(QJSValue function, const QJSValueList &arguments);
    // A JSON text as a script value; an error value when it does not parse.
    QJSValue parseJson(const QString &json);
    QJSValue fixedFunction(const char *source, const char *fileName);
    static QString errorDetails(const QJSValue &error);
    static QVariant checkedDeclaration(const QVariant &element);
    // A JSON number without a fraction that fits an int.
    static bool isWholeNumber(const QVariant &value);
    // The value, after telling the reporter when it is an error of the plug-in.
    QJSValue reported(int pluginId, const QJSValue &value);

    QJSEngine mEngine;
    ScriptWatchdog mWatchdog;
    int mTimeout = kDefaultTimeout;
    ErrorReporter mErrorReporter;
};

#endif // PLUGINSCRIPTENGINE_H
