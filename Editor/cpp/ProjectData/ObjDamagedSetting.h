#ifndef OBJDAMAGEDSETTING_H
#define OBJDAMAGEDSETTING_H

#include "FieldRecord.h"
#include "FilterEffect.h"

// How the object reacts to damage it takes.
class ObjDamagedSetting : public FieldRecord<ObjDamagedSetting>
{
public:
    ObjDamagedSetting();

    static const FieldTable<ObjDamagedSetting> &fields();
    static ObjDamagedSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const;

    FilterEffect filterEffect;
};

#endif // OBJDAMAGEDSETTING_H
