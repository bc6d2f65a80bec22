/*
 * Reads and writes a common action as one record with an id and three nested records: a link, an
 * action and a second link. The field table hands each nested part to its own pair of read and
 * write functions, which pass the excludeUnused flag on, so one call on the outer record covers
 * all the parts.
 */
#include "ObjCommonActionSetting.h"

#include "RecordLists.h"

#include <QDebug>

namespace {

using Table = FieldTable<ObjCommonActionSetting>;

void readLink(ObjCommonActionSetting &record, const QJsonObject &item)
{
    record.objActionLink = RecordLists::readNested<ObjActionLink>(item.value("objActionLink"), "objActionLink");
}

QString writeLink(const ObjCommonActionSetting &record, bool excludeUnused)
{
    return record.objActionLink.toJson(QString(), excludeUnused);
}

void readAction(ObjCommonActionSetting &record, const QJsonObject &item)
{
    record.objAction = RecordLists::readNested<ObjAction>(item.value("objAction"), "objAction");
}

QString writeAction(const ObjCommonActionSetting &record, bool excludeUnused)
{
    return record.objAction.toJson(QString(), excludeUnused);
}

void readLink2(ObjCommonActionSetting &record, const QJsonObject &item)
{
    record.objActionLink2 = RecordLists::readNested<ObjActionLink>(item.value("objActionLink2"), "objActionLink2");
}

QString writeLink2(const ObjCommonActionSetting &record, bool excludeUnused)
{
    return record.objActionLink2.toJson(QString(), excludeUnused);
}

} // namespace

ObjCommonActionSetting::ObjCommonActionSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjCommonActionSetting> &ObjCommonActionSetting::fields()
{
    static const Table table("ObjCommonActionSetting", {
        Table::integer("id", -1),
        Table::custom("objActionLink", readLink, writeLink),
        Table::custom("objAction", readAction, writeAction),
        Table::custom("objActionLink2", readLink2, writeLink2),
    });
    return table;
}

ObjCommonActionSetting *ObjCommonActionSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjCommonActionSetting::fromJson", RecordJson::Report::Debug);
}

// Answers only for the ids of the nested parts and does not consult the field table. Even "id",
// which the table holds, logs a warning here and gives an invalid QVariant; id() reads that one.
QVariant ObjCommonActionSetting::getValue(const QString &name) const
{
    if (name == "actionLinkId")
        return objActionLink.id();
    if (name == "actionId")
        return objAction.id();
    if (name == "actionLinkId2")
        return objActionLink2.id();
    qWarning() << "cpp/ProjectData/ObjCommonActionSetting" << "ObjCommonActionSetting::getValue"
               << "unknown propertyName" << name;
    return QVariant();
}

// Index 1 gives null because that place is the action, not a link. The pointer leads into this
// record, so it is valid only as long as the record lives.
ObjActionLink *ObjCommonActionSetting::link(int index)
{
    if (index == 0)
        return &objActionLink;
    return index == 2 ? &objActionLink2 : nullptr;
}

QVariantMap ObjCommonActionSetting::jumpKeys(int settingId, int index)
{
    // The index is passed on unchecked: settingId 3 with index 2 gives commonActionId 3 and index
    // 2, the second link.
    return { { "CommonAction", true }, { "commonActionId", settingId }, { "index", index } };
}
