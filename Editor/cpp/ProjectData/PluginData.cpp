/*
 * Holds one plug-in's record: its script paths, its on/off state, JSON values carried as text, and
 * the info the script declares. fromJson and toJson are counterparts, with further members passing
 * through keptJson. setValue, setPluginInfo and updatePlugin choose between an undoable command
 * and a direct change, while assignValue is the plain write. Declared action commands and link
 * conditions are parsed into tables by id, which the find methods read. save copies the script
 * files to their regular place in the project.
 */
#include "PluginData.h"

#include "GameInformationData.h"
#include "ScriptSupport.h"
#include "ModifyPluginDataCommand.h"
#include "RecordEdit.h"
#include "ProjectData.h"
#include "TextData.h"
#include "TreeItem.h"
#include "tool/DataSupport.h"
#include "tool/JsonWrapper.h"
#include "tool/SwitchVariableSupport.h"
#include "UndoRedo.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

namespace {

// Plug-in data arrive as JSON values of any kind; held as text, they become values again on writing.
QString valueText(const JsonWrapper &json, const QString &key, const QString &absent)
{
    // absent stands in for a missing key only; a key that is present with null goes through
    // jsonText like other values.
    return json.containsKey(key) ? KeptJson::jsonText(json.toObject().value(key)) : absent;
}

// Only a text that is one JSON value is written as is; anything else would break the document.
QString checkedValueText(const QString &text)
{
    const JsonWrapper value(text);
    return value.hasParseError() ? QString("null") : text;
}

// A declared list by each element's "id"; a repeated id replaces the earlier element.
QMap<int, PluginData::Entry> entryTable(const QJsonValue &list)
{
    QMap<int, PluginData::Entry> table;
    const QJsonArray elements = list.toArray();
    for (int i = 0; i < elements.size(); i++) {
        const QJsonObject element = elements[i].toObject();
        // The map sorts by id, so the declared place is stored in the entry. Ids 5, 2, 5 give 2
        // with index 1 and 5 with index 2; no entry has index 0 then.
        table.insert(element.value("id").toInt(), { i, element.value("name").toString(),
                                                    QString::fromUtf8(QJsonDocument(element).toJson(QJsonDocument::Compact)) });
    }
    return table;
}

const PluginData::Entry *findEntry(const QMap<int, PluginData::Entry> &table, int id)
{
    // The pointer leads into the table itself, so it must not be kept across a setPluginInfo call
    // that replaces the tables.
    const auto it = table.constFind(id);
    return it == table.constEnd() ? nullptr : &it.value();
}

const PluginData::Entry *findEntryByIndex(const QMap<int, PluginData::Entry> &table, int index)
{
    // The table is keyed by id, so a declared place has to be searched for; one whose element was
    // replaced by a repeated id yields null.
    for (const PluginData::Entry &entry : table) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

} // namespace

PluginData::PluginData(QObject *parent)
    : QObject(parent)
{
    dataType = 16;
}

PluginData *PluginData::fromJson(const JsonWrapper &json)
{
    auto data = std::make_unique<PluginData>();
    try {
        data->readIdName(json);
        // Names the members this class reads and writes itself; toJson adds the texts held by
        // keptJson after its own. A new member belongs in this list as well, or it could appear
        // twice in the output.
        data->keptJson.read(json,
                            { "id", "name", "filename", "srcFilename", "enabled", "internalJson", "paramValueJson" });
        // toJson reverses this with projectRelativePath, so the record works with the full path
        // while the document holds the relative one.
        data->filename = ProjectData::instance()->projectFilePath(json["filename"].toString());
        data->srcFilename = json["srcFilename"].toString();
        data->enabled = json["enabled"].toBool();
        data->internalJson = valueText(json, "internalJson", "null");
        data->paramValueJson = valueText(json, "paramValueJson", "[]");
    } catch (const JsonWrapperException &e) {
        qWarning() << "cpp/ProjectData/PluginData" << "PluginData::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return data.release();
}

QString PluginData::toJson(const QString &indent, const QString &extra, bool folder, const QVariantMap &options) const
{
    ObjectText text(indent, 3);
    for (const QString &member : idNameMembers())
        text.add(member);
    // A folder has no script, so just its id and name members and the kept ones are written.
    if (!folder) {
        // A built game and an asset archive carry the script under its name inside the project.
        if (options.value("useRegularFilename").toBool())
            text.addFlush("filename", regularName(getId(), DataSupport::getSuffix(filename)));
        else
            text.add("filename", ProjectData::instance()->projectRelativePath(filename));
        text.add("srcFilename", options.value("excludeUnused").toBool() ? QString() : srcFilename);
        // Switching plug-ins off for this output writes false but leaves the record's own state as
        // it is.
        text.add("enabled", enabled && !options.value("pluginsDisabled").toBool());
        text.add("\"internalJson\": " + checkedValueText(internalJson));
        text.add("\"paramValueJson\": " + checkedValueText(paramValueJson));
    }
    for (const QString &member : keptJson.memberTexts())
        text.add(member);
    return text.finish(2, extra);
}

QString PluginData::regularName(int id, const QString &suffix)
{
    // Pads the id to three digits without cutting longer ones: 7 with js gives plugins/007.js,
    // 1234 gives plugins/1234.js.
    return QString("plugins/%1.%2").arg(id, 3, 10, QChar('0')).arg(suffix);
}

QString PluginData::regularFilename(const QString &projectPath, int id, const QString &suffix)
{
    return projectPath + '/' + regularName(id, suffix);
}

bool PluginData::save()
{
    if (filename.isEmpty())
        return true;
    ProjectData *project = ProjectData::instance();
    const QString regular = regularFilename(project->getProjectPath(), getId(), DataSupport::getSuffix(filename));
    // A script already in its regular place needs no copy, and source and target would be the same
    // file.
    if (filename == regular)
        return true;
    QStringList sources = { filename };
    QStringList targets = { regular };
    // The JavaScript beside a CoffeeScript file has to move with it, because scriptFilename
    // derives its path from filename. Id 12 gives plugins/012.coffee and plugins/012.js.
    if (isCoffeeScript(filename)) {
        sources.append(DataSupport::changeSuffix(filename, "js"));
        targets.append(DataSupport::changeSuffix(regular, "js"));
    }
    // A missing script leaves the record as it is; the save names it to the user.
    bool missing = false;
    // Both sources are checked before anything is copied, so that each missing file is reported
    // and no half of a pair is copied alone.
    for (const QString &source : qAsConst(sources)) {
        if (!DataSupport::fileExists(source)) {
            project->addMissingResourceFile(source);
            missing = true;
        }
    }
    if (missing)
        return true;
    for (int i = 0; i < sources.size(); i++) {
        if (!DataSupport::copyFile(sources[i], targets[i]))
            return false;
        project->copyDigest(sources[i], targets[i]);
    }
    // Set after the last copy has succeeded; when a copy fails, the record still points at the old
    // script.
    filename = regular;
    return true;
}

QVariant PluginData::updatePlugin(const QString &srcPath, const QString &javaScript)
{
    ProjectData *project = ProjectData::instance();
    if (UndoRedo::instance() && UndoRedo::instance()->inTransaction()) {
        // Here the command receives path and script, so filename and srcFilename are not set in
        // this branch. A result that is not a Bool is handed to the caller unchanged, and the
        // references are not adjusted.
        const QVariant result = ModifyPluginDataCommand::RegisterUpdatePlugins(getId(), srcPath, javaScript,
                                                                               getPluginLinkJson());
        if (result.type() != QVariant::Bool)
            return result;
    } else {
        // Outside a transaction the change takes effect directly: the script is loaded under the
        // id before its info is updated, and no undo step is made.
        project->loadPlugin(javaScript, getId());
        ScriptSupport::updatePluginInfo(getId(), false);
        filename = srcPath;
        srcFilename = srcPath;
    }
    project->adjustPluginReference(getId());
    return true;
}

QString PluginData::scriptFilename() const
{
    return isCoffeeScript(filename) ? DataSupport::changeSuffix(filename, "js") : filename;
}

bool PluginData::isCoffeeScript(const QString &filename)
{
    return DataSupport::getSuffix(filename).compare("coffee", Qt::CaseInsensitive) == 0;
}

QVariant PluginData::getValue(const QString &property) const
{
    if (property == "filename")
        return filename;
    if (property == "srcFilename")
        return srcFilename;
    if (property == "enabled")
        return enabled;
    if (property == "internalJson")
        return internalJson;
    if (property == "paramValueJson")
        return paramValueJson;
    const QVariant value = getIdNameValue(property);
    // An invalid QVariant marks an unknown name; setValue depends on this to stop before it
    // registers a command.
    if (!value.isValid())
        qWarning() << "cpp/ProjectData/PluginData" << "PluginData::getValue" << __LINE__ << "invalid propertyName"
                   << property;
    return value;
}

// Writes without undo step or warning and returns false for an unknown name, leaving the report to
// the caller. The two JSON texts are taken unchecked here, since toJson checks them on writing.
bool PluginData::assignValue(const QString &property, const QVariant &value)
{
    if (property == "filename")
        filename = value.toString();
    else if (property == "srcFilename")
        srcFilename = value.toString();
    else if (property == "enabled")
        enabled = value.toBool();
    else if (property == "internalJson")
        internalJson = value.toString();
    else if (property == "paramValueJson")
        paramValueJson = value.toString();
    else if (property == "id")
        setId(value.toInt());
    else if (property == "name")
        setName(value.toString());
    else
        return false;
    return true;
}

void PluginData::setValue(const QString &property, const QVariant &value)
{
    // Read before the change, as the repairs at the end are due on a switch from off to on and not
    // when an enabled plug-in is enabled again.
    const bool wasEnabled = enabled;
    // An id is assigned directly even on a recorded object: commands name their plug-in by that
    // id.
    if (property != "id" && RecordEdit::isRecorded(this)) {
        const QVariant current = getValue(property);
        if (!current.isValid())
            return;
        // An equal value registers nothing, so setting the same name twice leaves one undo step.
        if (current != value)
            ModifyPluginDataCommand::Register(getId(), PropertyHash("target", property), value,
                                              getPluginLinkJson());
    } else if (!assignValue(property, value)) {
        qWarning() << "cpp/ProjectData/PluginData" << "PluginData::setValue" << __LINE__ << "invalid propertyName"
                   << property;
    }
    // A plug-in that was off when the project loaded missed the load's id repairs: like a
    // load's, they are repairs rather than edits, made once and kept on undo.
    ProjectData *project = ProjectData::instance();
    if (enabled && !wasEnabled && project) {
        project->switchSupport().followPluginParameters(getId());
        project->variableSupport().followPluginParameters(getId());
    }
}

QString PluginData::getPluginLinkJson() const
{
    const int kRegionPlugin = 6;
    // Goes along with each registered command; plug-in 12 gives region 6, pluginId 12 and refresh
    // true.
    return QString("{\"region\": %1, \"pluginId\": %2, \"refresh\": true}").arg(kRegionPlugin).arg(getId());
}

PluginData::PluginInfo PluginData::parsePluginInfo(const QString &json)
{
    PluginInfo info;
    if (json.isEmpty())
        return info;
    // Text that does not parse, or is no object, yields an empty object here, so the result has an
    // empty name and empty tables instead of an error.
    const QJsonObject object = QJsonDocument::fromJson(json.toUtf8()).object();
    info.name = object.value("name").toString();
    if (object.contains("parameter"))
        info.parameter = KeptJson::jsonText(object.value("parameter"));
    info.actionCommand = entryTable(object.value("actionCommand"));
    info.linkCondition = entryTable(object.value("linkCondition"));
    // Kept for an array only, so an empty autoTile text means that none was declared;
    // pluginInfoJson then leaves the member out.
    if (object.value("autoTile").isArray())
        info.autoTile = KeptJson::jsonText(object.value("autoTile"));
    return info;
}

QString PluginData::pluginInfoJson() const
{
    const auto entries = [](const QMap<int, Entry> &table) {
        // Iterating the table goes by id, so the entries are sorted back into declared order
        // first: id 5 at index 0 and id 2 at index 1 are written as 5, 2. Gaps left by repeated
        // ids close up.
        QMap<int, QString> byIndex;
        for (const Entry &entry : table)
            byIndex.insert(entry.index, entry.json);
        return "[" + QStringList(byIndex.values()).join(',') + "]";
    };
    QStringList members { QString("\"name\":%1").arg(JsonWrapper::getJsonString(mInfo.name)),
                          QString("\"parameter\":%1").arg(mInfo.parameter),
                          QString("\"actionCommand\":%1").arg(entries(mInfo.actionCommand)),
                          QString("\"linkCondition\":%1").arg(entries(mInfo.linkCondition)) };
    if (!mInfo.autoTile.isEmpty())
        members.append(QString("\"autoTile\":%1").arg(mInfo.autoTile));
    return "{" + members.join(',') + "}";
}

void PluginData::setPluginInfo(const QString &json)
{
    // A command is registered just inside a transaction; otherwise, as when info arrives outside
    // an edit, the tables are replaced at once and earlier entry pointers become invalid.
    if (RecordEdit::isRecorded(this) && UndoRedo::instance() && UndoRedo::instance()->inTransaction()) {
        ModifyPluginDataCommand::Register(getId(), PropertyHash("target", "pluginInfo"), json,
                                          getPluginLinkJson());
        return;
    }
    mInfo = parsePluginInfo(json);
}

const PluginData::Entry *PluginData::findPluginActionCommandById(int id) const
{
    return findEntry(mInfo.actionCommand, id);
}

const PluginData::Entry *PluginData::findPluginLinkConditionById(int id) const
{
    return findEntry(mInfo.linkCondition, id);
}

const PluginData::Entry *PluginData::findPluginActionCommandByIndex(int index) const
{
    return findEntryByIndex(mInfo.actionCommand, index);
}

const PluginData::Entry *PluginData::findPluginLinkConditionByIndex(int index) const
{
    const Entry *entry = findEntryByIndex(mInfo.linkCondition, index);
    qDebug() << "cpp/ProjectData/PluginData" << "PluginData::findPluginLinkConditionByIndex" << getId() << getName()
             << index << (entry ? entry->json : QString("[]"));
    return entry;
}

int PluginData::getPluginActionCommandIndex(int id) const
{
    const Entry *entry = findEntry(mInfo.actionCommand, id);
    // -1 tells an undeclared id from the valid index 0.
    return entry ? entry->index : -1;
}

int PluginData::getPluginLinkConditionIndex(int id) const
{
    const Entry *entry = findEntry(mInfo.linkCondition, id);
    return entry ? entry->index : -1;
}

void PluginData::applyEmbeddedSetting(const JsonWrapper &json)
{
    const int kTextSource = 9;
    ProjectData *project = ProjectData::instance();
    if (!project || !json.isObject() || !json.containsKey("embeddedSetting"))
        return;
    for (const QJsonValue &item : json.toObject().value("embeddedSetting").toArray()) {
        const QJsonObject setting = item.toObject();
        // A setting without a numeric source type becomes -1 and is skipped like the other kinds
        // that are not texts.
        const int sourceType = setting.value("sourceType").toInt(-1);
        const QString reference = setting.value("reference").toString();
        const QString value = setting.value("value").toString();
        qDebug() << "cpp/ProjectData/PluginData" << "PluginData::applyEmbeddedSetting" << sourceType
                 << setting.value("sourceValue") << reference << value;
        if (sourceType != kTextSource)
            continue;
        // The source value is the text id, possibly carried as its JSON text.
        const QJsonValue source = setting.value("sourceValue");
        // Accepts both 12 and "12"; a source that is neither number nor string becomes -1 and
        // finds no text.
        const int textId = source.isString() ? source.toString().toInt() : source.toInt(-1);
        TextData *text = textId >= 0 ? project->collection<TextData>().getData(textId) : nullptr;
        if (!text)
            continue;
        // The value holds the JSON text of the edited value.
        const QJsonValue edited = QJsonDocument::fromJson(("[" + value + "]").toUtf8()).array().at(0);
        // The type is checked along with the reference, so a number cannot overwrite the text nor
        // a string the font id; the text changes in the main language alone.
        if (reference == "text" && edited.isString())
            text->setText(project->gameInformationData().mainLanguage(), edited.toString());
        else if (reference == "fontId" && edited.isDouble())
            text->setFontId(edited.toInt());
    }
}
