#ifndef OBJACTIONGROUP_H
#define OBJACTIONGROUP_H

#include "FieldRecord.h"

#include <QList>

// A group box of an object's action program: the actions it holds, and whether it is collapsed.
class ObjActionGroup : public FieldRecord<ObjActionGroup>
{
public:
    ObjActionGroup();

    static const FieldTable<ObjActionGroup> &fields();
    static ObjActionGroup *fromJson(const JsonWrapper &json);
    // Every stored member but "collapsed", which the canvas reads from the record itself.
    QVariant getValue(const QString &name) const;
    int id() const { return intField("id"); }

    QList<int> actionIdList;
};

#endif // OBJACTIONGROUP_H
