/*
 * Declares a record that joins table-driven plain fields with a list of commands held by value, so
 * copying the record copies its commands too.
 */
#ifndef OBJDISAPPEARSETTING_H
#define OBJDISAPPEARSETTING_H

#include "FieldRecord.h"
#include "ObjCommand.h"

#include <QList>

// What happens when the object disappears.
class ObjDisappearSetting : public FieldRecord<ObjDisappearSetting>
{
public:
    ObjDisappearSetting();

    static const FieldTable<ObjDisappearSetting> &fields();
    static ObjDisappearSetting *fromJson(const JsonWrapper &json);
    QVariant getValue(const QString &name) const;

    QList<ObjCommand> objCommandList;
};

#endif // OBJDISAPPEARSETTING_H
