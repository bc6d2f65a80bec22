#ifndef TRANSITIONPORTALMOVESETTING_H
#define TRANSITIONPORTALMOVESETTING_H

#include "FieldRecord.h"
#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"
#include "TransitionObjectAction.h"

#include <QList>

// One direction of a portal: when a touching player moves, and what plays around the move.
class TransitionPortalMoveSetting : public FieldRecord<TransitionPortalMoveSetting>
{
public:
    TransitionPortalMoveSetting();

    static const FieldTable<TransitionPortalMoveSetting> &fields();
    static TransitionPortalMoveSetting *fromJson(const JsonWrapper &json);

    // The members that are no lists.
    QVariant getValue(const QString &name) const { return valueOrWarn(name, "unknown propertyName"); }
    bool assignValue(const QString &name, const QVariant &value);

    bool operator==(const TransitionPortalMoveSetting &other) const;

    QList<SwitchVariableCondition> preMoveSwitchVariableConditionList;
    QList<SwitchVariableAssign> preMoveSwitchVariableAssignList;
    QList<SwitchVariableCondition> preMoveTouchedSwitchVariableConditionList;
    QList<SwitchVariableAssign> postMoveSwitchVariableAssignList;
    QList<TransitionObjectAction> postMoveObjectActionList;
};

#endif // TRANSITIONPORTALMOVESETTING_H
