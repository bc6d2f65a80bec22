#ifndef OBJVIEWPORTLIGHTSETTING_H
#define OBJVIEWPORTLIGHTSETTING_H

#include "FieldRecord.h"

// A viewport or light of the object, shown while a switch is on.
class ObjViewportLightSetting : public FieldRecord<ObjViewportLightSetting>
{
public:
    ObjViewportLightSetting();

    static const FieldTable<ObjViewportLightSetting> &fields();
    static ObjViewportLightSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName", false); }
};

#endif // OBJVIEWPORTLIGHTSETTING_H
