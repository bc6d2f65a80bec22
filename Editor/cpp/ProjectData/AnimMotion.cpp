/*
 * Describes a motion as a table of named fields plus a list of directions held outside the plain
 * values. The table reaches that list through a pair of read and write functions, while lookup,
 * assignment and comparison each have to deal with it separately.
 */
#include "AnimMotion.h"

#include "RecordLists.h"

namespace {

using Table = FieldTable<AnimMotion>;

void readDirections(AnimMotion &record, const QJsonObject &item)
{
    record.directionList = RecordLists::readListSkipping<AnimDirection>(FieldValue::array(item, "directionList"));
}

QString writeDirections(const AnimMotion &record, bool excludeUnused)
{
    return RecordLists::lineList(record.directionList, excludeUnused);
}

} // namespace

AnimMotion::AnimMotion()
    : FieldRecord(fields())
{
}

const FieldTable<AnimMotion> &AnimMotion::fields()
{
    static const Table table("AnimMotion", {
        Table::integer("id", -1),
        Table::text("name"),
        Table::integer("dispFrameCount300", 5),
        Table::integer("loopCount", 1),
        Table::boolean("infiniteLoop", false),
        Table::boolean("reversePlay", false),
        Table::custom("directionList", readDirections, writeDirections),
    });
    return table;
}

AnimMotion *AnimMotion::fromJson(const JsonWrapper &json)
{
    return readNew(json, "AnimMotion::fromJson");
}

QVariant AnimMotion::getValue(const QString &name) const
{
    // Derived from the list, not stored: the id of the first direction, or -1 when there is none.
    if (name == "firstDirectionId")
        return directionList.isEmpty() ? -1 : directionList.first().id();
    if (name == "id") {
        qWarning() << "cpp/ProjectData/AnimMotion" << "AnimMotion::getValue" << "Unknown propertyName" << name;
        return QVariant();
    }
    return valueOrWarn(name, "Unknown propertyName");
}

AnimDirection *AnimMotion::getDirection(int directionId)
{
    // The pointer leads into directionList, so it holds only until that list is changed; of
    // directions with the same id the first is found.
    for (AnimDirection &direction : directionList) {
        if (direction.id() == directionId)
            return &direction;
    }
    return nullptr;
}

AnimMotion &AnimMotion::operator=(const AnimMotion &other)
{
    // Copies the id too, unlike the assignment of AnimFrame. The directions are no part of mValues
    // and need their own line.
    mValues = other.mValues;
    directionList = other.directionList;
    return *this;
}
