/*
 * Declares the model that shows one link's input conditions and offers its role numbers to QML as
 * constant properties. linkId selects the link, and a change of it or of itemIndex reloads the
 * rows. The edits address a condition by its id and not by its row, so they do not depend on the
 * row order.
 */
#ifndef TRANSITIONFLOWLINKINPUTCONDITIONLISTMODEL_H
#define TRANSITIONFLOWLINKINPUTCONDITIONLISTMODEL_H

#include <QStandardItemModel>

class LinkInputCondition;

// The key-input conditions of a flow link, one row each with the condition's fields in
// its roles. Edits go through the flow's list-item edits.
class TransitionFlowLinkInputConditionListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int linkId READ linkId WRITE setLinkId NOTIFY linkIdChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleUseKey READ roleUseKey CONSTANT)
    Q_PROPERTY(int RoleOperationKeyId READ roleOperationKeyId CONSTANT)
    Q_PROPERTY(int RoleTriggerType READ roleTriggerType CONSTANT)
    Q_PROPERTY(int RoleDirectionInputType READ roleDirectionInputType CONSTANT)
    Q_PROPERTY(int RoleDirectionBit READ roleDirectionBit CONSTANT)
    Q_PROPERTY(int RoleCondAnd READ roleCondAnd CONSTANT)

public:
    // The values count up from 257, one above Qt::UserRole, which makes RoleCondAndValue 263. A
    // new role needs an entry in roleNames() and a line in fillRow() too, or QML will find it
    // missing or empty.
    enum Role {
        RoleIdValue = 257, RoleUseKeyValue, RoleOperationKeyIdValue, RoleTriggerTypeValue,
        RoleDirectionInputTypeValue, RoleDirectionBitValue, RoleCondAndValue
    };

    explicit TransitionFlowLinkInputConditionListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleUseKey() const { return RoleUseKeyValue; }
    int roleOperationKeyId() const { return RoleOperationKeyIdValue; }
    int roleTriggerType() const { return RoleTriggerTypeValue; }
    int roleDirectionInputType() const { return RoleDirectionInputTypeValue; }
    int roleDirectionBit() const { return RoleDirectionBitValue; }
    int roleCondAnd() const { return RoleCondAndValue; }

    int linkId() const { return mLinkId; }
    void setLinkId(int linkId);
    int itemIndex() const { return mItemIndex; }
    void setItemIndex(int itemIndex);

    Q_INVOKABLE void refresh();
    // Picks the id of the new condition itself, and adds nothing when the link is not found.
    Q_INVOKABLE void appendNew(bool useKey, int operationKeyId, int triggerType, int directionInputType,
                               int directionBit, bool condAnd);
    // Everything but condAnd.
    Q_INVOKABLE void applyTo(int id, bool useKey, int operationKeyId, int triggerType, int directionInputType,
                             int directionBit);
    Q_INVOKABLE void applyCondAndTo(int id, bool condAnd);
    // Takes away the row and the record with this id; an id found in neither place changes
    // nothing.
    Q_INVOKABLE void deleteById(int id);

    // The row of one input condition; the object action link's input-condition list has the
    // same roles and builds its rows here too.
    static void fillRow(QStandardItem *row, const LinkInputCondition &condition);

signals:
    // Both signals go out before the rows are reloaded.
    void linkIdChanged();
    void itemIndexChanged();

private:
    // Null, with a debug message naming the calling function, when the link or the condition is
    // missing.
    LinkInputCondition *findCondition(int id, const char *function) const;
    // -1 when no row has the id.
    int rowOf(int id) const;

    int mLinkId = -1;
    int mItemIndex = -1;
};

#endif // TRANSITIONFLOWLINKINPUTCONDITIONLISTMODEL_H
