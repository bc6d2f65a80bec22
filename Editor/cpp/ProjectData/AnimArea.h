#ifndef ANIMAREA_H
#define ANIMAREA_H

#include "FieldRecord.h"

// One keyframe of an area timeline: where the wall, hit, attack area or connection point is
// from the timeline cell frame on.
class AnimArea : public FieldRecord<AnimArea>
{
public:
    AnimArea();

    static const FieldTable<AnimArea> &fields();
    static AnimArea *fromJson(const JsonWrapper &json);
    QString toJson(const QString &indent = QString()) const { return lineJson(indent); }
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }

    int frame() const { return intField("frame"); }
    // Equal in everything but the cell.
    bool operator==(const AnimArea &other) const { return sameFieldsExcept(other, { "frame" }); }
};

#endif // ANIMAREA_H
