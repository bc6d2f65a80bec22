/*
 * Runs plug-in scripts in a separate QJSEngine and turns their answers into plain Qt values.
 * initScript has to come first, because it creates the "Vexa" object whose plug-in registry the
 * other methods use. evaluate and call arm the watchdog around each run and disarm it afterwards.
 * Queries to a loaded plug-in mostly evaluate a fixed function text, call it with the id and
 * parsed JSON, and pass the result through reported. Failures travel as error values until a
 * method turns them into a log line, an error text or an invalid result.
 */
#include "PluginScriptEngine.h"

#include "tool/DataSupport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace {

const char *const kSource = "cpp/PluginScriptEngine";

// The contract test's failure in the editor's language where it names the function the
// plug-in lacks; any other failure as the bootstrap words it.
QString contractError(const QJSValue &answer)
{
    const QJSValue missing = answer.property("missing");
    if (missing.isString())
        return QCoreApplication::translate("ProjectData", "The plugin does not have %1.").arg('"' + missing.toString() + '"');
    return answer.property("error").isNull() ? QString() : answer.property("error").toString();
}

// The parentheses make the program's value the function itself, which call then runs. The answer
// is a text in each normal case: JSON.stringify gives undefined for an undefined answer, and that
// is replaced by "null", which loadPlugin can parse again.
const char *const kInternalQuery = R"JS(
(function (pluginId) {
    var p = Vexa.plugins.getById(pluginId);
    if (p === null || !('getInfo' in p))
        return "null";
    var text = JSON.stringify(p.getInfo('internal'));
    return text === undefined ? "null" : text;
})
)JS";

// Returns undefined for a plug-in that is not loaded, and so does JSON.stringify for an undefined
// answer; infoAnswer makes both an invalid value.
const char *const kInfoAnswer = R"JS(
(function (pluginId, category) {
    var p = Vexa.plugins.getById(pluginId);
    if (p === null)
        return undefined;
    // A thrown value that is no Error would come back as the answer: it is told as an Error.
    try {
        return JSON.stringify(p.getInfo(category));
    } catch (e) {
        return e instanceof Error ? e : new Error(String(e));
    }
})
)JS";

// The ids in the registry's order, read under the watchdog: an id is whatever the plug-in keeps.
const char *const kLoadedIds = R"JS(
(function () {
    var ids = [];
    for (var i = 0; i < Vexa.plugins.length; i++)
        ids.push(Number(Vexa.plugins[i].id));
    return ids;
})
)JS";

// Does nothing when the plug-in is not loaded or has no setParamValue, which the caller sees as
// success.
const char *const kParamValueCall = R"JS(
(function (pluginId, param) {
    var p = Vexa.plugins.getById(pluginId);
    if (p !== null && p.setParamValue)
        p.setParamValue(param);
})
)JS";

// A plug-in that is not loaded or has no call function is passed over without an error.
const char *const kParamChangedCall = R"JS(
(function (pluginId, param, previous) {
    var p = Vexa.plugins.getById(pluginId);
    if (p !== null && p.call)
        p.call(param, 'onParamChanged', previous);
})
)JS";

// The four numbers travel as one array, which is the third argument of the plug-in's call.
const char *const kUpdateAreaCall = R"JS(
(function (pluginId, param, x, y, width, height) {
    var p = Vexa.plugins.getById(pluginId);
    if (p !== null)
        p.call(param, 'updateArea', [x, y, width, height]);
})
)JS";

// The four answers keep this fixed order in the JSON array. An undefined one becomes null inside
// the text, so the text itself is still produced. A plug-in that is not loaded gives null instead
// of a text.
const char *const kAutoTileQuery = R"JS(
(function (pluginId, param) {
    var p = Vexa.plugins.getById(pluginId);
    if (p == null)
        return null;
    return JSON.stringify([p.call(param, 'getHorzCount'), p.call(param, 'getVertCount'),
                           p.call(param, 'getFrontTileList'), p.call(param, 'getBackTileList')]);
})
)JS";

// The starting state is failure with no error text; -1 means that no line is known.
QVariantMap newResult()
{
    return { { "success", false }, { "error", QVariant() }, { "line", -1 } };
}

} // namespace

