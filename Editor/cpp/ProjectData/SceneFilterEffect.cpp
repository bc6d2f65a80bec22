/*
 * Turns one filter effect entry of a scene into its list label and into JSON, and reads it back.
 * Both JSON forms are built by one helper and differ only in spacing, so they carry the same
 * members in the same order. Text is parsed by fromJson, which hands the object to fromItem and
 * turns a read exception into a warning and a null result.
 */
#include "SceneFilterEffect.h"

#include "FieldValue.h"
#include "RecordJson.h"
#include "SceneData.h"
#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QJsonDocument>

#include <memory>

namespace {

const char *const kSource = "cpp/ProjectData/SceneFilterEffect";

QString members(const SceneFilterEffect &entry, const QString &separator, const QString &colon)
{
    return QStringList { QString("\"id\"%1%2").arg(colon).arg(entry.id),
                         QString("\"layerIndex\"%1%2").arg(colon).arg(entry.layerIndex),
                         QString("\"filterEffect\"%1%2").arg(colon, entry.filterEffect.toJson()),
                         QString("\"disabled\"%1%2").arg(colon, entry.disabled ? "true" : "false") }
            .join(separator);
}

} // namespace

QString SceneFilterEffect::getText(const SceneData &scene) const
{
    // Both values are filled in by one call, so a layer name containing "%2" is kept as text and
    // not replaced by the effect's label.
    return QString("%1:%2").arg(scene.getLayerName(layerIndex), filterEffect.getLabel());
}

QString SceneFilterEffect::toJson() const
{
    return "{" + members(*this, ",", ":") + "}";
}

QString SceneFilterEffect::itemJson() const
{
    return "{ " + members(*this, ", ", ": ") + " }";
}

SceneFilterEffect SceneFilterEffect::fromItem(const QJsonValue &item)
{
    const QJsonObject object = FieldValue::object(item, "sceneFilterEffectList");
    const JsonWrapper json(object);
    SceneFilterEffect entry;
    entry.id = RecordJson::readInt(json, "id", 0);
    entry.layerIndex = RecordJson::readInt(json, "layerIndex", 0);
    entry.disabled = RecordJson::readBool(json, "disabled", false);
    // An effect that cannot be read leaves the entry its default effect.
    const std::unique_ptr<FilterEffect> effect(
            object.value("filterEffect").isObject() ? FilterEffect::fromJson(JsonWrapper(object.value("filterEffect").toObject())) : nullptr);
    // The entry keeps its own copy; the parsed effect is freed on return.
    if (effect)
        entry.filterEffect = *effect;
    return entry;
}

SceneFilterEffect *SceneFilterEffect::fromJson(const QString &text)
{
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    try {
        // The caller owns the returned entry. Text that is not a JSON object is passed on as a
        // null value.
        return new SceneFilterEffect(fromItem(document.isObject() ? QJsonValue(document.object()) : QJsonValue()));
    } catch (const JsonWrapperException &exception) {
        qWarning() << kSource << "SceneData::SceneFilterEffect::fromJson" << exception.toString();
    }
    return nullptr;
}
