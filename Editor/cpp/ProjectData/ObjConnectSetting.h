#ifndef OBJCONNECTSETTING_H
#define OBJCONNECTSETTING_H

#include "FieldRecord.h"

// Another object connected to this one while a switch is on.
class ObjConnectSetting : public FieldRecord<ObjConnectSetting>
{
public:
    ObjConnectSetting();

    static const FieldTable<ObjConnectSetting> &fields();
    static ObjConnectSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName", false); }
};

#endif // OBJCONNECTSETTING_H