// mEngine is declared before mWatchdog, so the engine exists when its address is handed over and
// outlives the watchdog on destruction.
PluginScriptEngine::PluginScriptEngine()
    : mWatchdog(&mEngine)
{
    // The bootstrap script lives in this static library: name its resources so the linker keeps them.
    Q_INIT_RESOURCE(script);
    // Gives the scripts a console object to log with.
    mEngine.installExtensions(QJSEngine::ConsoleExtension);
}

QJSValue PluginScriptEngine::evaluate(const QString &program, const QString &fileName)
{
    mWatchdog.arm(mTimeout);
    // Line counting starts at 1, so an error's lineNumber matches the line in the plug-in's text.
    const QJSValue value = mEngine.evaluate(program, fileName, 1);
    // disarm tells whether the time limit struck. The value goes back to the caller either way, so
    // callers check it for an error themselves.
    if (mWatchdog.disarm())
        qWarning() << kSource << "PluginScriptEngine::evaluate" << __LINE__ << "interrupted after" << mTimeout << fileName;
    return value;
}

QJSValue PluginScriptEngine::call(QJSValue function, const QJSValueList &arguments)
{
    mWatchdog.arm(mTimeout);
    const QJSValue value = function.call(arguments);
    if (mWatchdog.disarm())
        qWarning() << kSource << "PluginScriptEngine::call" << __LINE__ << "interrupted after" << mTimeout;
    return value;
}

// The source is one of the function texts above. If it fails to evaluate, the error value is
// returned in place of a function, which is why callers test isCallable and pass a non-callable
// value on as the result.
QJSValue PluginScriptEngine::fixedFunction(const char *source, const char *fileName)
{
    return evaluate(QString::fromUtf8(source), QString::fromLatin1(fileName));
}

QJSValue PluginScriptEngine::parseJson(const QString &json)
{
    // The text is an argument of JSON.parse and not part of a program, so its content is read as
    // data. A syntax error comes back as an error value.
    QJSValue parse = mEngine.globalObject().property("JSON").property("parse");
    return call(parse, { json });
}

QString PluginScriptEngine::errorDetails(const QJSValue &error)
{
    return QStringList { "Uncaught exception at line", error.property("lineNumber").toString(), ":",
                         error.toString(), error.property("name").toString(), error.property("message").toString(),
                         error.property("fileName").toString(), error.property("stack").toString() }
            .join('\n');
}

// Hands the value back unchanged, so it can wrap a call inside an expression. Without a reporter
// the error is still returned to the caller.
QJSValue PluginScriptEngine::reported(int pluginId, const QJSValue &value)
{
    if (value.isError() && mErrorReporter)
        mErrorReporter(pluginId, value);
    return value;
}

bool PluginScriptEngine::initScript(const QString &version)
{
    // A new object replaces the former "Vexa" together with its registry, so plug-ins loaded
    // before have to be loaded again. It is in place before the bootstrap runs. If the bootstrap
    // cannot be read, this bare object stays, and isValidPlugin then answers "System error"
    // because it finds no isValid.
    QJSValue vexa = mEngine.newObject();
    vexa.setProperty("version", version);
    mEngine.globalObject().setProperty("Vexa", vexa);
    QByteArray bootstrap;
    if (!DataSupport::readFile(":/script/init.js", bootstrap)) {
        qWarning() << kSource << "PluginScriptEngine::initScript" << __LINE__ << "bootstrap script missing";
        return false;
    }
    const QJSValue result = evaluate(QString::fromUtf8(bootstrap), "System.initScript");
    if (result.isError()) {
        qWarning() << kSource << "PluginScriptEngine::initScript" << __LINE__ << errorDetails(result);
        return false;
    }
    return true;
}

