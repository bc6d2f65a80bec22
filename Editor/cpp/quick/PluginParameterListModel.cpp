/*
 * Joins the parameter descriptors of a plug-in with the stored values, both kept as JSON array
 * text, into one row per parameter. A new descriptor text rebuilds the rows through refresh, while
 * a new value text goes through refreshValue, which updates the rows in place. updateValue turns
 * an edit into a new value text and hands it to setValueString, so edits and outside changes reach
 * the rows by the same path. Embedded rows differ: they show something derived from another
 * parameter, and an edit of one stays in the row until getEmbeddedSettinJson collects it.
 */
#include "PluginParameterListModel.h"

#include "ProjectData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/KeptJson.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TreeItem.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cfloat>

namespace {

const char *const kSource = "cpp/quick/PluginParameterListModel";

// The position in this table is the type code, so the order has to match the enum Type in the
// header: "Number" is at index 2, as TypeNumber is 2. A type added to one of them alone shifts the
// codes against the names.
const char *const kTypeNames[] = { "String", "MultiLineString", "Number", "Json", "CustomId", "SceneId",
                                   "TilesetId", "ImageId", "FontId", "TextId", "MovieId", "BgmId", "SeId",
                                   "VoiceId", "VariableId", "SwitchId", "AnimOnlyId", "ObjectId", "AnimationId",
                                   "PortalId", "Embedded", "EmbeddedEditable" };
const int kTypeCount = int(sizeof(kTypeNames) / sizeof(kTypeNames[0]));

// On failure the target array stays as it was. Callers that ignore the result therefore go on with
// the empty array they passed in. Empty text counts as a failure too.
bool parseArray(const QString &text, QJsonArray *array)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isArray())
        return false;
    *array = document.array();
    return true;
}

// A descriptor lacking one of the three members gets no row in refresh.
bool isParameter(const QJsonValue &element)
{
    const QJsonObject object = element.toObject();
    return element.isObject() && object.contains("id") && object.contains("name") && object.contains("type");
}

// The first value entry of the id; an entry without "value" counts as null.
QString currentValue(const QJsonObject &descriptor, const QJsonArray &values)
{
    QString text;
    // The default counts until a stored entry is found. With neither of them the result is an
    // empty string, which is not a JSON value.
    if (descriptor.contains("defaultValue"))
        text = KeptJson::jsonText(descriptor.value("defaultValue"));
    const int id = descriptor.value("id").toInt();
    // The first entry with the id wins, and it hides the default even when it holds null. An entry
    // without an id reads as id 0.
    for (const QJsonValue &entry : values) {
        if (entry.toObject().value("id").toInt() == id)
            return KeptJson::jsonText(entry.toObject().value("value"));
    }
    return text;
}

QString jsonString(const QString &text)
{
    return KeptJson::jsonText(QJsonValue(text));
}

// What an embedded parameter shows of its source: an image id, or a text resource's text or font.
QString derivedValue(int sourceType, const QString &sourceValue, const QString &reference, const QString &ownValue)
{
    // The value is wrapped in an array because it may be a bare number or string: "12" becomes
    // [12] and element 0 is 12. Empty text gives [] and an undefined element, which reads as 0 for
    // an image and as -1 for a text.
    const QJsonValue source = QJsonDocument::fromJson(("[" + sourceValue + "]").toUtf8()).array().at(0);
    if (sourceType == PluginParameterListModel::TypeImageId)
        return QString::number(source.toInt());
    // Every other combination of source and reference leaves the row with its own value.
    if (sourceType != PluginParameterListModel::TypeTextId || (reference != "text" && reference != "fontId"))
        return ownValue;
    ProjectData *project = ProjectData::instance();
    const TextData *text = project ? project->collection<TextData>().getData(source.toInt(-1)) : nullptr;
    // Without a project the text is null as well, so testing the text is enough before the project
    // is used. A text that is not found gives an empty JSON string here and -1 as the font below.
    if (reference == "text")
        return jsonString(text ? text->text(project->gameInformationData().mainLanguage()) : QString());
    return QString::number(text ? text->fontId() : -1);
}

QString customText(const QJsonObject &descriptor)
{
    // The custom entries become the children of a made-up root folder with id -1, so the reader
    // gets one tree instead of a bare list. Without customParam the role stays empty.
    if (!descriptor.contains("customParam"))
        return QString();
    return QString("{ \"id\": -1, \"folder\": true, \"children\": %1 }")
            .arg(KeptJson::jsonText(descriptor.value("customParam")));
}

