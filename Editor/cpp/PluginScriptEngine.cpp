#include "PluginScriptEngine.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

const char *const kSource = "cpp/PluginScriptEngine";

// The plug-in registry Vexa.plugins and the checks of the plug-in contract.
const char *const kBootstrapScript = R"JS(
(function (Vexa) {
    console.log("init.js: start");
    var plugins = [];

    function callQuietly(what, action) {
        try {
            return { ok: true, value: action() };
        } catch (e) {
            console.log("init.js: " + what + " failed: " + e);
            return { ok: false };
        }
    }

    // The old instance's private data, then its end; an exception skips the rest.
    function retire(plugin) {
        var internal = callQuietly("getInfo('internal')", function () { return plugin.getInfo("internal"); });
        if (internal.ok)
            callQuietly("finalize", function () { plugin.finalize(); });
        return internal;
    }

    plugins.getIndexById = function (pluginId) {
        for (var i = 0; i < plugins.length; i++) {
            if (plugins[i].id == pluginId)
                return i;
        }
        return -1;
    };

    plugins.getById = function (pluginId) {
        var index = plugins.getIndexById(pluginId);
        return index < 0 ? null : plugins[index];
    };

    plugins.isValid = function (plugin, pluginId, locale) {
        console.log("init.js: isValid " + pluginId);
        var result = { success: false, error: null, line: null };
        if (plugin === null || typeof plugin !== "object") {
            result.error = "The plugin is not a JavaScript object." + JSON.stringify(plugin);
            return result;
        }
        var members = ["getInfo", "initialize", "finalize", "setLocale", "call"];
        for (var i = 0; i < members.length; i++) {
            if (!(members[i] in plugin)) {
                result.error = "The plugin does not have \"" + members[i] + "\".";
                return result;
            }
        }
        plugin.setLocale(locale);
        var infoNames = ["name", "description", "author", "help", "pluginType"];
        for (var j = 0; j < infoNames.length; j++) {
            try {
                plugin.getInfo(infoNames[j]);
            } catch (e) {
                result.error = "Error at calling \"" + infoNames[j] + "\": " + e;
                return result;
            }
        }
        result.success = true;
        return result;
    };

    plugins.reload = function (plugin, pluginId, locale, internal) {
        plugin.id = pluginId;
        plugin.setLocale(locale);
        var index = plugins.getIndexById(pluginId);
        console.log("init.js: reload " + index + " " + plugins.length + " " + pluginId + " " + JSON.stringify(internal));
        if (index >= 0) {
            var old = retire(plugins[index]);
            if (old.ok)
                internal = old.value;
            plugins[index] = plugin;
        } else {
            plugins.push(plugin);
        }
        plugin.initialize(internal);
    };

    plugins.unload = function (pluginId) {
        var index = plugins.getIndexById(pluginId);
        if (index < 0)
            return undefined;
        var old = retire(plugins[index]);
        plugins.splice(index, 1);
        return old.ok ? old.value : undefined;
    };

    plugins.get = function (pluginId, propertyName, extra) {
        var plugin = plugins.getById(pluginId);
        if (plugin === null || propertyName !== "actionCommandName")
            return undefined;
        var list = plugin.getInfo("actionCommand");
        if (list === null || typeof list !== "object")
            return undefined;
        for (var i = 0; i < list.length; i++) {
            if (list[i].id == extra)
                return list[i].name;
        }
        return undefined;
    };

    Vexa.plugins = plugins;
    console.log("init.js: Vexa " + Object.keys(Vexa).join(", "));
})(Vexa)
)JS";

const char *const kInternalQuery = R"JS(
(function (pluginId) {
    var p = Vexa.plugins.getById(pluginId);
    if (p === null || !('getInfo' in p))
        return "null";
    var text = JSON.stringify(p.getInfo('internal'));
    return text === undefined ? "null" : text;
})
)JS";

const char *const kParamValueCall = R"JS(
(function (pluginId, param) {
    var p = Vexa.plugins.getById(pluginId);
    if (p !== null && p.setParamValue)
        p.setParamValue(param);
})
)JS";

QVariantMap newResult()
{
    return { { "success", false }, { "error", QVariant() }, { "line", -1 } };
}

} // namespace

PluginScriptEngine::PluginScriptEngine()
    : mWatchdog(&mEngine)
{
    mEngine.installExtensions(QJSEngine::ConsoleExtension);
}

QJSValue PluginScriptEngine::evaluate(const QString &program, const QString &fileName)
{
    mWatchdog.arm(mTimeout);
    const QJSValue value = mEngine.evaluate(program, fileName, 1);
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

QJSValue PluginScriptEngine::fixedFunction(const char *source)
{
    return evaluate(QString::fromUtf8(source), "System.loadPlugin");
}

QJSValue PluginScriptEngine::parseJson(const QString &json)
{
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

bool PluginScriptEngine::initScript(const QString &version)
{
    QJSValue vexa = mEngine.newObject();
    vexa.setProperty("version", version);
    mEngine.globalObject().setProperty("Vexa", vexa);
    const QJSValue result = evaluate(QString::fromUtf8(kBootstrapScript), "System.initScript");
    if (result.isError()) {
        qWarning() << kSource << "PluginScriptEngine::initScript" << __LINE__ << errorDetails(result);
        return false;
    }
    return true;
}

QVariantMap PluginScriptEngine::isValidPlugin(const QString &script, int pluginId, const QString &locale)
{
    QVariantMap result = newResult();
    const QJSValue plugin = evaluate(script, "System.checkingPlugin");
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
    result["error"] = answer.property("error").isNull() ? QString() : answer.property("error").toString();
    result["success"] = answer.property("success").toBool();
    result["line"] = answer.property("line").toInt();
    qDebug() << kSource << "PluginScriptEngine::isValidPlugin" << __LINE__ << result;
    return result;
}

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
    QJSValue unload = mEngine.globalObject().property("Vexa").property("plugins").property("unload");
    if (!unload.isCallable())
        return;
    const QJSValue result = call(unload, { pluginId });
    if (result.isError())
        qWarning() << kSource << "PluginScriptEngine::unloadPlugin" << __LINE__ << "Error" << errorDetails(result);
}

bool PluginScriptEngine::internalJson(int pluginId, QString *json)
{
    const QJSValue query = fixedFunction(kInternalQuery);
    const QJSValue text = query.isCallable() ? call(query, { pluginId }) : query;
    if (text.isError()) {
        qWarning() << kSource << "PluginScriptEngine::internalJson" << __LINE__ << errorDetails(text);
        return false;
    }
    *json = text.toString();
    return true;
}

QString PluginScriptEngine::setParamValue(int pluginId, const QString &paramValueJson)
{
    const QJSValue param = parseJson(paramValueJson);
    if (param.isError())
        return errorDetails(param);
    const QJSValue function = fixedFunction(kParamValueCall);
    const QJSValue result = function.isCallable() ? call(function, { pluginId, param }) : function;
    return result.isError() ? errorDetails(result) : QString();
}
