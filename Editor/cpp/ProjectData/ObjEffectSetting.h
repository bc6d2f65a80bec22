#ifndef OBJEFFECTSETTING_H
#define OBJEFFECTSETTING_H

#include "FieldRecord.h"

// An effect or particle shown with the object while a switch is on.
class ObjEffectSetting : public FieldRecord<ObjEffectSetting>
{
public:
    ObjEffectSetting();

    static const FieldTable<ObjEffectSetting> &fields();
    static ObjEffectSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown attributeName", false); }
};

#endif // OBJEFFECTSETTING_H