// Keeps what a later lookup needs in the row itself: embeddedSource parses this text again to find
// the source parameter without going back to the descriptor.
QString embedInfoText(int sourceId, int sourceType, const QString &reference, int width, int height)
{
    return QString("{\"sourceId\": %1, \"sourceType\": %2, \"reference\": %3, \"width\": %4, \"height\": %5 }")
            .arg(sourceId)
            .arg(sourceType)
            .arg(jsonString(reference))
            .arg(width)
            .arg(height);
}

bool isEmbedded(int type)
{
    return type == PluginParameterListModel::TypeEmbedded || type == PluginParameterListModel::TypeEmbeddedEditable;
}

} // namespace

PluginParameterListModel::PluginParameterListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    // Both strings start as "[]", so this first refresh succeeds and leaves the model without
    // rows.
    setColumnCount(1);
    refresh();
}

QHash<int, QByteArray> PluginParameterListModel::roleNames() const
{
    return { { RoleName, "name" },
             { RoleId, "id" },
             { RoleType, "type" },
             { RoleDecimals, "decimals" },
             { RoleCustom, "custom" },
             { RoleValue, "value" },
             { RoleMinimumValue, "minimumValue" },
             { RoleMaximumValue, "maximumValue" },
             { RoleRefreshCounter, "refreshCounter" },
             { RoleWithNewButton, "withNewButton" },
             { RoleEmbedInfo, "embedInfo" } };
}

// The signal goes out before the rows are rebuilt, so a directly connected handler still sees the
// old rows. The rebuild also discards edits of embedded rows that were not applied yet.
void PluginParameterListModel::setParamString(const QString &text)
{
    if (text == mParamString)
        return;
    mParamString = text;
    emit paramStringChanged();
    refresh();
}

// Rows are updated and not replaced, so items a view holds stay valid and pending embedded edits
// can survive. Equal text ends here, which also stops a binding that writes the same text back
// from looping.
void PluginParameterListModel::setValueString(const QString &text)
{
    if (text == mValueString)
        return;
    mValueString = text;
    emit valueStringChanged();
    refreshValue();
}

// The comparison is exact and case-sensitive. An unknown name gives -1, and refresh still adds a
// row for it, which updateValue then refuses to edit.
int PluginParameterListModel::getType(const QString &typeName)
{
    for (int i = 0; i < kTypeCount; i++) {
        if (typeName == QLatin1String(kTypeNames[i]))
            return i;
    }
    qWarning() << kSource << "PluginParameterListModel::getType" << __LINE__ << "Unimplemented" << typeName;
    return -1;
}

QString PluginParameterListModel::getTypeString(int type)
{
    if (type >= 0 && type < kTypeCount)
        return kTypeNames[type];
    qWarning() << kSource << "PluginParameterListModel::getTypeString" << __LINE__ << "Unimplemented" << type;
    return QString();
}

bool PluginParameterListModel::getSourceInfo(const QString &paramString, const QString &valueString, int sourceId,
                                             int *sourceType, QString *sourceValue)
{
    qDebug() << kSource << "PluginParameterListModel::getSourceInfo" << __LINE__ << paramString << valueString
             << sourceId;
    *sourceType = -1;
    *sourceValue = "\"\"";
    QJsonArray params;
    QJsonArray values;
    parseArray(paramString, &params);
    parseArray(valueString, &values);
    for (const QJsonValue &element : qAsConst(params)) {
        const QJsonObject descriptor = element.toObject();
        // The test for the member is needed because a missing id would read as 0 and match a
        // search for parameter 0.
        if (!descriptor.contains("id") || descriptor.value("id").toInt() != sourceId)
            continue;
        // A descriptor without a type still counts as found, with -1 as its type.
        if (descriptor.contains("type"))
            *sourceType = getType(descriptor.value("type").toString());
        *sourceValue = currentValue(descriptor, values);
        return true;
    }
    return false;
}

