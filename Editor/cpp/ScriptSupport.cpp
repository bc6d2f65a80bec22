/*
 * Runs script text in the project's plug-in engine and turns editor values into script values.
 * Functions that lock the engine unlock it again before they return. updatePluginInfo joins the
 * parts: pluginInfoQuery builds a script, evaluateJavaScript runs it, and a text answer is stored
 * in the plug-in's record. With no project, the functions that need one return undefined or do
 * nothing.
 */
#include "ScriptSupport.h"

#include "PluginScriptEngine.h"
#include "ProjectData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/ProjectCollections.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJSEngine>

namespace {

const char *const kSource = "cpp/ScriptSupport";

// Builds the value depth first, with a call of its own for each element or member. newArray and
// newObject use the engine, so the caller keeps it locked until the whole tree is made.
QJSValue fromJson(QJSEngine *engine, const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null: return QJSValue(QJSValue::NullValue);
    case QJsonValue::Bool: return QJSValue(value.toBool());
    case QJsonValue::Double: return QJSValue(value.toDouble());
    case QJsonValue::String: return QJSValue(value.toString());
    case QJsonValue::Undefined: return QJSValue(QJSValue::UndefinedValue);
    case QJsonValue::Array: {
        const QJsonArray array = value.toArray();
        QJSValue result = engine->newArray(uint(array.size()));
        for (int i = 0; i < array.size(); i++)
            result.setProperty(quint32(i), fromJson(engine, array.at(i)));
        return result;
    }
    case QJsonValue::Object: {
        const QJsonObject object = value.toObject();
        QJSValue result = engine->newObject();
        for (auto it = object.constBegin(); it != object.constEnd(); ++it)
            result.setProperty(it.key(), fromJson(engine, it.value()));
        return result;
    }
    }
    return QJSValue(value.toInt());
}

} // namespace

QJSValue ScriptSupport::evaluateJavaScript(const QString &script, int pluginId)
{
    qDebug() << kSource << "ScriptSupport::evaluateJavaScript" << script << pluginId;
    ProjectData *project = ProjectData::instance();
    if (!project) {
        qWarning() << kSource << "ScriptSupport::evaluateJavaScript" << "projectData not loaded";
        return QJSValue();
    }
    project->lockAndGetScriptEngine();
    const QJSValue result = project->pluginScriptEngine().evaluate(script, "System.evaluate");
    project->unlockScriptEngine();
    // isError also holds for an Error object that the script merely returns, so that is logged and
    // reported like a thrown one. This comes after the unlock, so the report does not run under
    // the lock taken above.
    if (result.isError()) {
        qDebug() << kSource << "ScriptSupport::evaluateJavaScript" << "Uncaught exception at line"
                 << result.property("lineNumber").toInt() << ":" << result.toString()
                 << result.property("name").toString() << result.property("message").toString()
                 << result.property("fileName").toString() << result.property("stack").toString();
        if (pluginId >= 0)
            project->reportPluginScriptError(pluginId, result);
    }
    return result;
}

QJSValue ScriptSupport::variantToJSValue(const QVariant &value)
{
    // QVariant::type() returns an enum that has no names for types such as Short or Float, but its
    // numbers match QMetaType, hence the cast.
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Bool: return QJSValue(value.toBool());
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar: return QJSValue(value.toInt());
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::UChar: return QJSValue(value.toUInt());
    case QMetaType::Double:
    case QMetaType::Float: return QJSValue(value.toDouble());
    case QMetaType::QString: return QJSValue(value.toString());
    default: return QJSValue();
    }
}

QJSValue ScriptSupport::jsonToJSValue(const JsonWrapper &json)
{
    ProjectData *project = ProjectData::instance();
    if (!project)
        return QJSValue();
    QJSEngine *engine = project->lockAndGetScriptEngine();
    QJsonValue value;
    if (json.isArray())
        value = json.toArray();
    else if (json.isObject())
        value = json.toObject();
    else
        value = json.toValue();
    const QJSValue result = fromJson(engine, value);
    project->unlockScriptEngine();
    return result;
}

// For id 7 the test in the script reads "p.id == 7". JSON.stringify leaves out a key whose getInfo
// gives undefined, so the text need not hold all five keys.
QString ScriptSupport::pluginInfoQuery(int pluginId)
{
    return QString("(function(){ for(var len = Vexa.plugins.length, i = 0; i < len; i++){ var p = Vexa.plugins[i]; "
                   "if(p.id == %1){ return JSON.stringify({name: p.getInfo('name'), parameter: p.getInfo('parameter'), "
                   "actionCommand: p.getInfo('actionCommand'), linkCondition: p.getInfo('linkCondition'), "
                   "autoTile: p.getInfo('autoTile')}); } } return null; })()")
            .arg(pluginId);
}

void ScriptSupport::updatePluginInfo(int pluginId, bool clear)
{
    qDebug() << kSource << "ScriptSupport::updatePluginInfo" << pluginId << clear;
    ProjectData *project = ProjectData::instance();
    PluginData *plugin = project ? project->collection<PluginData>().getData(pluginId) : nullptr;
    if (!plugin)
        return;
    // Clearing comes before the query, so it needs neither the engine nor a loaded plug-in.
    if (clear) {
        plugin->setPluginInfo(QString());
        return;
    }
    const QJSValue info = evaluateJavaScript(pluginInfoQuery(pluginId), pluginId);
    // The null for an unmatched id and an error value both stop here, which keeps the stored info.
    // An error has already been logged by evaluateJavaScript.
    if (!info.isString())
        return;
    qDebug() << kSource << "ScriptSupport::updatePluginInfo" << info.toString();
    plugin->setPluginInfo(info.toString());
}