QVariantMap PluginScriptEngine::isValidPlugin(const QString &script, int pluginId, const QString &locale)
{
    QVariantMap result = newResult();
    // Evaluating gives the plug-in object, which is handed to the contract test without going
    // through reload. A script that fails here does not reach the test.
    const QJSValue plugin = evaluate(script, "System.checkingPlugin");
    qDebug() << kSource << "PluginScriptEngine::isValidPlugin" << __LINE__ << plugin.toString();
    if (plugin.isError()) {
        qDebug() << kSource << "PluginScriptEngine::isValidPlugin" << __LINE__ << errorDetails(plugin);
        result["line"] = plugin.property("lineNumber").toInt();
        result["error"] = QString("Error at line %1\n%2: %3")
                                  .arg(plugin.property("lineNumber").toString(), plugin.property("name").toString(),
                                       plugin.property("message").toString());
        return result;
    }
    QJSValue isValid = mEngine.globalObject().property("Vexa").property("plugins").property("isValid");
    if (!isValid.isCallable()) {
        qWarning() << kSource << "PluginScriptEngine::isValidPlugin" << __LINE__ << "no Vexa.plugins.isValid";
        result["error"] = "System error";
        return result;
    }
    const QJSValue answer = call(isValid, { plugin, pluginId, locale });
    if (answer.isError()) {
        result["line"] = answer.property("lineNumber").toInt();
        result["error"] = errorDetails(answer);
        return result;
    }
    // From here on the test itself has run, and success, error and line are what it answered,
    // including a plug-in that was refused.
    result["error"] = contractError(answer);
    result["success"] = answer.property("success").toBool();
    result["line"] = answer.property("line").toInt();
    qDebug() << kSource << "PluginScriptEngine::isValidPlugin" << __LINE__ << result;
    return result;
}

// Evaluates the script, parses the private data and passes both to the registry's reload. The
// result carries a general translated message, while the details go to the log; "line" stays -1
// here on every path.
QVariantMap PluginScriptEngine::loadPlugin(const QString &script, int pluginId, const QString &locale,
                                           const QString &internalJson)
{
    QVariantMap result = newResult();
    const QJSValue plugin = evaluate(script, "System.loadPlugin");
    if (plugin.isError()) {
        qWarning() << kSource << "PluginScriptEngine::loadPlugin" << __LINE__ << "Algorithm error" << errorDetails(plugin);
        result["error"] = QCoreApplication::translate("ProjectData", "Plugin load error.");
        return result;
    }
    QJSValue reload = mEngine.globalObject().property("Vexa").property("plugins").property("reload");
    if (!reload.isCallable()) {
        qWarning() << kSource << "PluginScriptEngine::loadPlugin" << __LINE__ << "Algorithm Error";
        result["error"] = QCoreApplication::translate("ProjectData", "Plugin Load error.");
        return result;
    }
    // Parsed before reload is called, so a text that does not parse leaves the registry as it was.
    const QJSValue internal = parseJson(internalJson);
    if (internal.isError()) {
        qWarning() << kSource << "PluginScriptEngine::loadPlugin" << __LINE__ << "Internal data parse" << internalJson;
        result["error"] = QCoreApplication::translate("ProjectData", "Internal data parse error.");
        return result;
    }
    const QJSValue answer = call(reload, { plugin, pluginId, locale, internal });
    if (answer.isError()) {
        qWarning() << kSource << "PluginScriptEngine::loadPlugin" << __LINE__ << "Algorithm Error." << errorDetails(answer);
        result["error"] = QCoreApplication::translate("ProjectData", "Plugin Load Error.");
        return result;
    }
    qDebug() << kSource << "PluginScriptEngine::loadPlugin" << __LINE__
             << mEngine.globalObject().property("Vexa").property("plugins").property("length").toInt();
    result["success"] = true;
    return result;
}

void PluginScriptEngine::unloadPlugin(int pluginId)
{
    // The id is an int, so the program text receives just a number, as in
    // "Vexa.plugins.unload(7)".
    const QJSValue result = evaluate(QString("Vexa.plugins.unload(%1)").arg(pluginId), "System.unloadPlugin");
    if (result.isError())
        qWarning() << kSource << "PluginScriptEngine::unloadPlugin" << __LINE__ << "Error" << errorDetails(result);
}

// The text can be given to loadPlugin later as its private data. *json is written on success
// alone, so after false the caller's string is unchanged.
bool PluginScriptEngine::internalJson(int pluginId, QString *json)
{
    const QJSValue query = fixedFunction(kInternalQuery, "System.loadPlugin");
    const QJSValue text = query.isCallable() ? call(query, { pluginId }) : query;
    if (text.isError()) {
        qWarning() << kSource << "PluginScriptEngine::internalJson" << __LINE__ << errorDetails(text);
        return false;
    }
    *json = text.toString();
    return true;
}

