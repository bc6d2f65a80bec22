#ifndef TRANSITIONADDRESSEDLISTMODEL_H
#define TRANSITIONADDRESSEDLISTMODEL_H

#include <QStandardItemModel>
#include <QVariant>

class TransitionFlowData;
class TransitionFlowLink;
class TransitionPortalData;
class TransitionPortalMoveSetting;

// The entries of one list of a flow link (type 0) or of a portal's move setting idx (the
// other types), one row each in list order. A row's id and the third number of its mapping
// are the entry's position. Edits go through the flow's and the portal's list-item edits,
// so that inside an undo step they are undoable.
class TransitionAddressedListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int type READ type WRITE setType NOTIFY typeChanged)
    Q_PROPERTY(int linkId READ linkId WRITE setLinkId NOTIFY linkIdChanged)
    Q_PROPERTY(int portalId READ portalId WRITE setPortalId NOTIFY portalIdChanged)
    Q_PROPERTY(int idx READ idx WRITE setIdx NOTIFY idxChanged)
    Q_PROPERTY(int RoleName READ roleName CONSTANT)
    Q_PROPERTY(int RoleId READ roleId CONSTANT)
    Q_PROPERTY(int RoleMapping READ roleMapping CONSTANT)
    Q_PROPERTY(int TypeLink READ typeLink CONSTANT)

public:
    enum Role { RoleIdValue = 257, RoleMappingValue = 258 };

    QHash<int, QByteArray> roleNames() const override;
    int roleName() const { return Qt::DisplayRole; }
    int roleId() const { return RoleIdValue; }
    int roleMapping() const { return RoleMappingValue; }
    int typeLink() const { return 0; }

    int type() const { return mType; }
    void setType(int type);
    int linkId() const { return mLinkId; }
    void setLinkId(int linkId);
    int portalId() const { return mPortalId; }
    void setPortalId(int portalId);
    int idx() const { return mIdx; }
    void setIdx(int idx);

    Q_INVOKABLE void refresh();
    // Adds a default entry at the end; its row id, or -1 when the list does not exist.
    Q_INVOKABLE int appendNew();
    Q_INVOKABLE void deleteById(int id);
    Q_INVOKABLE int getIndexByName(const QString &text) const;

signals:
    void typeChanged();
    void linkIdChanged();
    void portalIdChanged();
    void idxChanged();

protected:
    explicit TransitionAddressedListModel(QObject *parent = nullptr);

    // The addressed list's key in the link or the move setting; empty for an unknown type.
    virtual QString listName() const = 0;
    // The number of entries, -1 when the list does not exist.
    virtual int entryCount() const = 0;
    virtual QString entryLabel(int position) const = 0;
    virtual QString newEntryJson() const = 0;
    virtual bool showsRows() const { return true; }

    static TransitionFlowData *flow();
    const TransitionFlowLink *link() const;
    TransitionPortalData *portal() const;
    // Null but for a portal type with idx 0 or 1.
    const TransitionPortalMoveSetting *moveSetting() const;
    int portalSceneId(int side) const;

    template<class T>
    const T *entryAt(const QList<T> *list, int position) const
    {
        return list && position >= 0 && position < list->size() ? &list->at(position) : nullptr;
    }

    // The position of the row's entry; -1 after a "bad id" warning.
    int positionOf(int id, const char *function) const;
    void setEntryValue(int position, const QString &name, const QVariant &value);
    void updateRowText(int id);

private:
    void setAndRefresh(int *member, int value, void (TransitionAddressedListModel::*signal)());
    QStandardItem *newRow(int position) const;

    int mType = 0;
    int mLinkId = -1;
    int mPortalId = -1;
    int mIdx = -1;
};

#endif // TRANSITIONADDRESSEDLISTMODEL_H
