/*
 * Describes the stored fields of a resource info in one shared table and reads them by name or by
 * position.
 */
#include "AnimResourceInfo.h"

#include "tool/PropertyHash.h"

namespace {

using Table = FieldTable<AnimResourceInfo>;

} // namespace

AnimResourceInfo::AnimResourceInfo()
    : FieldRecord(fields())
{
}

const FieldTable<AnimResourceInfo> &AnimResourceInfo::fields()
{
    // The order matters: position 2 is imageId both for getValue(int) and in the name list that
    // AnimationData uses for its property indexes, so the two must change together.
    static const Table table("AnimResourceInfo", {
        Table::integer("id", -1),
        Table::boolean("image", true),
        Table::integer("imageId", -1),
        Table::integer("hdivCount", 1),
        Table::integer("vdivCount", 1),
    });
    return table;
}

AnimResourceInfo *AnimResourceInfo::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimResourceInfo::fromJson");
}

QVariant AnimResourceInfo::getValue(const QString &name) const
{
    return valueOrWarn(name, "Unknown propertyName");
}

QVariant AnimResourceInfo::getValue(int index) const
{
    if (index < 0 || index >= fields().fields().size()) {
        qWarning() << "cpp/ProjectData/AnimResourceInfo" << "AnimResourceInfo::getValue" << "Unknown property" << index;
        return QVariant();
    }
    return field(fields().fields()[index].key);
}

QString AnimResourceInfo::valueKey(const PropertyHash &target)
{
    const QString name = target.getString("target", QString());
    // One field holds the id of either kind of resource, so both target names lead to it. "id" and
    // "image" give an empty key.
    if (name == "imageId" || name == "animOnlyId")
        return QStringLiteral("imageId");
    if (name == "hdivCount" || name == "vdivCount")
        return name;
    return QString();
}
