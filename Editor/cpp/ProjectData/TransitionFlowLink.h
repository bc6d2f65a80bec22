#ifndef TRANSITIONFLOWLINK_H
#define TRANSITIONFLOWLINK_H

#include "FieldRecord.h"
#include "LinkInputCondition.h"
#include "SwitchVariableAssign.h"
#include "SwitchVariableCondition.h"
#include "TransitionObjectAction.h"

#include <QList>
#include <QPoint>

// A link of the screen flow: from one end (a screen, type 0, or a group box, type 2) to the
// other, with the conditions for leaving the first screen and what plays around the change.
class TransitionFlowLink : public FieldRecord<TransitionFlowLink>
{
public:
    static constexpr int kScreen = 0;
    static constexpr int kGroup = 2;

    TransitionFlowLink();
    TransitionFlowLink(const TransitionFlowLink &other) = default;
    // Copies every member but the end point factors, visible and num, which stay this link's.
    TransitionFlowLink &operator=(const TransitionFlowLink &other);

    static const FieldTable<TransitionFlowLink> &fields();
    static TransitionFlowLink *fromJson(const JsonWrapper &json);

    int id() const { return intField("id"); }
    bool isVisible() const { return boolField("visible"); }
    int num() const { return intField("num"); }

    // The plain members, "typeIdPair" (four ints) and "linkType" (0 plain, 2 a group link).
    QVariant getValue(const QString &name) const;
    bool assignValue(const QString &name, const QVariant &value);

    LinkInputCondition *findInputConditionById(int id);
    // Whether the link waits for anything before it is taken (the canvas marks those without).
    bool hasCondition(bool fromStart) const;

    // Swaps the ends, the polyline and the factors.
    void reverse();

    bool operator==(const TransitionFlowLink &other) const;

    // Ends: [0] the one the link leaves, [1] the one it enters.
    int endType[2] = { -1, -1 };
    int endId[2] = { -1, -1 };
    // Where each end sits on its box outline; -1 automatic.
    int endPointFactor[2] = { -1, -1 };
    QList<LinkInputCondition> inputConditionList;
    QList<SwitchVariableCondition> switchVariableConditionList;
    QList<SwitchVariableAssign> postMoveSwitchVariableAssignList;
    QList<TransitionObjectAction> postMoveObjectActionList;
    // The polyline from the first end to the second.
    QList<QPoint> coordList;
};

#endif // TRANSITIONFLOWLINK_H
