#ifndef TRANSITIONMOVECHANGESWITCHVARIABLELISTMODEL_H
#define TRANSITIONMOVECHANGESWITCHVARIABLELISTMODEL_H

#include "TransitionAddressedListModel.h"

#include "ProjectData/SwitchVariableAssign.h"

// The switch/variable assignments of a flow link after the move (TypeLink) or of a portal
// move setting before (TypePreMove) or after (TypePostMove) the move.
class TransitionMoveChangeSwitchVariableListModel : public TransitionAddressedListModel
{
    Q_OBJECT
    Q_PROPERTY(int TypePreMove READ typePreMove CONSTANT)
    Q_PROPERTY(int TypePostMove READ typePostMove CONSTANT)

public:
    enum Type { TypeLink = 0, TypePreMove = 1, TypePostMove = 2 };

    explicit TransitionMoveChangeSwitchVariableListModel(QObject *parent = nullptr);

    int typePreMove() const { return TypePreMove; }
    int typePostMove() const { return TypePostMove; }

    Q_INVOKABLE QVariant getAssignValue(const QString &name, int id) const;
    Q_INVOKABLE void setAssignValue(const QString &name, int id, const QVariant &value);

protected:
    QString listName() const override;
    int entryCount() const override;
    QString entryLabel(int position) const override;
    QString newEntryJson() const override { return SwitchVariableAssign().toJson(); }

private:
    const QList<SwitchVariableAssign> *entries() const;
    int sceneId() const;
};

#endif // TRANSITIONMOVECHANGESWITCHVARIABLELISTMODEL_H
