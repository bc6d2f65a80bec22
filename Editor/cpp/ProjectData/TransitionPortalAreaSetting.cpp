#include "TransitionPortalAreaSetting.h"

namespace {

using Table = FieldTable<TransitionPortalAreaSetting>;

} // namespace

TransitionPortalAreaSetting::TransitionPortalAreaSetting()
    : FieldRecord(fields())
{
}

// The area's place and size are doubles, read and written as such, so that nothing is lost.
const FieldTable<TransitionPortalAreaSetting> &TransitionPortalAreaSetting::fields()
{
    static const Table table("TransitionPortalAreaSetting", {
        Table::integer("sceneId", -1),
        Table::integer("layerIndex", 0),
        Table::real("x", 0.0),
        Table::real("y", 0.0),
        Table::real("width", 64.0),
        Table::real("height", 64.0),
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
