/*
 * Holds how an object takes part in physics: plain values in a field table and a list of group
 * numbers kept beside it. The list has its own reader and writer for JSON, and getValue hands it
 * out separately from the table fields.
 */
#include "ObjPhysicsSetting.h"

#include "RecordLists.h"

namespace {

using Table = FieldTable<ObjPhysicsSetting>;

void readGroups(ObjPhysicsSetting &record, const QJsonObject &item)
{
    record.nonCollisionGroup = FieldValue::intList(FieldValue::array(item, "nonCollisionGroup"));
}

QString writeGroups(const ObjPhysicsSetting &record, bool)
{
    return ObjectJsonText::intList(record.nonCollisionGroup);
}

} // namespace

ObjPhysicsSetting::ObjPhysicsSetting()
    : FieldRecord(fields())
{
}

const FieldTable<ObjPhysicsSetting> &ObjPhysicsSetting::fields()
{
    // ObjectData finds affectPhysics, physicsAffected and followConnectedPhysics by these names to
    // tie them to built-in switches 8 to 10, so renaming one breaks that tie.
    static const Table table("ObjPhysicsSetting", {
        Table::boolean("physicsAffected", false),
        Table::boolean("affectPhysics", false),
        Table::boolean("followConnectedPhysics", false).opt(),
        Table::integer("templateId", -1),
        Table::real("density", 1000.0),
        Table::real("mass", 1.0),
        Table::real("friction", 1.0),
        Table::real("repulsion", 0.5),
        Table::custom("nonCollisionGroup", readGroups, writeGroups),
    });
    return table;
}

ObjPhysicsSetting *ObjPhysicsSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "ObjPhysicsSetting::fromJson", RecordJson::Report::Debug);
}

QVariant ObjPhysicsSetting::getValue(const QString &name) const
{
    // The integers are packed into a QVariantList so that callers which know only QVariant can go
    // through them.
    if (name == "nonCollisionGroup") {
        QVariantList groups;
        for (int group : nonCollisionGroup)
            groups.append(group);
        return groups;
    }
    return valueOrWarn(name, "unknown propertyName");
}
