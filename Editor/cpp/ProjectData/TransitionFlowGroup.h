#ifndef TRANSITIONFLOWGROUP_H
#define TRANSITIONFLOWGROUP_H

#include "FieldRecord.h"

#include <QList>

// A group box of the screen flow around some of its screens; collapsed, it stands for them.
class TransitionFlowGroup : public FieldRecord<TransitionFlowGroup>
{
public:
    TransitionFlowGroup();

    static const FieldTable<TransitionFlowGroup> &fields();
    static TransitionFlowGroup *fromJson(const JsonWrapper &json);

    int id() const { return intField("id"); }
    bool isCollapsed() const { return boolField("collapsed"); }

    // "name", "x", "y", "width", "height".
    QVariant getValue(const QString &name) const;
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const TransitionFlowGroup &other) const
    {
        return sameFields(other) && screenIdList == other.screenIdList;
    }

    // The member screens, in the order they were added.
    QList<int> screenIdList;
};

#endif // TRANSITIONFLOWGROUP_H