// Rebuilds every row from the two strings. The old rows go first, so when either text is not a
// JSON array the model ends up empty; an empty value text is such a case, whereas "[]" is valid
// and lets the defaults show.
void PluginParameterListModel::refresh()
{
    qDebug() << kSource << "PluginParameterListModel::refresh" << __LINE__ << mParamString << mValueString;
    removeRows(0, rowCount());
    QJsonArray params;
    QJsonArray values;
    if (!parseArray(mParamString, &params) || !parseArray(mValueString, &values)) {
        qWarning() << kSource << "PluginParameterListModel::refresh" << __LINE__ << "not an array" << mParamString
                   << mValueString;
        return;
    }
    for (const QJsonValue &element : qAsConst(params)) {
        if (!isParameter(element))
            continue;
        const QJsonObject descriptor = element.toObject();
        const int type = getType(descriptor.value("type").toString());
        auto *item = new QStandardItem(descriptor.value("name").toString());
        item->setData(descriptor.value("id").toInt(), RoleId);
        item->setData(type, RoleType);
        item->setData(descriptor.value("decimals").toInt(0), RoleDecimals);
        item->setData(customText(descriptor), RoleCustom);
        // Without a limit the range is that of a float. The lower end is the negated FLT_MAX,
        // since FLT_MIN is the smallest positive normal value and not the most negative one.
        item->setData(descriptor.value("minimumValue").toDouble(-double(FLT_MAX)), RoleMinimumValue);
        item->setData(descriptor.value("maximumValue").toDouble(double(FLT_MAX)), RoleMaximumValue);
        item->setData(0, RoleRefreshCounter);
        item->setData(descriptor.value("withNewButton").toBool(false), RoleWithNewButton);
        QString value = currentValue(descriptor, values);
        QString embedInfo;
        // An embedded row replaces its own value with one taken from its source. With sourceId 2
        // and reference "text", and parameter 2 being a TextId that holds 7, the row shows text 7
        // in the main language as a JSON string.
        if (isEmbedded(type)) {
            const int sourceId = descriptor.value("sourceId").toInt(-1);
            int sourceType = -1;
            QString sourceValue;
            getSourceInfo(mParamString, mValueString, sourceId, &sourceType, &sourceValue);
            const QString reference = descriptor.value("reference").toString();
            value = derivedValue(sourceType, sourceValue, reference, value);
            embedInfo = embedInfoText(sourceId, sourceType, reference, descriptor.value("width").toInt(-1),
                                      descriptor.value("height").toInt(-1));
            qDebug() << kSource << "PluginParameterListModel::refresh" << __LINE__ << sourceType << sourceValue << value;
        }
        item->setData(value, RoleValue);
        item->setData(embedInfo, RoleEmbedInfo);
        appendRow(item);
    }
}

// When descriptors share an id, the first row is the one that receives value updates and edits.
QStandardItem *PluginParameterListModel::firstRowOf(int id) const
{
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleId).toInt() == id)
            return item(row);
    }
    return nullptr;
}

// Looks the source up in the current strings each time, so the result follows a changed value text
// at once. A row without embed info, or with a negative source id, gives type -1 and an empty
// value.
QString PluginParameterListModel::embeddedSource(const QStandardItem *row, int *sourceType, QString *reference) const
{
    const QJsonObject info = QJsonDocument::fromJson(row->data(RoleEmbedInfo).toString().toUtf8()).object();
    if (reference)
        *reference = info.value("reference").toString();
    const int sourceId = info.value("sourceId").toInt(-1);
    QString sourceValue;
    if (sourceId < 0)
        *sourceType = -1;
    else
        getSourceInfo(mParamString, mValueString, sourceId, sourceType, &sourceValue);
    return sourceValue;
}

// Counterpart of refresh for a changed value text. When a text does not parse, the rows keep their
// former values instead of being removed.
void PluginParameterListModel::refreshValue()
{
    QJsonArray params;
    QJsonArray values;
    if (!parseArray(mParamString, &params) || !parseArray(mValueString, &values)) {
        qWarning() << kSource << "PluginParameterListModel::refreshValue" << __LINE__ << "not an array"
                   << mParamString << mValueString;
        return;
    }
    for (const QJsonValue &element : qAsConst(params)) {
        const QJsonObject descriptor = element.toObject();
        if (!descriptor.contains("id"))
            continue;
        QStandardItem *row = firstRowOf(descriptor.value("id").toInt());
        // Descriptors that refresh skipped have no row to update.
        if (!row)
            continue;
        QString value = currentValue(descriptor, values);
        // Suppose an edit was made while the source held text 7. A change to another parameter
        // leaves the edit alone, but once the source holds 8 the mark is cleared and the row shows
        // what text 8 gives.
        if (isEmbedded(row->data(RoleType).toInt())) {
            int sourceType = -1;
            QString reference;
            const QString sourceValue = embeddedSource(row, &sourceType, &reference);
            // An unapplied edit stays while its source names the same resource; for another
            // resource the row shows that resource's own value.
            const QVariant pendingSource = row->data(RolePendingEdit);
            if (!pendingSource.isNull() && pendingSource.toString() == sourceValue)
                continue;
            row->setData(QVariant(), RolePendingEdit);
            value = derivedValue(sourceType, sourceValue, reference, value);
        }
        if (row->data(RoleValue).toString() != value)
            row->setData(value, RoleValue);
    }
}

