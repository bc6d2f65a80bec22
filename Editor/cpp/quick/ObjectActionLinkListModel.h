#ifndef OBJECTACTIONLINKLISTMODEL_H
#define OBJECTACTIONLINKLISTMODEL_H

#include <QStandardItemModel>

class ObjActionLink;
class ObjectData;

// The rows of one list of a link: an action program's link, or with commonAction one of the
// two links of a common action (itemIndex 0 the way in, else the way back). Edits of such a
// list are made on the links a bunch link stands for as well.
class ObjectActionLinkListModel : public QStandardItemModel
{
    Q_OBJECT
    Q_PROPERTY(int itemId READ itemId WRITE setItemId NOTIFY itemIdChanged)
    Q_PROPERTY(bool commonAction READ commonAction WRITE setCommonAction NOTIFY commonActionChanged)
    Q_PROPERTY(int linkId READ linkId WRITE setLinkId NOTIFY linkIdChanged)
    Q_PROPERTY(int itemIndex READ itemIndex WRITE setItemIndex NOTIFY itemIndexChanged)
public:
    explicit ObjectActionLinkListModel(QObject *parent = nullptr);

    int itemId() const { return mItemId; }
    void setItemId(int id);
    bool commonAction() const { return mCommonAction; }
    void setCommonAction(bool commonAction);
    int linkId() const { return mLinkId; }
    void setLinkId(int id);
    int itemIndex() const { return mItemIndex; }
    void setItemIndex(int index);

    Q_INVOKABLE virtual void refresh() = 0;

signals:
    void itemIdChanged();
    void commonActionChanged();
    void linkIdChanged();
    void itemIndexChanged();

protected:
    // The edited link, then the links a bunch link stands for; empty, with a warning, when missing
    // while an object and a link are set.
    QList<ObjActionLink *> links() const { return findLinks(mItemId >= 0 && mLinkId >= 0); }
    // As links(), for an edit: a missing link is told also while no object or link is set.
    QList<ObjActionLink *> linksToEdit() const { return findLinks(true); }
    // As linksToEdit(), for a delete or a read: the warning names what is missing, the object, the common
    // action setting or the link.
    QList<ObjActionLink *> linksToDelete() const;
    // The common action setting that owns the link at this place of links(); -1 for a link of
    // the action program.
    int settingIdOf(int position) const { return mCommonAction && position == 0 ? mLinkId : -1; }
    // The id that names the link at this place of links() in its edits: its place in its common
    // action (0 or 2), else its own id.
    int linkIdOf(int position, const ObjActionLink &link) const;
    // Rows keep their condition's id in this role.
    static constexpr int kIdRole = 257;
    void removeFirstRowOf(int id);
    // The place of the condition with the id in a link's list; -1 for none.
    template<class List>
    static int indexOfId(const List &list, int id)
    {
        for (int index = 0; index < list.size(); index++) {
            if (list.at(index).intField("id") == id)
                return index;
        }
        return -1;
    }

private:
    ObjectData *object() const;
    ObjActionLink *editedLink(ObjectData *object) const;
    static QList<ObjActionLink *> withMembers(ObjectData &object, ObjActionLink *link);
    QList<ObjActionLink *> findLinks(bool told) const;

    int mItemId = -1;
    bool mCommonAction = false;
    int mLinkId = -1;
    int mItemIndex = -1;
};

#endif // OBJECTACTIONLINKLISTMODEL_H
