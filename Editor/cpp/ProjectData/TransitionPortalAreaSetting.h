#ifndef TRANSITIONPORTALAREASETTING_H
#define TRANSITIONPORTALAREASETTING_H

#include "FieldRecord.h"

// One side of a portal: an area of a layer of a scene, in scene pixels.
class TransitionPortalAreaSetting : public FieldRecord<TransitionPortalAreaSetting>
{
public:
    TransitionPortalAreaSetting();

    static const FieldTable<TransitionPortalAreaSetting> &fields();
    static TransitionPortalAreaSetting *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const TransitionPortalAreaSetting &other) const { return sameFields(other); }
};

#endif // TRANSITIONPORTALAREASETTING_H
