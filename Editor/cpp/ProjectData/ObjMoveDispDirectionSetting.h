#ifndef OBJMOVEDISPDIRECTIONSETTING_H
#define OBJMOVEDISPDIRECTIONSETTING_H

#include "FieldRecord.h"

#include <QList>

// The operation keys that turn the object's display direction, and the actions in which they do.
class ObjMoveDispDirectionSetting : public FieldRecord<ObjMoveDispDirectionSetting>
{
public:
    // One action and whether the keys are disabled in it.
    class ActionInfo : public FieldRecord<ActionInfo>
    {
    public:
        ActionInfo();

        static const FieldTable<ActionInfo> &fields();
        static ActionInfo *fromJson(const JsonWrapper &json);
        // The compact form, as an insert of one entry carries it.
        QString toJson() const { return table().compactJson(mValues); }
        // The one-line form inside the setting's own text.
        QString inlineJson() const;
    };

    ObjMoveDispDirectionSetting();

    static const FieldTable<ObjMoveDispDirectionSetting> &fields();
    static ObjMoveDispDirectionSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    // Null when no entry has the id.
    ActionInfo *getActionInfo(int id);
    // Undoable for the setting of an object of the open project, removed in place otherwise;
    // an index outside the list removes nothing.
    void deleteActionInfo(int objectId, int index);

    QList<ActionInfo> actionInfoList;
};

#endif // OBJMOVEDISPDIRECTIONSETTING_H
