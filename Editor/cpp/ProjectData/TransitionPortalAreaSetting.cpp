#include "TransitionPortalAreaSetting.h"

namespace {

using Table = FieldTable<TransitionPortalAreaSetting>;

} // namespace

TransitionPortalAreaSetting::TransitionPortalAreaSetting()
    : FieldRecord(fields())
{
}

// The area's place and size are doubles while edited (a drag at a zoom gives fractions), but the
// game takes whole numbers only: they are written truncated, and a fraction an older file holds
// is truncated as it is read.
const FieldTable<TransitionPortalAreaSetting> &TransitionPortalAreaSetting::fields()
{
    static const Table table("TransitionPortalAreaSetting", {
        Table::integer("sceneId", -1),
        Table::integer("layerIndex", 0),
        Table::whole("x", 0.0).truncating(),
        Table::whole("y", 0.0).truncating(),
        Table::whole("width", 64.0).truncating(),
        Table::whole("height", 64.0).truncating(),
        Table::boolean("keepHorzPosition", false),
        Table::boolean("keepVertPosition", false),
        Table::integer("rePortalDirectionBit", 0).opt(),
    });
    return table;
}

TransitionPortalAreaSetting *TransitionPortalAreaSetting::fromJson(const JsonWrapper &json)
{
    return readNew(json, "TransitionPortalAreaSetting::fromJson");
}

bool TransitionPortalAreaSetting::assignValue(const QString &name, const QVariant &value)
{
    if (setField(name, value))
        return true;
    qWarning() << "cpp/ProjectData" << "TransitionPortalAreaSetting::setValue" << "unknown propertyName" << name << value;
    return false;
}
