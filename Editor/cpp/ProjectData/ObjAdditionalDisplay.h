#ifndef OBJADDITIONALDISPLAY_H
#define OBJADDITIONALDISPLAY_H

#include "FieldRecord.h"

// A text or a variable's value shown with the object.
class ObjAdditionalDisplay : public FieldRecord<ObjAdditionalDisplay>
{
public:
    ObjAdditionalDisplay();

    static const FieldTable<ObjAdditionalDisplay> &fields();
    // An item that is no JSON object gives none; the editor's own edits note that as a debug
    // line, a caller that reads a user's text asks for a warning.
    static ObjAdditionalDisplay *fromJson(const JsonWrapper &json,
                                          RecordJson::Report report = RecordJson::Report::Debug);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
};

#endif // OBJADDITIONALDISPLAY_H