bool PluginScriptEngine::isLoaded(int pluginId)
{
    QJSValue getIndexById = mEngine.globalObject().property("Vexa").property("plugins").property("getIndexById");
    // Before a successful bootstrap there is no getIndexById, and the answer is false without a
    // call.
    return getIndexById.isCallable() && call(getIndexById, { pluginId }).toInt() >= 0;
}

QList<int> PluginScriptEngine::loadedIds()
{
    const QJSValue function = fixedFunction(kLoadedIds, "System.evaluate");
    const QJSValue ids = function.isCallable() ? call(function, {}) : function;
    QList<int> list;
    // An error from building or running the function is no array either, so it ends here too, with
    // an empty list.
    if (!ids.isArray()) {
        qWarning() << kSource << "PluginScriptEngine::loadedIds" << __LINE__ << errorDetails(ids);
        return list;
    }
    const int length = ids.property("length").toInt();
    for (int i = 0; i < length; i++)
        list.append(ids.property(i).toInt());
    return list;
}

QVariant PluginScriptEngine::infoAnswer(int pluginId, const QString &category)
{
    const QJSValue function = fixedFunction(kInfoAnswer, "System.evaluate");
    const QJSValue text = reported(pluginId, function.isCallable() ? call(function, { pluginId, category }) : function);
    // Covers undefined as well as an error, which reported has already passed on by now.
    if (!text.isString())
        return QVariant();
    // A JSON text of one value, never script source.
    const QJsonDocument document = QJsonDocument::fromJson("[" + text.toString().toUtf8() + "]");
    // QJsonDocument takes an array or object at the top level, so the brackets let a bare text or
    // number through: "Tiles" in quotes is parsed as an array of one text, and element 0 is the
    // answer. A text that does not parse gives an invalid value.
    return document.isArray() ? document.array().at(0).toVariant() : QVariant();
}

QVariantList PluginScriptEngine::declarations(int pluginId, const QString &category)
{
    QVariantList checked;
    // A rejected element is still appended, as an invalid value: three elements with no name in
    // the middle one give a declaration, an invalid value and a declaration. Callers can therefore
    // go on using the position in the plug-in's list.
    for (const QVariant &element : infoAnswer(pluginId, category).toList())
        checked.append(checkedDeclaration(element));
    return checked;
}

QString PluginScriptEngine::infoText(int pluginId, const QString &category)
{
    const QVariant answer = infoAnswer(pluginId, category);
    return answer.type() == QVariant::String ? answer.toString() : QString();
}

QVariantList PluginScriptEngine::parameterDescriptors(int pluginId, const QString &category)
{
    QVariantList checked;
    // Unlike declarations, elements that do not fit are dropped, so positions may shift and the
    // "id" has to identify a descriptor. Those kept are passed on unchanged.
    for (const QVariant &element : infoAnswer(pluginId, category).toList()) {
        if (element.type() == QVariant::Map && isWholeNumber(element.toMap().value("id")))
            checked.append(element);
    }
    return checked;
}

bool PluginScriptEngine::isWholeNumber(const QVariant &value)
{
    // JSON numbers arrive as whole or real numbers.
    const bool number = value.type() == QVariant::LongLong || value.type() == QVariant::Double;
    return number && value.toDouble() == std::floor(value.toDouble())
            && std::abs(value.toDouble()) <= std::numeric_limits<int>::max();
}

QVariant PluginScriptEngine::checkedDeclaration(const QVariant &element)
{
    if (element.type() != QVariant::Map)
        return QVariant();
    const QVariantMap map = element.toMap();
    const QVariant id = map.value("id");
    const QVariant name = map.value("name");
    const QVariant description = map.value("description");
    const QVariant parameter = map.value("parameter");
    // These two fields are required; without them the element is refused as a whole.
    if (!isWholeNumber(id) || name.type() != QVariant::String)
        return QVariant();
    // A missing or null "parameter" counts as an empty list. Any other value that is no list, or a
    // list with one element that is no object, refuses the declaration.
    if (parameter.isValid() && !parameter.isNull()) {
        if (parameter.type() != QVariant::List)
            return QVariant();
        for (const QVariant &descriptor : parameter.toList()) {
            if (descriptor.type() != QVariant::Map)
                return QVariant();
        }
    }
    // Built anew from the checked fields, so further fields of the plug-in's object are left out.
    // A description that is no text is dropped without refusing the rest.
    QVariantMap declaration { { "id", id.toInt() }, { "name", name }, { "parameter", parameter.toList() } };
    if (description.type() == QVariant::String)
        declaration.insert("description", description);
    return declaration;
}

