#ifndef TRANSITIONOBJECTACTION_H
#define TRANSITIONOBJECTACTION_H

#include "FieldRecord.h"

// One object action run after a screen change: the object, which of its instances, and an
// action box of its program or one of its common actions.
class TransitionObjectAction : public FieldRecord<TransitionObjectAction>
{
public:
    TransitionObjectAction();

    static const FieldTable<TransitionObjectAction> &fields();
    static TransitionObjectAction *fromJson(const JsonWrapper &json);

    QVariant getValue(const QString &name) const { return valueOrWarn(name, "Unknown propertyName"); }
    void setValue(const QString &name, const QVariant &value);

    bool operator==(const TransitionObjectAction &other) const { return sameFields(other); }
};

#endif // TRANSITIONOBJECTACTION_H
