#ifndef OBJADDITIONALDISPLAY_H
#define OBJADDITIONALDISPLAY_H

#include "FieldRecord.h"

// A text or a variable's value shown with the object.
class ObjAdditionalDisplay : public FieldRecord<ObjAdditionalDisplay>
{
public:
    ObjAdditionalDisplay();

    static const FieldTable<ObjAdditionalDisplay> &fields();
    static ObjAdditionalDisplay *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
};

#endif // OBJADDITIONALDISPLAY_H