// Takes an edit from the page. For ordinary types it changes the matching entry of the value list
// and writes the whole list back; for an embedded editable row it changes the row alone.
void PluginParameterListModel::updateValue(int id, const QVariant &value)
{
    QStandardItem *row = firstRowOf(id);
    const int type = row ? row->data(RoleType).toInt() : -1;
    // A missing row and a row with an unknown type both end up here as -1.
    if (type < 0) {
        qWarning() << kSource << "PluginParameterListModel::updateValue" << __LINE__ << "id not found" << id << value;
        return;
    }
    // A plain embedded row just displays its source, so edits of it are dropped.
    if (type == TypeEmbedded)
        return;
    if (type == TypeEmbeddedEditable) {
        int sourceType = -1;
        // The source's present value is stored with the edit, so that refreshValue can tell later
        // whether the edit still belongs to the same resource. The mark is set before the value,
        // so a handler of the value change already finds it. The value text stays unchanged.
        row->setData(embeddedSource(row, &sourceType), RolePendingEdit);
        row->setData(value.toString(), RoleValue);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(mValueString.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        qWarning() << kSource << "PluginParameterListModel::updateValue" << __LINE__ << "Json parse error"
                   << error.error << error.offset << error.errorString() << mValueString;
        return;
    }
    QJsonArray values = document.array();
    int index = 0;
    while (index < values.size() && values[index].toObject().value("id").toInt() != id)
        index++;
    // A parameter that still has its default may have no entry yet. Appending a null one makes the
    // index valid for the code below.
    if (index == values.size())
        values.append(QJsonObject { { "id", id }, { "value", QJsonValue::Null } });
    QJsonObject entry = values[index].toObject();
    // A value that does not convert leaves the entry as it was, so text that is no number does not
    // overwrite a stored number with 0.
    bool ok = true;
    switch (type) {
    case TypeString:
    case TypeMultiLineString:
        entry["value"] = value.toString();
        break;
    case TypeNumber: {
        const double number = value.toDouble(&ok);
        if (ok)
            entry["value"] = number;
        break;
    }
    case TypeJson: {
        // The text is stored as a string and not as a parsed tree. "{}" and "5" pass, as does
        // empty text, whereas "1,2" gives two elements and broken JSON gives none, so both are
        // refused.
        const QString text = value.toString();
        qDebug() << kSource << "PluginParameterListModel::updateValue" << __LINE__ << text;
        // One JSON value, wrapped so that a bare number or string parses too.
        if (text.isEmpty() || QJsonDocument::fromJson(("[" + text + "]").toUtf8()).array().size() == 1)
            entry["value"] = text;
        break;
    }
    default:
        // Types from TypeCustomId to TypePortalId are stored as integers. This relies on the order
        // of the enum: a type placed after TypePortalId needs a case of its own.
        if (type > TypePortalId) {
            qWarning() << kSource << "PluginParameterListModel::updateValue" << __LINE__ << "not implemented" << type;
            break;
        }
        {
            const int number = value.toInt(&ok);
            if (ok)
                entry["value"] = number;
        }
        break;
    }
    // The entry is a copy, so it has to be put back into the array. The list is then written even
    // if the value was refused, and setValueString decides by comparing texts whether that is a
    // change.
    values[index] = entry;
    setValueString(QString::fromUtf8(QJsonDocument(values).toJson(QJsonDocument::Indented)));
}

// Gathers the editable embedded rows whose source is a text, edited or not, as a JSON array. A row
// over text 7 that holds Hi gives
// {"sourceType":9,"sourceValue":7,"reference":"text","value":"Hi"}; without such rows the result
// is "[]".
QString PluginParameterListModel::getEmbeddedSettinJson() const
{
    QStringList settings;
    for (int row = 0; row < rowCount(); row++) {
        if (item(row)->data(RoleType).toInt() != TypeEmbeddedEditable)
            continue;
        int sourceType = -1;
        QString reference;
        const QString sourceValue = embeddedSource(item(row), &sourceType, &reference);
        if (sourceType != TypeTextId)
            continue;
        // The source value is already JSON text and goes in without quoting. The three strings are
        // passed in a single arg call, which fills their places in one pass, so a sequence such as
        // %4 inside a text is not taken for a placeholder.
        settings.append(QString("{\"sourceType\":%1,\"sourceValue\":%2,\"reference\":%3,\"value\":%4}")
                                .arg(sourceType)
                                .arg(sourceValue, jsonString(reference),
                                     jsonString(item(row)->data(RoleValue).toString())));
    }
    return "[" + settings.join(',') + "]";
}
