/*
 * Converts one mapping record between its members, property indexes and JSON text. A property name
 * goes through indexOf to an index, and field and setField use that index to reach the member. The
 * operation key is held by id only, so Name has an index here but no member behind it, and a
 * caller has to look the name up in the list of keys.
 */
#include "InputMapping.h"

#include "tool/JsonWrapper.h"

#include <QDebug>
#include <QHash>

#include <memory>

bool InputMapping::operator==(const InputMapping &other) const
{
    return id == other.id && system == other.system && keyId == other.keyId && custom1Input == other.custom1Input
            && custom2Input == other.custom2Input && diInput == other.diInput && pcInput == other.pcInput;
}

// Several spellings share one index: "xbox360", "xbox360Input" and "custom1Input" all give
// Custom1Input. The match is case-sensitive, and an unknown name gives -1, which field and
// setField both turn down.
int InputMapping::indexOf(const QString &name)
{
    // One table for every caller: the settings pages' names and the stored names alike.
    static const QHash<QString, int> indexes {
        { "keyId", KeyId }, { "name", Name },
        { "xbox360", Custom1Input }, { "xbox360Input", Custom1Input }, { "custom1Input", Custom1Input },
        { "ps4", Custom2Input }, { "ps4Input", Custom2Input }, { "custom2Input", Custom2Input },
        { "directInput", DiInput }, { "diInput", DiInput },
        { "pc", PcInput }, { "pcInput", PcInput },
        { "system", System },
    };
    return indexes.value(name, -1);
}

QVariant InputMapping::field(int index) const
{
    switch (index) {
    case KeyId: return keyId;
    case Custom1Input: return custom1Input;
    case Custom2Input: return custom2Input;
    case DiInput: return diInput;
    case PcInput: return pcInput;
    case System: return system;
    default: return QVariant();
    }
}

// Name and unknown indexes change nothing and return false. A value that does not convert to int
// is stored as 0, which is an input id; only -1 means none.
bool InputMapping::setField(int index, const QVariant &value)
{
    switch (index) {
    case KeyId: keyId = value.toInt(); return true;
    case Custom1Input: custom1Input = value.toInt(); return true;
    case Custom2Input: custom2Input = value.toInt(); return true;
    case DiInput: diInput = value.toInt(); return true;
    case PcInput: pcInput = value.toInt(); return true;
    case System: system = value.toBool(); return true;
    default: return false;
    }
}

InputMapping *InputMapping::fromJson(const JsonWrapper &json)
{
    auto mapping = std::make_unique<InputMapping>();
    try {
        for (const char *key : { "id", "system", "custom1Input", "custom2Input", "diInput", "pcInput" }) {
            if (!json.containsKey(key))
                throw JsonWrapperException(QString("no \"%1\"").arg(key));
        }
        mapping->id = json["id"].toInt();
        mapping->system = json["system"].toBool();
        // The one optional member: without it keyId keeps its -1, so the mapping has no operation
        // key.
        if (json.containsKey("keyId"))
            mapping->keyId = json["keyId"].toInt();
        mapping->custom1Input = json["custom1Input"].toInt();
        mapping->custom2Input = json["custom2Input"].toInt();
        mapping->diInput = json["diInput"].toInt();
        mapping->pcInput = json["pcInput"].toInt();
    } catch (const JsonWrapperException &e) {
        qWarning() << "cpp/ProjectData/InputMapping" << "InputMapping::fromJson" << __LINE__ << e.toString();
        return nullptr;
    }
    return mapping.release();
}

QString InputMapping::toJson() const
{
    // The values filled in are numbers, true or false, so nothing needs escaping and no value can
    // hold a marker that a later arg would replace.
    return QString("{ \"id\": %1, \"system\": %2, \"keyId\": %3, \"custom1Input\": %4, \"custom2Input\": %5, "
                   "\"diInput\": %6, \"pcInput\": %7 }")
            .arg(id)
            .arg(system ? "true" : "false")
            .arg(keyId)
            .arg(custom1Input)
            .arg(custom2Input)
            .arg(diInput)
            .arg(pcInput);
}
