#ifndef INPUTMAPPINGLISTMODEL_H
#define INPUTMAPPINGLISTMODEL_H

#include <QHash>
#include <QStandardItemModel>
#include <QVariant>

// The operation keys page's working copy of the project's input mappings: one row per
// mapping, edited freely and written back by feedback() as one series of undoable edits.
class InputMappingListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleXbox360 READ roleXbox360 CONSTANT)
    Q_PROPERTY(int RolePs4 READ rolePs4 CONSTANT)
    Q_PROPERTY(int RoleDirectInput READ roleDirectInput CONSTANT)
    Q_PROPERTY(int RolePc READ rolePc CONSTANT)
    Q_PROPERTY(int RoleIsSystem READ roleIsSystem CONSTANT)
    Q_PROPERTY(int RoleValue READ roleValue CONSTANT)
    Q_PROPERTY(int RoleKeyId READ roleKeyId CONSTANT)

public:
    enum Role {
        RoleName = Qt::DisplayRole,
        RoleId = Qt::UserRole + 1,
        RoleXbox360,
        RolePs4,
        RoleDirectInput,
        RolePc,
        RoleIsSystem,
        RoleValue,
        RoleKeyId,
    };
    // Entries of the row's value list.
    enum Value { ValueId, ValueSystem, ValueName, ValueCustom1, ValueCustom2, ValueDi, ValuePc, ValueKeyId, ValueCount };

    explicit InputMappingListModel(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return RoleName; }
    int roleId() const { return RoleId; }
    int roleXbox360() const { return RoleXbox360; }
    int rolePs4() const { return RolePs4; }
    int roleDirectInput() const { return RoleDirectInput; }
    int rolePc() const { return RolePc; }
    int roleIsSystem() const { return RoleIsSystem; }
    int roleValue() const { return RoleValue; }
    int roleKeyId() const { return RoleKeyId; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void appendNew();
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE void setValue(int id, const QString &propertyName, const QVariant &value);
    Q_INVOKABLE void feedback();
    // [name, keyId] for each operation key the rows use, named after its first row.
    Q_INVOKABLE QVariant getOperationKeyNameIdList() const;

private:
    void appendRow(const QVariantList &value);
    void showValue(QStandardItem *item, const QVariantList &value);
    QStandardItem *findRow(int id) const;
};

#endif // INPUTMAPPINGLISTMODEL_H
