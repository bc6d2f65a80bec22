#ifndef TRANSITIONCONDITIONLISTMODEL_H
#define TRANSITIONCONDITIONLISTMODEL_H

#include "TransitionAddressedListModel.h"

#include "ProjectData/SwitchVariableCondition.h"

// The switch/variable conditions of a flow link (TypeLink) or of a portal move setting
// before the move (TypePreMove) or when touched (TypePreMoveTouched).
class TransitionConditionListModel : public TransitionAddressedListModel
{
    Q_OBJECT
    Q_PROPERTY(int TypePreMove READ typePreMove CONSTANT)
    Q_PROPERTY(int TypePreMoveTouched READ typePreMoveTouched CONSTANT)

public:
    enum Type { TypeLink = 0, TypePreMove = 1, TypePreMoveTouched = 2 };

    explicit TransitionConditionListModel(QObject *parent = nullptr);

    int typePreMove() const { return TypePreMove; }
    int typePreMoveTouched() const { return TypePreMoveTouched; }

    // By the field's place in the record (0 "swtch" ... 13 "comparedVariableId") or by name.
    Q_INVOKABLE QVariant getConditionValue(int property, int id) const;
    Q_INVOKABLE QVariant getConditionValue(const QString &name, int id) const;
    // Changes the entry only when the value differs.
    Q_INVOKABLE void setConditionValue(const QString &name, int id, const QVariant &value);

protected:
    QString listName() const override;
    int entryCount() const override;
    QString entryLabel(int position) const override;
    QString newEntryJson() const override { return SwitchVariableCondition().toJson(); }
    bool showsRows() const override;

private:
    const QList<SwitchVariableCondition> *entries() const;
    int sceneId() const;
};

#endif // TRANSITIONCONDITIONLISTMODEL_H
