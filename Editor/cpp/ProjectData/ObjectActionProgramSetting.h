#ifndef OBJECTACTIONPROGRAMSETTING_H
#define OBJECTACTIONPROGRAMSETTING_H

#include "FieldRecord.h"

// How the object editor's action program graph is shown, one per project: boxes laid apart
// automatically, the grid, snapping to it, the action icons, and a memo.
class ObjectActionProgramSetting : public FieldRecord<ObjectActionProgramSetting>
{
public:
    ObjectActionProgramSetting();

    static const FieldTable<ObjectActionProgramSetting> &fields();
    static ObjectActionProgramSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown attributeName"); }
    // At once, never as an undoable edit: these are view settings.
    void setValue(const QString &name, const QVariant &value);
    // The project member's text: compact JSON with sorted keys, as earlier saves wrote it.
    QString projectText() const;
};

#endif // OBJECTACTIONPROGRAMSETTING_H
