#include "TutorialItemData.h"

#include "Tutorial/TutorialManager.h"
#include "TutorialEditor/ModifyTutorialItemDataCommand.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"
#include "tool/PropertyHash.h"

#include <QDebug>

namespace {

const char *const kSource = "cpp/TutorialEditor/TutorialItemData";

// The keys in the order the record writes them.
const QStringList kKeys { "id", "name", "x", "y", "windowKey", "condition", "hint", "hint2", "icon", "jump",
                          "jumpNo", "command", "showArrow", "prohibited" };

} // namespace

TutorialItemData::TutorialItemData()
    : NameData(NameData::kNoDataType, -1, QString())
{
}

TutorialItemData *TutorialItemData::fromJson(const JsonWrapper &json)
{
    if (!json.containsKey("id")) {
        qWarning() << kSource << "TutorialItemData::fromJson" << __LINE__ << "no id";
        return nullptr;
    }
    auto *item = new TutorialItemData();
    try {
        item->id = json["id"].toInt();
        if (json.containsKey("name"))
            item->name = json["name"].toString();
        const bool folder = json.containsKey("folder") && json["folder"].toBool();
        if (!folder) {
            if (json.containsKey("x"))
                item->x = json["x"].toInt();
            if (json.containsKey("y"))
                item->y = json["y"].toInt();
            if (json.containsKey("windowKey"))
                item->windowKey = json["windowKey"].toString();
            else if (json.containsKey("followWindow"))
                item->windowKey = json["followWindow"].toString();
            if (json.containsKey("condition"))
                item->condition = json["condition"].toString();
            if (json.containsKey("hint"))
                item->hint = json["hint"].toString();
            const QString key = QString("#%1").arg(item->id);
            TutorialManager *manager = TutorialManager::instance();
            const QString translated = manager ? manager->translate(key) : QString();
            item->hint2 = translated.isEmpty() ? key : translated;
            if (json.containsKey("icon"))
                item->icon = json["icon"].toString();
            if (json.containsKey("jump"))
                item->jump = json["jump"].toInt();
            if (json.containsKey("jumpNo"))
                item->jumpNo = json["jumpNo"].toInt();
            if (json.containsKey("command"))
                item->command = json["command"].toString();
            if (json.containsKey("showArrow"))
                item->showArrow = json["showArrow"].toBool();
        }
        if (json.containsKey("prohibited"))
            item->prohibited = json["prohibited"].toBool();
    } catch (const JsonWrapperException &e) {
        qWarning() << kSource << "TutorialItemData::fromJson" << __LINE__ << e.toString();
        delete item;
        return nullptr;
    }
    return item;
}

QString TutorialItemData::toJson(const QString &extra) const
{
    QStringList members;
    for (const QString &key : kKeys)
        members.append(QString("\"%1\":%2").arg(key, JsonWrapper::getJsonString(getValue(key))));
    if (!extra.isEmpty())
        members.append(extra);
    return "{" + members.join(',') + "}";
}

QVariant TutorialItemData::getValue(const QString &key) const
{
    static const QHash<QString, std::function<QVariant(const TutorialItemData &)>> getters {
        { "id", [](const TutorialItemData &d) { return QVariant(d.id); } },
        { "name", [](const TutorialItemData &d) { return QVariant(d.name); } },
        { "x", [](const TutorialItemData &d) { return QVariant(d.x); } },
        { "y", [](const TutorialItemData &d) { return QVariant(d.y); } },
        { "windowKey", [](const TutorialItemData &d) { return QVariant(d.windowKey); } },
        { "condition", [](const TutorialItemData &d) { return QVariant(d.condition); } },
        { "hint", [](const TutorialItemData &d) { return QVariant(d.hint); } },
        { "hint2", [](const TutorialItemData &d) { return QVariant(d.hint2); } },
        { "icon", [](const TutorialItemData &d) { return QVariant(d.icon); } },
        { "jump", [](const TutorialItemData &d) { return QVariant(d.jump); } },
        { "jumpNo", [](const TutorialItemData &d) { return QVariant(d.jumpNo); } },
        { "command", [](const TutorialItemData &d) { return QVariant(d.command); } },
        { "showArrow", [](const TutorialItemData &d) { return QVariant(d.showArrow); } },
        { "prohibited", [](const TutorialItemData &d) { return QVariant(d.prohibited); } },
    };
    const auto getter = getters.find(key);
    if (getter == getters.end()) {
        qWarning() << kSource << "TutorialItemData::getValue" << __LINE__ << "invalid propertyName" << key;
        return QVariant();
    }
    return (*getter)(*this);
}

bool TutorialItemData::assign(const QString &key, const QVariant &value)
{
    if (key == "id") id = value.toInt();
    else if (key == "name") name = value.toString();
    else if (key == "x") x = value.toInt();
    else if (key == "y") y = value.toInt();
    else if (key == "windowKey") windowKey = value.toString();
    else if (key == "condition") condition = value.toString();
    else if (key == "hint") hint = value.toString();
    else if (key == "hint2") hint2 = value.toString();
    else if (key == "icon") icon = value.toString();
    else if (key == "jump") jump = value.toInt();
    else if (key == "jumpNo") jumpNo = value.toInt();
    else if (key == "command") command = value.toString();
    else if (key == "showArrow") showArrow = value.toBool();
    else if (key == "prohibited") prohibited = value.toBool();
    else return false;
    return true;
}

void TutorialItemData::setValue(const QString &key, const QVariant &value)
{
    if (key == "id") {
        setId(value.toInt());
        return;
    }
    if (getValue(key).isValid())
        setField(key, value);
    else
        qWarning() << kSource << "TutorialItemData::setValue" << __LINE__ << "invalid propertyName" << key;
}

void TutorialItemData::setName(const QString &name)
{
    setField("name", name);
}

void TutorialItemData::setField(const QString &key, const QVariant &value)
{
    const QVariant current = getValue(key);
    QVariant converted = value;
    converted.convert(static_cast<int>(current.type()));
    if (converted == current)
        return;
    UndoRedo *undoRedo = UndoRedo::instance();
    if (undoRedo && undoRedo->inTransaction()) {
        undoRedo->addCommand(new ModifyTutorialItemDataCommand(id, PropertyHash("target", key), converted,
                                                               getJumpLinkJson()));
        return;
    }
    assign(key, converted);
}

QString TutorialItemData::getJumpLinkJson() const
{
    return JsonWrapper::getJsonString(QVariantHash(PropertyHash("tutorialItemId", id)));
}