QVariant PluginScriptEngine::get(int pluginId, const QString &propertyName, const QVariant &extra)
{
    // The value of this program is the function itself. When it cannot be had, the failure is
    // logged but not given to the reporter, since no plug-in has been asked yet.
    const QJSValue get = evaluate("Vexa.plugins.get", "System.getPluginData");
    if (get.isError() || !get.isCallable()) {
        qWarning() << kSource << "PluginScriptEngine::get" << __LINE__ << "Error" << errorDetails(get);
        return QVariant();
    }
    const QJSValue answer = reported(pluginId, call(get, { pluginId, propertyName, mEngine.toScriptValue(extra) }));
    if (answer.isError()) {
        qWarning() << kSource << "PluginScriptEngine::get" << __LINE__ << "Error" << errorDetails(answer);
        return QVariant();
    }
    qDebug() << kSource << "PluginScriptEngine::get" << __LINE__ << answer.toString();
    // An undefined answer becomes an invalid value, which looks the same to the caller as an
    // error.
    return answer.isUndefined() ? QVariant() : answer.toVariant();
}

QString PluginScriptEngine::setParamValue(int pluginId, const QString &paramValueJson)
{
    const QJSValue param = parseJson(paramValueJson);
    // A text that does not parse is returned as an error without telling the reporter, since the
    // plug-in was not involved.
    if (param.isError())
        return errorDetails(param);
    const QJSValue function = fixedFunction(kParamValueCall, "System.evaluate");
    const QJSValue result = reported(pluginId, function.isCallable() ? call(function, { pluginId, param }) : function);
    // Empty means that no error came up; a plug-in that is not loaded gives the same answer.
    return result.isError() ? errorDetails(result) : QString();
}

QString PluginScriptEngine::tilesetParamChanged(int pluginId, const QString &paramJson, const QString &previousJson)
{
    const QJSValue param = parseJson(paramJson);
    const QJSValue previous = parseJson(previousJson);
    // Both texts must parse before the plug-in is called. If both fail, the error of the new
    // parameters is the one returned.
    if (param.isError() || previous.isError())
        return errorDetails(param.isError() ? param : previous);
    const QJSValue function = fixedFunction(kParamChangedCall, "System.evaluate");
    const QJSValue result =
            reported(pluginId, function.isCallable() ? call(function, { pluginId, param, previous }) : function);
    return result.isError() ? errorDetails(result) : QString();
}

QString PluginScriptEngine::updateArea(int pluginId, const QString &paramJson, int x, int y, int width, int height)
{
    const QJSValue param = parseJson(paramJson);
    // The plug-in is not called with an argument that failed to parse; the parser's error text is
    // the answer.
    if (param.isError())
        return errorDetails(param);
    const QJSValue function = fixedFunction(kUpdateAreaCall, "System.evaluate");
    const QJSValue result = reported(
            pluginId, function.isCallable() ? call(function, { pluginId, param, x, y, width, height }) : function);
    return result.isError() ? errorDetails(result) : QString();
}

bool PluginScriptEngine::autoTileLayout(int pluginId, const QString &paramJson, QString *answer)
{
    const QJSValue param = parseJson(paramJson);
    if (param.isError()) {
        qWarning() << kSource << "PluginScriptEngine::autoTileLayout" << __LINE__ << "parameter parse" << paramJson;
        return false;
    }
    const QJSValue function = fixedFunction(kAutoTileQuery, "System.evaluate");
    const QJSValue result = reported(pluginId, function.isCallable() ? call(function, { pluginId, param }) : function);
    if (result.isError()) {
        qWarning() << kSource << "PluginScriptEngine::autoTileLayout" << __LINE__ << pluginId << errorDetails(result);
        return false;
    }
    *answer = result.toString();
    // A result that is no string, such as null for a plug-in that is not loaded, gives false
    // although *answer has been written, so callers go by the return value.
    return result.isString();
}
